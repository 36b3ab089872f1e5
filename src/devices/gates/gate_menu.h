#pragma once

#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Toggle;
} // namespace ui

struct GateSpawn {
    std::string name;
    Ref<Object> gate;   ///< A gate template; in `GateMenu::localGatesList`, a search entry.
    std::string icon{}; ///< A glyph of the icon font.
};

/// A category of the catalogue.
struct GatesType {
    std::string name;
    std::vector<GateSpawn> gates;
};

/// The editor's catalogue: a list of categories that unfold, or, during a search, of the gates that match.
class GateMenu : public Component {
public:
    std::vector<GatesType> gatesList;
    std::vector<Ref<Object>> localGatesTypesList;
    std::vector<GateSpawn> localGatesList;
    Ref<Object> typePrefab; ///< Carries a `GateMenuType`. Its title is child 1 of its child 0.
    Ref<Object> container;

    void Search(const std::string& text);

    void OnStart() override;
};

/// One category's entry in the catalogue.
class GateMenuType : public Component {
public:
    std::vector<GateSpawn> gates;
    Ref<Object> gatePrefab; ///< Carries a `GateSpawner`. Its label is child 0, and its icon child 1.
    Ref<Object> container;  ///< A child of the entry.
    Ref<GateMenu> gateMenu;
    Ref<ui::Toggle> toggle;
    Ref<Object> dropImage; ///< An arrow that points down.

    /// Unfolds or folds it, as its toggle says.
    void Change();

    void OnStart() override;

private:
    Object& AddButton(const GateSpawn& gate, Object& parent) const;
};

/// A button of the catalogue.
class GateSpawner : public Component {
public:
    Ref<Object> gate;

    /// Adds a gate to the open chip, and hands it to the finger: bind it to the press, not to the click.
    void Spawn();
};

} // namespace jovra
