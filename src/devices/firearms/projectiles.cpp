/*
 * Holds the flight that all projectiles share, and the two kinds that end at their first real hit.
 * `Fly` sets angle and velocity afresh, asking `Steer` for the course, and removes what is too
 * slow or too far out. On contact, `Strike` settles the collision and tells the caller whether an
 * effect is due. `Laser` and `ProtoBullet` then hurt flesh, leave a spark and destroy themselves.
 */
#include "devices/firearms/projectiles.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "living/human_controller.h"
#include "shell/names.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/objects/breakable.h"
#include "world/objects/material_code.h"

namespace jovra {

namespace {

constexpr float kRadiansPerDegree = 0.0175f;
constexpr float kSlowestSpeed = 0.3f;
constexpr float kMapMargin = 200; // Beyond where the camera can go.
constexpr float kArrivalDistance = 0.2f;
constexpr float kRayGap = 0.1f;

bool IsFarOutsideMap(Vec2 position) {
    const Ref<CameraMovementForPhone> camera = CameraMovementForPhone::Main();
    const Vec2 farCorner = camera ? camera->maxPos : Vec2();
    // With a `maxPos` of (500, 300), x may run from -200 to 700 and y from -200 to 500.
    return !Bounds{Vec2(-kMapMargin), farCorner + kMapMargin}.Contains(position);
}

Ref<HumanController> FleshOf(const Collider& collider) {
    // Null for other materials, and also for flesh without a controller.
    return MaterialCode(collider) == material_codes::Flesh ? collider.Get<HumanController>() : nullptr;
}

} // namespace

Vec2 FlightVelocity(float degrees, float speed) {
    const float radians = degrees * kRadiansPerDegree;
    return Vec2(std::cos(radians), std::sin(radians)) * speed;
}

void Projectile::OnStart() {
    Owner().SetAngle(angle);
    // Reads the scale once, so whoever launches the projectile must set it before this runs.
    if (const Ref<TrailRenderer> trail = Get<TrailRenderer>())
        trail->widthMultiplier = Owner().LocalScale().x * trailWidth_;
}

// Also before each step, because a slow frame holds several: an impact in one must not stop it for the rest, and one
// that is spent must not fly on until the frame ends.
void Projectile::Fly() {
    // Undoes any turn that a collision has given the body.
    Owner().SetAngle(angle);
    Get<Body>()->SetVelocity(IsDoomed() ? Vec2() : Steer());
    // Tests the projectile's own `speed`, not that of its body, so a bullet that `Steer` holds
    // back inside an obstacle is not removed for it.
    if (speed < kSlowestSpeed || IsFarOutsideMap(Owner().Position())) Destroy(Owner());
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == tags::Water) OnEnterWater();
}

void Projectile::OnEnterWater() {
    Destroy(Owner());
}

bool Projectile::Strike(const Contact& contact) const {
    // Comes before any return, so that the projectile also passes through what it does not harm,
    // and does not strike the same collider again.
    IgnoreCollision(contact.own, contact.other);
    if (!contact.other.GetMaterial() || contact.OtherObject().tag == tags::Bullet) return false;
    // Only breakables are damaged here. Flesh is left to the caller's effect, which knows the
    // point and the angle.
    if (const Ref<Breakable> breakable = contact.other.Get<Breakable>()) breakable->Hit(damage);
    return true;
}

void Laser::OnContactBegin(const Contact& contact) {
    if (Strike(contact)) ImpactEffect(contact.other);
    if (contact.OtherObject().name != "SSTV") return;
    if (const Ref<AudioSource> signal = contact.other.Get<AudioSource>()) signal->Play();
}

void Laser::ImpactEffect(const Collider& hit) const {
    if (const Ref<HumanController> part = FleshOf(hit))
        part->HitCustomColor(hit.ClosestPoint(Owner().Position()), damage, {0, 1, 1, 1});
    if (HitEffectSpark) Clone(HitEffectSpark, Owner().Position3());
    Destroy(Owner());
}

void ProtoBullet::OnStart() {
    Projectile::OnStart();
    // A sideways speed, drawn once, so that each shot keeps to its own side in a slight curve.
    reversed = RandomFloat(-1, 1);

    const Vec2 ahead = Owner().Right();
    // Starts the ray a little ahead, clear of the projectile itself. The same gap carries the
    // search past each bullet in the way.
    const Vec2 gap = ahead * kRayGap * std::abs(Owner().LocalScale().y);
    RayHit hit = CastRay(Owner().Position() + gap, ahead);
    while (hit && hit.collider->Owner().tag == tags::Bullet) hit = CastRay(hit.point + gap, ahead);

    targetPosition = hit.point;
    lastDirection = ahead * speed;
    // With nothing ahead there is no target, and `Steer` keeps to the first direction.
    stopGoToTarget = !hit;
}

Vec2 ProtoBullet::Steer() {
    const Vec2 toTarget = targetPosition - Owner().Position();
    // One step may carry it over the whole arrival zone, and it must not turn back then.
    if (Dot(toTarget, lastDirection) < 0) stopGoToTarget = true;
    if (stopGoToTarget) return lastDirection;

    // Aims at the target again on each call and adds the sideways speed, so the drift is corrected
    // on the way.
    lastDirection = Normalized(toTarget) * speed + Owner().Up() * reversed;
    // Tested after the new direction is stored, since that is the one it keeps from here on. The
    // flag is never cleared, so the shot flies straight on through the target point.
    stopGoToTarget = Length(toTarget) < kArrivalDistance;
    return lastDirection;
}

void ProtoBullet::OnContactBegin(const Contact& contact) {
    if (Strike(contact)) ImpactEffect(contact.other);
}

void ProtoBullet::ImpactEffect(const Collider& hit) const {
    if (const Ref<HumanController> part = FleshOf(hit)) part->Hit(hit.ClosestPoint(Owner().Position()), damage, angle);
    if (HitEffectSpark) Clone(HitEffectSpark, Owner().Position3());
    Destroy(Owner());
}

} // namespace jovra
