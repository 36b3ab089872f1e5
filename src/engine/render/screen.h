#pragma once

#include "engine/core/world.h"

namespace jovra {

/// A service: the picture that the player sees. Whoever owns the window keeps `size` up to date.
struct Screen {
    Vec2 size{1280, 720}; ///< In pixels.
};

inline Vec2 ScreenSize() {
    return Use<Screen>().size;
}

} // namespace jovra
