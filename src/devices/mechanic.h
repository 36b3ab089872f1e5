#pragma once

#include "engine/core/object.h"
#include "shell/names.h"

namespace jovra {

/// What a gate wire carries, and a parameter or an output of a device. Devices use `value` alone.
struct GateData {
    float value = 0;
    std::string text{};
    Ref<Object> entity{};
    Vec3 vector{};
};

/// Which part of a `GateData` a pin takes or gives. `automatic` follows what it is wired to.
enum class PinType { value, text, entity, vector, automatic };
using inputType = PinType;
using outputType = PinType;

/// The base of every powered device.
class Mechanic : public Component {
public:
    float activationInput = 0;                     ///< Above 0 it is on, and that is its power.
    std::vector<Ref<Mechanic>> activationConnects; ///< The devices wired to it. Only controls drive them.
    std::vector<GateData> inputData;               ///< Its numbered parameters. Saves depend on their count and order.
    std::vector<GateData> outputData;

    bool IsOn() const { return activationInput > 0; }

    /// Answers the message "Active": switches it on when it is at exactly 0, and off otherwise.
    virtual void Active() { activationInput = activationInput == 0 ? 1.f : 0.f; }

    void OnMessage(const Message& message) override {
        if (message.Is(messages::Active)) Active();
    }

protected:
    /// Gives `power` to every wired device.
    void Drive(float power) const {
        for (const Ref<Mechanic>& device : activationConnects)
            if (device) device->activationInput = power;
    }
};

} // namespace jovra
