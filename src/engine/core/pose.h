#pragma once

#include "engine/core/math.h"

namespace jovra {

/// Where something is: scaled along its own axes, then turned, then moved. Poses never shear.
struct Pose {
    Vec3 position;
    float angle = 0;  ///< Degrees anticlockwise, not wrapped.
    Vec2 right{1, 0}; ///< Always `Direction(angle)`, kept so that composing poses needs no trigonometry.
    float tilt = 0;   ///< Degrees about x. It only foreshortens sprites and aims emitters.
    Vec3 scale{1};

    void SetAngle(float degrees) {
        angle = degrees;
        right = Direction(degrees);
    }

    Vec2 Up() const { return {-right.y, right.x}; }
    bool IsMirrored() const { return (scale.x < 0) != (scale.y < 0); }

    Vec2 PointToWorld(Vec2 local) const { return Vec2(position) + Rotated(local * Vec2(scale), right); }

    /// An axis of scale 0 gives 0.
    Vec2 PointToLocal(Vec2 world) const;

    /// The world pose of a child that has the given local pose.
    Pose ToWorld(const Pose& local) const;
    Pose ToLocal(const Pose& world) const;

    bool operator==(const Pose&) const = default;
};

} // namespace jovra
