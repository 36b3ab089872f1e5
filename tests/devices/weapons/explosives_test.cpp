/*
 * Sets off explosives on the range and judges the blasts by what they leave: sounds, heat, speed,
 * lost health and objects that are gone. A charge is set off either by the Active message, which
 * lets its fuse run, or by `BlowUp`, which calls the detonator at once. A Ref turns false when its
 * object is destroyed, and the tests read that as a charge spent or a target broken. Mounted
 * things are frozen, so they show damage and heat; what should fly is floated or placed.
 */
#include "devices/explosives/detonator.h"
#include "devices/weapons/range.h"
#include "engine/physics/joint.h"
#include "shell/settings_data.h"
#include "world/objects/breakable.h"

namespace jovra {
namespace {

class Explosives : public FiringRange {
protected:
    void BlowUp(const Ref<Object>& charge) {
        // What was placed just before goes through one frame first, so the blast meets a scene
        // that has already run.
        RunFrame();
        charge->Get<Detonator>()->Detonate(charge->Position());
    }
};
BOTH_WAYS(Explosives);

TEST_P(Explosives, EachArmsAndBlastsOnce) {
    for (const Item& item : Items()) {
        if (item.page != pages::Explosives) continue;
        const std::string_view name = item.name;
        const bool harms = name != "Flash Grenade"; // It only dazzles.
        SCOPED_TRACE(name);
        Reset();
        // The ball lies 1.6 ahead of the charge, the pane 1.5 behind it and the barrel about 2
        // above it, so none of them covers another.
        const Ref<Object> charge = Mount(name, At(0, 0.47f));
        const Ref<Object> tyre = Float("Rubber Ball", At(1.6f, 0.9f));
        const Ref<Object> pane = Mount("Glass Pane", At(-1.5f, 1));
        const Ref<Object> neighbour = Mount("Explosive Barrel", At(0, 2.5f));
        const Detonator& detonator = *charge->Get<Detonator>();
        // Sound, effect and fuse are copied now, because `detonator` refers to a component that
        // goes with the charge.
        const std::string sound(detonator.explosionSound.Name());
        const Ref<Object> effect = detonator.explosionEffect;
        const std::size_t heard = TimesPlayed(sound);
        const float fuse = detonator.delay;

        charge->Send(messages::Active);
        // Stops a tenth of a second short. With a fuse of 3 s the charge must still be there at
        // 2.9 s and gone by 3.1 s.
        Wait(fuse - 0.1f);
        ASSERT_TRUE(charge);
        EXPECT_TRUE(detonator.detonateSound->IsPlaying() || fuse < 1);
        // Arming it again this late must neither start the fuse afresh nor add a second blast.
        charge->Send(messages::Active);
        ASSERT_TRUE(WaitUntil([&] { return !charge; }, 0.2f));
        EXPECT_EQ(TimesPlayed(sound), heard + 1);
        EXPECT_TRUE(CloneOf(effect));
        if (harms) {
            EXPECT_GT(VelocityOf(tyre).x * Facing(), 2);
            EXPECT_GT(StateOf(tyre).temperature, 35);
            EXPECT_FALSE(pane);
        }
        EXPECT_FALSE(FindTagged(tags::Decal).empty());
        // Asked of the Flash Grenade too: it harms nobody, yet sets off its neighbour.
        EXPECT_TRUE(WaitUntil([&] { return !neighbour; }, 0.25f));
    }
}

TEST_P(Explosives, TheirEffectsLeaveNothingBehind) {
    const int before = CountObjects();
    // Raised before each use, so the charges stand at -20, -10, 0 and so on, 30 above the ground.
    float x = -30;
    for (const Item& item : Items())
        if (item.page == pages::Explosives) BlowUp(Mount(item.name, At(x += 10, 30)));
    Flood(At(0, 60), {5, 5});
    const Ref<Object> sunk = Float("Grenade", At(0, 60));
    Wait(0.1f);
    BlowUp(sunk);
    EXPECT_TRUE(FindObject("Underwater Blast(Clone)"));
    Wait(9);
    // The one object more is the water that `Flood` made after the first count.
    EXPECT_EQ(CountObjects(), before + 1);
}

TEST_P(Explosives, WithoutChainReactionsNeighboursStayQuiet) {
    GlobalSetting::settings->ExplosionChainReaction = false;
    const Ref<Object> barrel = Mount("Explosive Barrel", At(1.5f, 3));
    BlowUp(Mount("Grenade", At(0, 3)));
    Wait(0.5f);
    ASSERT_TRUE(barrel);
    // The heat proves that the blast reached the barrel, so it is the setting that kept it whole.
    EXPECT_GT(StateOf(barrel).temperature, 100);
}

TEST_P(Explosives, ARayActsOnTheBodyPartThatItMeets) {
    const Ref<Object> human = Mount("Human", At(0, 3));
    const Ref<HumanController> foot = PartOf(human, "FootFront");
    const Ref<Object> grenade = Mount("Grenade", At(0, 1.7f));
    // With so little damage the human outlives the grenade and can still be dazzled by the flash.
    grenade->Get<Detonator>()->explosionDamage = 1;
    BlowUp(grenade);
    // One foot may shield the other from the rays, so the worse hurt of the two counts.
    EXPECT_LT(std::min(foot->health, PartOf(human, "FootBack")->health), 95);

    const Ref<Object> flash = Mount("Flash Grenade", At(0, 4.6f));
    flash->Send(messages::Active);
    ASSERT_TRUE(WaitUntil([&] { return !flash; }, 3.1f));
    EXPECT_TRUE(foot->headScript->isFlashed);
    EXPECT_GT(PartOf(human, "Head")->health, 80);
}

TEST_P(Explosives, ARayActsOnATornOffLimbAndThroughAColliderWithoutABody) {
    const Ref<Object> human = Mount("Human", At(20, 3));
    const Ref<Object> limb = human->Find("LowerArmFront");
    // Without its hinge the arm hangs on nothing, but it is still a child of the human, as the
    // assertion below confirms.
    Destroy(limb->Get<HumanController>()->hinge);
    const Ref<Object> crate = Mount("Crate", At(-21, 3));
    // The crate stands at -21, so its handle is at -1, close to the grenade. The handle has no
    // body of its own, and heat on the crate can only have come in through it.
    crate->AddChild("Handle", {20, 0}).Add<BoxCollider>(Vec2(0.5f));
    Wait(0.1f);
    ASSERT_EQ(limb->Parent(), human);
    limb->SetPosition(At(1, 3));

    BlowUp(Mount("Grenade", At(0, 3)));
    EXPECT_GT(StateOf(limb).temperature, 50);
    EXPECT_GT(StateOf(crate).temperature, 50);
}

TEST_P(Explosives, WhatABlastBreaksFliesAwayFromIt) {
    const Ref<Object> crate = Float("Crate", At(1.2f, 3));
    BlowUp(Mount("Grenade", At(0, 3)));
    Wait(0.1f);
    ASSERT_FALSE(crate);
    int flying = 0;
    // Adds one for each body that moves away from the grenade faster than 3.
    for (const Ref<Properties>& piece : FindAll<Properties>()) flying += piece->velocity.x * Facing() > 3;
    EXPECT_EQ(flying, 8);
}

TEST_P(Explosives, AFlashDazzlesEveryHeadInSight) {
    for (const float distance : {3.f, 4.f, 5.f, 6.f, 7.f}) {
        Reset();
        const Ref<Object> human = Mount("Human", At(distance, 1));
        BlowUp(Mount("Flash Grenade", At(0, 0.2f)));
        Wait(0.1f);
        EXPECT_TRUE(PartOf(human, "Head")->headScript->isFlashed) << distance;
    }
}

TEST_P(Explosives, ABlastNeverCools) {
    const Ref<Object> beam = Mount("Steel Beam", At(9, 3));
    // Stretched to a length of 16, the beam reaches from 1 to 17: its near end is close to the
    // grenade while its middle is 9 away.
    beam->SetLocalScale(Vec2(16 / beam->Get<Collider>()->WorldBounds().Size().x, 3));
    BlowUp(Mount("Grenade", At(0, 3)));
    EXPECT_EQ(StateOf(beam).temperature, 20);
}

TEST_P(Explosives, AnImpactGrenadeTakesAShortDropButBlastsOnceOnAHardOne) {
    const Ref<Object> gentle = Place("Impact Grenade", At(20, 2));
    const Ref<Object> hard = Place("Impact Grenade", At(0, 1), 0, {0, -12});
    ASSERT_TRUE(WaitUntil([&] { return !hard; }, 0.2f));
    Wait(1);
    ASSERT_TRUE(gentle);

    // The fuse and an impact in one frame.
    BlowUp(gentle);
    // No frame runs between the two calls. The second must do nothing, so the count of two is one
    // blast for each grenade.
    gentle->Get<Detonator>()->Detonate(gentle->Position());
    EXPECT_EQ(TimesPlayed("explosives/sharp_blast"), 2u);
}

TEST_P(Explosives, AMineWaitsOnTheGroundAndInWaterForAStep) {
    // The pool reaches from the ground up to 0.4, so the mine falls through water and comes to
    // rest in it.
    Flood(At(0, 0.2f), {2, 0.4f});
    const Ref<Object> mine = Place("Land Mine", At(0, 0.8f));
    Wait(1.5f);
    ASSERT_TRUE(mine);
    const Ref<Object> human = Place("Human", At(0, 1.5f));
    EXPECT_TRUE(WaitUntil([&] { return !mine; }, 1.5f));
    EXPECT_GT(Harm(human), 100);
}

TEST_P(Explosives, AChargeSticksOnlyOnceArmedAndNotToTheGround) {
    Mount("Plank", At(0, 2));
    const Ref<Object> onPlank = Place("Sticky Charge", At(0, 2.4f));
    const Ref<Object> onGround = Place("Sticky Charge", At(5, 0.4f));
    // Armed and on the ground, against unarmed and on a plank: each lacks one of the two
    // conditions for sticking.
    onGround->Send(messages::Active);
    Wait(0.6f);
    EXPECT_FALSE(onPlank->Has<Joint>());
    onPlank->Send(messages::Active);
    Wait(0.3f);
    EXPECT_EQ(onPlank->GetAll<FixedJoint>().size(), 1u);
    EXPECT_FALSE(onGround->Has<Joint>());
}

TEST_P(Explosives, TheHeavyBombBurstsWhoeverStandsBesideIt) {
    Place("Human", At(1, 1));
    BlowUp(Mount("Heavy Bomb", At(0, 0.3f)));
    EXPECT_TRUE(FindObject("Flesh Burst(Clone)"));
}

TEST_P(Explosives, TheHeavyBombsWaveReachesBehindCover) {
    // An upright beam on either side stands between the bomb and its two targets, 11 units off.
    Mount("Steel Beam", At(3, 1), 90);
    Mount("Steel Beam", At(-3, 1), 90);
    const Ref<Object> human = Place("Human", At(11, 1));
    const Ref<Object> crate = Place("Crate", At(-11, 0.5f));
    BlowUp(Mount("Heavy Bomb", At(0, 0.3f)));
    // Time for the wave to travel that far.
    Wait(0.6f);
    EXPECT_GT(Harm(human), 1000);
    EXPECT_FALSE(crate);
}

} // namespace
} // namespace jovra
