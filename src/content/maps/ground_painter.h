#pragma once

#include "engine/render/texture.h"

namespace jovra {

constexpr float kGroundPixelsPerUnit = 50;

/// The top rows of a surface tile, which stand above the ground.
constexpr int kTuftRows = 6;

struct GroundTiles {
    TexturePtr fill;    ///< Repeats both ways, from the map's origin.
    TexturePtr surface; ///< Repeats along the ground.
};

struct PaintedGround {
    TexturePtr texture;
    Bounds box; ///< Where it lies on the map. Below it there is nothing but fill.
};

/// Paints the ground under the part of `line` that lies between `left` and `right`, bending the surface tile along it.
PaintedGround PaintGround(const GroundTiles& tiles, std::span<const Vec2> line, float left, float right);

} // namespace jovra
