#pragma once

#include "engine/core/object.h"

namespace jovra {

/// In pixels.
Vec2 PointerOnScreen();
/// Seen through the main camera.
Vec2 PointerInWorld();

/// The first child of the main camera.
Object& ScreenCanvas();

} // namespace jovra
