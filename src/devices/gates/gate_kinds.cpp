/*
 * Computes what four kinds of gate send or show. Handlers that produce a value write it to output
 * 0 before SendData, because the pins pass on whatever their gateData holds by then. A constant is
 * parsed when its field is edited, not when it is sent, and an edit on an editor copy is repeated
 * on its running copy.
 */
#include "devices/gates/gate_kinds.h"

#include "devices/gates/chip.h"
#include "devices/gates/gate_pins.h"
#include "engine/core/number_text.h"
#include "engine/ui/text_field.h"

#include <fmt/core.h>

namespace jovra {

namespace {

// Needs exactly two commas, so the first and the last one bound the middle part. In "1, 2, 3" they
// stand at 1 and 4, which makes the middle part substr(2, 2), or " 2". One part that is no number
// rejects the whole.
std::optional<Vec3> ParseVector(std::string_view text) {
    if (std::ranges::count(text, ',') != 2) return std::nullopt;
    const std::size_t first = text.find(',');
    const std::size_t second = text.rfind(',');
    const std::optional<float> x = ParseNumber(text.substr(0, first));
    const std::optional<float> y = ParseNumber(text.substr(first + 1, second - first - 1));
    const std::optional<float> z = ParseNumber(text.substr(second + 1));
    if (!x || !y || !z) return std::nullopt;
    return Vec3(*x, *y, *z);
}

// Tries the narrowest form first: "1, 2, x" fails as a vector and, if it is no number either, ends
// as text.
std::pair<PinType, GateData> ParseConstant(const std::string& text) {
    if (text.empty()) return {PinType::value, {}};
    if (const std::optional<Vec3> vector = ParseVector(text)) return {PinType::vector, {.vector = *vector}};
    if (const std::optional<float> number = ParseNumber(text)) return {PinType::value, {.value = *number}};
    return {PinType::text, {.text = text}};
}

std::string TextOf(const GateData& data, PinType type) {
    switch (type) {
    case PinType::value: return NumberText(data.value);
    case PinType::text: return data.text;
    case PinType::vector:
        return fmt::format("{}, {}, {}", NumberText(data.vector.x), NumberText(data.vector.y),
                           NumberText(data.vector.z));
    case PinType::entity:
    case PinType::automatic: break;
    }
    return "Type mismatch";
}

} // namespace

void AddGate::Add() {
    outputs.at(0)->gateData.value = inputs.at(0)->gateData.value + inputs.at(1)->gateData.value;
    SendData();
}

void ConstantGate::OnStart() {
    if (inputField->Text().empty()) OnEdit();
    onActivate.Subscribe(*this, &ConstantGate::SendConstant);
}

void ConstantGate::OnEdit() {
    // A zero that came back under the player's fingers would stand before whatever is typed next.
    if (inputField->Text().empty() && !inputField->IsEditing()) inputField->SetTextSilently("0");
    // The running copy's field is set silently, so its OnEdit is called by hand. The recursion
    // ends there, as a running copy has no connectedScript.
    if (const Ref<ConstantGate> running = connectedScript.As<ConstantGate>()) {
        running->inputField->SetTextSilently(inputField->Text());
        running->OnEdit();
    }
    const auto [type, data] = ParseConstant(inputField->Text());
    gateData = data;
    outputs.at(0)->SetType(type);
}

void ConstantGate::SendConstant() {
    outputs.at(0)->gateData = gateData;
    SendData();
}

void DisplayGate::OnStart() {
    onActivate.Subscribe(*this, &DisplayGate::Display);
    mainGate->onUpdateValues.Subscribe(*this, &DisplayGate::UpdateDisplay);
}

void DisplayGate::UpdateDisplay() {
    text->text.clear();
}

void DisplayGate::Display() {
    const GateInput& input = *inputs.at(0);
    // The type comes from the connected output, not from this input's own, so one display can show
    // numbers, texts and vectors.
    text->text = TextOf(input.gateData, input.gateOutput->localOutputType);
    SendData();
}

void InputValueGate::OnStart() {
    onActivate.Subscribe(*this, &InputValueGate::GetInput);
    text->text = fmt::format("Input value\n{}", inputId);
}

void InputValueGate::GetInput() {
    // Without a device the output keeps its data and is still sent, so gates further on receive
    // something.
    if (connectedMechanic)
        outputs.at(0)->gateData.value = connectedMechanic->outputData.at(static_cast<std::size_t>(inputId)).value;
    SendData();
}

} // namespace jovra
