/*
 * Runs a cycle of open, bite, hold and let go. `OnFrame` reads from the jaws whether the trap is
 * open, and `OnTriggerEnter` then bites, joins the victim to the trap and turns off their
 * collisions. `Active` opens the jaws and starts `IgnoreCollision`, which drops the joint at once
 * but restores the collisions later. If the joint or the victim disappears by other means,
 * `OnFrame` does that cleanup.
 */
#include "devices/blades/trap.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "living/human_controller.h"
#include "shell/names.h"
#include "world/objects/breakable.h"
#include "world/objects/properties.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

constexpr float kJumpForce = 1000;
constexpr float kDropOutSeconds = 0.4f;

} // namespace

void Trap::OnFrame() {
    // Worked out afresh in each frame, so the values assigned elsewhere hold only until the next
    // one.
    activated = Owner().Angle() == part1->Angle();
    if (ticker > 0) ticker -= Time().dt;

    // The victim may have been destroyed, or the joint, when the trap was welded into something.
    const bool holding = fixedJoint && fixedJoint->ConnectedBody();
    // A release under way has destroyed the joint too. Without the last test, the collisions would
    // return before the victim has dropped out of the jaws.
    if (trapped && !holding && !release_.IsRunning()) {
        Destroy(fixedJoint);
        RestoreCollisions();
        trapped = false;
    }
}

void Trap::OnMessage(const Message& message) {
    if (message.Is(messages::Active)) Active();
}

void Trap::Active() {
    if (ticker > 0) return;
    ticker = kCooldownSeconds;
    animator->SetTrigger(kOpenTrigger);
    if (trapped && fixedJoint) release_ = Run(IgnoreCollision());
}

Task Trap::IgnoreCollision() {
    Destroy(fixedJoint);
    // `trapped` stays true during this wait, so the trap cannot catch the falling victim again.
    co_await Seconds(kDropOutSeconds);
    RestoreCollisions();
    activated = true;
    trapped = false;
}

void Trap::RestoreCollisions() {
    Properties& properties = *Get<Properties>();
    // The exchange empties the list first, so a second call finds no pairs to restore.
    for (const Ref<Collider>& passed : std::exchange(passed_, {}))
        for (const Ref<Collider>& own : OwnColliders())
            if (passed) properties.RemoveCollidersIgnore(*passed, *own);
    properties.UpdateIgnores();
}

std::array<Ref<Collider>, 3> Trap::OwnColliders() const {
    return {thisCollider, part1->Get<Collider>(), part2->Get<Collider>()};
}

// Both sides need a body for the joint, and a trap never catches another trap.
bool Trap::CanCatch(const Collider& other) const {
    const Object& victim = other.Owner();
    if (!activated || trapped || victim.Layer() == layers::Ground || victim.Layer() == layers::Water) return false;
    const Ref<Body> body = victim.Get<Body>();
    return Get<Body>() && body && !body->IsKinematic() && !victim.Has<Trap>();
}

void Trap::OnTriggerEnter(Collider& other) {
    if (!CanCatch(other)) return;
    EmitSound(closeSound, Owner().Position3(), 1, Owner());
    Get<Body>()->AddForce(Owner().Up() * kJumpForce);
    animator->SetTrigger(kCloseTrigger);
    Hold(other.Owner());
    Bite(other);
    activated = false;
    trapped = true;
}

void Trap::Hold(Object& victim) {
    fixedJoint = Owner().Add<FixedJoint>();
    fixedJoint->SetConnectedBody(victim.Get<Body>());
    // Takes the colliders of the whole victim and not just of the part that was caught, or the
    // jaws would push against the rest. Ten colliders make 30 ignored pairs with the trap's three.
    passed_ = victim.Root().GetAllBelow<Collider>();
    for (const Ref<Collider>& passed : passed_)
        for (const Ref<Collider>& own : OwnColliders()) Get<Properties>()->AddCollidersIgnore(*passed, *own);
}

void Trap::Bite(const Collider& victim) const {
    const Ref<HumanController> part = victim.Get<HumanController>();
    if (part && victim.Owner().tag == tags::Ragdoll) {
        part->Hit(victim.ClosestPoint(Owner().Position()), damage);
        part->BreakBone();
    }
    if (const Ref<Breakable> breakable = victim.Get<Breakable>()) breakable->Hit(damage);
}

} // namespace jovra
