#pragma once

#include "engine/core/pose.h"

namespace jovra {

/// A transform of the plane: where the two unit axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// From local to world coordinates, foreshortened by the pose's tilt.
    static Affine Of(const Pose& pose) {
        const float foreshortening = pose.tilt == 0 ? 1 : std::cos(Radians(pose.tilt));
        return {pose.right * pose.scale.x, pose.Up() * (pose.scale.y * foreshortening), Vec2(pose.position)};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A transform that flattens the plane has none, and gives one that takes everything to the origin.
    Affine Inverse() const {
        const float area = Cross(x, y);
        const float k = area == 0 ? 0 : 1 / area;
        const Affine turnBack{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k};
        return {turnBack.x, turnBack.y, -turnBack.Vector(origin)};
    }
};

} // namespace jovra
