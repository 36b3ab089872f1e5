#pragma once

#include "engine/core/object.h"
#include "engine/io/files.h"

namespace jovra {

constexpr std::string_view kSaveExtension = ".jovsave";
/// The save that "Copy" writes and the copy button spawns.
constexpr std::string_view kClipboardSave = "Copy.jovsave";

Path SavesFolder();

/// Rebuilds a save of that folder in a new load container. None when the file is missing, or broken, which is logged.
/// A preview has no state or joints, and goes with its container.
Ref<Object> LoadSave(const std::string& fileName, Vec2 position, bool flipped, bool preview);

} // namespace jovra
