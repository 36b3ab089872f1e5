#pragma once

#include "engine/core/component.h"
#include "engine/io/files.h"

namespace jovra::ui {

/// Opens a thumbnail browser over the picture folder, in front of everything else. When the player chooses a PNG or
/// JPEG, `onPicked` gets its path; it is not called when they cancel, or when `asker` is gone by then.
void PickPicture(Component& asker, std::function<void(const Path&)> onPicked);

} // namespace jovra::ui
