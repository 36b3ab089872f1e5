/*
 * Runs a propeller and a circular saw that damage what stays in their blades. OnStep sets the
 * motor sound, blades and effects from the machine's state, while the trigger callbacks deal the
 * damage. Sparks and the grinding sound start in OnTriggerStay and last until StopGrinding, called
 * when something leaves or the machine is off. The propeller's spin and the saw's hitTicker carry
 * over between steps.
 */
#include "devices/machines/cutting_machines.h"

#include "devices/machines/machine_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/effector.h"
#include "engine/physics/physics.h"
#include "living/human_controller.h"
#include "world/objects/breakable.h"
#include "world/objects/material_code.h"
#include "world/objects/particle_color_set.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kChopDamage = 100;
constexpr float kSawFleshDamage = 70;
// Taking 0.2 from 1 needs five steps to reach 0, or six where rounding leaves a tiny remainder.
// The max in OnStep then makes it exactly 0, which the == test in OnTriggerStay relies on.
constexpr float kSawRecoveryPerStep = 0.2f;

// Degrees a step.
constexpr float kTopPropellerSpin = 5;
constexpr float kWindUp = 0.1f;
constexpr float kWindDown = 0.03f;
constexpr float kSawSpin = 25;

constexpr float kDegreesBetweenBlades = 90;
constexpr float kBlowPerSpin = 1000;
constexpr float kSparkLift = 0.01f;

bool ThrowsSparks(const Collider& collider) {
    using namespace material_codes;
    return Contains(std::array{Metal, Dishes, Concrete, Glass}, MaterialCode(collider));
}

bool IsJuicy(const Collider& collider) {
    return Contains(std::array{material_codes::Flesh, material_codes::Fruit}, MaterialCode(collider));
}

} // namespace

bool CuttingMachine::CanCut(const Collider& other) const {
    return !IsIntangible() && !other.IsTrigger();
}

void Propeller::OnStep() {
    const Vec3 scale = Owner().LocalScale();
    // The scale keeps its sign: at (-1, 1) the product is -1, so a mirrored propeller pushes the
    // other way.
    if (IsOn())
        rigbody->AddRelativeForce({inputData[kThrust].value * activationInput * scale.x * scale.y, 0});
    else
        StopGrinding();
    SetPlaying(*audioSource, IsOn());
    indicator->SetActive(IsOn());
    upBlade->SetEnabled(IsOn());
    downBlade->SetEnabled(IsOn());

    // Spin builds up from 0 to 5 in about 50 steps and coasts down in about 167. It is kept in
    // inputData, so the next step continues from it.
    const float spin = Clamp(inputData[kSpin].value + (IsOn() ? kWindUp : -kWindDown), 0, kTopPropellerSpin);
    inputData[kSpin] = {spin};
    upBladeEffector->forceMagnitude = downBladeEffector->forceMagnitude = IsIntangible() ? 0 : spin * kBlowPerSpin;
    // Four blades look the same after each quarter turn, so the tilt can wrap at 90: 88 + 5
    // becomes 3.
    bladeContainer->SetLocalTilt(Wrap(bladeContainer->LocalPose().tilt + spin, kDegreesBetweenBlades));
}

// Unlike the saw, this has no pause between hits: damage falls at every call while contact lasts.
// A body part is hit as such, even if it is breakable too.
void Propeller::OnTriggerStay(Collider& other) {
    if (!CanCut(other)) return;
    const Object& blade = upBlade->Owner();
    const Vec2 point = other.ClosestPoint(blade.Position());
    if (const Ref<HumanController> part = other.Get<HumanController>())
        part->Hit(point, kChopDamage);
    else if (const Ref<Breakable> breakable = other.Get<Breakable>())
        breakable->Hit(kChopDamage);
    if (!ThrowsSparks(other)) return;

    // The side of the hub, in the propeller's own frame, picks the emitter. Its x is then set to 0
    // in the blade's frame, so the sparks sit on the blade's line at the height of the contact.
    ParticleSystem& sparks = Owner().PointToLocal(point).y > 0 ? *upParticleSystem : *downParticleSystem;
    sparks.Owner().SetPosition(blade.PointToWorld({0, blade.PointToLocal(point).y + kSparkLift}));
    SetPlaying(sparks, true);
    SetPlaying(*cutAudioSource, true);
}

void Propeller::OnTriggerExit(Collider& other) {
    if (other.IsTrigger()) return;
    // Stops the effects even if something else is still in the blades; the next OnTriggerStay for
    // a hard thing starts them again.
    StopGrinding();
    if (CanCut(other)) cutShortAudioSource->PlayOneShot(RandomItem(cutSounds));
}

/// On both sides: a thing may leave on the other side of the hub than it last sparked on.
void Propeller::StopGrinding() const {
    SetPlaying(*upParticleSystem, false);
    SetPlaying(*downParticleSystem, false);
    SetPlaying(*cutAudioSource, false);
}

void CircularSaw::OnStep() {
    hitTicker = std::max(hitTicker - kSawRecoveryPerStep, 0.f);
    SetPlaying(*loopSource, IsOn());
    if (!IsOn()) return StopGrinding();

    Object& blade = bladeCollider->Owner();
    blade.SetAngle(blade.Angle() + kSawSpin);
    bladeCollider->SetTrigger(true);
}

void CircularSaw::OnTriggerStay(Collider& other) {
    if (!IsOn() || !CanCut(other)) return;
    const Vec2 point = other.ClosestPoint(bladeCollider->Owner().Position());
    const Ref<HumanController> part = other.Get<HumanController>();
    // One ticker serves the whole saw, so hitting one body part also delays the hit on the next.
    if (part && hitTicker == 0) {
        part->Hit(point, kSawFleshDamage);
        hitTicker = 1;
    }
    // Leaves out body parts, which would otherwise take breakable damage on every call, past the
    // ticker.
    if (const Ref<Breakable> breakable = other.Get<Breakable>(); breakable && !part) breakable->Hit(kChopDamage);

    // An immortal body part grinds like a hard thing instead of spraying.
    if (ThrowsSparks(other) || (IsJuicy(other) && part && part->isImmortal))
        Grind(point);
    else if (IsJuicy(other))
        SprayJuice(other.Owner(), point);
}

void CircularSaw::OnTriggerExit(Collider& other) {
    if (other.IsTrigger()) return;
    StopGrinding();
    if (IsOn() && CanCut(other)) cutShortSource->PlayOneShot(RandomItem(cutSounds));
}

void CircularSaw::Grind(Vec2 point) const {
    sawParticles->Owner().SetPosition(point);
    SetPlaying(*sawParticles, true);
    SetPlaying(*cutSource, true);
}

void CircularSaw::StopGrinding() const {
    SetPlaying(*sawParticles, false);
    SetPlaying(*cutSource, false);
}

void CircularSaw::SprayJuice(const Object& victim, Vec2 point) {
    const Ref<Properties> properties = victim.Get<Properties>();
    const Ref<HumanController> part = victim.Get<HumanController>();
    // Nothing sprays from a thing without Properties, at a temperature of 0 or below, or from a
    // body part out of blood.
    if (!properties || properties->temperature <= 0 || (part && part->blood <= 0)) return;
    // One spray at a time: a new one is cloned only after the last has stopped emitting, though
    // contact is reported again and again.
    if (localJuiceParticles && localJuiceParticles->IsEmitting()) return;

    const Ref<Breakable> breakable = victim.Get<Breakable>();
    Object& juice = Clone(juiceParticles, point);
    TintEffect(juice, part ? part->BloodColor() : breakable ? breakable->paintColor : kWhite);
    localJuiceParticles = juice.Get<ParticleSystem>();
}

} // namespace jovra
