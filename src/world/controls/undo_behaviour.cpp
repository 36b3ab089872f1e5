/*
 * Takes back one step per call; a step whose objects are all gone already is dropped without
 * counting as one.
 */
#include "world/controls/undo_behaviour.h"

#include "engine/core/world.h"

namespace jovra {

void UndoBehaviour::Undo() {
    bool undone = false;
    while (!undone && !history.empty()) {
        for (const Ref<Object>& object : history.back().obj) {
            if (!object) continue;
            Destroy(object);
            undone = true;
        }
        history.pop_back();
    }
}

} // namespace jovra
