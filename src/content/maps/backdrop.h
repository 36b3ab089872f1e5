#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

struct BackdropDesign {
    Vec2 foot{};     ///< Where the layers stand: on the horizon, below the camera's start.
    float scale = 1; ///< At 1, the nearest layer is as large as life.
    /// From the foot. A map without a sun is indoors, and has no clouds either.
    std::optional<Vec2> sun = Vec2(4.2f, 4.7f);
    bool climbs = false; ///< The distance rises with the camera, for a map that is played high above its foot.
};

/// Sky, sun, clouds and three layers of distance, from the drawings in the folder `art`.
void AddBackdrop(Object& map, const std::string& art, const BackdropDesign& design);

} // namespace jovra
