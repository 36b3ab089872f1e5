#pragma once

#include "devices/mechanic.h"

namespace jovra {

class GateInput;
class GateOutput;
class MainGate;

/// The base of every kind of gate. While its chip is being edited a gate exists twice: the running copy under the
/// chip's `MainGate`, and the editor copy that the player sees, which passes every change on to it.
///
/// Its inputs are the children of one of its children, and its outputs those of another.
class GateBehaviour : public Component {
public:
    Ref<GateBehaviour> connectedScript; ///< On an editor copy: its running copy.
    Ref<MainGate> mainGate;
    std::vector<Ref<GateInput>> inputs;
    std::vector<Ref<GateOutput>> outputs;
    Event<> onActivate; ///< Time to compute.
    Event<> onSend;

    /// Joins the chip that is open in the editor, once.
    void GetStartData();
    void TickReset() { localInputsCounter = 0; }
    /// Counts one delivery, and computes when there have been as many as it has inputs.
    void UpdateStatus();
    void SendData() { onSend.Raise(); }

    void OnEnable() override { GetStartData(); }
    void OnDestroy() override;

private:
    bool startApply = true;
    int localInputsCounter = 0;
};

} // namespace jovra
