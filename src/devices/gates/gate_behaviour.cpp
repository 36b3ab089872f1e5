/*
 * Joins a gate to the chip's clock and has it compute once its inputs have been delivered.
 */
#include "devices/gates/gate_behaviour.h"

#include "devices/gates/chip.h"
#include "devices/gates/gate_editor.h"
#include "devices/gates/gate_pins.h"

namespace jovra {

void GateBehaviour::GetStartData() {
    if (!std::exchange(startApply, false)) return;
    mainGate = GlobalVSEditor::mainGate;
    inputs = Owner().GetAllBelow<GateInput>();
    outputs = Owner().GetAllBelow<GateOutput>();
    mainGate->onUpdateValues.Subscribe(*this, &GateBehaviour::TickReset);
    if (inputs.empty()) mainGate->onUpdateData.Subscribe(*this, &GateBehaviour::UpdateStatus);
}

void GateBehaviour::UpdateStatus() {
    // With two inputs the first delivery counts 1 and returns, and the second counts 2 and raises;
    // with none, 1 < 0 fails and it raises at once.
    if (++localInputsCounter < std::ssize(inputs)) return;
    onActivate.Raise();
    localInputsCounter = 0;
}

void GateBehaviour::OnDestroy() {
    if (!mainGate) return;
    std::erase_if(mainGate->gatesInContainer,
                  [this](const MainGate::ConnectedGate& entry) { return entry.gate == Owner(); });
}

} // namespace jovra
