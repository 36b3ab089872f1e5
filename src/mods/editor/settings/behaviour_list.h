#pragma once

#include "engine/core/object.h"

namespace jovra {

/// A behaviour that can be added to the edited object.
struct AvailableScript {
    std::string name;
    Ref<Object> window; ///< Template of its settings.

    /// Its kind.
    struct Kind {
        bool (*matches)(const Component&);
        void (*addTo)(Object&);
    } script;

    template <class Behaviour>
    static constexpr Kind KindOf() {
        return {[](const Component& component) { return component.Is<Behaviour>(); },
                [](Object& object) { object.Add<Behaviour>(); }};
    }
};

/// Offers the behaviours that the edited object does not have yet.
class GetScritpsInObject : public Component {
public:
    std::vector<Ref<Component>> scriptsInObject;
    std::vector<AvailableScript> availableScriptButtons;
    Event<> closeEvent; ///< Raised when a settings window has been opened.
    Ref<Object> availableScriptButton;
    Ref<Object> buttonsTransform;
    Ref<Object> settingsTransform;

    void GetScripts();
    void SetAvailableScriptList();
    void AddScript(int index);

    /// Also opens the settings of the behaviours that the object has already.
    void OnStart() override;

private:
    bool IsPresent(const AvailableScript& entry) const;
    void OpenWindow(const AvailableScript& entry);
};

class AddScriptButton : public Component {
public:
    Ref<GetScritpsInObject> getScritpsInObject;
    int index = 0;

    void AddScript() { getScritpsInObject->AddScript(index); }
};

} // namespace jovra
