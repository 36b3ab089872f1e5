/*
 * Physics-step behaviours that push, steer or turn a prop. The wing and the steering look up their
 * body anew in every step and do nothing without one. The spinner also reacts to contacts: they
 * add static bodies' colliders to a list of ignored pairs, and the step takes them off once they
 * no longer overlap.
 */
#include "devices/props/motion_props.h"

#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "shell/global_setting.h"

namespace jovra {

namespace {

constexpr float kMostLift = 20;
constexpr float kMostSteering = 100;
constexpr float kSpinnerDegreesPerSecond = -60;
constexpr float kFanDegreesPerStep = 0.3f;

} // namespace

void Aerodynamic::OnStep() {
    const Ref<Body> body = Get<Body>();
    if (!body) return;
    const Vec2 velocity = body->Velocity();
    // Sideways speed times the square of the whole speed, so lift grows with the cube: 2 units a
    // second along x gives 8, while 3 gives 27 and is cut to 20. The cap comes before the
    // multiplier and the wing's area.
    const float lift = std::min(std::abs(Dot(velocity, Owner().Right())) * Dot(velocity, velocity), kMostLift);
    const Vec3 scale = Owner().LocalScale();
    body->AddForce(Owner().Up() * lift * muliplier * std::abs(scale.x * scale.y));
}

void FlyControl::OnStep() {
    const Ref<Body> body = Get<Body>();
    if (!body) return;
    const float speed = Length(body->Velocity());
    // A negative x scale mirrors the object, so its nose then points opposite to the body's angle.
    const float nose = body->Angle() + (Owner().LocalScale().x < 0 ? 180.f : 0.f);
    const float correction = speed * speed / 600 * AngleBetween(nose, AngleOf(body->Velocity()));
    const float damping = body->AngularVelocity() / 50;
    // Below half a unit a second the torque fades out, as the direction of so slow a movement
    // means little.
    const float torque = body->Mass() * Clamp01(2 * speed) * (correction - damping) / 2;
    body->AddTorque(Clamp(torque, -kMostSteering, kMostSteering) * forceMultiplier);
}

void Spinning::OnStep() {
    if (const Ref<Body> body = Get<Body>()) body->SetAngularVelocity(kSpinnerDegreesPerSecond);
    if (colliders.empty()) return;

    Collider& own = *Get<BoxCollider>();
    OverlapCollider(own, GlobalSetting::contactFilter, overlapping_);
    const auto isLeft = [this](const Ref<Collider>& passed) { return !Contains(overlapping_, passed); };
    // Collision is restored before the entries go, because the list is the only record of which
    // pairs are being ignored.
    for (const Ref<Collider>& passed : colliders)
        if (passed && isLeft(passed)) IgnoreCollision(own, *passed, false);
    std::erase_if(colliders, isLeft);
}

// Called for lasting contacts too, so a body that turns static while it is touched is also let
// through.
void Spinning::PassIfStatic(Collider& other) {
    const Ref<Body> body = other.Get<Body>();
    if (!body || !body->IsStatic() || Contains(colliders, other)) return;
    colliders.emplace_back(other);
    IgnoreCollision(*Get<BoxCollider>(), other);
}

void RotatingVentel::OnStep() {
    Owner().SetAngle(Owner().Angle() + kFanDegreesPerStep);
}

} // namespace jovra
