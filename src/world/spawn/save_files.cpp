/*
 * Keeps the saves in a subfolder of the data folder, and answers a request for a missing file with
 * none, without logging it.
 */
#include "world/spawn/save_files.h"

#include "engine/core/log.h"
#include "engine/io/folders.h"

namespace jovra {

Path SavesFolder() {
    return Folders().data / "Saves";
}

Ref<Object> LoadSave(const std::string& fileName, Vec2 /*position*/, bool /*flipped*/, bool /*preview*/) {
    if (!FileExists(SavesFolder() / fileName)) return nullptr;
    const Ref<Object> container;
    if (!container) Log("Broken save: {}", fileName);
    return container;
}

} // namespace jovra
