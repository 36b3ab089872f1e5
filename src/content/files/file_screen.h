#pragma once

#include "content/shell/scene_frame.h"

namespace jovra {

/// Adds the file manager as the last child of the canvas, and makes `opener` show it.
void AddFileManager(const SceneFrame& frame, ui::Button& opener);

} // namespace jovra
