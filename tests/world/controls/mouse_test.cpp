/*
 * Drives the controllers with a mouse: left button to hold or pan, right button as a second
 * finger, wheel to zoom or turn. The Mouse helpers send an event to the shared input and then let
 * frames pass, so a test can read the result straight after. Tests run with time running and
 * paused, and the last one swaps in the plain CameraMovement.
 */
#include "devices/firearms/gun.h"
#include "engine/input/input.h"
#include "world/controls/camera_movement.h"
#include "world/controls/control_site.h"

namespace jovra {
namespace {

class Mouse : public RunningOrPaused {
protected:
    void MoveTo(const Place& place) {
        input.MouseMove(game.PixelOf(place));
        game.Frames(3);
    }

    void Press(MouseButton button) {
        input.MouseDown(button);
        game.Frames(2);
    }

    void Release(MouseButton button) {
        input.MouseUp(button);
        game.Frames(2);
    }

    // The wait lets the zoom or turn come to its end before it is checked.
    void Roll(float notches) {
        input.Wheel(notches);
        game.Wait(0.6f);
    }

    Input& input = Use<Input>();
};
INSTANTIATE_TEST_SUITE_P(, Mouse, testing::Bool(), RunningOrPaused::Name);

TEST_P(Mouse, TheWheelZoomsOverTheWorldAndEvenOverAnObjectButNotOverAPanel) {
    const Ref<Object> crate = Floating("Crate", {52, 3});
    const Vec2 view = View();
    MoveTo(crate);
    Roll(3);
    EXPECT_LT(Zoom(), 4);
    Roll(-3);
    EXPECT_NEAR(Zoom(), 5, 0.1f);
    // Far more notches than needed, to show that the size stops exactly at its limit. The view
    // must not shift, though the pointer is off the centre.
    Roll(-40);
    EXPECT_EQ(Zoom(), Controller().maxZoom);
    EXPECT_EQ(View(), view);
    EXPECT_TRUE(Near(crate->Position(), {52, 3}));

    MoveTo("Undo");
    Roll(3);
    EXPECT_EQ(Zoom(), Controller().maxZoom);
}

TEST_P(Mouse, TheWheelTurnsWhatIsHeldByTheNotchEvenAWeaponAndNextToAPanel) {
    const Vec2 besideTools = Camera::Main()->ScreenToWorld(game.PixelOf("Tools") - Vec2(120, 0));
    // A weapon and an ordinary object must behave alike. The crate sits 120 pixels left of the
    // Tools button, so a nearby panel must not swallow the wheel.
    for (const auto& [item, at] : {std::pair("Rifle", Vec2(48, 3)), std::pair("Crate", besideTools)}) {
        const Ref<Object> held = Floating(item, at);
        held->SetAngle(100);
        MoveTo(held);
        Press(MouseButton::Left);
        Roll(3);
        // A notch is 15 degrees: 100 + 3 * 15 = 145, and one notch back gives 130. The size stays
        // 5, as the wheel does not zoom while something is held.
        EXPECT_LT(AngleOff(held, 145), 2) << item;
        Roll(-1);
        EXPECT_LT(AngleOff(held, 130), 2) << item;
        Release(MouseButton::Left);
    }
    EXPECT_EQ(Zoom(), 5);
}

TEST_P(Mouse, TheRightButtonIsASecondFingerThatAimsFiresAndPressesButtons) {
    const Ref<Object> rifle = Floating("Rifle", {46, 2});
    MoveTo(rifle);
    Press(MouseButton::Left);
    Press(MouseButton::Right);
    // With both buttons down the pointer moves the second finger, so the rifle stays at (46, 2)
    // and turns towards the pointer.
    MoveTo(Vec2(48, 2));
    MoveTo(Vec2(48, 4));
    game.Wait(0.1f);
    EXPECT_LT(AngleOff(rifle, 45), 3);
    EXPECT_TRUE(Near(rifle->Position(), {46, 2}, 0.05f));
    MoveTo(Vec2(55, 5));
    // Aiming works in both states, but the gun goes on just while time runs.
    EXPECT_EQ(rifle->Get<Gun>()->IsOn(), !GetParam());
    Release(MouseButton::Right);
    EXPECT_FALSE(rifle->Get<Gun>()->IsOn());
    Release(MouseButton::Left);

    const Ref<Object> saw = Floating("Circular Saw", {50, 1});
    MoveTo(saw);
    Press(MouseButton::Left);
    Press(MouseButton::Right);
    // The pointer swings round the saw on its way to the button. Letting go over Use switches the
    // saw on, and its angle must still end near 0.
    MoveTo(Vec2(50, 2));
    MoveTo(Vec2(52, 1));
    MoveTo("Use");
    Release(MouseButton::Right);
    EXPECT_TRUE(saw->Get<Mechanic>()->IsOn());
    EXPECT_LT(AngleOff(saw, 0), 2);
}

TEST_P(Mouse, TheBareControllerDragsPansAndZoomsToo) {
    const Ref<Object> crate = Floating("Crate", {48, 3});
    // The phone controller is switched off first, or both would answer the same input.
    Controller().SetEnabled(false);
    Controller().Owner().Add<CameraMovement>();
    const auto drag = [&](const Place& from, const Place& to) {
        MoveTo(from);
        Press(MouseButton::Left);
        MoveTo(to);
        game.Wait(0.3f);
        Release(MouseButton::Left);
    };
    drag(crate, Vec2(49, 4));
    // This controller does not move objects while paused, so the crate stays at (48, 3).
    EXPECT_TRUE(Near(crate->Position(), GetParam() ? Vec2(48, 3) : Vec2(49, 4), 0.03f));
    EXPECT_FALSE(crate->Has<TargetJoint>());
    drag(Vec2(53, 3), Vec2(51, 3));
    // Pulling the world 2 units to the left takes the view 2 units to the right.
    EXPECT_TRUE(Near(View(), {52, 3.5f}, 0.01f));
    Roll(2);
    EXPECT_EQ(Zoom(), 4);
}

} // namespace
} // namespace jovra
