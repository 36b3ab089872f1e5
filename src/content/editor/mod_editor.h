#pragma once

#include "content/shell/scene_frame.h"

namespace jovra {

void BuildModEditor();

/// Adds the list of installed mods as the last child of the canvas, and makes `opener` show it.
void AddInstalledMods(const SceneFrame& frame, ui::Button& opener);

} // namespace jovra
