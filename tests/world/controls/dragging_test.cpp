/*
 * Checks what a finger does to objects: grabbing, throwing, turning, snapping, magnifying, aiming
 * and double tapping. Finger 0 holds the object and finger 1 turns it, aims it or presses a
 * button. While time runs a TargetJoint pulls the object along, and while paused it is placed
 * directly, so the tests on Holding run in both states. Tests on ControlSite cover a change
 * between those states and the firing of weapons.
 */
#include "devices/firearms/gun.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "shell/tweens.h"
#include "world/controls/context_menu/context_menu.h"
#include "world/controls/control_site.h"
#include "world/objects/auto_mass.h"

namespace jovra {
namespace {

class Holding : public RunningOrPaused {};
INSTANTIATE_TEST_SUITE_P(, Holding, testing::Bool(), RunningOrPaused::Name);

TEST_P(Holding, TheGrabbedPointFollowsTheFingerAndOnlyRunningTimeThrows) {
    const Ref<Object> crate = Floating("Crate", {47, 3});
    const Vec2 view = View();
    // Off the centre on purpose, so that the checks can tell the grabbed point from the object's
    // middle.
    const Vec2 grip(0.2f, 0.1f);
    game.Down(0, crate->PointToWorld(grip));
    game.Move(0, Vec2(49, 4));
    game.Wait(0.3f);
    EXPECT_TRUE(Near(crate->PointToWorld(grip), {49, 4}, 0.03f));
    EXPECT_EQ(crate->Has<TargetJoint>(), !GetParam());

    // Three units in 0.3 seconds give the crate a speed of about 10 when it is let go. Running, it
    // flies on past 53.5 although the finger stopped at 52; paused, it stays exactly under the
    // finger's last place.
    game.Move(0, Vec2(52, 4), 0.3f);
    game.Up(0);
    game.Wait(0.3f);
    EXPECT_FALSE(crate->Has<TargetJoint>());
    EXPECT_EQ(View(), view);
    if (GetParam())
        EXPECT_TRUE(Near(crate->PointToWorld(grip), {52, 4}, 0.001f));
    else
        EXPECT_GT(crate->Position().x, 53.5f);
}

TEST_P(Holding, ASecondFingerTurnsItOnFromWhereItStood) {
    const Ref<Object> plank = Floating("Plank", {50, 3});
    plank->SetAngle(20);
    game.Down(0, plank);
    // Circle lands its finger at the same side each time, so the turn counts from that landing and
    // adds to the present angle: 20 + 60 = 80, then 80 - 30 = 50. The size must stay 5, as two
    // fingers on a held object are no pinch.
    Circle({50, 3}, 60);
    EXPECT_LT(AngleOff(plank, 80), 2);
    Circle({50, 3}, -30);
    game.Move(0, Vec2(52, 4));
    game.Wait(0.3f);
    EXPECT_LT(AngleOff(plank, 50), 2);
    EXPECT_TRUE(Near(plank->Position(), {52, 4}, 0.03f));
    EXPECT_EQ(Zoom(), 5);
}

TEST_P(Holding, SnapKeepsItToTheGridAlsoAfterTheSecondFingerHasLeft) {
    const Ref<Object> plank = Floating("Plank", {50, 3});
    game.Tap("Snap");
    game.Down(0, plank);
    Circle({50, 3}, 36);
    // The second finger is already up, and the first must still obey the grid: 51.32 goes to 51.25
    // and 4.09 to 4, while the turn of 36 degrees has settled at 30.
    game.Move(0, Vec2(51.32f, 4.09f));
    game.Wait(0.3f);
    EXPECT_TRUE(Near(plank->Position(), {51.25f, 4}, 0.01f));
    EXPECT_LT(AngleOff(plank, 30), 0.5f);
}

TEST_P(Holding, TheMagnifierShowsWhatIsUnderTheFingerAndStaysOnTheScreen) {
    const Ref<Object> crate = Floating("Crate", {50, 3});
    const Object& lens = Controller().pointPreview->Owner();
    game.Down(0, crate);
    EXPECT_FALSE(lens.IsActive());
    game.Up(0);

    game.Tap("Magnify");
    game.Wait(0.5f);
    game.Down(0, crate);
    game.Move(0, Pixels{{600, 300}});
    EXPECT_TRUE(lens.IsActive());
    // The lens floats a quarter of the screen height above the finger, here 300 + 180 = 480.
    EXPECT_TRUE(Near(lens.Position(), {600, 300 + 0.25f * 720}, 0.1f));
    EXPECT_TRUE(Near(game.PixelOf(Controller().pointCamera->Owner().Position()), {600, 300}, 0.1f));
    game.Move(0, Pixels{{400, 550}});
    // Above the finger there is no room, as 550 + 180 = 730 exceeds 720. The lens moves to the
    // side instead, by 0.15 of the width: 400 + 192 = 592.
    EXPECT_TRUE(Near(lens.Position(), {400 + 0.15f * 1280, 550}, 0.1f));
    game.Move(0, Pixels{{1275, 715}});
    // In the corner the lens is held back, with its centre a third of its own size from both
    // edges.
    EXPECT_TRUE(Near(lens.Position(), Vec2(1280, 720) - Controller().pointPreview->Size() / 3.f, 0.1f));
    game.Up(0);
    EXPECT_FALSE(lens.IsActive() || Controller().pointCamera->Owner().IsActive());
}

TEST_P(Holding, TwoQuickTapsOpenTheMenuFromTheFirstAndAfterTheLastHeldIsGone) {
    // The second round starts after the object last held was destroyed, which must not stop a new
    // double tap from being noticed.
    for (const float x : {48.f, 52.f}) {
        const Ref<Object> crate = Floating("Crate", {x, 3});
        game.DoubleTap(crate);
        ASSERT_TRUE(FindFirst<ContextMenu>()) << x;
        EXPECT_EQ(FindFirst<ContextMenu>()->trg, crate);
        Destroy(crate);
        game.Wait(0.6f);
        ASSERT_FALSE(FindFirst<ContextMenu>());
    }

    const Ref<Object> left = Floating("Crate", {48, 3});
    const Ref<Object> right = Floating("Crate", {52, 3});
    // Two quick taps on different crates are no double tap, and neither are two on the same crate
    // half a second apart.
    game.Tap(left);
    game.Tap(right);
    game.Wait(0.5f);
    game.Tap(right);
    EXPECT_FALSE(FindFirst<ContextMenu>());
}

TEST_P(Holding, AFingerPicksWhatItJustMissesButNeverTheGround) {
    const Ref<Object> crate = Floating("Crate", {50, 3});
    const auto heldAt = [&](Vec2 point) {
        game.Down(0, point);
        // Read before the finger lifts, because the target is held just while it is down. The wait
        // afterwards keeps two probes from counting as a double tap.
        Ref<Object> held = Controller().GOtarget;
        game.Up(0);
        game.Wait(0.5f);
        return held;
    };
    const float edge = crate->Get<Collider>()->WorldBounds().max.x;
    // A touch 0.05 beside the collider still takes the crate, and one 0.15 away does not.
    EXPECT_EQ(heldAt({edge + 0.05f, 3}), crate);
    EXPECT_FALSE(heldAt({edge + 0.15f, 3}));
    EXPECT_FALSE(heldAt({50, -0.3f}));

    const Ref<Object> welded = Floating("Wheel", {52, 3});
    welded->Add<RigidBodyData>().Remember();
    // The body must be gone at once, before the next grab. The wheel is then a mere part of the
    // crate, and touching it has to pick the parent.
    DestroyNow(welded->Get<Body>());
    welded->SetParent(crate);
    EXPECT_EQ(heldAt({52, 3}), crate);
}

TEST_F(ControlSite, AGrabMadeWhilePausedEndsWhenTimeRunsAgain) {
    const Ref<Object> crate = Floating("Crate", {50, 3});
    SetTime("Pause");
    game.Down(0, crate);
    FindFirst<SlowMotion>()->Play();
    // Staying in place gives the controller frames in which time runs, so it drops the grab before
    // the finger moves off.
    game.Move(0, Vec2(50, 3), 0.1f);
    game.Move(0, Vec2(53, 3));
    EXPECT_FALSE(Controller().GOtarget);
    EXPECT_TRUE(Near(crate->Position(), {50, 3}, 0.01f));
}

TEST_F(ControlSite, AWeaponPointsAtTheSecondFingerAndFiresWhileThatIsFarAway) {
    const Ref<UISmoothSlide> gauge = Controller().shootingSlider->Get<UISmoothSlide>();
    for (const float mirror : {1.f, -1.f}) {
        const Ref<Object> rifle = Floating("Rifle", {46, 2});
        rifle->SetLocalScale(Vec2(mirror, 1));
        const Gun& gun = *rifle->Get<Gun>();
        game.Down(0, rifle);
        game.Down(1, Vec2(48, 4));
        game.Wait(0.5f);
        // From (46, 2) to (48, 4) is 45 degrees. A mirrored rifle points backwards along its own
        // axis, so it needs 225 to aim the same way.
        EXPECT_LT(AngleOff(rifle, mirror > 0 ? 45 : 225), 3);
        EXPECT_TRUE(gauge->IsOpen());
        EXPECT_FALSE(gun.IsOn());

        // The finger is now about 9.5 units from the rifle, which fires. At (49, 3) it is about
        // 3.2 away, which aims without firing.
        game.Move(1, Vec2(55, 5));
        EXPECT_TRUE(gun.IsOn());
        game.Move(1, Vec2(49, 3));
        EXPECT_FALSE(gun.IsOn());
        game.Move(1, Vec2(55, 5));
        // The first round lifts the aiming finger first and the second round the holding one.
        // Either must stop the gun and close the gauge.
        game.Up(mirror > 0 ? 1 : 0);
        EXPECT_FALSE(gun.IsOn());
        EXPECT_FALSE(gauge->IsOpen());
        game.Up(mirror > 0 ? 0 : 1);
        Destroy(rifle);
        game.Wait(0.5f);
    }
}

TEST_F(ControlSite, ASecondFingerWorksTheButtonsOfWhatIsHeldWithoutTurningIt) {
    const Ref<Object> rifle = Floating("Rifle", {48, 3});
    const Ref<Object> saw = Floating("Circular Saw", {52, 1.5f});
    EXPECT_FALSE(game.Shows("Fire"));
    game.Down(0, rifle);
    game.Down(1, "Fire");
    EXPECT_TRUE(rifle->Get<Gun>()->IsOn());
    EXPECT_FALSE(Controller().shootingSlider->Get<UISmoothSlide>()->IsOpen());
    game.Up(1);
    EXPECT_FALSE(rifle->Get<Gun>()->IsOn());
    game.Up(0);

    game.Down(0, saw);
    game.Down(1, "Use");
    // Unlike the gun, which runs while Fire is pressed, the saw stays on after the finger has left
    // Use.
    game.Up(1);
    game.Up(0);
    EXPECT_TRUE(saw->Get<Mechanic>()->IsOn());
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("Use"));
}

} // namespace
} // namespace jovra
