#pragma once

#include "content/weapons/ammunition.h"
#include "content/workshop/props.h"
#include "devices/firearms/gun.h"
#include "engine/animation/animator.h"

namespace jovra {

struct WeaponDesign {
    std::string_view sprite;
    std::vector<Vec2> outline; ///< In pixels.
    Vec2 grip;
    /// Of polymer and light alloy. In solid steel, a long weapon is too heavy for a hand to take.
    bool light = false;
};

/// A prop that points along +x, and that two fingers can aim and a hand can hold.
Object& NewWeapon(std::string name, const WeaponDesign& design);

struct GunDesign {
    Vec2 muzzle;                   ///< A pixel just ahead of the barrel.
    std::optional<Vec2> ejector{}; ///< The pixel that shells come out of, if any do.
    std::string_view sound;
    Blueprint bullet = LightBullet;
    Blueprint flash = MuzzleFlash;
    Blueprint shell = BrassShell;
};

/// Makes a gun of a prop. Its damage, recoil and rate of fire are left to set.
Gun& AddGun(Object& prop, const GunDesign& design);

/// Gives a weapon an animator, and returns the clip that it plays once for each shot, to be filled in. `finisher` is
/// the object whose component answers "StopAnimation"; without one the weapon gets a `PistolShootingAnimation`.
ClipBuilder AddShootingClip(Object& weapon, float seconds, const Ref<Object>& finisher = {});

/// Keys a part to go back by some pixels, from `begin`, and to be home again at `end`.
void Cycle(ClipBuilder& clip, Object& part, float pixels, float begin, float end);

} // namespace jovra
