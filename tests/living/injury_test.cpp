/*
 * Hurts humans in each way the game knows and checks health, blood, integrity, skin texture,
 * particles and sounds afterwards. Tests admit a human from the ward, strike or heat its parts
 * directly, then run the world for a set time, since much of the outcome only shows once the
 * simulation has moved on. Frozen humans serve where a fall would disturb the numbers, and moving
 * ones where posture or joints matter. Several tests change global settings or count objects by
 * name, so they depend on starting in a fresh scene.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "living/effects.h"
#include "living/ward.h"

namespace jovra {
namespace {

using Injury = Ward;

// One way to strike a part, with the toll expected on a healthy human. The tests also use it with
// other damages, for which the two losses do not hold.
struct Weapon {
    const char* name;
    void (*strike)(HumanController& part, float damage);
    float healthLoss; ///< From a damage of 30.
    float integrityLoss;
};

// The first three rows share Hit and differ only in its trailing arguments. With a damage of 30
// the blast takes 60 health, twice the damage, and the bullet 10, a third of it.
const Weapon kWeapons[] = {
    {"blast", [](HumanController& part, float damage) { part.Hit(part.Owner().Position(), damage); }, 60, 18},
    {"bullet", [](HumanController& part, float damage) { part.Hit(part.Owner().Position(), damage, 0); }, 10, 3},
    {"blade", [](HumanController& part, float damage) { part.Hit(part.Owner().Position(), damage, 0, false); }, 30, 3},
    {"laser", [](HumanController& part, float damage) { part.HitCustomColor(part.Owner().Position(), damage); }, 30,
     30},
};

// Counts the bleeding effects that still emit; one that has stopped but lingers in the scene is
// left out.
int Bleedings() {
    return static_cast<int>(std::ranges::count_if(FindTagged(tags::Particle), [](const Ref<Object>& effect) {
        return effect->name.starts_with("Bleeding") && effect->Get<ParticleSystem>()->IsEmitting();
    }));
}

TEST_F(Injury, EachKindOfHitTakesItsToll) {
    float x = 0;
    for (const Weapon& weapon : kWeapons) {
        SCOPED_TRACE(weapon.name);
        // Each weapon gets a fresh human 3 further along, so that no wound carries over.
        const Patient human = AdmitFrozen(x += 3);
        weapon.strike(human[kThighFront], 30);
        EXPECT_FLOAT_EQ(human[kThighFront].health, 100 - weapon.healthLoss);
        EXPECT_FLOAT_EQ(human.Brain().integrity, 1500 - weapon.integrityLoss);

        // Infected flesh takes a twentieth of the health loss: the blast's 60 becomes 3 and leaves
        // 97.
        human[kThighBack].infected = true;
        weapon.strike(human[kThighBack], 30);
        EXPECT_FLOAT_EQ(human[kThighBack].health, 100 - weapon.healthLoss / 20);

        weapon.strike(human[kThighFront], 300);
        // Thigh, shin and foot of the front leg are dead, so 14 - 3 = 11 parts live. The infected
        // back thigh is still among them.
        EXPECT_EQ(human.Alive(), 11) << "the leg dies from there down";
        EXPECT_GT(MarkedPixels(human[kThighFront]), 10);

        // Told to the head, this reaches the whole body: the middle takes no wound, and after the
        // next step the dead leg counts as alive again.
        human[kHead].MakeImmortal();
        const HumanController& middle = human[kMiddleBody];
        // Both counts are taken after the change to immortal and before the strike, so that only
        // what the strike adds could make them differ.
        const int marked = MarkedPixels(middle);
        const int bleedings = Bleedings();
        weapon.strike(human[kMiddleBody], 30000);
        EXPECT_EQ(middle.woundCount, 0) << "an immortal part takes no wound";
        EXPECT_EQ(middle.damageTicker, 0);
        world.RunFor(0.05f);
        EXPECT_EQ(human.Alive(), 14);
        EXPECT_EQ(MarkedPixels(middle), marked);
        EXPECT_EQ(Bleedings(), bleedings);
    }
}

TEST_F(Injury, WoundsShowFleshThenBoneAndHolesAndHealBack) {
    const Patient human = AdmitFrozen();
    Pixel& pixel = *human[kThighFront].pixel;
    const auto count = [&](auto test) {
        int found = 0;
        for (std::size_t i = 0; i < pixel.texture->Texels().size(); ++i)
            found += pixel.firstTexture2D->Texels()[i].a > 0 && test(pixel.texture->Texels()[i]);
        return found;
    };
    // The three tests cannot overlap: flesh needs green below 90, bone needs it above 160 with an
    // alpha of exactly 252, and a hole has no alpha at all.
    const auto flesh = [](Rgba8 t) { return t.a > 0 && t.r > 100 && t.g < 90; };
    const auto bone = [](Rgba8 t) { return t.a == 252 && t.g > 160; };
    const auto hole = [](Rgba8 t) { return t.a == 0; };

    // Eight light hits on one spot open flesh only. The eight stronger and wider ones after them
    // go through to bone and beyond.
    for (int i = 0; i < 8; ++i) pixel.Hit(human.At(kThighFront), 1, 8, 0);
    EXPECT_GT(count(flesh), 30);
    EXPECT_EQ(count(bone) + count(hole), 0);
    for (int i = 0; i < 8; ++i) pixel.Hit(human.At(kThighFront), 2, 12, 0);
    EXPECT_GT(count(bone), 10);
    EXPECT_GT(count(hole), 20);
    // The second human is admitted while the first is full of holes, so a texture shared between
    // them would show marks here.
    EXPECT_EQ(MarkedPixels(AdmitFrozen(5)[kThighFront]), 0) << "every human has its own skin";

    human[kThighFront].HealPx({});
    world.RunFor(0.6f);
    EXPECT_EQ(MarkedPixels(human[kThighFront]), 0);
}

TEST_F(Injury, BleedsOutAndDiesWithItsEyesClosed) {
    const Patient human = Admit();
    HumanController& belly = human[kMiddleBody];
    const int kills = GlobalSetting::settings->KillCount;
    belly.Hit(human.At(kMiddleBody), 3, 0);
    world.RunFor(0.5f);
    EXPECT_EQ(belly.blood, 100) << "one wound does not drain";

    // With the first shot this makes ten wounds, which drain about 2 blood in the second that
    // follows, though only three effects bleed at a time.
    for (int shot = 0; shot < 9; ++shot) belly.Hit(human.At(kMiddleBody), 3, 0);
    world.RunFor(1);
    EXPECT_NEAR(belly.blood, 98, 0.1f);
    EXPECT_EQ(Bleedings(), 3);

    // Blood is set close to empty to save waiting. At about 2 a second the last of it is gone well
    // within the 3 seconds.
    belly.blood = 1;
    world.RunFor(3);
    EXPECT_EQ(human.Alive(), 0);
    EXPECT_EQ(human.Brain().integrity, 0);
    EXPECT_EQ(Bleedings(), 0);
    EXPECT_LT(human.At(kHead).y, 1);
    EXPECT_EQ(GlobalSetting::settings->KillCount, kills + 1);
    const Pixel& face = *human[kHead].pixel;
    // This texel is the pupil, and the closed lid paints it in the face's target colour.
    EXPECT_EQ(face.texture->GetTexel(12, 12), ToBytes(face.targetColor));
}

TEST_F(Injury, WithoutGoreThereIsNoBloodToSee) {
    GlobalSetting::settings->Gore = false;
    const Patient human = Admit();
    // Gore is back on before the first strike, so the test passes only if the human took the
    // setting over while it was admitted.
    GlobalSetting::settings->Gore = true;
    for (const Weapon& weapon : kWeapons) weapon.strike(human[kFootFront], 250);
    for (int shot = 0; shot < 8; ++shot) human[kFootFront].Hit(human.At(kFootFront), 3, 0);
    human[kShinBack].BreakBone();
    Burst(human[kLowerArmBack]);

    EXPECT_EQ(human.Count([](const HumanController& part) { return MarkedPixels(part) > 0; }), 0);
    // The prefix "Bl" takes in both the bleeding effects and the blood spray.
    EXPECT_EQ(Running("Bl") + Running("Flesh") + Running("Bone"), 0);
    EXPECT_EQ(Running("Crumbs"), 1);
    // Four weapons and eight shots strike twelve times, of which ten count as wounds. Wounds are
    // counted even when none can be seen.
    EXPECT_EQ(human[kFootFront].woundCount, 10);
}

TEST_F(Injury, FireBringsItDownAndCharsIt) {
    const Patient human = Admit(0, 1, HumanOfPopcorn);
    human[kFootBack].properties->Ignite();
    world.RunFor(5.2f);
    EXPECT_EQ(human[kHead].animator->CurrentClip(), "OnFire");
    // The fire was lit at the back foot, so the 40 blood missing here shows that it has climbed to
    // the trunk.
    EXPECT_NEAR(human[kUpperBody].blood, 60, 0.1f);
    EXPECT_FALSE(human.IsUpright());
    EXPECT_EQ(human.Maimed(), 0);
    EXPECT_GT(MarkedPixels(human[kUpperBody]), 30);
    EXPECT_GT(TimesPlayed("human/pop"), 0u);
    world.RunFor(9);
    EXPECT_EQ(human.Alive(), 0);
}

TEST_F(Injury, FrostStiffensItAndStopsTheBleedingUntilItThaws) {
    const Patient human = Admit();
    HumanController& shin = human[kShinFront];
    // Sets all parts at once, so that no warm neighbour remains, then gives them half a second to
    // react.
    const auto setTemperature = [&](float degrees) {
        for (const auto& part : human.parts) part->properties->temperature = degrees;
        world.RunFor(0.5f);
    };
    for (int shot = 0; shot < 5; ++shot) shin.Hit(human.At(kShinFront), 3, 0);

    setTemperature(-100);
    // Neither count goes below zero, so a sum of zero means that both are.
    EXPECT_EQ(Bleedings() + shin.woundCount, 0);
    EXPECT_NEAR(shin.frictionJoint->MaxTorque(), 25, 0.1f);
    // At the bullet's rate of a tenth of the damage, five shots of 3 cost 1.5 integrity. The other
    // 25 of the 26.5 lost go with the cold.
    EXPECT_NEAR(human.Brain().integrity, 1473.5f, 2);

    setTemperature(10);
    EXPECT_EQ(Bleedings(), 3);
    // Five shots were fired, but three wounds open again on thawing.
    EXPECT_EQ(shin.woundCount, 3);
    EXPECT_FALSE(shin.frictionJoint);
}

TEST_F(Injury, DrownsIn26SecondsUnlessItHasGills) {
    Object& pool = NewObject("Pool");
    pool.tag = tags::Water;
    // The box is wide enough to hold both humans, so only the gills tell them apart.
    pool.Add<BoxCollider>(Vec2(20, 10)).SetTrigger(true);
    const Patient fish = Admit(3);
    // Told to one foot, the message must spare the whole body.
    fish.Part(kFootFront).Send(messages::UnderWaterBreath);
    const Patient human = Admit();

    // Admission already took 0.3 seconds under water, so this stops at 25.6. The 0.8 below lead to
    // 26.4, past the limit of 26.
    world.RunFor(25.3f);
    EXPECT_EQ(human[kHead].animator->CurrentClip(), "Drowning");
    EXPECT_EQ(human.Alive(), 14);
    world.RunFor(0.8f);
    EXPECT_EQ(human.Alive(), 0);
    EXPECT_TRUE(fish.IsUnhurt());
}

TEST_F(Injury, BlinksUntilAFlashBlindsAndFellsIt) {
    // Created but not started, so the odd values below are in place when the face first reads
    // them.
    const Patient human = Create();
    Pixel& face = *human.Part(kHead).Get<Pixel>();
    face.pixelsPerUnit = 0;
    // Targets to the left of the texture, far beyond it and not a number at all must do no harm,
    // while the real ones still make the eye blink.
    face.targetPixels.insert(face.targetPixels.end(), {{-5, 3}, {1e20f, 3}, {NAN, 0}});
    world.RunFor(0.1f);
    const auto pupil = [&] { return face.texture->GetPixel(12, 12); };
    ASSERT_EQ(pupil(), kBlack);
    EXPECT_EQ(face.Get<SpriteRenderer>()->sprite->pixelsPerUnit, 1);

    // Blinks come at no fixed time, so this polls every 0.3 seconds and gives up after 400 rounds,
    // which is 120 seconds. The check below tells a blink from a timeout.
    for (int tick = 0; tick < 400 && pupil() == kBlack; ++tick) world.RunFor(0.3f);
    EXPECT_NE(pupil(), kBlack);
    world.RunFor(0.3f);
    EXPECT_EQ(pupil(), kBlack);

    human.Part(kHead).Send(messages::Flash);
    world.RunFor(8);
    EXPECT_EQ(pupil(), kWhite);
    EXPECT_FALSE(human.IsUpright());
}

TEST_F(Injury, ABurstPartFreesItsChildrenAndIsHeard) {
    const Patient human = Admit();
    HumanController& hips = human[kLowerBody];
    hips.HitCustomColor(human.At(kLowerBody), 30000);
    EXPECT_FALSE(hips.IsDoomed()) << "a laser alone bursts nothing";
    // After the laser's damage even a hit of 1 is enough to burst the part. The second hit comes
    // before the world runs and must not start another burst.
    hips.Hit(human.At(kLowerBody), 1);
    hips.Hit(human.At(kLowerBody), 1);
    world.RunFor(0.1f);

    // Read from the list itself, because the index operator would dereference the part that is
    // gone.
    EXPECT_FALSE(human.parts[kLowerBody]);
    // Without the hips each leg becomes a group of its own, numbered 1 and 2; 0 is the body.
    EXPECT_EQ(human[kFootFront].rootIndex, 1);
    EXPECT_EQ(human[kFootBack].rootIndex, 2);
    EXPECT_EQ(Running("Flesh Burst"), 1);
    EXPECT_GT(MarkedPixels(human[kThighFront]), 20) << "the stump shows flesh";
    EXPECT_TRUE(std::ranges::any_of(FindAll<AudioSource>(),
                                    [](const auto& source) { return source->PlayingName() == "human/splat"; }));

    const Ref<Object> gib = FindObject("Gib");
    EXPECT_NE(gib->Layer(), layers::NoCollide);
    // For a moment the gib collides with things, and a quarter of a second after the burst it no
    // longer does.
    world.RunFor(0.15f);
    EXPECT_EQ(gib->Layer(), layers::NoCollide);

    for (const auto& part : human.parts)
        if (part) Burst(*part);
    world.RunFor(0.1f);
    // The root goes along with the last of its parts.
    EXPECT_FALSE(human.root);
}

// Any use of a part that is gone is logged as a fault, which fails the test.
TEST_F(Injury, EverythingIsSafeWhicheverPartIsGone) {
    Object& pool = NewObject("Pool");
    pool.tag = tags::Water;
    pool.SetLayer(layers::Water);
    pool.Add<BoxCollider>(Vec2(20, 10)).SetTrigger(true);
    // Kept 100 away, the pool can be moved over the human and off again between the rounds.
    pool.SetPosition(Vec2(100, 0));
    // Odd numbers face left and multiples of three are the popping kind, so part 3 is lost by a
    // popping human that faces left.
    for (int lost = 0; lost < kPartCount; ++lost) {
        // Either way round, and the popping kind too.
        const Patient human = Admit(0, lost % 2 ? -1 : 1, lost % 3 ? Human : HumanOfPopcorn);
        Burst(human[lost]);
        world.RunFor(0.05f);
        ASSERT_FALSE(human.parts[static_cast<std::size_t>(lost)]);

        // Each reference is tested just before its use, because an action on one part may remove
        // another. The run afterwards lets delayed effects meet the gap as well.
        const auto toEachPart = [&](auto act) {
            for (const auto& part : human.parts)
                if (part) act(*part);
            world.RunFor(0.45f);
        };
        // First round: every weapon, fire, broken bones, flash and acid, all on parts whose
        // neighbour may be missing.
        toEachPart([](HumanController& part) {
            for (const Weapon& weapon : kWeapons) weapon.strike(part, 20);
            part.Burn(0.3f);
            part.BreakBone();
            part.HealBone();
            part.isFlashed = true;
            part.Get<Effects>()->Burn(part.Owner().Position());
            part.Owner().Send(messages::Acid, Vec3());
        });
        pool.SetPosition(Vec2());
        // Second round, under water: parts are thrown upwards, heated and lit while hands take
        // hold of things.
        toEachPart([](HumanController& part) {
            part.rb->SetVelocity({0, 20});
            part.StopBleeding();
            part.ResolveBones();
            if (part.hand) part.TakeObject(*Spawn("Pear", part.Owner().Position()));
            part.properties->temperature = 150;
            part.properties->Ignite();
        });
        pool.SetPosition(Vec2(100, 0));
        // Third round, out of the water: cold, with splints for the hands, bandages for the rest,
        // and infection.
        toEachPart([](HumanController& part) {
            part.properties->temperature = -30;
            Clone(Shared(part.hand ? WoodenSplint : BandageRoll), part.Owner().Position());
            for (const auto message : {messages::InfectPx, messages::UnderWaterBreath, messages::Active})
                part.Owner().Send(message, Vec3());
        });
        toEachPart([](HumanController& part) {
            part.MakeFireProof();
            part.properties->temperature = 20;
            for (const auto message : {messages::HealPx, messages::Regen, messages::MakeImmortal})
                part.Owner().Send(message, Vec3());
        });
        // Clears the ground, so that the next human does not land on this one.
        Destroy(human.root);
        world.RunFor(0.05f);
    }
}

} // namespace
} // namespace jovra
