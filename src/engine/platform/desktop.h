#pragma once

#include "engine/platform/window.h"

#include <functional>

namespace jovra {

/// Plays a world in a window, with its fingers, mouse, keyboard, clipboard, links and sound, until the window is closed
/// or the game quits. `start` opens the first scene. Throws as `Window` does; without a sound device it runs silent.
void PlayInWindow(const WindowOptions& options, const std::function<void()>& start);

} // namespace jovra
