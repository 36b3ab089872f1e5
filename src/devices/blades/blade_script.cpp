/*
 * Lets a moving point stick in bodies, slide in them and come out again. `OnTriggerEnter` decides
 * whether a stab begins, and `AddSlider` joins the two bodies and records a `Stab`. Contacts with
 * a recorded body then switch off its collisions with the blades one collider at a time, give back
 * the speed lost in the bump and deal the damage. A stab ends in `OnTriggerExit`, or in `OnStep`
 * when its body or joint has gone. Both call `Release` before they drop the record, which alone
 * knows the collisions to restore.
 */
#include "devices/blades/blade_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "living/human_controller.h"
#include "shell/names.h"
#include "world/objects/material_code.h"
#include "world/objects/properties.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

// A cosine of 0.2 accepts motion within about 78 degrees of the blade's direction.
constexpr float kHeadOnCosine = 0.2f;
constexpr float kStabForce = 200;
constexpr float kGripForce = 5;

bool HoldsBlades(char code) {
    return code == material_codes::Flesh || code == material_codes::Fruit || code == material_codes::Wood;
}

template <class Kind>
Kind& Join(Object& host, const Ref<Body>& victim) {
    // The joined bodies have to go on colliding, because `OnContactBegin` does its work from their
    // contacts.
    Kind& joint = host.Add<Kind>();
    joint.SetConnectedBody(victim);
    joint.SetBodiesCollide(true);
    return joint;
}

} // namespace

std::vector<Ref<Body>> BladeScript::hitObjects() const {
    std::vector<Ref<Body>> bodies;
    bodies.reserve(stabs_.size());
    for (const Stab& stab : stabs_) bodies.push_back(stab.body);
    return bodies;
}

BladeScript::Stab* BladeScript::StabIn(const Ref<Body>& body) {
    const auto found = std::ranges::find_if(stabs_, [&body](const Stab& stab) { return stab.body == body; });
    // A null body never matches, not even a stab whose own body has been destroyed. The pointer is
    // good only until `stabs_` changes.
    return body && found != stabs_.end() ? &*found : nullptr;
}

Vec2 BladeScript::PointingDirection() const {
    // The blade points along +y, a quarter turn from angle 0: an upright tip at angle 0 gives 90
    // degrees, straight up.
    return Direction(hitPos->Angle() + 90 + rotation);
}

// Either the blade moves along its point, or the other body moves against it. A blade without a
// body of its own is judged by its root's. A missing body counts as 0 and passes neither test.
bool BladeScript::MeetsHeadOn(const Collider& other) const {
    const auto heading = [this](const Ref<Body>& body) {
        return body ? Dot(PointingDirection(), Normalized(body->Velocity())) : 0;
    };
    const Ref<Body> own = Get<Body>();
    if (heading(own ? own : Owner().Root().Get<Body>()) > kHeadOnCosine) return true;
    return heading(other.Get<Body>()) < -kHeadOnCosine && (!trigger || other.Get<Collider>() == trigger);
}

// Cloth passes, so it gets the sound and the push, but `AddSlider` refuses to stick in it. Once
// the blade is stuck in something, a further victim must be a body that can move and is not yet in
// the list.
bool BladeScript::CanStab(const Collider& other) const {
    const char code = MaterialCode(other);
    if (other.Owner().tag == tags::Bound || (code != material_codes::Cloth && !HoldsBlades(code))) return false;
    if (stabs_.empty()) return true;
    const Ref<Body> victim = other.Get<Body>();
    return victim && !victim->IsKinematic() && !Contains(hitObjects(), victim);
}

void BladeScript::OnTriggerEnter(Collider& other) {
    if (!CanStab(other) || !MeetsHeadOn(other)) return;
    if (const Ref<SoundController> sounds = SoundController::Main()) source->PlayOneShot(RandomClip(sounds->stabPack));
    AddSlider(other);

    const Vec2 thrust = PointingDirection() * kStabForce;
    if (const Ref<Body> victim = other.Get<Body>()) victim->AddForce(-thrust);
    if (const Ref<Body> own = Get<Body>()) own->AddForce(thrust);
}

void BladeScript::AddSlider(const Collider& collision) {
    const Ref<Body> victim = collision.Get<Body>();
    if (!victim || !HoldsBlades(MaterialCode(collision))) return;

    Object& root = Owner().Root();
    Object& host = root.Has<Body>() ? root : Owner();
    auto& slider = Join<SliderJoint>(host, victim);
    // The axis belongs to the host, so the world direction is brought into its space. With a host
    // turned by 30 degrees and a blade pointing at 90, the axis is at 60.
    slider.SetAxisAngle(AngleOf(host.PointToLocal(host.Position() + PointingDirection())));
    auto& friction = Join<FrictionJoint>(host, victim);
    friction.SetMaxForce(kGripForce);
    stabs_.push_back({victim, slider, friction});
}

void BladeScript::OnContactBegin(const Contact& contact) {
    Stab* stab = StabIn(contact.other.Get<Body>());
    if (!stab) return;
    if (!Contains(stab->passed, contact.other)) {
        stab->passed.emplace_back(contact.other);
        for (const Ref<Collider>& blade : blades) Get<Properties>()->AddCollidersIgnore(*blade, contact.other);
        DriveIn(*stab->body, contact.relativeVelocity);
    } else {
        // A collider already let through can still meet another part, such as the hilt. A target
        // speed of zero only takes away the rebound.
        DriveIn(*stab->body, {});
    }

    const Ref<HumanController> part = contact.other.Get<HumanController>();
    if (!part || contact.OtherObject().tag != tags::Ragdoll) return;
    for (const ContactPoint& point : contact.points) Pierce(*part, point.position);
}

// The edge may have touched a body before the trigger entered it, and would then shove it for as long as they touch.
void BladeScript::OnContactStay(const Contact& contact) {
    // Once the collider is in `passed` this does nothing, so damage is not dealt again at every
    // step.
    const Stab* stab = StabIn(contact.other.Get<Body>());
    if (stab && !Contains(stab->passed, contact.other)) OnContactBegin(contact);
}

// A contact has been solved as a collision by the time it is reported, so a thrown blade would bounce off its victim,
// or out again by its hilt. This makes the two close at least as fast as `relativeVelocity` says.
void BladeScript::DriveIn(Body& victim, Vec2 relativeVelocity) const {
    const Ref<Body> own = Get<Body>();
    if (!own) return;
    const auto yielding = [](const Body& body) { return body.IsDynamic() ? 1 / body.Mass() : 0; };
    const Vec2 along = PointingDirection();
    // Say a blade of mass 1 at speed 10 hits a resting body of mass 1, and both leave at 5. The
    // relative speed went from -10 to 0, so `lost` is 10 and the impulse 10 / (1 + 1) = 5, which
    // restores 10 and 0. A body that is not dynamic yields 0 and leaves the whole change to the
    // other.
    const float lost = Dot(victim.Velocity() - own->Velocity() - relativeVelocity, along);
    if (lost <= 0) return;
    const Vec2 impulse = along * lost / (yielding(*own) + yielding(victim));
    own->AddImpulse(impulse);
    victim.AddImpulse(-impulse);
}

void BladeScript::Pierce(HumanController& part, Vec2 point) {
    part.Hit(point, damage, Owner().Angle(), false);
}

void BladeScript::OnTriggerExit(Collider& other) {
    const Stab* stab = other.IsTrigger() ? nullptr : StabIn(other.Get<Body>());
    if (!stab) return;
    // `stab` points into `stabs_`, so it must be released before the erase.
    Release(*stab);
    stabs_.erase(stabs_.begin() + (stab - stabs_.data()));
}

void BladeScript::Release(const Stab& stab) const {
    Destroy(stab.slider);
    Destroy(stab.friction);
    Properties& properties = *Get<Properties>();
    for (const Ref<Collider>& passed : stab.passed)
        for (const Ref<Collider>& blade : blades)
            if (passed) properties.RemoveCollidersIgnore(*blade, *passed);
    properties.UpdateIgnores();
}

void BladeScript::OnStep() {
    const auto isOver = [](const Stab& stab) { return !stab.body || !stab.slider; };
    for (const Stab& stab : stabs_)
        if (isOver(stab)) Release(stab);
    std::erase_if(stabs_, isOver);
}

void BladeScript::OnFrame() {
    source->pitch = TimeScale();
}

} // namespace jovra
