#pragma once

#include "engine/render/sprite.h"

#include <array>

namespace jovra {

struct TextureArea {
    const Texture* texture = nullptr; ///< Null for none; as an image, that is plain white.
    TexelRect rect;
    bool sharp = false;
    bool wraps = false;
};

/// What the quads painted with one material have in common.
struct QuadStyle {
    TextureArea mask;
    TextureArea meltMap;
    float burn = 0;
    float heat = 0;
    float frost = 0;
    float seed = 0;
    float bloom = 0;
    bool lit = true;
    bool additive = false;

    bool HasEffects() const { return mask.texture || burn > 0 || heat > 0 || frost > 0; }
    bool Shines() const { return heat > 0 || (bloom > 0 && !lit); }
};

/// The shape of a rounded rectangle, around the origin of its quad's texel coordinates.
struct BoxShape {
    Vec2 halfSize{0}; ///< Zero when the quad is no box.
    float radius = 0;
    float ringWidth = 0; ///< Zero for a filled one.
    float softness = 0;
};

struct QuadCorner {
    Vec2 position{0};  ///< In pixels of the target.
    Vec2 texel{0};     ///< From the corner of the image's area.
    Vec2 edge{0};      ///< The quad fades out over one pixel where either coordinate passes -1 or 1.
    Vec2 maskTexel{0}; ///< From the corner of the mask's area.
    Rgba8 color;
};

struct PaintedQuad {
    std::array<QuadCorner, 4> corners;
    TextureArea image;
    QuadStyle style;
    BoxShape box;
    Bounds clip;
};

/// One view's picture, back to front: all that passes from the painter to the GPU.
struct DrawList {
    Vec2 targetSize{0};
    std::vector<PaintedQuad> quads;
};

} // namespace jovra
