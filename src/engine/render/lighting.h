#pragma once

#include "engine/core/color.h"
#include "engine/render/roster.h"

namespace jovra {

/// Tints everything in the world whose material is lit. The oldest running one counts; without any, light is white.
class GlobalLight : public Rostered<GlobalLight> {
public:
    Color color = kWhite;
    float intensity = 1;
};

struct PostEffect {
    std::string name; ///< "Bloom" or "Vignette".
    float strength = 1;
    bool enabled = true;
};

/// The post effects of the main camera's picture. The oldest running one counts; without any there are none.
/// Bloom spreads the light of glowing objects and of materials with a `bloom`, not of whatever is merely bright.
class PostVolume : public Rostered<PostVolume> {
public:
    static constexpr const char* kBloom = "Bloom";
    static constexpr const char* kVignette = "Vignette";

    std::vector<PostEffect> effects{{kBloom, 1}, {kVignette, 0.3f}};

    /// 0 for one that is off or missing.
    float StrengthOf(std::string_view name) const {
        for (const PostEffect& effect : effects)
            if (effect.enabled && effect.name == name) return effect.strength;
        return 0;
    }
};

} // namespace jovra
