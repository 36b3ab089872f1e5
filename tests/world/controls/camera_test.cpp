/*
 * Checks how the phone controller moves the camera: by pan, pinch, following an object and
 * shaking. The tests on Looking run twice, with time running and paused, while those on
 * ControlSite run once. Gestures go in through the game driver, and results are read from the
 * controller and from the camera's position and size.
 */
#include "shell/global_setting.h"
#include "shell/settings_data.h"
#include "world/controls/control_site.h"

namespace jovra {
namespace {

class Looking : public RunningOrPaused {
protected:
    // The first finger rests at x 200 while the second slides, so the gap alone changes. A growing
    // gap zooms in, which makes Zoom smaller. Both fingers are lifted, so calls can be repeated to
    // add up.
    void Pinch(float fromGap, float toGap) {
        game.Down(0, Pixels{{200, 300}});
        game.Down(1, Pixels{{200 + fromGap, 300}});
        game.Move(1, Pixels{{200 + toGap, 300}}, 0.1f);
        game.Up(0);
        game.Up(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, Looking, testing::Bool(), RunningOrPaused::Name);

TEST_P(Looking, APanKeepsTheWorldUnderTheFingerAndARestInItOpensNoRectangle) {
    game.Down(0, Vec2(52, 3));
    game.Move(0, Pixels{{500, 250}});
    EXPECT_TRUE(Near(game.PixelOf(Vec2(52, 3)), {500, 250}, 0.1f));
    // The finger rests in mid-pan, which must not be taken for the start of a selection, and the
    // pan must then go on from there.
    game.Wait(0.4f);
    EXPECT_FALSE(Controller().capturedSelectZone);
    game.Move(0, Pixels{{700, 400}});
    EXPECT_TRUE(Near(game.PixelOf(Vec2(52, 3)), {700, 400}, 0.1f));
    game.Up(0);

    const Vec2 view = View();
    // Neither a drag that begins on a button nor one made after tapping Pan may move the view.
    game.Drag("Undo", Pixels{{500, 250}});
    EXPECT_EQ(View(), view);
    game.Tap("Pan");
    game.Drag(Pixels{{700, 400}}, Pixels{{500, 250}});
    EXPECT_EQ(View(), view);
}

TEST_P(Looking, APinchZoomsWithinItsLimitsAndTheViewKeepsToTheMap) {
    // The size changes with its own square root, so that root changes evenly with the gap.
    Pinch(200, 400);
    // The gap grew by 200 from a size of 5. With a sensitivity of 1 the root falls from 2.236 to
    // 2.136, a size of about 4.56.
    EXPECT_NEAR(std::sqrt(Zoom()), std::sqrt(5.f) - 200 * GlobalSetting::settings->ZoomSensitivity / 2000, 0.02f);
    // Repeated to run past the limit, so that the exact comparison shows the clamp. The camera's
    // depth goes along, from -10 at the smallest size to -20 at the largest.
    for (int again = 0; again < 2; ++again) Pinch(50, 900);
    EXPECT_EQ(Zoom(), Controller().minZoom);
    EXPECT_EQ(Controller().Owner().Z(), -10);
    for (int again = 0; again < 4; ++again) Pinch(900, 50);
    EXPECT_EQ(Zoom(), Controller().maxZoom);
    EXPECT_EQ(Controller().Owner().Z(), -20);

    Controller().canZoom = false;
    Pinch(50, 900);
    EXPECT_EQ(Zoom(), Controller().maxZoom);

    game.Camera({-100, -100}, 3);
    EXPECT_EQ(View(), Vec2(-3));
    game.Camera({1000, 1000}, 3);
    EXPECT_EQ(View(), Controller().maxPos);
}

TEST_F(ControlSite, FollowingOverrulesAPanUntilItIsStoppedOrTheObjectGoes) {
    const Ref<Object> crate = Floating("Crate", {54, 5});
    Controller().followGO = crate;
    Controller().follow = true;
    // The pan would shift the view, but following puts it back on the crate.
    game.Drag(Pixels{{300, 300}}, Pixels{{500, 200}});
    EXPECT_TRUE(Near(View(), {54, 5}, 0.01f));
    game.Tap("Stop following");
    EXPECT_FALSE(Controller().follow);

    Controller().follow = true;
    Destroy(crate);
    game.Wait(0.5f);
    EXPECT_FALSE(Controller().follow);
    EXPECT_FALSE(game.Shows("Stop following"));
}

TEST_F(ControlSite, AShakeIsCappedAndLeavesTheCameraWhereItWas) {
    const Vec2 view = View();
    Controller().shakeIntensity = 50;
    game.Wait(0.1f);
    EXPECT_LT(Controller().shakeIntensity, 3);
    // However large the intensity set, the view is held 0.3 units from its resting place.
    EXPECT_NEAR(Distance(View(), view), 0.3f, 1e-3f);

    Controller().shakeIntensity = 0.2f;
    game.Wait(0.5f);
    EXPECT_TRUE(Near(View(), view, 1e-3f));

    // With the setting off, the intensity is also cleared, so no shake is left waiting for later.
    GlobalSetting::settings->CameraShake = false;
    Controller().shakeIntensity = 1;
    game.Frames(3);
    EXPECT_TRUE(Near(View(), view, 1e-3f));
    EXPECT_EQ(Controller().shakeIntensity, 0);
}

} // namespace
} // namespace jovra
