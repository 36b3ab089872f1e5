/*
 * Plays the sandbox as a player would: humans and items are spawned through the game, then tapped,
 * dragged and picked from menus. The fixture opens the scene, mirrors it for the left-facing run
 * and aims the camera, because touches only reach what is in view. Positions are read from the
 * human's parts just before each touch, as the body moves on its own. The last test leaves the
 * fingers out and measures what drawing a crowd costs.
 */
#include "living/first_aid.h"
#include "living/heart_monitor.h"
#include "living/ward.h"
#include "living/wear.h"
#include "playtest/playtest.h"

namespace jovra {
namespace {

/// Humans as the player meets them, handled by fingers alone. The parameter is the way they face.
class HumansInTheSandbox : public testing::TestWithParam<float> {
protected:
    static constexpr float kMiddle = 40;

    HumansInTheSandbox() {
        game.Scene("Sandbox", "Default");
        if (facing < 0) game.Tap("Mirror");
        game.Camera({kMiddle, 3}, 6);
        game.Wait(0.5f);
    }

    Patient Spawn(Vec2 at = {kMiddle, 1}) {
        Object& root = game.Spawn("Human", at);
        // The sign of the scale shows that the mirror button took effect; distances in the tests
        // rely on it.
        EXPECT_GT(root.WorldScale().x * facing, 0);
        Patient human{root, root.GetAllBelow<HumanController>()};
        game.Wait(0.5f);
        return human;
    }

    /// Picks a row of the context menu.
    void Choose(Object& target, const char* row) {
        game.Tap(target);
        game.DoubleTap(target);
        game.Wait(0.4f);
        game.Tap(row);
        game.Wait(0.4f);
    }

    static Vec2 Hand(const Patient& human) { return human[kLowerArmFront].grabTransform->Position(); }

    const float facing = GetParam();
    Playtest game;
};

INSTANTIATE_TEST_SUITE_P(Facing, HumansInTheSandbox, testing::Values(1.f, -1.f));

TEST_P(HumansInTheSandbox, WalkSitAndStandFromTheMenu) {
    // It starts 2 behind the middle, so ending 1 beyond it means a walk of more than 3.
    const Patient human = Spawn({kMiddle - 2 * facing, 1});
    Choose(human.Part(kHead), "Walk");
    game.Wait(5);
    EXPECT_GT((human.At(kLowerBody).x - kMiddle) * facing, 1);
    EXPECT_TRUE(human.IsUpright());

    Choose(human.Part(kHead), "Sit");
    game.Wait(3);
    EXPECT_LT(human.At(kLowerBody).y, 0.25f);
    EXPECT_GT(human.At(kHead).y, 0.75f);

    Choose(human.Part(kHead), "Stand");
    game.Wait(3);
    EXPECT_TRUE(human.IsUpright());
    EXPECT_TRUE(human.IsUnhurt());
}

TEST_P(HumansInTheSandbox, AreCarriedUnharmedAndTornWhenHeldBack) {
    const Patient human = Spawn();
    for (const int handle : {kHead, kLowerArmFront}) {
        game.Down(0, handle == kHead ? human.At(kHead) : Hand(human));
        // Proves that the finger really caught this part, without which the drag would test
        // nothing.
        ASSERT_TRUE(human.Part(handle).Has<TargetJoint>()) << handle;
        game.Move(0, Vec2(kMiddle + 2, 5), 0.4f);
        game.Move(0, Vec2(kMiddle + 6, 5), 0.4f);
        game.Move(0, Vec2(kMiddle, 4), 0.7f);
        game.Wait(4); // It stops swinging, with its feet 2 above the ground.
        EXPECT_GT(human.At(handle).y, 3.5f);
        game.Up(0);
        game.Wait(4);
        EXPECT_EQ(human.Maimed(), 0) << handle;
        EXPECT_TRUE(human.IsUpright()) << handle;
    }

    // Freezing holds the body in place, so the quick pull on the hand has something to tear
    // against.
    Choose(human.Part(kHead), "Freeze");
    game.Down(0, Hand(human));
    game.Move(0, Vec2(kMiddle + 5 * facing, 3), 0.1f);
    // The finger must still hold after the fast move, or the arm would be under no strain in the
    // wait below.
    ASSERT_TRUE(human.Part(kLowerArmFront).Has<TargetJoint>());
    game.Wait(2);
    EXPECT_NE(human[kLowerArmFront].rootIndex, 0);
    EXPECT_EQ(human[kLowerArmFront].health, 0);
}

TEST_P(HumansInTheSandbox, AreDressedTendedAndArmedByDragging) {
    const Patient human = Spawn();
    const auto bring = [&](const char* item, Vec2 to) {
        const Ref<Object> spawned = game.Spawn(item, {kMiddle + 3 * facing, 1.2f});
        // The body may sit below the spawned root, and it is the body's owner that has to be
        // dragged.
        game.Drag(spawned->GetBelow<Body>()->Owner(), to, 0.8f);
        game.Wait(1.5f);
    };
    bring("Bandage", human.At(kShinFront));
    bring("Splint", human.At(kThighFront));
    bring("Helmet", human.At(kHead));
    bring("Work Clothes", human.At(kUpperBody));
    // Bandage and splint are counted below the human's root, so an item that merely lies next to
    // it does not count.
    EXPECT_EQ(human.root->GetAllBelow<FirstAid>().size(), 2u);
    EXPECT_EQ(human.root->GetAllBelow<Wear>().size(), 14u);

    const Ref<Object> pistol = game.Spawn("Pistol", {human.At(kHead).x + facing, 0.2f});
    game.Wait(1);
    // The same row takes the pistol and, chosen a second time, lets go of it.
    Choose(human.Part(kLowerArmFront), "Activate");
    EXPECT_EQ(human[kLowerArmFront].takenObj, pistol);
    game.Wait(1);
    Choose(human.Part(kLowerArmFront), "Activate");
    EXPECT_FALSE(human[kLowerArmFront].takenObj);

    const Ref<Object> monitor = game.Spawn("Heart Monitor", {human.At(kHead).x + 2 * facing, 1.4f});
    // The finger is never lifted, so the monitor has to connect while it is still being held.
    game.Down(0, monitor);
    game.Move(0, human.At(kUpperBody), 1);
    game.Wait(0.5f);
    EXPECT_EQ(monitor->Get<HeartMonitor>()->upperBody, human.Part(kUpperBody));
    EXPECT_EQ(human.Maimed(), 0);
}

TEST(ACrowdOfHumans, TakesFewDrawCalls) {
    Playtest game;
    game.Scene("Sandbox", "Default");
    // A hundred humans, 0.6 apart, fill the view from 20 to 79.4. With 14 parts each that makes
    // 1400 parts, so staying within 60 calls takes drawing many of them together.
    for (int i = 0; i < 100; ++i) Clone(Shared(Human), Vec2(20 + 0.6f * static_cast<float>(i), 1));
    game.Camera({50, 5}, 18);
    game.Wait(0.2f);
    const int calls = game.DrawCalls();
    // Keeps the exact number in the test report, where a slow rise can be seen before the limit is
    // reached.
    RecordProperty("drawCalls", calls);
    EXPECT_LE(calls, 60);
}

} // namespace
} // namespace jovra
