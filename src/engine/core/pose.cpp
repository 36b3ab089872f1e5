/*
 * Composes and inverts poses: ToWorld applies a parent's scale, turn and position to a local pose,
 * and ToLocal undoes them in reverse order.
 */
#include "engine/core/pose.h"

namespace jovra {

namespace {

// A zero divisor or a quotient that is not finite gives the fallback, so collapsed axes spread no
// infinities.
float Divide(float value, float divisor, float fallback) {
    const float quotient = divisor == 0 ? fallback : value / divisor;
    return IsFinite(quotient) ? quotient : fallback;
}

Vec2 Opposite(Vec2 turn) {
    return {turn.x, -turn.y};
}

} // namespace

Vec2 Pose::PointToLocal(Vec2 world) const {
    const Vec2 scaled = Rotated(world - Vec2(position), Opposite(right));
    return {Divide(scaled.x, scale.x, 0), Divide(scaled.y, scale.y, 0)};
}

Pose Pose::ToWorld(const Pose& local) const {
    // Mirroring one axis reverses the sense of turning: under a mirrored parent at 30 degrees, a
    // local angle of 10 gives 20, and ToLocal gets 10 back as 30 - 20.
    const bool mirrored = IsMirrored();
    return {.position = Vec3(PointToWorld(Vec2(local.position)), position.z + local.position.z * scale.z),
            .angle = mirrored ? angle - local.angle : angle + local.angle,
            .right = Rotated(right, mirrored ? Opposite(local.right) : local.right),
            .tilt = tilt + local.tilt,
            .scale = scale * local.scale};
}

Pose Pose::ToLocal(const Pose& world) const {
    Pose local;
    local.position = Vec3(PointToLocal(Vec2(world.position)), Divide(world.position.z - position.z, scale.z, 0));
    local.SetAngle(IsMirrored() ? angle - world.angle : world.angle - angle);
    local.tilt = world.tilt - tilt;
    for (int axis = 0; axis < 3; ++axis) local.scale[axis] = Divide(world.scale[axis], scale[axis], world.scale[axis]);
    return local;
}

} // namespace jovra
