#include "devices/machines/motion_machines.h"

#include "devices/machines/machine_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/physics/joint.h"
#include "living/human_controller.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kExhaustShareOfThrust = 1.f / 15;

// What a firing thruster does in each step.
constexpr float kOwnHeating = 0.1f;
constexpr float kExhaustHeating = 0.3f;
constexpr float kFleshBurn = 0.3f;
constexpr float kPropBurn = 0.005f;

constexpr float kStrokePerStep = 0.01f;
constexpr float kLevellingTorquePerDegree = 3;

} // namespace

void Thruster::OnStep() {
    SetPlaying(*audioSource, IsOn());
    SetPlaying(*thrustEffect, IsOn());
    forceCollider->SetEnabled(IsOn());
    if (!IsOn()) return;

    const Vec3 scale = Owner().LocalScale();
    const float thrust = inputData[kThrust].value * activationInput * std::abs(scale.x * scale.y);
    rigbody->AddRelativeForce({0, thrust});
    effector->forceMagnitude = thrust * kExhaustShareOfThrust;
    // The flame takes its size from the thruster, but not its mirroring.
    thrustEffect->Owner().SetLocalScale(Vec2(Sign(scale.x), 1));
    Get<Properties>()->temperature += kOwnHeating;
}

void Thruster::OnTriggerStay(Collider& other) {
    // A trigger is reported when the thruster lies in it, which has nothing to do with the exhaust.
    if (other.IsTrigger()) return;
    if (const Ref<HumanController> part = other.Get<HumanController>()) return part->Burn(kFleshBurn);

    Ref<Properties> scorched = other.Get<Properties>();
    if (!scorched) scorched = other.Owner().Root().Get<Properties>();
    if (!scorched) return;
    if (scorched->canBurn) scorched->Burn(kPropBurn);
    scorched->temperature += kExhaustHeating;
}

void Piston::OnStep() {
    if (!OtherPart(distJoint)) return;
    const float scale = Owner().LocalScale().y;
    const float stroke = inputData[kStrokeSpeed].value * (IsOn() ? kStrokePerStep : -kStrokePerStep) * scale;
    const float length = Clamp(distJoint->Length() + stroke, startDist * scale, maxDist * scale);
    distJoint->SetLength(length);

    const bool moves = std::exchange(lastDist, length) != length;
    SetPlaying(*audioSource, moves);
    // The shudder keeps the parts, and whatever rests on them, from falling asleep in mid-stroke.
    if (moves) partRigbody->AddForce({RandomFloat(-1, 1), RandomFloat(-1, 1)});
}

void Piston::OnFrame() {
    EndWithOtherPart(Owner(), distJoint);
}

void Gyroscope::OnStep() {
    indicator->SetActive(IsOn());
    if (!IsOn()) return;

    const float spin = rigbody->AngularVelocity();
    rigbody->SetAngularVelocity(std::sqrt(std::abs(spin)) * Sign(spin));

    // A shrunken gyroscope would be thrown past its target, further with every step.
    const float arrivesInOneStep = rigbody->Inertia() * Radians(1) / (kStepSeconds * kStepSeconds);
    const float torquePerDegree = std::min(activationInput * kLevellingTorquePerDegree, arrivesInOneStep);
    rigbody->AddTorque(AngleBetween(Owner().Angle(), inputData[kTargetAngle].value) * torquePerDegree);
}

void Gyro::OnFrame() {
    indicator->SetActive(toggle);
    // Welding takes the body away, and unwelding brings a new one.
    const Ref<Body> body = Get<Body>();
    if (!body) return;
    body->SetCanSleep(false);
    body->SetRotationLocked(toggle);
}

void Gyro::OnMessage(const Message& message) {
    if (message.Is(messages::Active)) Active();
}

} // namespace jovra
