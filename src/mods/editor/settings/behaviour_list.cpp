/*
 * Offers a button for each listed behaviour that the edited object lacks, and opens settings
 * windows for those it has. The buttons are worked out from scriptsInObject, so that list has to
 * be read anew before they are rebuilt.
 */
#include "mods/editor/settings/behaviour_list.h"

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace jovra {

void GetScritpsInObject::GetScripts() {
    scriptsInObject.clear();
    for (Component& script : ModEditor::selectedObject->Components()) scriptsInObject.emplace_back(script);
}

void GetScritpsInObject::SetAvailableScriptList() {
    for (Object& button : buttonsTransform->Children()) Destroy(button);
    for (std::size_t i = 0; i < availableScriptButtons.size(); ++i) {
        const AvailableScript& entry = availableScriptButtons[i];
        if (IsPresent(entry)) continue;
        Object& button = Clone(availableScriptButton, buttonsTransform);
        button.GetBelow<ui::Label>()->text = entry.name;
        AddScriptButton& adder = *button.Get<AddScriptButton>();
        adder.getScritpsInObject = *this;
        // Counts skipped entries too, because AddScript looks the number up in the whole list:
        // when only entry 0 is present, the first button carries 1.
        adder.index = static_cast<int>(i);
    }
}

void GetScritpsInObject::AddScript(int index) {
    // A negative index turns into a huge one in the cast, so at() throws for it as well.
    const AvailableScript& entry = availableScriptButtons.at(static_cast<std::size_t>(index));
    entry.script.addTo(*ModEditor::selectedObject);
    OpenWindow(entry);
    // Without this step first, the behaviour just added would be offered again.
    GetScripts();
    SetAvailableScriptList();
}

void GetScritpsInObject::OnStart() {
    GetScripts();
    for (const AvailableScript& entry : availableScriptButtons)
        if (IsPresent(entry)) OpenWindow(entry);
    SetAvailableScriptList();
}

bool GetScritpsInObject::IsPresent(const AvailableScript& entry) const {
    return std::ranges::any_of(scriptsInObject, [&](const auto& script) { return entry.script.matches(*script); });
}

void GetScritpsInObject::OpenWindow(const AvailableScript& entry) {
    Clone(entry.window, settingsTransform);
    closeEvent.Raise();
}

} // namespace jovra
