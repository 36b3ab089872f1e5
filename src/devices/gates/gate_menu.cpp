/*
 * Builds the editor's catalogue and spawns gates from it. The menu clones an entry for each
 * category, and each entry, when it starts, adds two hidden buttons per gate: one for search
 * results and one that folds with the category. Pressing a button clones the gate twice, into the
 * running network and into the editor, and links the two.
 */
#include "devices/gates/gate_menu.h"

#include "devices/gates/chip.h"
#include "devices/gates/gate_behaviour.h"
#include "devices/gates/gate_dragging.h"
#include "devices/gates/gate_editor.h"
#include "engine/core/letters.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace jovra {

namespace {

constexpr float kFoldedArrowDegrees = 90;

template <class Named>
void SortByName(std::vector<Named>& list) {
    std::ranges::sort(list, {}, [](const Named& entry) { return LowerCase(entry.name); });
}

} // namespace

void GateMenu::OnStart() {
    SortByName(gatesList);
    for (const GatesType& category : gatesList) {
        Object& entry = Clone(typePrefab, container);
        localGatesTypesList.emplace_back(entry);
        GateMenuType& type = *entry.Get<GateMenuType>();
        // The entry's OnStart reads both fields, so they must be set before it runs.
        type.gates = category.gates;
        type.gateMenu = *this;
        entry.Child(0)->Child(1)->Get<ui::Label>()->text = category.name;
    }
}

// An empty text brings the categories back and hides all results. Otherwise any part of a name
// matches, whatever its case: "or" finds "XOR".
void GateMenu::Search(const std::string& text) {
    const std::string wanted = LowerCase(text);
    for (const Ref<Object>& entry : localGatesTypesList) entry->SetActive(wanted.empty());
    for (const GateSpawn& entry : localGatesList)
        entry.gate->SetActive(!wanted.empty() && LowerCase(entry.name).find(wanted) != std::string::npos);
}

void GateMenuType::OnStart() {
    SortByName(gates);
    for (const GateSpawn& gate : gates) {
        // The container is a child of the entry, so its grandparent is the list of entries: search
        // results lie beside the categories and stay visible when those are hidden.
        gateMenu->localGatesList.push_back({gate.name, AddButton(gate, *container->Parent()->Parent())});
        AddButton(gate, *container);
    }
    Change();
}

Object& GateMenuType::AddButton(const GateSpawn& gate, Object& parent) const {
    Object& button = Clone(gatePrefab, parent);
    button.Child(0)->Get<ui::Label>()->text = gate.name;
    button.Child(1)->Get<ui::Icon>()->glyph = gate.icon;
    button.Get<GateSpawner>()->gate = gate.gate;
    button.SetActive(false);
    return button;
}

void GateMenuType::Change() {
    dropImage->SetAngle(toggle->IsOn() ? 0 : kFoldedArrowDegrees);
    for (Object& button : container->Children()) button.SetActive(toggle->IsOn());
}

void GateSpawner::Spawn() {
    const Ref<MainGate> network = GlobalVSEditor::mainGate;
    if (!GlobalVSEditor::globalVSEditor->IsOpen() || !network) return;

    Object& running = Clone(gate, network->Owner());
    for (const Ref<ui::Image>& image : running.GetAllBelow<ui::Image>()) Destroy(image);
    network->gatesInContainer.push_back({IndexOf(GlobalVSEditor::gateIDs, gate), running});

    GateBehaviour& shown = GlobalVSEditor::MakeEditorCopy(gate);
    // Through this link, later edits and wiring on the editor copy reach the running one.
    shown.connectedScript = running.Get<GateBehaviour>();
    shown.Get<GateDrag>()->BeginSpawnDrag();
}

} // namespace jovra
