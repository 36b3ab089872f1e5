#pragma once

#include "engine/render/affine.h"

#include <array>

namespace jovra {

/// Bottom left, bottom right, top right, top left.
inline std::array<Vec2, 4> CornersOf(const Bounds& rect, const Affine& transform = {}) {
    return {transform.Point(rect.min), transform.Point({rect.max.x, rect.min.y}), transform.Point(rect.max),
            transform.Point({rect.min.x, rect.max.y})};
}

inline Bounds BoundsOf(const std::array<Vec2, 4>& corners) {
    return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

/// Takes the square from (0, 0) to (1, 1) onto `rect`.
inline Affine UnitSquareTo(const Bounds& rect) {
    return {{rect.max.x - rect.min.x, 0}, {0, rect.max.y - rect.min.y}, rect.min};
}

} // namespace jovra
