#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace jovra {

/// Vectors start at zero and never convert silently: write `Vec2(position3)` and `Vec3(position, z)`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Tests the lower bound first, so `min` may exceed `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Like `Round`, but safe for any value: NaN gives 0 and huge numbers saturate.
inline int RoundToInt(float value) {
    constexpr float kLimit = 2e9f;
    return std::isnan(value) ? 0 : static_cast<int>(Round(Clamp(value, -kLimit, kLimit)));
}

/// `t` is clamped to [0, 1], and 1 gives `to` exactly.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return t >= 1 ? to : t <= 0 ? from : from + (to - from) * t;
}

/// Where `value` lies between `from` (0) and `to` (1), clamped.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Into [0, length).
inline float Wrap(float value, float length) {
    if (value >= 0 && value < length) return value;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// The short way from one angle to another, in (-180, 180] degrees.
inline float AngleBetween(float from, float to) {
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float t) {
    return from + AngleBetween(from, to) * Clamp01(t);
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// The unit vector at an angle in degrees, anticlockwise from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// The angle of a vector in degrees, from -180 to 180.
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

/// Turns `v` by the angle of the unit vector `turn`.
inline Vec2 Rotated(Vec2 v, Vec2 turn) {
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    return Rotated(v, Direction(degrees));
}

inline bool IsFinite(float value) {
    return std::isfinite(value);
}
inline bool IsFinite(Vec2 v) {
    return IsFinite(v.x) && IsFinite(v.y);
}
inline bool IsFinite(Vec3 v) {
    return IsFinite(Vec2(v)) && IsFinite(v.z);
}

/// Equality that forgives rounding: the squared differences add up to less than this.
constexpr float kSameEpsilon = 1e-10f;
template <glm::length_t N>
bool Same(glm::vec<N, float> a, glm::vec<N, float> b) {
    return glm::dot(a - b, a - b) < kSameEpsilon;
}

/// An axis-aligned box.
struct Bounds {
    Vec2 min;
    Vec2 max;

    static Bounds Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Centre() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    Bounds With(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    bool operator==(const Bounds&) const = default;
};

} // namespace jovra
