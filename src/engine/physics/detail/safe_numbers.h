#pragma once

#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>

/// Box2D aborts on numbers that it cannot work with, so every number on its way in passes through here.
namespace jovra::physics {

/// Nothing moves further from the origin, in units. Floats still resolve half a millimetre out there.
constexpr float kWorldLimit = 5000;
/// The longest side, ray or joint, in units.
constexpr float kMaxLength = 4 * kWorldLimit;
/// The largest force, torque, impulse or mass.
constexpr float kMaxMagnitude = 1e9f;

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

inline float NotNegative(float value, float limit = kMaxMagnitude) {
    return Within(value, 0, limit, 0);
}

} // namespace jovra::physics
