#pragma once

#include "content/sandbox/sandbox.h"

namespace jovra {

/// The time, undo, clear, settings and exit buttons at the top right, and the switches at the bottom right. Returns the
/// button that is to open the settings.
ui::Button& AddToolbars(const Sandbox& sandbox);

/// Shows while time stands still.
void AddPauseNotice(const Sandbox& sandbox);

} // namespace jovra
