#pragma once

#include "content/shell/scene_frame.h"

namespace jovra {

/// Blueprint of what every single-object mod is made from. Living mods are made from `BaseHuman`.
Object& DefaultModObject();

/// Puts the mod loader on the main camera, and its log panel at the foot of `parent`, which fills the screen.
/// The scene also needs a spawn registry with all its pages.
void AddModLoader(const SceneFrame& frame, Object& parent);

/// A spawn registry whose pages are named but empty, for a scene that loads mods and has no spawn menu.
void AddBareSpawnRegistry();

} // namespace jovra
