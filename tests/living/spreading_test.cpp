/*
 * Follows effects that travel from part to part: healing, infection and acid, along with the
 * scorch of a hot touch. Each test starts the effect at one part by a message or a call, and then
 * samples the body at moments chosen just before and just after the next part should be reached.
 * The times therefore depend on one another: a longer run early on shifts every later check.
 */
#include "living/effects.h"
#include "living/ward.h"

namespace jovra {
namespace {

using Spreading = Ward;

int Infected(const Patient& human) {
    return human.Count([](const HumanController& part) { return part.infected; });
}

TEST_F(Spreading, HealingRunsFromPartToPartAndRaisesTheDead) {
    const Patient human = AdmitFrozen();
    human[kShinBack].BreakBone();
    // A plain hit takes twice its damage in health, so 50 kills each part. The broken shin must be
    // mended too, since a human with a broken bone does not pass as unhurt.
    for (const auto& part : human.parts) part->Hit(part->Owner().Position(), 50);
    ASSERT_EQ(human.Alive(), 0);

    human.Part(kLowerArmFront).Send(messages::HealPx, Vec3());
    // The healing has raised one part by 0.12 seconds and the next by 0.27.
    world.RunFor(0.12f);
    EXPECT_EQ(human.Alive(), 1);
    EXPECT_TRUE(human[kLowerArmFront].isOnEffect);
    world.RunFor(0.15f);
    EXPECT_EQ(human.Alive(), 2);
    world.RunFor(2);
    EXPECT_TRUE(human.IsUnhurt());
    EXPECT_EQ(human.Count([](const HumanController& part) { return part.isOnEffect; }), 0);
    EXPECT_EQ(MarkedPixels(human[kMiddleBody]), 0);
}

TEST_F(Spreading, InfectionTakesOverPassesOnByABiteAndIsCured) {
    const Patient human = Admit();
    const Color healthy = human.Brain().color;
    human.Part(kFootFront).Send(messages::InfectPx, Vec3());
    world.RunFor(0.5f);
    EXPECT_NE(human.Brain().color, healthy);
    // The part cannot be hurt while the infection takes hold, but only for a time: the check after
    // the spread finds it mortal again.
    EXPECT_TRUE(human[kFootFront].isImmortal && !human[kFootFront].IsLastinglyImmortal());
    world.RunFor(0.35f);
    EXPECT_EQ(Infected(human), 1);
    world.RunFor(5.5f);
    EXPECT_EQ(Infected(human), 14);
    EXPECT_FALSE(human[kFootFront].isImmortal);
    EXPECT_GT(MarkedPixels(human[kUpperBody]), 0);
    EXPECT_TRUE(human.IsUpright());
    EXPECT_EQ(human.Maimed(), 0);

    // The victim stands 1.5 ahead and faces the infected one, which then walks into it.
    const Patient victim = Admit(human.At(kHead).x + 1.5f, -1);
    human.Order(AnimationController::kWalk);
    world.RunFor(6);
    EXPECT_EQ(Infected(victim), 14);
    EXPECT_GT(TimesPlayed("human/bite"), 0u);

    // The victim goes first, so that no infected human is left beside the one being cured.
    Destroy(victim.root);
    human.Part(kHead).Send(messages::HealPx, Vec3());
    world.RunFor(2);
    EXPECT_EQ(Infected(human), 0);
    EXPECT_EQ(human.Brain().color, healthy);
}

TEST_F(Spreading, ARestoredHumanIsCuredToItsTemplatesBloodColour) {
    const Patient human = Create();
    const Color healthy = human.Brain().color;
    // The colour is changed before the first frame, so the human starts out black. The cure must
    // still find the healthy colour, and does so at once, without a run of the world.
    human.Brain().ChangeBloodColorOnStart(kBlack);
    world.RunFor(0.1f);
    EXPECT_EQ(human.Brain().color, kBlack);
    human[kHead].HealPx({});
    EXPECT_EQ(human.Brain().color, healthy);
}

TEST_F(Spreading, AcidEatsItsWayUpALimbAndEnds) {
    const Patient human = AdmitFrozen();
    const auto corroding = [&](int part) { return human[part].Get<Effects>()->acidMultiply != 0; };
    human.Part(kLowerArmFront).Send(messages::Acid, Vec3());
    // The upper arm is still free at 1.9 seconds and corroding at 2.2. By 4.3 the acid is in the
    // trunk and has finished with the lower arm.
    world.RunFor(1.9f);
    EXPECT_FALSE(corroding(kUpperArmFront));
    EXPECT_GT(MarkedPixels(human[kLowerArmFront]), 60);
    world.RunFor(0.3f);
    EXPECT_TRUE(corroding(kUpperArmFront));
    world.RunFor(2.1f);
    EXPECT_TRUE(corroding(kUpperBody));
    EXPECT_FALSE(corroding(kLowerArmFront) || human[kLowerArmFront].isOnEffect);
}

TEST_F(Spreading, AHotTouchScorchesForThreeTicks) {
    const Patient human = AdmitFrozen();
    // The three touches come within one frame and cost 6 health and 60 integrity in all.
    for (int touch = 0; touch < 3; ++touch) human[kThighFront].Get<Effects>()->Burn(human.At(kThighFront));
    world.RunFor(1);
    EXPECT_EQ(human[kThighFront].health, 94);
    EXPECT_EQ(human.Brain().integrity, 1440);
    EXPECT_GT(MarkedPixels(human[kThighFront]), 10);
}

} // namespace
} // namespace jovra
