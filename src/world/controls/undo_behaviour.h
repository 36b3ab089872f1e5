#pragma once

#include "engine/core/object.h"

namespace jovra {

/// One step of the undo history: what one action put into the world.
struct UndoContainer {
    std::vector<Ref<Object>> obj;
};

class UndoBehaviour : public Component {
public:
    std::vector<UndoContainer> history; ///< Oldest first.

    void AddElement(Object& element) { history.push_back({{element}}); }
    /// To add to the step afterwards, change it in `history`.
    void AddElement(std::vector<Ref<Object>> element) { history.push_back({std::move(element)}); }

    /// Destroys the newest step that still has something in the world, and forgets the emptied ones after it.
    void Undo();
    void Clear() { history.clear(); }
};

} // namespace jovra
