/*
 * Plays hand weapons, blades, a trap and a grenade through fingers and the context menu instead of
 * calling the devices directly. Finger 0 takes hold of an item, and finger 1 then aims it, turns
 * it or presses a button, so the order in which they go down matters. `GoesOff` judges a shot by
 * how often the weapon's own clip has been played. The loops share one scene per test, so each
 * pass destroys what it spawned before the next begins.
 */
#include "content/catalogue.h"
#include "devices/blades/blade_script.h"
#include "devices/blades/trap.h"
#include "devices/firearms/gun.h"
#include "devices/firearms/projectiles.h"
#include "devices/weapons/range.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "world/context_menu/menu_site.h"

namespace jovra {
namespace {

/// The real sandbox. Mirrored runs spawn with the drawer's mirror on, and `At` counts x along the way that items face.
class WeaponsByTouch : public MenuSite, public testing::WithParamInterface<float> {
protected:
    WeaponsByTouch() { FaceTheRightWay(); }

    static float Facing() { return GetParam(); }
    // Plain, `At(-4.5f, 2)` is x = 46.5; mirrored it is 55.5, the same distance on the other side
    // of 51.
    static Vec2 At(float x, float y) { return {51 + x * Facing(), y}; }

    // Does nothing in a plain run. `NoGunFiresInTheSea` calls it a second time, after it has
    // opened another map.
    void FaceTheRightWay() {
        if (Facing() > 0) return;
        game.Tap("Mirror");
        game.Wait(0.6f);
    }

    // Looks by name alone, so it cannot tell two clones of one original apart.
    static Ref<Object> CloneOf(const Ref<Object>& original) { return FindObject(original->name + "(Clone)"); }

    // Read from the catalogue, so an item added to the Weapons page joins these tests by itself.
    static std::vector<std::string> HandWeapons() {
        std::vector<std::string> names;
        for (const Item& item : Items())
            if (item.page == pages::Weapons && item.name != "Turret") names.emplace_back(item.name);
        return names;
    }

    /// Waits until the weapon is heard to go off once more after `trigger`.
    template <class Trigger>
    bool GoesOff(const Ref<Object>& weapon, Trigger trigger) {
        // The clip comes from the child "Report", or from "Start" where there is none, so a weapon
        // needs one of the two with an AudioSource.
        const Ref<Object> report = weapon->Find("Report");
        const std::string clip((report ? report : weapon->Find("Start"))->Get<AudioSource>()->clip.Name());
        // Counted before the trigger runs, because a trigger may itself wait for frames in which
        // the weapon already sounds.
        const std::size_t before = TimesPlayed(clip);
        trigger();
        return game.WaitUntil([&] { return TimesPlayed(clip) > before; }, 2.1f);
    }

    /// Holds it with one finger, and draws a second away until the gauge is past its mark.
    void AimAndSqueeze(const Ref<Object>& weapon, Vec2 from, Vec2 toward) {
        game.Down(0, weapon);
        game.Move(0, from);
        // The second finger lands one unit from the first, on the line to the target. From (-4.5,
        // 2) toward (4.5, 6) that is about (0.91, 0.41) away. The pause comes before the long
        // draw, so the weapon has time to turn first.
        game.Down(1, from + Normalized(toward - from));
        game.Wait(0.2f);
        game.Move(1, toward);
    }

    void LetGo() {
        game.Up(1);
        game.Up(0);
    }

    /// Takes an upright blade by its grip and turns it level with a second finger, which then lifts.
    void Wield(const Ref<Object>& blade) {
        // Read once, so that both fingers keep to the same point while the blade turns.
        const Vec2 grip = StateOf(blade).grabTransform->Position();
        game.Down(0, grip);
        game.Down(1, grip + Vec2(0, 2));
        game.Frames(3);
        // From straight above the grip to straight ahead of it: a quarter turn toward the side
        // that items face.
        game.Move(1, grip + Vec2(2 * Facing(), 0));
        game.Wait(0.2f);
        // Finger 0 stays down. `BringTipTo` moves that finger, so it works only between `Wield`
        // and the lifting of finger 0.
        game.Up(1);
    }

    /// Moves the finger on the grip so that the tip would come to that point.
    void BringTipTo(const BladeScript& blade, Vec2 point, float seconds) {
        // The finger goes as far from the point as the grip is from the tip. With the grip at (0,
        // 2), the tip at (1.5, 2) and the point (3, 1), it goes to (1.5, 1). This holds while the
        // blade keeps its angle.
        game.Move(0, StateOf(blade.Owner()).grabTransform->Position() + point - blade.hitPos->Position(), seconds);
        game.Wait(0.1f);
    }
};
BOTH_WAYS(WeaponsByTouch);

TEST_P(WeaponsByTouch, EachFiresByAimByTheUseButtonAndByTheMenusToggle) {
    for (const std::string& name : HandWeapons()) {
        SCOPED_TRACE(name);
        const Ref<Object> weapon = Floating(name, At(-4.5f, 2));
        ASSERT_EQ(weapon->WorldScale().x, Facing());
        const Mechanic& device = *weapon->Get<Mechanic>();

        EXPECT_TRUE(GoesOff(weapon, [&] { AimAndSqueeze(weapon, At(-4.5f, 2), At(4.5f, 6)); }));
        if (const Ref<Gun> gun = weapon->Get<Gun>()) {
            // The sound may come before the bullet does, so the clone is waited for and not taken
            // for granted.
            ASSERT_TRUE(game.WaitUntil([&] { return static_cast<bool>(CloneOf(gun->bullet)); }, 1));
            const float heading = CloneOf(gun->bullet)->Get<Projectile>()->angle;
            EXPECT_LT(std::abs(AngleBetween(heading, AngleOf(At(4.5f, 6) - At(-4.5f, 2)))), 10);
        }
        LetGo();
        EXPECT_FALSE(device.IsOn());

        // Held still, the weapon is where the finger comes down next. The pause keeps a late shot
        // of the squeeze from being counted as the button's.
        StateOf(weapon).Freeze();
        game.Wait(1.5f);
        game.Down(0, weapon);
        EXPECT_TRUE(GoesOff(weapon, [&] {
            game.Wait(name == "Pulse Emitter" ? 0.6f : 0);
            game.Down(1, "Use");
            LetGo();
        }));
        game.Wait(0.6f);
        if (device.IsOn()) Do(weapon, "Stop firing"); // "Use" latches a spray.

        EXPECT_TRUE(GoesOff(weapon, [&] { Do(weapon, "Keep firing"); }));
        EXPECT_TRUE(device.IsOn());
        game.Wait(0.3f);
        Do(weapon, "Stop firing");
        EXPECT_FALSE(device.IsOn());
        Destroy(weapon);
    }
}

TEST_P(WeaponsByTouch, AHumanPicksEachUpAndKeepsHoldOfItWhileItFires) {
    for (const std::string& name : HandWeapons()) {
        SCOPED_TRACE(name);
        const Ref<Object> human = game.Spawn("Human", At(-3, 1));
        const Ref<Object> weapon = Floating(name, At(-1.7f, 1));
        const HumanController& hand = *human->Find("LowerArmFront")->Get<HumanController>();
        game.Wait(0.3f);
        Do(hand.Owner(), "Activate");
        ASSERT_EQ(hand.takenObj, weapon);
        // It floated only so that the hand could reach it; from here on the hand bears its weight.
        StateOf(weapon).gravity = true;
        game.Wait(1);

        // The hand covers the grip, so the finger goes near the muzzle.
        const Vec2 muzzle =
            weapon->Get<Collider>()->ClosestPoint(weapon->PointToWorld({2, 0})) - weapon->Right() * Facing() * 0.03f;
        // The point is the place on the collider nearest to one 2 units ahead in the weapon's own
        // space, drawn back by 0.03 so that it lies on the weapon and not on its very edge.
        EXPECT_TRUE(GoesOff(weapon, [&] { Do(muzzle, "Keep firing"); }));
        game.Wait(0.7f);
        EXPECT_EQ(hand.takenObj, weapon);
        Destroy(human);
        Destroy(weapon);
        game.Wait(0.3f);
    }
}

TEST_P(WeaponsByTouch, NoGunFiresInTheSea) {
    OpenMap("Water");
    FaceTheRightWay();
    const Bounds sea = FindTagged(tags::Water).front()->Get<Collider>()->WorldBounds();
    const Vec2 deep{sea.Centre().x, sea.max.y - 2};
    game.Camera(deep, 5);
    for (const std::string& name : HandWeapons()) {
        const Ref<Object> weapon = game.Spawn(name, deep);
        game.Frames(3);
        StateOf(weapon).Freeze();
        if (const Ref<Gun> gun = weapon->Get<Gun>()) {
            EXPECT_FALSE(GoesOff(weapon, [&] { Do(weapon, "Keep firing"); })) << name;
            // The gun is switched on and still silent, so the silence is not due to a menu entry
            // that did nothing.
            EXPECT_TRUE(gun->IsOn());
        }
        Destroy(weapon);
    }
}

TEST_P(WeaponsByTouch, ABladeIsThrustInStaysWhenLetGoAndIsPulledOut) {
    for (const char* name : {"Knife", "Sword", "Spear", "Gill Syringe"}) {
        for (const std::string target : {"Human", "Plank"}) {
            SCOPED_TRACE(name + (" into " + target));
            const Ref<Object> victim = game.Spawn(target, At(1, target == "Human" ? 1 : 1.4f));
            // A human is made of parts, so the overlap is checked against the one that the tip is
            // aimed at.
            const Ref<Object> struck = target == "Human" ? victim->Find("UpperBody") : victim;
            if (target == "Plank") {
                // Upright and frozen, the plank cannot give way before the point.
                victim->SetAngle(90);
                StateOf(victim).Freeze();
            }
            const Ref<Object> weapon = Floating(name, At(-2, 2));
            const BladeScript& blade = *weapon->Get<BladeScript>();
            Wield(weapon);
            BringTipTo(blade, At(0.3f, 1.35f), 0.4f);
            // The first move stops 0.7 short of the target's middle. This one covers the 0.7 in a
            // quarter of a second, which makes it a thrust.
            BringTipTo(blade, At(1, 1.35f), 0.25f);
            game.Up(0);
            // With no finger on it and its weight back, only the target can hold the blade up.
            StateOf(weapon).gravity = true;
            game.Wait(0.6f);
            EXPECT_FALSE(blade.hitObjects().empty());
            // `hitObjects` is the blade's own record; the overlap asks the physics whether it is
            // really in there.
            EXPECT_TRUE(Contains(OverlapCollider(*blade.blades.front(), {}), struck->Get<Collider>()));

            const Vec2 grip = StateOf(weapon).grabTransform->Position();
            game.Down(0, grip);
            // The blade points along its `Up`, so this draws it straight back out, whichever way
            // it faces.
            game.Move(0, grip - weapon->Up() * 1.2f, 0.4f);
            game.Wait(0.1f);
            EXPECT_TRUE(blade.hitObjects().empty());
            game.Up(0);
            Destroy(victim);
            Destroy(weapon);
            game.Frames(1);
        }
    }
}

TEST_P(WeaponsByTouch, TheAimGestureOpensATrapAndArmsAGrenade) {
    const Ref<Object> base = game.Spawn("Bear Trap", At(-4, 0.1f));
    const Trap& trap = *base->Get<Trap>();
    // The ball falls on the open trap and springs it.
    game.Spawn("Rubber Ball", At(-4, 1));
    game.Wait(2.1f);
    ASSERT_TRUE(trap.trapped);
    game.Down(0, base->PointToWorld({0.36f, 0}));
    game.Down(1, At(5, 6));
    game.Wait(0.1f);
    EXPECT_FALSE(trap.fixedJoint);
    LetGo();

    const Ref<Object> grenade = Floating("Grenade", At(-4.5f, 4));
    AimAndSqueeze(grenade, At(-4.5f, 4), At(5, 5));
    LetGo();
    EXPECT_TRUE(game.WaitUntil([&] { return !grenade; }, 3.1f));
    // One play in all: the squeeze armed the grenade, and letting go did not arm it again.
    EXPECT_EQ(TimesPlayed("explosives/pin"), 1u);
}

} // namespace
} // namespace jovra
