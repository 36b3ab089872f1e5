#pragma once

#include "engine/core/math.h"

#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>

/// Box2D aborts on numbers that it cannot work with, so every number on its way in passes through here.
namespace jovra::physics {

/// Nothing moves further from the origin, in units. Floats still resolve half a millimetre out there.
constexpr float kWorldLimit = 5000;
/// The longest side, ray or joint, in units.
constexpr float kMaxLength = 4 * kWorldLimit;
/// The largest force, torque or impulse.
constexpr float kMaxMagnitude = 1e8f;

inline b2Vec2 ToSolver(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

/// `value` kept within the bounds; `fallback` for a NaN.
inline float Within(float value, float low, float high, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

inline float Within(float value, float limit) {
    return Within(value, -limit, limit, 0);
}

inline b2Vec2 Within(b2Vec2 value, float limit) {
    return {Within(value.x, limit), Within(value.y, limit)};
}

inline Vec2 Within(Vec2 value, float limit) {
    return FromSolver(Within(ToSolver(value), limit));
}

/// Radians. Whole turns are dropped once there are so many that a float no longer resolves a step's turn.
inline float SolverAngle(float degrees) {
    constexpr float kMostDegrees = 360 * 200;
    return Radians(std::abs(degrees) < kMostDegrees ? degrees : Wrap(degrees, 360));
}

inline float NotNegative(float value, float limit = kMaxMagnitude) {
    return Within(value, 0, limit, 0);
}

} // namespace jovra::physics
