#pragma once

#include "engine/render/gl/quad_batcher.h"

namespace jovra::gl {

/// Bloom and vignette, laid over the finished world in one pass. Only what gives off light blooms, so a bright sky
/// stays clean, the world needs no copy, and a scene in which nothing shines pays nothing for it.
class PostPass {
public:
    PostPass();

    /// Draws over `target` (null for the window), which holds `list`. A strength of 0 turns an effect off.
    /// Returns the number of draw calls.
    int Apply(const DrawList& list, QuadBatcher& batcher, float bloom, float vignette, Image* target);

private:
    int BlurShine(const DrawList& list, QuadBatcher& batcher);
    void Blur(const Image& from, Image& to, Vec2 step);

    Program blur_;
    Program compose_;
    Program vignette_;
    std::optional<Image> shine_;
    std::optional<Image> halfBlurred_;
    std::optional<Image> blurred_;
};

} // namespace jovra::gl
