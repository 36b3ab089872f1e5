#pragma once

#include <box2d/b2_math.h>

#include <span>
#include <vector>

namespace jovra::physics {

using Outline = std::vector<b2Vec2>;

/// Splits any outline (concave, long, self-crossing, wound either way) into convex, counter-clockwise pieces of
/// at most b2_maxPolygonVertices corners. Holes are filled; an outline without area gives no piece.
std::vector<Outline> ConvexPieces(std::span<const b2Vec2> outline);

} // namespace jovra::physics
