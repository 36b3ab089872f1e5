/*
 * Colours as floats for calculation and as bytes for textures, with conversions both ways. The
 * arithmetic includes alpha and does not clamp, so results may leave the range 0 to 1 until
 * `ToBytes` brings them back.
 */
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace jovra {

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives 1, 128 / 255 (about 0.502) and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

constexpr bool Same(const Color& x, const Color& y) {
    const Color d = x - y;
    // Compares the squared distance over all four channels, so two clear colours with different
    // red are not the same.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSameEpsilon;
}

/// A colour as a texture stores it.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba8&) const = default;
};

constexpr Rgba8 ToBytes(const Color& c) {
    // Rounds to nearest: 0.5 becomes 128. NaN fails both comparisons and becomes 0.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(v >= 1 ? 255 : v > 0 ? v * 255 + 0.5f : 0); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color ToColor(Rgba8 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

} // namespace jovra
