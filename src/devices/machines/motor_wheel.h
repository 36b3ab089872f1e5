#pragma once

#include "devices/mechanic.h"

namespace jovra {

class AudioSource;
class Body;
class FrictionJoint;

/// The one driven wheel of a vehicle. It brakes or rolls while it is off, and ends with the vehicle's body.
class MotorWheel : public Mechanic {
public:
    /// The speed is in degrees a second. A direction of -1 is clockwise, so forward.
    enum Parameter { kTopSpeed, kTorque, kDirection, kBrake };

    Ref<FrictionJoint> frictionJoint; ///< To the vehicle: the brake.
    Ref<Object> indicator;
    Ref<Body> wheelRigbody;

    MotorWheel() { inputData = {{5000}, {50}, {-1}, {1}}; }

    /// The wheel of the vehicle that `part` belongs to, if it is one.
    static Ref<MotorWheel> Of(Object& part) { return part.Root().GetBelow<MotorWheel>(); }

    bool IsBrakeSet() const { return inputData[kBrake].value == 1; }
    void SetBrake(bool set) { inputData[kBrake] = {set ? 1.f : 0.f}; }
    bool IsInReverse() const { return inputData[kDirection].value == 1; }
    void Reverse() { inputData[kDirection] = {IsInReverse() ? -1.f : 1.f}; }

    void OnStep() override;
    void OnFrame() override;
    void OnDestroy() override;
};

/// On a vehicle's body: lets the player see and hear what its wheel is doing.
class VehicleSignals : public Component {
public:
    Ref<MotorWheel> wheel;
    Ref<Object> brakeLamp;
    Ref<Object> reverseLamp;
    Ref<AudioSource> engine;

    /// A new vehicle has its brake set, and should not be heard to set it.
    void OnCreate() override { brakeLamp->SetActive(true); }
    void OnFrame() override;
};

} // namespace jovra
