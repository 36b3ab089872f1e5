/*
 * Turns hue, saturation and brightness into a colour by one formula, run at a different offset for
 * red, green and blue.
 */
#pragma once

#include "engine/core/color.h"

#include <algorithm>

namespace jovra {

constexpr int kHueSectors = 6;

/// All three from 0 to 1.
inline Color FromHsv(float hue, float saturation, float brightness) {
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue * kHueSectors, kHueSectors);
        // Hue 0 is red: sectors 5, 3 and 1 clamp to 0, 1 and 1.
        return brightness * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace jovra
