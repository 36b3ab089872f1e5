#pragma once

#include <string_view>

/// What kind of thing an object is. It has one tag at most.
namespace jovra::tags {
constexpr std::string_view Bound = "Bound"; ///< Scenery: never selected, deleted or cleared.
constexpr std::string_view Breakable = "Breakable";
constexpr std::string_view Bullet = "Bullet";
constexpr std::string_view Constraint = "Constraint"; ///< The pick object of a joint.
constexpr std::string_view Container = "Container";   ///< A root without a body, which clearing removes all the same.
constexpr std::string_view ContextMenu = "ContextMenu";
constexpr std::string_view Decal = "Decal";
constexpr std::string_view EasterEgg = "EasterEgg";
constexpr std::string_view Editor = "Editor"; ///< A helper child that goes with its parent when that breaks.
constexpr std::string_view EffectParticle = "EffectParticle";
constexpr std::string_view Ghost = "Ghost";
constexpr std::string_view Gib = "Gib";
constexpr std::string_view Mechanic = "Mechanic";
constexpr std::string_view MelleeWeapon = "MelleeWeapon";
constexpr std::string_view Particle = "Particle";
constexpr std::string_view Ragdoll = "Ragdoll";
constexpr std::string_view Water = "Water";
constexpr std::string_view Weapon = "Weapon"; ///< Aimed with two fingers, muzzle along +x.
} // namespace jovra::tags

/// Saves store these numbers.
namespace jovra::layers {
constexpr int Default = 0;
constexpr int Water = 4;
constexpr int FloatingLiving = 6;
constexpr int Ground = 7; ///< Also projectiles: traps ignore it.
constexpr int Floating = 8;
constexpr int NoCollide = 31; ///< Collides with nothing, but can still be picked.
} // namespace jovra::layers

/// Messages that cross from one part of the game to another.
namespace jovra::messages {
constexpr std::string_view Active = "Active";
constexpr std::string_view Activate = "Activate";
constexpr std::string_view Hit = "Hit";
constexpr std::string_view Ignite = "Ignite";
constexpr std::string_view Extinguish = "Extinguish";
constexpr std::string_view Freezer = "Freezer";
constexpr std::string_view Push = "Push";
constexpr std::string_view Flash = "Flash";
constexpr std::string_view Shot = "Shot";
constexpr std::string_view ThrowShell = "ThrowShell";
constexpr std::string_view HealPx = "HealPx";
constexpr std::string_view InfectPx = "InfectPx";
constexpr std::string_view Regen = "Regen";
constexpr std::string_view Acid = "Acid";
constexpr std::string_view MakeImmortal = "MakeImmortal";
constexpr std::string_view UnderWaterBreath = "UnderWaterBreath";
} // namespace jovra::messages

namespace jovra::scenes {
constexpr const char* MainMenu = "MainMenu";
constexpr const char* Sandbox = "Sandbox";
constexpr const char* ModEditor = "ModEditor";
constexpr const char* Lab = "Lab";
} // namespace jovra::scenes
