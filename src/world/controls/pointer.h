#pragma once

#include "engine/core/math.h"

namespace jovra {

/// In pixels.
Vec2 PointerOnScreen();
/// Seen through the main camera.
Vec2 PointerInWorld();

} // namespace jovra
