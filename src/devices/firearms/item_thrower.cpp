/*
 * Throws copies of a template and drives the rockets that may be among them. `Active` joins the
 * animation and the throw, while `Activate` and `Shot` do one each, so that a clip can time the
 * throw itself. Each throw raises `onShoot`, to which `RocketLauncher` subscribes for its
 * back-blast. A rocket takes over its own velocity after its first step.
 */
#include "devices/firearms/item_thrower.h"

#include "devices/firearms/firing.h"
#include "devices/firearms/projectiles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kRocketSpeed = 25;
constexpr float kFinDegreesPerStep = 5;
constexpr float kDegreesBetweenFins = 90;

} // namespace

void ItemThrower::Active() {
    if (shootingAnimator) {
        if (shootingAnimator->GetBool(kShootParameter)) return;
        // The pause is set only here, on the path with an animator.
        ticker = shootingDelay;
        Activate();
    }
    Shot();
}

void ItemThrower::Activate() const {
    // Needs an animator, and so does a `shootingDelay` of 0, which leads straight here.
    shootingAnimator->SetBool(kShootParameter, true);
}

void ItemThrower::Shot() {
    onShoot.Raise();
    Object& thrown = CloneFacingOut(obj, Owner(), *objThrower);
    thrown.SetLocalScale(UnmirroredScale(Owner()));
    if (shootSound) shootSound->PlayOneShot(shootSound->clip);
    // Done before the push, so that the thrown object can leave a launcher it overlaps. A launcher
    // without properties skips this.
    LetPass(thrown);
    thrown.Get<Body>()->AddForce(ThrowForce());
}

void ItemThrower::LetPass(Object& thrown) const {
    const Ref<Properties> properties = Get<Properties>();
    if (!properties) return;
    properties->UpdateIgnores();
    // Pairs every collider in the thrown object's tree with each one on the launcher itself.
    for (const Ref<Collider>& theirs : thrown.GetAllBelow<Collider>())
        for (const Ref<Collider>& own : Owner().GetAll<Collider>()) properties->AddCollidersIgnore(*theirs, *own);
}

Vec2 ItemThrower::ThrowForce() const {
    const auto aim = [this] {
        return Direction(objThrower->Angle() + rotationAddition + RandomFloat(-shootingSpread, shootingSpread));
    };
    const Vec2 direction{aim().x, aim().y};
    const Vec3 scale = UnmirroredScale(Owner());
    // The sign turns the throw round for a mirrored launcher. The force grows with both scales, so
    // 100 becomes 400 at a scale of 2 by 2.
    return direction * Sign(Owner().WorldScale().x) * force * scale.x * scale.y;
}

void ItemThrower::OnFrame() {
    if (shootSound) shootSound->pitch = TimeScale();
    if (!isShooting && !IsOn()) return;
    if (shootingDelay == 0) return Activate();
    if (ticker <= 0) Active();
    // Runs only while the thrower is on, so switching it off freezes the rest of the pause.
    ticker -= Time().dt;
}

void ItemThrower::OnMessage(const Message& message) {
    // The other messages, such as the one for a full throw, are left to the base class.
    if (message.Is(messages::Activate))
        Activate();
    else if (message.Is(messages::Shot))
        Shot();
    else
        Mechanic::OnMessage(message);
}

void Rocket::OnStep() {
    // The first step is left to the launcher's throw.
    const Ref<Body> body = Get<Body>();
    // `exchange` returns false on the first step and true from then on. The velocity is then
    // replaced on every step, so gravity and knocks cannot build up, and the nose alone sets the
    // course.
    if (body && std::exchange(launched_, true)) {
        body->SetVelocity(FlightVelocity(Owner().Angle(), kRocketSpeed * Sign(Owner().LocalScale().x)));
        body->SetAngularVelocity(0);
    }
    // A quarter turn brings each fin to the place of the next, so the jump back at 90 degrees does
    // not show.
    wings->SetLocalTilt(Wrap(wings->LocalPose().tilt + kFinDegreesPerStep, kDegreesBetweenFins));
}

void RocketLauncher::Shoot() const {
    partSystem->Play();
}

void RocketLauncher::OnStart() {
    // Needs an `ItemThrower` on the same object.
    Get<ItemThrower>()->onShoot.Subscribe(*this, &RocketLauncher::Shoot);
}

} // namespace jovra
