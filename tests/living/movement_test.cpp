/*
 * Puts humans through standing, walking, sitting, falling, being dragged and using their hands,
 * with the physics running. Most tests run twice, once for each way of facing, and multiply
 * horizontal values by it so that forward stays positive. They give an order or a pull, run the
 * world long enough for the body to settle, and then judge it by the ward's checks for upright,
 * unhurt and maimed. Joints and hands are also tested at their limits, just inside and just
 * outside.
 */
#include "living/ward.h"

namespace jovra {
namespace {

/// The parameter is the way the human faces.
class Movement : public Ward, public testing::WithParamInterface<float> {
protected:
    const float facing = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Facing, Movement, testing::Values(1.f, -1.f));

TEST_P(Movement, StandsForAMinuteAndRecoversFromShoves) {
    const Patient human = Admit(0, facing);
    world.RunFor(60);
    EXPECT_LT(std::abs(human.At(kLowerBody).x), 0.3f);
    EXPECT_TRUE(human.IsUpright());

    for (const float impulse : {25.f, -25.f, 60.f}) {
        const float before = human.At(kHead).x;
        human[kUpperBody].rb->AddImpulse({impulse, 0});
        world.RunFor(0.15f);
        // The shove must really move the head, or staying upright would prove nothing.
        EXPECT_GT(std::abs(human.At(kHead).x - before), 0.1f) << impulse;
        world.RunFor(4);
        EXPECT_TRUE(human.IsUpright()) << impulse;
    }
    EXPECT_TRUE(human.IsUnhurt());
}

TEST_P(Movement, WalksForwardInSteps) {
    const Patient human = Admit(0, facing);
    human.Order(AnimationController::kWalk);
    int steps = 0;
    // The sign of the foot distance that counts as the next step. With 1, a front foot 0.3 to the
    // right counts; the sign then flips, and only a distance of -0.25 or beyond counts next. Feet
    // that shuffle without passing each other add nothing.
    float leading = 1;
    for (int tenth = 0; tenth < 100; ++tenth) {
        world.RunFor(0.1f);
        ASSERT_TRUE(human.IsUpright()) << tenth;
        if ((human.At(kFootFront).x - human.At(kFootBack).x) * leading < 0.25f) continue;
        ++steps;
        leading = -leading;
    }
    EXPECT_GT(human.At(kLowerBody).x * facing, 5);
    EXPECT_GE(steps, 14);
    EXPECT_TRUE(human.IsUnhurt());
}

TEST_P(Movement, GetsUpFromItsBackAndFromItsFace) {
    // Both are turned before their first frame, so they start out lying down, one on each side.
    const Patient humans[] = {Create({10, 0.3f}, facing), Create({20, 0.3f}, facing)};
    humans[0].root->SetAngle(90);
    humans[1].root->SetAngle(-90);
    world.RunFor(6);
    for (const Patient& human : humans) EXPECT_TRUE(human.IsUpright() && human.IsUnhurt()) << human.At(kHead).x;
}

TEST_P(Movement, SitsDownFromAWalkAndStandsAgain) {
    const Patient human = Admit(0, facing);
    human.Order(AnimationController::kWalk);
    world.RunFor(2);
    // The second order finds it already seated and must leave it so, not make it stand up.
    for (int order = 0; order < 2; ++order) {
        human.Order(AnimationController::kSit);
        world.RunFor(4);
        EXPECT_LT(human.At(kLowerBody).y, 0.25f);
        EXPECT_GT(human.At(kHead).y, 0.75f) << "it fell over";
    }
    human.Order(AnimationController::kNothing);
    world.RunFor(3);
    EXPECT_TRUE(human.IsUpright());
    EXPECT_TRUE(human.IsUnhurt());
}

TEST_P(Movement, IsCarriedBrisklyWithoutHarm) {
    float x = 0;
    for (const int handle : {kHead, kLowerArmFront, kLowerArmBack, kFootFront}) {
        const Patient human = Admit(x += 25, facing);
        // The moves add up to 2 sideways and 5 upwards, so the held part should end more than 4
        // above the ground.
        Drag(human.Part(handle), {{2, 4}, {4, 0}, {-7, 0}, {3, 1}}, 8);
        EXPECT_GT(human.At(handle).y, 4) << handle;
        EXPECT_EQ(human.Maimed(), 0) << handle;
    }
}

TEST_P(Movement, SurvivesAShortFallButNotALongOne) {
    const Patient lucky = Create({0, kStandingHeight + 2}, facing);
    const Patient unlucky = Create({10, kStandingHeight + 30}, facing);
    world.RunFor(5);
    EXPECT_EQ(lucky.Maimed(), 0);
    EXPECT_TRUE(lucky.IsUpright());
    // Fewer than 11 of 14 means that at least four parts died.
    EXPECT_LT(unlucky.Alive(), 11);
    EXPECT_FALSE(unlucky.IsUpright());
}

TEST_P(Movement, AViolentPullTearsAnArmOffForGood) {
    const Patient human = Admit(0, facing);
    // With the trunk held fast the pull strains the arm and cannot simply drag the whole human
    // along.
    human[kUpperBody].properties->Freeze();
    // The pull is about 6.3 long, which at a speed of 40 takes 9 frames.
    Drag(human.Part(kLowerArmFront), {{6 * facing, 2}}, 40);

    HumanController& hand = human[kLowerArmFront];
    EXPECT_EQ(hand.rootIndex, 1);
    // A torn part moves below another child of the root, and its root index names that child.
    EXPECT_TRUE(hand.Owner().IsWithin(*human.root->Child(1)));
    EXPECT_EQ(Running("Blood Spray"), 1);
    EXPECT_EQ(TimesPlayed("human/splat"), 1u);
    EXPECT_GT(MarkedPixels(human[kUpperArmFront]), 20) << "the stump shows flesh";

    // Regrowth must not reach a part that has been torn off: its health stays at 0.
    hand.Regen();
    world.RunFor(0.1f);
    EXPECT_EQ(hand.health, 0);
    EXPECT_EQ(human[kUpperBody].health, 100);
}

TEST_P(Movement, ABoneBreaksOnceAndHealsInTheSameHinge) {
    const Patient human = AdmitFrozen(0, facing);
    HumanController& forearm = human[kLowerArmFront];
    // A reference of the test's own, to show at the end that the bone healed in this very joint
    // and not in a new one.
    const Ref<HingeJoint> elbow = forearm.hinge;
    // The parts are frozen, so an angle can be set outright. Multiplying by the facing makes the
    // same number bend the elbow the same way on both sides.
    const auto bend = [&](float degrees) {
        forearm.Owner().SetAngle(degrees * facing);
        world.RunFor(0.1f);
    };

    // The bone gives way somewhere between 14 and 16 degrees beyond its limit.
    bend(forearm.boneLimits.x - 14);
    EXPECT_FALSE(forearm.isBoneBreak);
    bend(forearm.boneLimits.x - 16);
    // Bending a broken arm further must cost nothing more: one sound, and 300 integrity off the
    // full 1500.
    bend(-60);
    EXPECT_EQ(forearm.health, 0);
    EXPECT_EQ(human.Brain().integrity, 1200);
    EXPECT_EQ(TimesPlayed("human/bone_break"), 1u);

    forearm.HealBone();
    // Healing waits while the arm is still bent out of range, and is complete once the elbow is
    // back inside its limits.
    bend(-50);
    EXPECT_TRUE(forearm.isBoneBreak && forearm.boneIsHealing);
    bend(100);
    bend(130);
    EXPECT_FALSE(forearm.isBoneBreak || forearm.boneIsHealing);
    EXPECT_TRUE(elbow && elbow->UsesLimits());
    EXPECT_EQ(human.Brain().integrity, 1200);

    bend(-60);
    forearm.HealBone();
    // Losing the joint in the middle of healing must end the healing and leave the forearm as a
    // separate group.
    Destroy(elbow);
    world.RunFor(0.1f);
    EXPECT_FALSE(forearm.boneIsHealing) << "there is no bone left to heal";
    EXPECT_EQ(forearm.rootIndex, 1);
}

TEST_F(Ward, AHandTakesTheNearestLightThingAndLetsGo) {
    const Patient human = Admit();
    HumanController& hand = human[kLowerArmFront];
    const auto place = [](float x, float mass) -> Object& {
        Object& thing = Clone(NewProp("Thing", {.sprite = "medical/splint", .grip = Vec2(6, 14)}), Vec2(x, 0.2f));
        // The body has to be started before its mass is set below.
        World::Current().RunStarts();
        thing.Get<Body>()->SetMass(mass);
        return thing;
    };
    place(0.7f, 3.5f);
    place(-2.5f, 1);
    hand.Owner().Send(messages::Active);
    EXPECT_FALSE(hand.takenObj) << "one is too heavy, the other too far";

    // Light and within reach, this one is taken although the heavy one lies nearer.
    Object& thing = place(1.5f, 1);
    hand.Owner().Send(messages::Active);
    world.RunFor(2);
    EXPECT_EQ(hand.takenObj, thing);
    EXPECT_LT(Distance(thing.Get<Properties>()->grabTransform->Position(), hand.grabTransform->Position()), 0.03f);
    EXPECT_TRUE(human.IsUpright());

    const Collider& thigh = *human.Part(kThighFront).Get<Collider>();
    hand.Owner().Send(messages::Active);
    world.RunFor(0.05f);
    EXPECT_FALSE(thing.Get<Properties>()->takenBy);
    // On release the thing still overlaps the human, so collisions stay off until it has moved
    // clear. Switching them on at once would make the two push each other apart.
    EXPECT_TRUE(IsCollisionIgnored(*thing.Get<Collider>(), thigh));
    thing.SetPosition(Vec2(5, 1));
    world.RunFor(0.05f);
    EXPECT_FALSE(IsCollisionIgnored(*thing.Get<Collider>(), thigh));
}

} // namespace
} // namespace jovra
