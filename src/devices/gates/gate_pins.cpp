/*
 * Wires gates together and carries data along the wires. An input subscribes to its source's send
 * event, stores what arrives and has its gate update its status. On editor copies, connecting and
 * disconnecting are repeated on the running copies. Dragging from an output draws a wire, and
 * letting go either plugs it in or destroys it.
 */
#include "devices/gates/gate_pins.h"

#include "devices/gates/chip.h"
#include "devices/gates/gate_behaviour.h"
#include "devices/gates/gate_editor.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "world/controls/pointer.h"

namespace jovra {

namespace {

constexpr Color kMismatch{0.6f, 0, 0, 1};

// Twins are matched by this index alone, so the pins of both copies must keep the same order.
std::size_t NumberOf(const GatePin& pin) {
    return static_cast<std::size_t>(pin.Owner().SiblingIndex());
}

GateOutput& RunningTwinOf(const GateOutput& output) {
    return *output.gateBehaviour->connectedScript->outputs.at(NumberOf(output));
}

} // namespace

void GatePin::GetStartData() {
    // A second call does nothing, so the pin never subscribes twice, whether its gate or OnStart
    // comes first.
    if (!std::exchange(startApply, false)) return;
    gateBehaviour = Owner().Parent()->Parent()->Get<GateBehaviour>();
    Subscribe();
}

void GateInput::Subscribe() {
    gateBehaviour->mainGate->onUpdateValues.Subscribe(*this, &GateInput::UpdateData);
}

Ref<GateInput> GateInput::RunningTwin() const {
    const Ref<GateBehaviour> running = gateBehaviour->connectedScript;
    return running ? running->inputs.at(NumberOf(*this)) : nullptr;
}

// Does not let go of an earlier source; the caller must disconnect that first, as EndConnecting
// does.
void GateInput::Connect(GateOutput& source) {
    gateOutput = source;
    source.onSendData.Subscribe(*this, &GateInput::RecieveData);
    source.onDestroy.Subscribe(*this, &GateInput::OnOutputDestroy);
    if (const Ref<GateInput> twin = RunningTwin()) twin->Connect(RunningTwinOf(source));
}

void GateInput::Disconnect(GateOutput& source) {
    Destroy(std::exchange(line, nullptr));
    source.onSendData.Unsubscribe(*this);
    source.onDestroy.Unsubscribe(*this);
    gateOutput = nullptr;
    if (const Ref<GateInput> twin = RunningTwin()) twin->Disconnect(RunningTwinOf(source));
}

void GateInput::Disconnect() {
    if (!gateOutput) return;
    Disconnect(*gateOutput);
    GlobalVSEditor::Play(&GateSounds::unplug);
}

void GateInput::RecieveData(const GateData& data) {
    gateData = data;
    gateBehaviour->UpdateStatus();
}

// The wire needs no care here: GateLine::OnFrame destroys it once its output is gone.
void GateInput::OnOutputDestroy() {
    gateData = {};
    gateOutput = nullptr;
}

void GateInput::OnDestroy() {
    Destroy(line);
}

void GateOutput::Subscribe() {
    gateBehaviour->onSend.Subscribe(*this, &GateOutput::SendData);
}

void GateOutput::SetType(outputType type) {
    localOutputType = type;
    if (icon) icon->sprite = GlobalVSEditor::typeSprite.at(static_cast<std::size_t>(type));
}

void GateOutput::Connecting() {
    // The wire is made by the first drag movement, so a press without one leaves EndConnecting
    // nothing to do.
    if (!line) line = GateLine::From(*this).Owner();
    line->Get<GateLine>()->StretchTo(PointerOnScreen());
}

void GateOutput::EndConnecting() {
    const Ref<Object> wire = std::exchange(line, nullptr);
    if (!wire) return;
    const Ref<GateInput> input = InputUnderPointer();
    GlobalVSEditor::Play(input ? &GateSounds::plug : &GateSounds::unplug);
    if (!input) return Destroy(wire);

    // The order matters: Disconnect destroys the wire held in input.line, so the new wire may be
    // stored there only afterwards.
    if (input->gateOutput) input->Disconnect(*input->gateOutput);
    input->Connect(*this);
    wire->Get<GateLine>()->PlugInto(*input);
}

// Takes the topmost hit that is an input of another gate, so a gate cannot be wired to itself
// directly.
Ref<GateInput> GateOutput::InputUnderPointer() const {
    for (const Ref<Object>& hit : Use<ui::Interface>().Raycast(PointerOnScreen()))
        if (Ref<GateInput> input = hit->Get<GateInput>(); input && input->gateBehaviour != gateBehaviour) return input;
    return {};
}

GateLine& GateLine::From(GateOutput& source) {
    GateLine& wire = *Clone(GlobalVSEditor::linePrefab, GlobalVSEditor::lineContainer).Get<GateLine>();
    wire.gateOutput = source;
    return wire;
}

void GateLine::PlugInto(GateInput& input) {
    gateInput = input;
    input.line = Owner();
}

void GateLine::StretchTo(Vec2 end) {
    const Vec2 start = gateOutput->Owner().Position();
    Owner().SetPosition(start);
    // The image points up when unturned, while straight up is 90 degrees to AngleOf, hence the
    // subtraction. The height is measured last, since PointToLocal depends on the position and
    // angle just set.
    Owner().SetAngle(AngleOf(end - start) - 90);
    ui::RectOf(*this).SetHeight(Length(Owner().PointToLocal(end)));
}

void GateLine::OnFrame() {
    if (!gateOutput) return Destroy(Owner());
    if (!gateInput) return;
    const inputType wanted = gateInput->localInputType;
    // A mismatch only colours the wire; data still flows through it.
    const bool fits = wanted == gateOutput->localOutputType || wanted == PinType::automatic;
    Get<ui::Image>()->color = fits ? kWhite : kMismatch;
    StretchTo(gateInput->Owner().Position());
}

} // namespace jovra
