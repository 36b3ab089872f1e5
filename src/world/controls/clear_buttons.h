#pragma once

#include "engine/core/object.h"

namespace jovra {

struct ClearButton {
    std::string name;
    Event<> func;
};

/// The clear panel. It builds its buttons when it starts, and then lowers itself by the height that they give it.
class ClearButtons : public Component {
public:
    std::vector<ClearButton> buttons;
    Ref<Object> buttonPreset; ///< A button whose child 0 is its label.

    void OnStart() override;

    /// Also empties the undo history, stops the camera's shaking and offers an advert.
    void ClearEverything();
    void ClearDecals();
    void ClearLiving();
    void ClearGibs();
    void ClearCorpses();

private:
    Task HangDown();
};

} // namespace jovra
