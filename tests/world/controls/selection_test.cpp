/*
 * Checks selecting by rectangle and then moving or turning the selection as one. Three floating
 * objects are made with the fixture, so they stand ready when a test body starts: two near each
 * other to select and one outsider. Select draws the rectangle and Selection tells what it took.
 * Most of the moving is done while paused, where positions can be compared closely.
 */
#include "engine/render/sprite_renderer.h"
#include "world/controls/control_site.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

class Selecting : public ControlSite {
protected:
    static float Opacity(const Ref<Object>& object) { return object->Get<SpriteRenderer>()->color.a; }

    const Ref<Object> left = Floating("Crate", {48, 3});
    const Ref<Object> right = Floating("Wheel", {50, 3});
    const Ref<Object> outsider = Floating("Plank", {53, 3});
};

TEST_F(Selecting, TheRectangleTakesWhatHasItsMiddleInsideAndTheNextOneStartsAfresh) {
    const Vec2 view = View();
    // Drawn from right to left, as the order of the corners must not matter. The plank reaches
    // into the rectangle, but its middle at 53 lies beyond 52.8, so it is left out.
    Select({52.8f, 5}, {46, -0.5f});
    EXPECT_THAT(Selection(), testing::UnorderedElementsAre(left, right));
    EXPECT_EQ(Opacity(left), 0.7f);
    EXPECT_EQ(Opacity(outsider), 1);
    EXPECT_EQ(View(), view);
    EXPECT_FALSE(Controller().capturedSelectZone);

    SetTime("Pause");
    // The new rectangle replaces the old selection instead of adding to it, so the crate gets its
    // full opacity back.
    Select({49, 1}, {55, 5});
    EXPECT_THAT(Selection(), testing::UnorderedElementsAre(right, outsider));
    EXPECT_EQ(Opacity(left), 1);
    Destroy(right);
    game.Frames(2);
    EXPECT_THAT(Selection(), testing::ElementsAre(outsider));

    ChooseTool("Rope");
    game.Down(0, Vec2(47, 5));
    // With the Rope tool chosen, a resting finger must not start a rectangle.
    game.Wait(0.3f);
    EXPECT_FALSE(Controller().capturedSelectZone);
}

TEST_F(Selecting, WhilePausedItMovesAsOneAndAnOutsiderAlone) {
    Select({47, 5}, {51, 1});
    SetTime("Pause");
    // A quick flick moves far in its first frame, and the selection keeps to the finger all the same.
    game.Drag(left, Vec2(49, 5), 0.05f);
    EXPECT_TRUE(Near(left->Position(), {49, 5}, 0.01f));
    EXPECT_TRUE(Near(right->Position() - left->Position(), {2, 0}));
    // Whatever carried the selection during the drag must be gone, with no object left as its
    // child.
    EXPECT_FALSE(left->Parent() || right->Parent() || FindObject("SelectedContainer(Clone)"));

    const Vec2 before = left->Position();
    game.Drag(outsider, Vec2(54, 2));
    EXPECT_TRUE(Near(outsider->Position(), {54, 2}));
    EXPECT_EQ(left->Position(), before);
}

TEST_F(Selecting, ItTurnsAboutTheFingerAndMovesOnWithoutAJumpInAnyDirection) {
    Select({47, 5}, {51, 1});
    SetTime("Pause");
    left->SetAngle(40);
    // The plank is grabbed 0.6 right of its middle. Were that offset kept, the next grab would
    // make the selection jump.
    game.Drag(Vec2(53.6f, 3), Vec2(54.6f, 1)); // Leaves a grab offset behind.

    game.Down(0, left);
    Circle({48, 3}, 90);
    EXPECT_LT(AngleOff(left, 130), 0.1f);
    // The wheel stood 2 units to the right of the finger, so a quarter turn about (48, 3) puts it
    // 2 units above, at (48, 5). After the move to (49, 2) it is still 2 above, at (49, 4).
    EXPECT_TRUE(Near(right->Position(), {48, 5}, 0.01f));
    game.Move(0, Vec2(49, 2));
    game.Up(0);
    EXPECT_TRUE(Near(left->Position(), {49, 2}, 0.01f));
    EXPECT_TRUE(Near(right->Position(), {49, 4}, 0.01f));
    EXPECT_EQ(left->Z(), 0);
    EXPECT_EQ(right->Z(), 0);
}

TEST_F(Selecting, WhatWasGrabbedBeforeAPauseIsNotLeftPinnedInTheAir) {
    Select({47, 5}, {51, 1});
    // The button is tapped directly so that the grab falls while time is still slowing down. The
    // joint asserted below proves that, since a grab made while paused gets none.
    game.Tap("Pause");
    game.Down(0, left);
    ASSERT_TRUE(left->Has<TargetJoint>());
    game.Wait(1.1f);
    game.Move(0, Vec2(48, 5));
    game.Up(0);
    // The wheel must have come up with the crate from 3, and the crate's joint must be gone, or it
    // would hang from it once time runs.
    EXPECT_GT(right->Position().y, 4.5f);
    EXPECT_FALSE(left->Has<TargetJoint>());
}

} // namespace
} // namespace jovra
