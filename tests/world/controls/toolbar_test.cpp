/*
 * Drives the on-screen time, undo and clear buttons through simulated taps and checks what they do
 * to the clock and the scene. The time tests watch the scale ease towards a speed and compare
 * drawn motion with it. The tidying tests run once with time running and once paused, and share a
 * helper that opens the clear menu and taps a row.
 */
#include "living/human_controller.h"
#include "shell/global_setting.h"
#include "shell/settings_data.h"
#include "world/controls/control_site.h"
#include "world/controls/undo_behaviour.h"

namespace jovra {
namespace {

TEST_F(ControlSite, TheTimeButtonsEaseToTheirSpeedsInASecond) {
    const float slow = GlobalSetting::settings->slowMotionScale;
    // The list is one continuous sequence, as a result depends on the state left by the press
    // before. A second Slow returns to 1, Fast during a pause stays at 0, Slow lifts the pause,
    // and a second Pause resumes at 1.
    const std::pair<const char*, float> presses[] = {{"Slow", slow}, {"Slow", 1},  {"Fast", 2},
                                                     {"Pause", 0},   {"Fast", 0},  {"Slow", slow},
                                                     {"Play", 1},    {"Pause", 0}, {"Pause", 1}};
    for (const auto& [button, speed] : presses) {
        const float before = TimeScale();
        game.Tap(button);
        game.Frames(29);
        // About half a second in, the scale should be midway: going from 2 to 0 it is near 1.
        EXPECT_NEAR(TimeScale(), (before + speed) / 2, 0.06f) << button;
        game.Frames(32);
        EXPECT_EQ(TimeScale(), speed) << button;
    }

    FindFirst<SlowMotion>()->stopTime = true;
    game.Tap("Fast");
    game.Wait(1);
    EXPECT_EQ(TimeScale(), 0);
    FindFirst<SlowMotion>()->stopTime = false;
    // One frame is too short for an ease, so reaching 2 at once shows that the ease went on
    // underneath while stopTime held the scale at 0.
    game.Frames(1);
    EXPECT_EQ(TimeScale(), 2);
}

TEST_F(ControlSite, SlowMotionIsDrawnSmoothlyBetweenPhysicsSteps) {
    const Ref<Object> crate = Floating("Crate", {47, 3});
    SetTime("Slow");
    crate->Get<Body>()->SetVelocity({6, 0});
    game.Wait(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = crate->DrawnPose().position.x;
        game.Frames(1);
        // At 6 units a second and 60 frames a second, full speed moves the crate 0.1 a frame, and
        // the current scale shrinks that in proportion. A pose that moved only on physics steps
        // would alternate between standing still and jumping.
        ASSERT_NEAR(crate->DrawnPose().position.x - before, 6 * TimeScale() / 60, 0.002f) << frame;
    }
}

class Tidying : public RunningOrPaused {
protected:
    void Clear(const char* row) {
        game.Tap("Clear");
        game.Tap(row);
        game.Wait(0.4f);
        EXPECT_FALSE(game.Shows(row));
    }
};
INSTANTIATE_TEST_SUITE_P(, Tidying, testing::Bool(), RunningOrPaused::Name);

TEST_P(Tidying, UndoTakesTheNewestThingThatIsStillThere) {
    const Ref<Object> first = Floating("Crate", {47, 3});
    const Ref<Object> second = game.Spawn("Human", {49, 1});
    // The wheel is the newest entry but is already gone, so the first Undo must pass over it and
    // take the human.
    Destroy(Floating("Wheel", {51, 3}));
    game.Tap("Undo");
    EXPECT_TRUE(first && !second);
    game.Tap("Undo");
    EXPECT_FALSE(first);
    EXPECT_EQ(TimesPlayed("controls/undo"), 2u);
    // Undo must also cope with a press when nothing is left to take.
    game.Tap("Undo");
}

TEST_P(Tidying, EachClearButtonTakesItsOwnKindAndLeavesTheMap) {
    const std::size_t mapBodies = FindAll<Body>().size();
    const Ref<Object> gib = Floating("Plank", {47, 5});
    gib->tag = tags::Gib;
    const Ref<Object> corpse = game.Spawn("Human", {47, 1});
    corpse->Child(0)->Get<HumanController>()->health = 0;
    const Ref<Object> human = game.Spawn("Human", {50, 1});
    // Bears the ragdoll tag but has no child to carry a HumanController, so clearing corpses must
    // cope with that and leave it in place.
    const Ref<Object> headless = NewObject("Headless");
    headless->tag = tags::Ragdoll;
    const Ref<Object> clothes = game.Spawn("Work Clothes", {53, 1});
    const Ref<Object> crate = Floating("Crate", {55, 3});

    Clear("Clear debris");
    EXPECT_TRUE(!gib && corpse);
    Clear("Clear corpses");
    EXPECT_TRUE(!corpse && human && headless);
    Clear("Clear humans");
    EXPECT_TRUE(!human && clothes && crate);
    // Clearing by kind leaves the undo history in use, while clearing everything empties it below.
    EXPECT_FALSE(GlobalSetting::undoBehaviour->history.empty());

    Controller().shakeIntensity = 3;
    Clear("Clear everything");
    EXPECT_EQ(FindAll<Body>().size(), mapBodies);
    EXPECT_FALSE(clothes);
    EXPECT_TRUE(GlobalSetting::undoBehaviour->history.empty());
    EXPECT_EQ(Controller().shakeIntensity, 0);
}

} // namespace
} // namespace jovra
