/*
 * Drives or brakes a wheel through its joint, and reflects its state in a vehicle's lamps and
 * engine pitch.
 */
#include "devices/machines/motor_wheel.h"

#include "devices/machines/machine_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"

namespace jovra {

namespace {

constexpr float kBrakeTorque = 10;

constexpr float kIdlePitch = 0.75f;
constexpr float kSpinPerPitch = 2200; ///< Degrees a second.
constexpr float kPitchPerSecond = 2;

} // namespace

void MotorWheel::OnStep() {
    if (!OtherPart(frictionJoint)) return;
    indicator->SetActive(IsOn());
    // A running wheel turns freely; switched off, a brake setting of 2 allows 20 of friction
    // torque.
    frictionJoint->SetMaxTorque(IsOn() ? 0 : inputData[kBrake].value * kBrakeTorque);
    if (!IsOn()) return;

    // A mirrored wheel has a negative x scale, which flips the turn. Speed is then measured along
    // it, so a wheel rolling backwards counts as below top speed and still gets torque.
    const float turn = (inputData[kDirection].value > 0 ? 1.f : -1.f) * Sign(Owner().WorldScale().x);
    if (wheelRigbody->AngularVelocity() * turn < inputData[kTopSpeed].value)
        wheelRigbody->AddTorque(inputData[kTorque].value * activationInput * turn);
}

void MotorWheel::OnFrame() {
    EndWithOtherPart(Owner(), frictionJoint);
}

void MotorWheel::OnDestroy() {
    if (indicator && !indicator->IsDoomed()) indicator->SetActive(false);
}

void VehicleSignals::OnFrame() {
    brakeLamp->SetActive(wheel && wheel->IsBrakeSet());
    reverseLamp->SetActive(wheel && wheel->IsInReverse());
    const float spin = wheel && wheel->IsOn() ? std::abs(wheel->wheelRigbody->AngularVelocity()) : 0;
    // At 2200 degrees a second the target is 1.75, which the pitch reaches from idle in half a
    // second.
    engine->pitch = MoveTowards(engine->pitch, kIdlePitch + spin / kSpinPerPitch, kPitchPerSecond * Time().dt);
}

} // namespace jovra
