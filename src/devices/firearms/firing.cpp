/*
 * Holds the geometry, recoil and camera shake that weapons share, and explosions use the shake
 * too. A mirrored weapon has a negative x scale, which the angle and the recoil take into account
 * while the scale of what it emits drops the sign.
 */
#include "devices/firearms/firing.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kRecoilPerShake = 30000;

} // namespace

float FiringAngle(const Object& weapon, const Object& marker) {
    return marker.Angle() + (weapon.WorldScale().x < 0 ? 180.f : 0.f);
}

Vec3 UnmirroredScale(const Object& weapon) {
    const Vec3 scale = weapon.LocalScale();
    return {std::abs(scale.x), scale.y, 1};
}

Object& CloneFacingOut(const Ref<Object>& original, const Object& weapon, const Object& marker) {
    return Clone(original, marker.Position3(), FiringAngle(weapon, marker));
}

void Recoil(const Object& weapon, float recoil, Vec2 at) {
    ShakeCamera(weapon.Position(), std::abs(recoil) / kRecoilPerShake);
    const Ref<Body> body = weapon.Get<Body>();
    if (body && !weapon.Get<Properties>()->levitate)
        body->AddForceAt(recoil * weapon.WorldScale().x * weapon.Right(), at);
}

void ShakeCamera(Vec2 source, float strength) {
    const Ref<CameraMovementForPhone> camera = CameraMovementForPhone::Main();
    if (!camera) return;
    const float distance = std::max(Distance(source, camera->Owner().Position()), 1.f);
    // Shakes do not add up, the strongest wins. A recoil of 3000 gives 0.1, or 0.02 from 5 units
    // away, and anything nearer than 1 counts as 1.
    camera->shakeIntensity = std::max(camera->shakeIntensity, strength / distance);
}

} // namespace jovra
