#pragma once

#include "engine/render/gl/texture_store.h"
#include "engine/render/material.h"

#include <glm/gtc/type_precision.hpp>

namespace jovra::gl {

/// Draws lists of quads in as few calls as their order allows. All that differs between materials travels with the
/// vertices, so a call ends only at a clip rectangle, a large texture or a change of shader.
class QuadBatcher {
public:
    explicit QuadBatcher(TextureStore& textures);
    ~QuadBatcher();
    QuadBatcher(const QuadBatcher&) = delete;
    QuadBatcher& operator=(const QuadBatcher&) = delete;

    /// Draws into the present target and returns the number of draw calls.
    int Draw(const DrawList& list, Vec3 light);
    /// The same, but only the light that the quads give off; the target may be smaller than the list's.
    int DrawShine(const DrawList& list);

private:
    /// Both richer shaders can draw plain quads too, but at a higher cost for each pixel.
    enum class Shader { Plain, Effects, Boxes };

    /// The textures that a quad samples: its image, its mask and its melt map.
    using Placements = std::array<Placement, 3>;

    struct Vertex {
        Vec2 position, texel, edge, maskTexel;
        Rgba8 color;
        std::array<glm::u16vec4, 3> areas;
        Vec4 values;
        glm::u8vec4 switches;
    };

    struct Batch {
        std::size_t firstQuad;
        std::size_t quadCount;
        Shader shader;
        bool mustStayPlain;
        std::array<const Image*, 3> images;
        Bounds clip;

        /// Takes in the one quad of `next` if both can be drawn by one call.
        bool Absorb(const Batch& next);
    };

    enum class Placed { Yes, AtlasFull, Waiting };

    void Begin(const DrawList& list, Vec3 light, bool clips);
    void Queue(const PaintedQuad& quad, float strength);
    Placed Place(const PaintedQuad& quad, Placements& placements);
    void Flush();
    void DrawBatch(const Batch& batch);
    const Program& ProgramFor(Shader shader);

    TextureStore& textures_;
    const Texture white_{1, 1, {255, 255, 255, 255}};
    Image grain_;
    std::array<std::optional<Program>, 3> programs_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Vec2 targetSize_{0};
    Vec3 light_{1};
    int drawCalls_ = 0;
};

} // namespace jovra::gl
