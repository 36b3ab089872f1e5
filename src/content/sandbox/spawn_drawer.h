#pragma once

#include "content/sandbox/sandbox.h"

namespace jovra {

/// Adds the object "SpawnButtons", which publishes the pages of the item catalogue. Any scene that loads mods needs it.
void AddSpawnRegistry();

/// The spawn menu with its tabs, at the left edge of the screen.
void AddSpawnDrawer(const Sandbox& sandbox);

} // namespace jovra
