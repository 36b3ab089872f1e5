/*
 * Publishes a scene's pages in the static registry, and keeps the first such object alive across
 * scenes.
 */
#include "world/spawn/spawn_buttons_list.h"

#include "engine/core/world.h"

namespace jovra {

namespace {
const ResetWithWorld kReset(SpawnButtonsList::modedObjects, SpawnButtonsList::unloadedMods,
                            SpawnButtonsList::spawnButtonList);
} // namespace

std::vector<SpawnButton>* SpawnButtonsList::SaveButtons() {
    if (spawnButtonList.empty() || spawnButtonList.back().category.empty()) return nullptr;
    return &spawnButtonList.back().category.back().buttons;
}

void SpawnButtonsList::OnCreate() {
    // Done before the check for a survivor, since a later scene's object must publish too before
    // it goes.
    spawnButtonList = spawnButtonListPublic;
    if (survivor_) {
        Destroy(Owner());
        return;
    }
    survivor_ = this;
    KeepAcrossScenes(Owner());
}

} // namespace jovra
