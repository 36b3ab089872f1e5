/*
 * Opens, closes and slides the editing panel, and converts between a chip's running network and
 * its list of records. Open rebuilds the board from the records: gates first, then wires, then the
 * links to the running copies. Close goes the other way, taking wiring and constants from the
 * running copies and positions from the board, and then clears the board. Gates are matched by
 * number throughout, so the children of chipContainer, the registry and the records must keep one
 * order.
 */
#include "devices/gates/gate_editor.h"

#include "devices/gates/chip.h"
#include "devices/gates/gate_kinds.h"
#include "devices/gates/gate_pins.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/text_field.h"
#include "shell/global_setting.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/slow_motion.h"

namespace jovra {

namespace {

const ResetWithWorld kReset(GlobalVSEditor::typeSprite, GlobalVSEditor::gateIDs);

constexpr float kEaseExponent = 0.3f;

// A source is named by child positions, which stand for registry places; an unplugged input yields
// the default conId of -1, which RestoreWire skips.
GateConnection SourceOf(const GateInput& input) {
    if (!input.gateOutput) return {};
    return {input.gateOutput->gateBehaviour->Owner().SiblingIndex(), input.gateOutput->Owner().SiblingIndex()};
}

GateSave RecordOf(const MainGate::ConnectedGate& entry) {
    Object& editorCopy = *GlobalVSEditor::chipContainer->Child(entry.gate->SiblingIndex());
    GateSave record{entry.spawnIndex, ui::RectOf(editorCopy).AnchoredPosition()};
    if (const Ref<ConstantGate> constant = entry.gate->Get<ConstantGate>())
        record.gateDatas = {constant->inputField->Text()};
    for (const Ref<GateInput>& input : entry.gate->Get<GateBehaviour>()->inputs)
        record.conIns.push_back(SourceOf(*input));
    return record;
}

void WriteRecord(const MainGate& network) {
    std::vector<GateSave>& records = network.chip->gatesSave;
    records.clear();
    std::ranges::transform(network.gatesInContainer, std::back_inserter(records), RecordOf);
}

GateBehaviour& RestoreGate(const GateSave& record) {
    GateBehaviour& gate =
        GlobalVSEditor::MakeEditorCopy(GlobalVSEditor::gateIDs.at(static_cast<std::size_t>(record.index)));
    ui::RectOf(gate).SetAnchoredPosition(record.pos);
    for (const Ref<GatePin>& pin : gate.Owner().GetAllBelow<GatePin>()) pin->GetStartData();
    // A constant's record must hold its text: at(0) throws on an empty list.
    if (const Ref<ConstantGate> constant = gate.Get<ConstantGate>())
        constant->inputField->SetText(record.gateDatas.at(0));
    return gate;
}

void RestoreWire(const GateConnection& connection, GateInput& input) {
    if (connection.conId < 0) return;
    const GateBehaviour& from = *GlobalVSEditor::chipContainer->Child(connection.conId)->Get<GateBehaviour>();
    GateOutput& source = *from.outputs.at(static_cast<std::size_t>(connection.conOrd));
    input.Connect(source);
    GateLine::From(source).PlugInto(input);
}

void RestoreBoard(const MainGate& network) {
    const std::vector<GateSave>& records = network.chip->gatesSave;
    std::vector<Ref<GateBehaviour>> copies;
    copies.reserve(records.size());
    // The gates all come before the first wire, since a wire may start at a later gate: an input
    // of gate 0 can read from gate 3.
    for (const GateSave& record : records) copies.emplace_back(RestoreGate(record));
    for (std::size_t i = 0; i < records.size(); ++i)
        for (std::size_t pin = 0; pin < records[i].conIns.size(); ++pin)
            RestoreWire(records[i].conIns[pin], *copies[i]->inputs.at(pin));

    // Only now, or the running copies would get their wires a second time.
    for (std::size_t i = 0; i < copies.size(); ++i)
        copies[i]->connectedScript = network.gatesInContainer.at(i).gate->Get<GateBehaviour>();
}

} // namespace

void GlobalVSEditor::OnCreate() {
    typeSprite = typeSpritePublic;
    linePrefab = linePrefabPublic;
    gateIDs = gateIDsPublic;
    gateDelete = gateDeletePublic;
    lineContainer = lineContainerPublic;
    chipContainer = chipContainerPublic;
    globalVSEditor = *this;
    ShowList(false);
}

GateBehaviour& GlobalVSEditor::MakeEditorCopy(const Ref<Object>& gate) {
    Object& copy = Clone(gate, chipContainer);
    copy.name += std::to_string(RandomInt(10000, 99999));
    return *copy.Get<GateBehaviour>();
}

void GlobalVSEditor::Play(SoundClip GateSounds::*sound) {
    GlobalSetting::UISoundSource->PlayOneShot(globalVSEditor->sounds.*sound);
}

void GlobalVSEditor::Open() {
    if (open_) return;
    SetOpen(true);
    ShowList(true);
    RestoreBoard(*mainGate);
}

void GlobalVSEditor::Close() {
    if (!open_) return;
    SetOpen(false);
    if (mainGate) WriteRecord(*mainGate);
    // The records take their positions from these copies, so they go only after WriteRecord. They
    // go at once because the next Open finds gates by child index and needs an empty container.
    for (const Ref<Object>& copy : chipContainer->ChildList()) DestroyNow(copy);
}

void GlobalVSEditor::Step() {
    if (open_ && mainGate) mainGate->Tick();
}

void GlobalVSEditor::SetOpen(bool open) {
    open_ = open;
    CameraMovementForPhone& controller = *CameraMovementForPhone::Main();
    controller.Get<SlowMotion>()->stopTime = open;
    controller.canZoom = !open; // A pinch is meant for the board, not for the world behind it.

    // Real time, because opening stops game time and the slide would not advance.
    timeStartedLerping = Time().realNow;
    // From the present scale, so closing during the opening slide turns back without a jump.
    start = Owner().LocalScale();
    target = open ? targetScale : Vec3(0);
    sliding_ = true;
    Play(open ? &GateSounds::open : &GateSounds::close);
}

void GlobalVSEditor::OnLateFrame() {
    if (!sliding_) return;
    const float progress = static_cast<float>(Time().realNow - timeStartedLerping) / lerpTime;
    // At half time the ease gives 0.5, and 0.5 to the power 0.3 is about 0.81, so most of the
    // change comes early.
    Owner().SetLocalScale(Lerp(start, target, std::pow(SmoothStep(progress), kEaseExponent)));
    sliding_ = progress < 1;
    // The list is hidden only when the panel has finished shrinking; open_ has been false since
    // Close began.
    if (!sliding_ && !open_) ShowList(false);
}

void GlobalVSEditor::ShowList(bool shown) {
    for (const Ref<Object>& object : deactivateList) object->SetActive(shown);
}

} // namespace jovra
