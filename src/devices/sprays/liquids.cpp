/*
 * Swings a liquid's surface from the movement of its container, and lets a breaking cup tint the
 * water it lies in. The swing is worked out from positions alone, by comparing each step with the
 * one before.
 */
#include "devices/sprays/liquids.h"

#include "engine/render/sprite_renderer.h"
#include "world/objects/breakable.h"
#include "world/objects/splash.h"

namespace jovra {

namespace {

constexpr float kEmptyLevel = -0.3f;
constexpr float kEmptyShare = 0.3f;
constexpr float kDegreesPerJolt = 15;
constexpr float kLeftmostLean = 179; // Degrees.
constexpr float kTeaStrength = 0.02f;

// Both grow with the fluidity.
constexpr float kLevellingPull = 0.01f;
constexpr float kSwingDamping = 0.15f;

} // namespace

void FluidRenderer::OnStep() {
    Object& surface = *liquidTransform;
    // Works out as 0.7 times the fullness less 0.09, so a half-full container has its surface 0.26
    // above its centre, whatever its tilt.
    surface.SetPosition(Owner().Position3() + Vec3(0, Lerp(fullness, kEmptyLevel, kEmptyShare), 0));

    const Vec2 velocity = Owner().Position() - std::exchange(lastPosition_, Owner().Position());
    // The change in sideways velocity, so steady movement gives no jolt.
    const float jolt = velocity.x - std::exchange(lastVelocity_, velocity).x;
    const float strongestPull = kLevellingPull * fluidity;
    const float pull = Clamp(AngleBetween(180, surface.Angle()), -strongestPull, strongestPull);
    // The limit applies before the jolt is added, so a hard jolt can exceed it for one step.
    differenceAcceleration = Clamp(differenceAcceleration + pull, -fluidity, fluidity) - kDegreesPerJolt * jolt;
    surface.SetAngle(surface.Angle() + differenceAcceleration);

    const bool leanedLeft = std::exchange(leaningLeft_, surface.Angle() <= kLeftmostLean);
    // Damps once per full swing, as the surface comes back past 179 degrees. With a fluidity of 3
    // it keeps 55% of its speed.
    if (leanedLeft && !leaningLeft_) differenceAcceleration *= 1 - kSwingDamping * fluidity;
}

void Tea::OnCreate() {
    breakable->OnBreak.Subscribe(*this, &Tea::Paint);
}

void Tea::Paint() const {
    if (!splash->isUnderWater) return;
    Color& tint = splash->water->Get<SpriteRenderer>()->color;
    // Moves 2% of the way from the present colour, so further cups deepen the tint.
    tint = Lerp(tint, teaColor, kTeaStrength);
}

} // namespace jovra
