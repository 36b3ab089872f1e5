/*
 * Stabs, throws and injects blades into mounted targets, springs a bear trap, and checks that they
 * hold, wound and let go. Level lays a blade flat with its tip at a known place, Push moves it by
 * a joint, and Reach tells how far the tip is past the middle of the target. Tests that loop over
 * cases call Reset first in each case, so that nothing carries over.
 */
#include "devices/blades/blade_script.h"
#include "devices/blades/trap.h"
#include "devices/weapons/range.h"
#include "engine/physics/joint.h"
#include "living/effects.h"

namespace jovra {
namespace {

class Blades : public FiringRange {
protected:
    /// Point first and level, with its tip at that place.
    Ref<BladeScript> Level(std::string_view name, Vec2 tip) {
        // The dart lies level without a turn, while the other blades need -90.
        const Ref<Object> item = Float(name, tip, name == "Dart" ? 0.f : -90.f);
        Ref<BladeScript> blade = item->Get<BladeScript>();
        // The item's origin was put where the tip belongs, so the tip is off by hitPos - tip.
        // Going back by that much gives 2 tip - hitPos: for a tip wanted at x = 10 and found at
        // 10.4, the item moves to 9.6 and the tip lands on 10.
        item->SetPosition(tip * 2.f - blade->hitPos->Position());
        item->Send(messages::Active);
        RunFrame();
        return blade;
    }

    /// Moves it along as a finger does, and lets go.
    void Push(const BladeScript& blade, float distance, float speed) {
        TargetJoint& finger = blade.Owner().Add<TargetJoint>();
        finger.SetFrequency(20);
        finger.SetAnchor(blade.Get<Body>()->CentreOfMass());
        // The target starts where the anchor already is, so the blade is not jerked when the joint
        // takes hold.
        const Vec2 from = blade.Owner().PointToWorld(finger.Anchor());
        // The target moves speed / 60 in a frame. A distance of 0.67 at speed 3 gives steps of
        // 0.05 and a last target of 0.65; the wait afterwards lets the blade catch up.
        for (float moved = 0; moved < std::abs(distance); moved += speed / 60) {
            finger.SetTarget(from + Ahead({moved * Sign(distance), 0}));
            RunFrame();
        }
        Wait(0.1f);
        // It must be gone on return, so that a joint found afterwards is not the finger's.
        DestroyNow(finger);
    }

    // Zero is the middle of a target mounted at x = 0, and positive is beyond it in both facings.
    static float Reach(const BladeScript& blade) { return (blade.hitPos->Position().x - At(0, 0).x) * Facing(); }
};
BOTH_WAYS(Blades);

TEST_P(Blades, EachSinksInHoldsWoundsAndComesOutWhole) {
    for (const char* name : {"Knife", "Sword", "Spear", "Energy Blade", "Dart"}) {
        for (const std::string target : {"Human", "Plank"}) {
            SCOPED_TRACE(name + (" into " + target));
            Reset();
            const Ref<Object> victim = target == "Human" ? Mount(target, At(0, 3)) : Mount(target, At(0, 3.4f), 90);
            const Ref<BladeScript> blade = Level(name, At(-0.6f, 3.4f));
            const Ref<Collider> skin = (target == "Human" ? victim->Find("UpperBody") : victim)->Get<Collider>();

            Push(*blade, 0.67f, 3);
            // With gravity on, only the target can hold the blade up, and the tip may be off by no
            // more than 0.06.
            StateOf(blade->Owner()).gravity = true;
            Wait(0.5f);
            EXPECT_FALSE(blade->hitObjects().empty());
            const Vec2 tip = blade->hitPos->Position();
            EXPECT_NEAR(tip.y, 3.4f, 0.06f);
            EXPECT_TRUE(skin->Contains(tip - Ahead({0.03f, 0}))) << "the tip is at " << Reach(*blade);
            // Harm is asked of the human alone; a plank passes by the first half.
            EXPECT_TRUE(target != "Human" || Harm(victim) > 0);

            Push(*blade, -1, 3);
            EXPECT_TRUE(blade->hitObjects().empty());
            EXPECT_FALSE(blade->Get<Joint>());
            EXPECT_TRUE(StateOf(blade->Owner()).collidersPairs.empty());
        }
    }
}

TEST_P(Blades, AThrownKnifeSticksInWoodButNotInSteel) {
    for (const float speed : {2.f, 3.f, 4.f, 5.f, 12.f, 30.f}) {
        for (const std::string target : {"Plank", "Steel Beam"}) {
            SCOPED_TRACE(testing::Message() << target << " at " << speed);
            Reset();
            Mount(target, At(0, 3), 90);
            const Ref<BladeScript> knife = Level("Knife", At(-1, 3));
            knife->Get<Body>()->SetVelocity(Ahead({speed, 0}));
            Wait(0.8f);
            EXPECT_EQ(knife->hitObjects().size(), target == "Plank" ? 1u : 0u);
            // In wood the tip must get past the middle even at a speed of 2, and on steel it must
            // not even at 30.
            EXPECT_EQ(Reach(*knife) > 0, target == "Plank");
        }
    }
}

TEST_P(Blades, AnEdgeThatTouchedBeforeTheStabStillSinksIn) {
    const Ref<Collider> plank = Mount("Plank", At(0, 3), 90)->Get<Collider>();
    // The face that the knife meets lies half the plank's width before its middle, measured as
    // Reach does.
    const float surface = -plank->WorldBounds().Size().x / 2;
    const Ref<BladeScript> knife = Level("Knife", At(surface - 0.02f, 3));
    Wait(0.1f);
    Push(*knife, 0.03f, 0.3f);
    ASSERT_TRUE(knife->hitObjects().empty());

    // The knife already touches the plank, so the stab is begun by hand. The push of 0.15 must
    // then bring the tip more than 0.08 below the surface.
    knife->AddSlider(*plank);
    Push(*knife, 0.15f, 1);
    EXPECT_GT(Reach(*knife), surface + 0.08f);
}

TEST_P(Blades, ABladeComesLooseWhenPulledOrItsVictimIsGoneAlsoAsPartOfSomething) {
    for (const bool carried : {false, true}) {
        Reset();
        const Ref<Object> plank = Mount("Plank", At(0, 3), 90);
        const Ref<BladeScript> knife = Level("Knife", At(-0.6f, 3));
        // A carried knife belongs to a pear, and the joints are then looked for on the pear.
        // Otherwise the knife is its own host.
        const Ref<Object> host = carried ? Float("Pear", At(-1.5f, 3)) : knife->Owner();
        knife->Owner().SetParent(host);
        Push(*knife, 0.6f, 3);
        ASSERT_TRUE(host->Has<SliderJoint>());

        // The knife leaves in one jump instead of being drawn out along the joint, and the joint
        // must be dropped all the same.
        knife->Owner().SetPosition(knife->Owner().Position() - Ahead({0.6f, 0}));
        Wait(0.1f);
        EXPECT_FALSE(host->Has<Joint>());
        Push(*knife, 0.6f, 3);
        ASSERT_TRUE(host->Has<SliderJoint>());

        Destroy(plank);
        Wait(0.1f);
        EXPECT_FALSE(host->Has<Joint>());
        EXPECT_TRUE(knife->hitObjects().empty());
    }
}

TEST_P(Blades, EachSyringeSticksAndHasItsEffect) {
    using Part = const HumanController&;
    // The checks are plain function pointers, so the lambdas cannot capture. The gill syringe is
    // judged by the head, although it is the chest that is stabbed.
    const std::pair<const char*, bool (*)(Part)> syringes[] = {
        {"Healing Syringe", [](Part part) { return part.healMultiply > 0; }},
        {"Infection Syringe", [](Part part) { return part.onInfectMultiply > 0 || part.infected; }},
        {"Regeneration Syringe", [](Part part) { return part.health == kFullHealth; }},
        {"Acid Syringe", [](Part part) { return part.Get<Effects>()->acidMultiply > 0; }},
        {"Immortality Syringe", [](Part part) { return part.IsLastinglyImmortal(); }},
        {"Gill Syringe", [](Part part) { return part.headScript->canBreathUnderWater; }},
    };
    for (const auto& [name, hasEffect] : syringes) {
        SCOPED_TRACE(name);
        Reset();
        const Ref<HumanController> chest = PartOf(Mount("Human", At(0, 3)), "UpperBody");
        const Ref<BladeScript> syringe = Level(name, At(-0.5f, 3.4f));
        // Health starts below full, or the regeneration check would be true before the stab.
        chest->health = 60;
        EXPECT_FALSE(hasEffect(*chest));
        Push(*syringe, 0.47f, 2);
        EXPECT_TRUE(Contains(syringe->hitObjects(), chest->rb));
        EXPECT_TRUE(hasEffect(*chest));
    }
}

TEST_P(Blades, TheTrapBitesHoldsLetsGoAndBitesAgain) {
    Trap& trap = *Place("Bear Trap", At(0, 0.08f))->Get<Trap>();
    Wait(2.1f);
    trap.Active(); // While it is open, this must not be saved up for later.
    Wait(0.2f);

    const Ref<Object> human = Place("Human", At(0, 1.4f));
    ASSERT_TRUE(WaitUntil([&] { return trap.trapped; }, 1));
    // The part is taken from the joint, so it is whichever one the trap caught.
    const Ref<HumanController> foot = trap.fixedJoint->ConnectedBody()->Get<HumanController>();
    Wait(2);
    EXPECT_TRUE(foot->isBoneBreak);
    EXPECT_TRUE(trap.fixedJoint);
    EXPECT_FALSE(trap.activated);
    EXPECT_EQ(TimesPlayed("blades/trap_snap"), 1u);

    trap.Active();
    RunFrame();
    EXPECT_FALSE(trap.fixedJoint);
    // The victim is taken out of reach, so that the trap does not catch it again on opening.
    human->SetPosition(At(9, 3));
    Wait(0.6f);
    EXPECT_TRUE(trap.activated && !trap.trapped);
    EXPECT_TRUE(StateOf(trap.Owner()).collidersPairs.empty());
    // A single opening sound shows that the Active call made while the trap was open had no later
    // effect.
    EXPECT_EQ(TimesPlayed("blades/trap_open"), 1u);

    // The place is in the trap's own coordinates, 0.4 above its origin. The trap must bite a knife
    // as well as a human.
    Place("Knife", trap.Owner().PointToWorld({0, 0.4f}));
    ASSERT_TRUE(WaitUntil([&] { return trap.trapped; }, 1));
    Destroy(trap.fixedJoint); // As welding does.
    Wait(0.05f);
    // The joint was removed from outside, so the trap has to notice by itself that it holds
    // nothing.
    EXPECT_FALSE(trap.trapped);
}

} // namespace
} // namespace jovra
