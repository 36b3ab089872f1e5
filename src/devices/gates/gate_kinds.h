#pragma once

#include "devices/gates/gate_behaviour.h"

namespace jovra {

namespace ui {
class Label;
class TextField;
} // namespace ui

/// Sends the sum of its two inputs.
class AddGate : public GateBehaviour {
public:
    void Add();

    void OnStart() override { onActivate.Subscribe(*this, &AddGate::Add); }
};

/// Sends what is typed into it: a number, a vector such as "1, 2, 3", or else the text.
class ConstantGate : public GateBehaviour {
public:
    Ref<ui::TextField> inputField;
    GateData gateData;

    /// Reads the field. Bind it to every change, also from code, and to the end of an edit.
    void OnEdit();
    void SendConstant();

    void OnStart() override;
};

/// Shows what it receives, in the type that its source declares.
class DisplayGate : public GateBehaviour {
public:
    Ref<ui::Label> text;

    void Display();
    /// Blanks it for a new tick, so that a source that is blocked leaves no stale result.
    void UpdateDisplay();

    void OnStart() override;
};

/// Sends one of a device's outputs, or 0 without a device.
class InputValueGate : public GateBehaviour {
public:
    Ref<Mechanic> connectedMechanic;
    Ref<ui::Label> text;
    int inputId = 0;

    void GetInput();

    void OnStart() override;
};

} // namespace jovra
