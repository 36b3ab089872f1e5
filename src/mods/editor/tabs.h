#pragma once

#include "engine/core/object.h"

namespace jovra {

/// The builder: it shows one tool tab at a time. A tab reads the edited object once, when it starts.
class OpenBuilderPrefab : public Component {
public:
    std::vector<Ref<Object>> tabs;
    Ref<Object> thisTab;

    /// Builds the tab afresh, also when it is the open one. Does nothing while the stage is empty.
    void ChangeTab(int index);
    /// For another edited object.
    void ReopenTab();
    void CloseAllTabs();

private:
    int index_ = 0;
};

/// Tells the panels of its tab which object is being edited.
class GetSelectedObject : public Component {
public:
    Ref<Object> selectedObject;

    void OnCreate() override { OnFrame(); }
    void OnFrame() override;
};

struct StepButton {
    std::string name;
    std::string icon;
    Event<> stepFunctions{};
};

/// The step bar: a button for each tab that suits the mod on the stage.
class Steps : public Component {
public:
    std::vector<StepButton> stepsForMisc;
    std::vector<StepButton> stepsForLiving;
    Ref<Object> defaultStepButton; ///< A toggle with an icon and a label.
    Ref<Object> container;

    /// Rebuilds the buttons, and takes the first step.
    void SetSteps();
    void Clear();

private:
    std::vector<StepButton>& CurrentSteps();
    void Take(std::size_t step);

    std::vector<Ref<Object>> buttons_;
};

} // namespace jovra
