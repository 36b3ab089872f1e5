/*
 * Fires guns, throwers and the Pulse Emitter on the range and checks shots, recoil, reach, water
 * and what is left over. `Aim` puts a gun's muzzle at an exact point without spread, so a test can
 * lay a line of fire through its targets. Guns are then fired by the Active message, by `Active`,
 * by a held `activationInput` or by `Shoot`. Hits are read from a broken pane, from `Harm` or from
 * a Ref that has turned false.
 */
#include "devices/firearms/gun.h"
#include "devices/firearms/item_thrower.h"
#include "devices/firearms/projectiles.h"
#include "devices/firearms/weapon_effects.h"
#include "devices/weapons/range.h"
#include "engine/render/line_renderer.h"
#include "world/objects/breakable.h"

namespace jovra {
namespace {

// Each name must be in the catalogue and carry a Gun, since the tests use that component
// unchecked.
constexpr std::array kGuns{"Pistol",  "Revolver", "Rifle",     "Shotgun",   "Sniper Rifle",
                           "Minigun", "Railgun",  "Laser Gun", "Guided Gun"};

class Firearms : public FiringRange {
protected:
    /// Mounts a gun with its muzzle at that point, and sets it to fire dead straight.
    static Ref<Gun> Aim(std::string_view name, Vec2 muzzle, float scale = 1) {
        const Ref<Object> weapon = Mount(name, muzzle);
        weapon->SetLocalScale(Vec2(Facing(), 1) * scale);
        Ref<Gun> gun = weapon->Get<Gun>();
        // Mounted at the point, the gun has its muzzle some way off it, and this moves the gun
        // back by just that offset. With the point at (80, 20) and the muzzle at (81.5, 20.2), the
        // gun goes to (78.5, 19.8). The scale has to be set before, as it changes the offset.
        weapon->SetPosition(muzzle * 2.f - gun->bulletTrowerPos->Position());
        gun->spread = 0;
        return gun;
    }

    static std::shared_ptr<int> CountShots(Gun& gun) {
        // Shared with the subscription, so the counter lives on even if the caller's copy goes
        // first.
        auto shots = std::make_shared<int>();
        gun.onShoot.Subscribe(gun, [shots] { ++*shots; });
        return shots;
    }
};
BOTH_WAYS(Firearms);

TEST_P(Firearms, EachFiresWithFlashShellRecoilAndSoundAndCanFireAgain) {
    for (const char* name : kGuns) {
        SCOPED_TRACE(name);
        Reset();
        // Floated, not mounted: a frozen gun would show no recoil.
        const Ref<Object> weapon = Float(name, At(0, 6));
        Gun& gun = *weapon->Get<Gun>();
        const auto shots = CountShots(gun);
        RunFrame();

        weapon->Send(messages::Active);
        ASSERT_TRUE(WaitUntil([&] { return *shots > 0; }, 1));
        EXPECT_TRUE(CloneOf(gun.muzzle));
        EXPECT_GE(TimesPlayed(gun.shootSound->clip.Name()), 1u);
        const Ref<Object> projectile = CloneOf(gun.bullet);
        Wait(0.05f);
        EXPECT_GT(VelocityOf(projectile).x * Facing(), 13);
        EXPECT_LT(VelocityOf(weapon).x * Facing(), -0.1f);
        Wait(1.7f);
        EXPECT_TRUE(CloneOf(gun.particleSys));

        // One message may bring a whole burst. By now it must be over, and a second message must
        // start another.
        const int before = *shots;
        Wait(0.3f);
        EXPECT_EQ(*shots, before) << "it stops by itself";
        weapon->Send(messages::Active);
        EXPECT_TRUE(WaitUntil([&] { return *shots > before; }, 1));
    }
}

TEST_P(Firearms, TheSmallestAndTheLargestStillHit) {
    for (const char* name : kGuns) {
        for (const float scale : {0.3f, 30.f}) {
            SCOPED_TRACE(testing::Message() << name << " at scale " << scale);
            Reset();
            const Ref<Breakable> pane = Float("Glass Pane", At(3, 20))->Get<Breakable>();
            // So weak that a single hit from the feeblest gun breaks it, which makes the pane a
            // plain sign of a hit.
            pane->health = 1;
            Aim(name, At(0, 20), scale)->Active();
            EXPECT_TRUE(WaitUntil([&] { return !pane; }, 1));
        }
    }
}

TEST_P(Firearms, NoneFiresUnderWater) {
    // The water reaches from the ground to 20. The nine guns float at heights 2 to 10, all of them
    // well inside.
    Flood(At(0, 10), {6, 20});
    float height = 1;
    for (const char* name : kGuns) Float(name, At(0, ++height));
    Wait(0.1f);
    for (const Ref<Gun>& gun : FindAll<Gun>()) {
        // Both ways to fire are tried, the held input and the single call.
        gun->activationInput = 1;
        gun->Active();
    }
    EXPECT_FALSE(WaitUntil([] { return !FindTagged(tags::Bullet).empty(); }, 1));
}

TEST_P(Firearms, EachWoundsAHuman) {
    for (const char* name : kGuns) {
        SCOPED_TRACE(name);
        Reset();
        const Ref<Object> human = Place("Human", At(4, 1));
        // The human is given time to settle on its feet before the gun is laid on it.
        Wait(0.3f);
        Aim(name, At(0, 1.35f))->Active();
        EXPECT_TRUE(WaitUntil([&] { return Harm(human) > 5; }, 1));
    }
}

TEST_P(Firearms, BulletsGoAsFarAsTheirGunAllowsAtAnyFrameRate) {
    // What stands in the way of a shot, and whether the human behind it is still hurt.
    struct Case {
        const char* gun;
        const char* cover;
        float coverAngle;
        bool getsThrough;
    };
    for (const Case& shot : {Case{"Pistol", "Steel Beam", 90, false}, Case{"Pistol", "Human", 0, false},
                             Case{"Sniper Rifle", "Human", 0, true}, Case{"Sniper Rifle", "Steel Beam", 90, false},
                             Case{"Sniper Rifle", "Sandbag", 0, false}, Case{"Railgun", "Steel Beam", 90, true},
                             Case{"Laser Gun", "Plank", 90, false}}) {
        // At 20 frames a second a bullet moves about seven times as far per frame as at 144, and
        // must neither skip the cover nor stop short because of it.
        for (const float frameSeconds : {1 / 144.f, 1 / 20.f}) {
            SCOPED_TRACE(testing::Message() << shot.gun << " at " << shot.cover << ", dt " << frameSeconds);
            Reset();
            // The shot flies at 3.35. Other cover is centred on that line, while a human is
            // mounted at 3 and so is met above its middle.
            Mount(shot.cover, At(3, shot.cover == std::string("Human") ? 3 : 3.35f), shot.coverAngle);
            const Ref<Object> behind = Mount("Human", At(3.7f, 3));
            RunFrame();
            Aim(shot.gun, At(0, 3.35f))->Shoot(true);
            // The same 0.3 s of play either way: about 43 short frames or about 6 long ones.
            for (float time = 0; time < 0.3f; time += frameSeconds) world.RunFrame(frameSeconds);
            EXPECT_EQ(Harm(behind) > 0, shot.getsThrough);
        }
    }
}

TEST_P(Firearms, ASnipersBulletGoesThroughTwoHumans) {
    const std::array humans{Mount("Human", At(3, 3)), Mount("Human", At(3.7f, 3))};
    // The pane behind both humans breaks only if the bullet comes out of the second one.
    const Ref<Breakable> pane = Mount("Glass Pane", At(5, 3.35f))->Get<Breakable>();
    pane->health = 1;
    RunFrame();
    Aim("Sniper Rifle", At(0, 3.35f))->Shoot(true);
    EXPECT_TRUE(WaitUntil([&] { return !pane; }, 0.4f));
    for (const Ref<Object>& human : humans) EXPECT_GT(Harm(human), 0);
}

TEST_P(Firearms, AGuidedShotWithoutATargetFliesStraightWithItsTrail) {
    const Ref<Gun> gun = Aim("Guided Gun", At(0, 60));
    // Turned by 90 plain and by -90 mirrored, the gun points straight up both times, so one
    // expected velocity serves both runs.
    gun->Owner().SetAngle(90 * Facing());
    gun->Active();
    Wait(0.5f);
    const Ref<ProtoBullet> shot = FindFirst<ProtoBullet>();
    EXPECT_LT(Distance(VelocityOf(shot->Owner()), Vec2(0, shot->speed)), 0.1f);
    EXPECT_FLOAT_EQ(shot->Get<TrailRenderer>()->widthMultiplier, 0.04f);
}

TEST_P(Firearms, NoProjectilePassesAThinLooseTargetUnnoticed) {
    for (const char* name : kGuns) {
        // At these distances the pane lies at different places between two successive positions of
        // a projectile, where looking at the positions alone could miss it.
        for (const float distance : {0.3f, 2.1f, 2.6f, 3.1f, 3.6f}) {
            SCOPED_TRACE(testing::Message() << name << " from " << distance);
            Reset();
            const Ref<Breakable> pane = Float("Glass Pane", At(distance, 5))->Get<Breakable>();
            pane->health = 1;
            RunFrame();
            Aim(name, At(0, 5))->Shoot(true);
            EXPECT_TRUE(WaitUntil([&] { return !pane; }, 0.4f));
        }
    }
}

TEST_P(Firearms, FireIntoTheSkyLeavesNothingBehind) {
    const Ref<Gun> minigun = Mount("Minigun", At(0, 2), 80)->Get<Gun>();
    const Ref<Gun> guided = Mount("Guided Gun", At(-3, 2), 90)->Get<Gun>();
    const Ref<Gun> laser = Mount("Laser Gun", At(-6, 2), 90)->Get<Gun>();
    const Ref<Object> launcher = Mount("Rocket Launcher", At(-9, 2), 90);
    const auto shots = CountShots(*minigun);
    RunFrame();
    // Counted with the guns already in place, so that only shots, shells and effects could make a
    // difference at the end.
    const int before = CountObjects();

    guided->Active();
    laser->Active();
    launcher->Send(messages::Active);
    minigun->activationInput = 1;
    Wait(60);
    minigun->activationInput = 0;
    // The last shots need time to run out, and `CountObjects` waits another 2 s.
    Wait(8);
    // Makes sure that the minigun really kept firing, without which an unchanged count would prove
    // nothing.
    EXPECT_GT(*shots, 1000);
    EXPECT_EQ(CountObjects(), before);
    EXPECT_EQ(TimesPlayed("firearms/minigun_spin"), 1u) << "the motor runs on between bursts";
    EXPECT_EQ(TimesPlayed("firearms/minigun_spin_down"), 1u);
}

TEST_P(Firearms, WaterStopsABullet) {
    // The water begins at x = 2, so the bullet leaves the muzzle in dry air and then dives in.
    Flood(At(30, 5), {56, 6});
    Aim("Pistol", At(0, 5))->Active();
    const Ref<Bullet> bullet = FindFirst<Bullet>();
    Wait(0.6f);
    // Slowed, but not gone at once; it disappears within the next second and a half.
    ASSERT_TRUE(bullet);
    EXPECT_LT(bullet->speed, 15);
    EXPECT_TRUE(WaitUntil([&] { return !bullet; }, 1.5f));
}

TEST_P(Firearms, ARocketFliesLevelAndBursts) {
    const Ref<Object> crate = Mount("Crate", At(15, 4));
    Mount("Rocket Launcher", At(0, 4))->Send(messages::Active);
    Wait(0.3f);
    ASSERT_EQ(FindAll<Rocket>().size(), 1u);
    EXPECT_NEAR(VelocityOf(FindFirst<Rocket>()->Owner()).x, 25 * Facing(), 0.1f);
    // At 25 units a second the rocket has come 7.5 after the first wait and would be at 20 after
    // this one, past the crate at 15.
    Wait(0.5f);
    EXPECT_EQ(TimesPlayed("explosives/large_blast"), 1u);
    EXPECT_FALSE(crate);
}

TEST_P(Firearms, AThrowerForgetsWhatIsGone) {
    const Ref<Object> thrower = Mount("Dart Thrower", At(0, 4));
    std::vector<std::size_t> pairs;
    for (int i = 0; i < 3; ++i) {
        thrower->Send(messages::Active);
        Wait(0.4f);
        const Ref<Object> dart = FindObject("Dart(Clone)");
        EXPECT_GT(VelocityOf(dart).x * Facing(), 12);
        Destroy(dart);
        // The thrower gets a frame to notice that its dart is gone.
        RunFrame();
        pairs.push_back(StateOf(thrower).collidersPairs.size());
    }
    // The list may hold lasting entries, so its length is compared between rounds and not with
    // zero.
    EXPECT_EQ(pairs.back(), pairs.front());
}

TEST_P(Firearms, ThePulseEmitterShovesEveryHundredSteps) {
    const Ref<Object> crate = Float("Crate", At(2.5f, 4));
    // Left at 1, so the emitter keeps going by itself.
    Mount("Pulse Emitter", At(0, 4))->Get<Mechanic>()->activationInput = 1;
    Wait(1.9f);
    EXPECT_GT(VelocityOf(crate).x * Facing(), 5);
    EXPECT_EQ(TimesPlayed("firearms/pulse_emitter"), 1u);
    // The second shove falls between 1.9 and 2.1 s.
    Wait(0.2f);
    EXPECT_EQ(TimesPlayed("firearms/pulse_emitter"), 2u);
}

TEST_P(Firearms, AHumanTakesEachWeaponAndFiresItUnhurt) {
    for (const Item& item : Items()) {
        if (item.page != pages::Weapons || item.name == "Turret") continue;
        SCOPED_TRACE(item.name);
        Reset();
        const Ref<Object> human = Place("Human", At(0, 1));
        const Ref<Object> weapon = Float(item.name, At(1.3f, 1.2f));
        Wait(0.2f);
        const Ref<HumanController> hand = PartOf(human, "LowerArmFront");
        hand->Active();
        // The mass is printed because a weapon that is too heavy is a likely reason for an empty
        // hand.
        ASSERT_TRUE(hand->takenObj == weapon) << "mass " << weapon->Get<Body>()->Mass();

        const Ref<Gun> gun = weapon->Get<Gun>();
        // Weapons without a Gun are only picked up here.
        if (!gun) continue;
        const auto shots = CountShots(*gun);
        Wait(0.1f);
        gun->Shoot(true);
        Wait(0.04f);
        EXPECT_GE(*shots, 1);
        EXPECT_TRUE(hand->takenObj == weapon);
        // The gun is held close to the chest, and its own shot must not hit it.
        EXPECT_EQ(PartOf(human, "UpperBody")->health, kFullHealth);
    }
}

} // namespace
} // namespace jovra
