#pragma once

#include "engine/render/sprite.h"

namespace jovra {

/// A convex polygon of at most eight corners that follows the sprite's visible pixels, anticlockwise in local space.
/// Empty for a sprite that shows nothing.
std::vector<Vec2> SpriteHull(const Sprite& sprite);

} // namespace jovra
