#pragma once

#include "engine/core/object.h"

namespace jovra {

/// The animator bool that is true while a weapon's shooting clip runs.
constexpr const char* kShootParameter = "Shoot";

/// The messages that weapons' clips send.
namespace cues {
constexpr const char* StartAnimation = "StartAnimation";
constexpr const char* StopAnimation = "StopAnimation";
constexpr const char* StartShooting = "StartShooting";
constexpr const char* StopShooting = "StopShooting";
constexpr const char* Shoot = "Shoot";
constexpr const char* Spin = "Spin";
} // namespace cues

/// Where a marker of a weapon points, in degrees: the other way when the weapon is mirrored.
float FiringAngle(const Object& weapon, const Object& marker);

/// The scale of what comes out of a weapon.
Vec3 UnmirroredScale(const Object& weapon);

/// A free copy of `original` at a marker of a weapon, turned to its firing angle.
Object& CloneFacingOut(const Ref<Object>& original, const Object& weapon, const Object& marker);

/// Shakes the camera, and pushes the weapon at a world point unless it is levitating.
void Recoil(const Object& weapon, float recoil, Vec2 at);

/// `strength` is what a camera right at the source feels; it falls with the distance.
void ShakeCamera(Vec2 source, float strength);

} // namespace jovra
