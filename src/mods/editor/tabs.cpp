/*
 * Builds the step bar for the mod on the stage and shows one tool tab at a time. SetSteps makes a
 * toggle for each step; pressing one calls Take, which leaves that toggle alone lit and raises the
 * step's functions. A tab is replaced by a fresh clone, so it reads the edited object anew.
 */
#include "mods/editor/tabs.h"

#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace jovra {

void OpenBuilderPrefab::ChangeTab(int index) {
    if (!ModEditor::StagedObject()) return;
    CloseAllTabs();
    index_ = index;
    thisTab = Clone(tabs.at(static_cast<std::size_t>(index)), Owner());
}

void OpenBuilderPrefab::ReopenTab() {
    // With no tab open there is nothing to refresh, and the builder stays closed.
    if (thisTab) ChangeTab(index_);
}

void OpenBuilderPrefab::CloseAllTabs() {
    Destroy(std::exchange(thisTab, {}));
}

void GetSelectedObject::OnFrame() {
    selectedObject = ModEditor::selectedObject;
}

void Steps::SetSteps() {
    Clear();
    for (const StepButton& step : CurrentSteps()) {
        Object& button = Clone(defaultStepButton, container);
        button.GetBelow<ui::Label>()->text = step.name;
        button.GetBelow<ui::Icon>()->glyph = step.icon;
        // The size before the button is added is the button's own index: 0 for the first, 1 for
        // the next.
        button.Get<ui::Toggle>()->onChange.Subscribe(*this, &Steps::Take, buttons_.size());
        buttons_.emplace_back(button);
    }
    Take(0);
}

void Steps::Clear() {
    for (const Ref<Object>& button : std::exchange(buttons_, {})) Destroy(button);
}

std::vector<StepButton>& Steps::CurrentSteps() {
    return ModEditor::IsLiving() ? stepsForLiving : stepsForMisc;
}

void Steps::Take(std::size_t step) {
    // Set silently, or each change would call Take again. This also keeps the current step lit
    // when its own toggle is pressed.
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->Get<ui::Toggle>()->SetOnSilently(i == step);
    CurrentSteps().at(step).stepFunctions.Raise();
}

} // namespace jovra
