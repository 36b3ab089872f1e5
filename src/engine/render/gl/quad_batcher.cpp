/*
 * Draws a list of quads in few GL calls by joining neighbours that can share one. `Draw` and
 * `DrawShine` both run `Begin`, then `Queue` for each quad, then `Flush`. `Queue` finds a place
 * for the quad's pictures, adds four vertices and extends the last batch or starts another.
 * `Flush` uploads the vertices and draws the batches in order, which keeps the list's order from
 * back to front. The target size and light set by `Begin` hold for every flush until the next one.
 */
#include "engine/render/gl/quad_batcher.h"

#include "engine/render/gl/grain.h"
#include "engine/render/gl/quad_shaders.h"
#include "engine/render/quad_geometry.h"

#include <fmt/core.h>

#include <cstddef>

namespace jovra::gl {
namespace {

constexpr std::size_t kMostQuadsPerFlush = 16384; // As many as 16-bit indices reach.
/// A plain quad that covers more of the target than this is worth a call of its own with the cheap shader.
constexpr float kLargeShare = 0.125f;

// The order is that of the pictures in `Place` and in a batch: image, mask, melt map. Each one's
// index is also its texture unit.
constexpr std::array kSamplerNames = {"uImage", "uMask", "uMeltMap"};
constexpr std::array kSamplerSizeNames = {"uImageSize", "uMaskSize", "uMeltMapSize"};
// The first unit after those of the three samplers.
constexpr int kGrainUnit = 3;

/// OpenGL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void Attribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    // Bytes are scaled, so that 255 reaches the shader as 1. Shorts arrive as plain numbers, which
    // suits texel positions.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
}

// Two triangles for each quad, sharing the corners 0 and 2. The last quad uses the vertices 65532
// to 65535, the highest that 16 bits can name.
void UploadQuadIndices() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kMostQuadsPerFlush; ++quad)
        for (const std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(indices[0])), indices.data(),
                 GL_STATIC_DRAW);
}

// Measures the upright box round the quad, cut to its clip, so a turned quad counts for more than
// it covers.
float CoveredPixels(const PaintedQuad& quad) {
    const auto& c = quad.corners;
    const Bounds bounds = BoundsOf({c[0].position, c[1].position, c[2].position, c[3].position});
    const Vec2 size = glm::min(bounds.max, quad.clip.max) - glm::max(bounds.min, quad.clip.min);
    return size.x * size.y;
}

glm::u16vec4 AreaOnGpu(const TextureArea& area, const Placement& placement) {
    if (!placement.image) return glm::u16vec4(0);
    // Moves the area to where its picture lies in the shared image: an origin of 100 and a rect.x
    // of 8 give 108.
    return {placement.origin.x + area.rect.x, placement.origin.y + area.rect.y, area.rect.width, area.rect.height};
}

} // namespace

QuadBatcher::QuadBatcher(TextureStore& textures) : textures_(textures), grain_(Vec2i(kGrainSize)) {
    grain_.Upload({0, 0}, grain_.Size(), MakeGrain().data());
    grain_.Repeat();

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, so it must be bound before, and `Flush` need not
    // bind the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    UploadQuadIndices();

    constexpr GLsizei kStride = sizeof(Vertex);
    // Each attribute keeps the vertex buffer that is bound now. The locations must match those in
    // the vertex shader.
    Attribute(0, 2, GL_FLOAT, kStride, offsetof(Vertex, position));
    Attribute(1, 4, GL_FLOAT, kStride, offsetof(Vertex, texel));
    Attribute(2, 2, GL_FLOAT, kStride, offsetof(Vertex, maskTexel));
    Attribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, color));
    for (GLuint i = 0; i < 3; ++i)
        Attribute(4 + i, 4, GL_UNSIGNED_SHORT, kStride, offsetof(Vertex, areas) + i * sizeof(glm::u16vec4));
    Attribute(7, 4, GL_FLOAT, kStride, offsetof(Vertex, values));
    Attribute(8, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, switches));
}

QuadBatcher::~QuadBatcher() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

int QuadBatcher::Draw(const DrawList& list, Vec3 light) {
    Begin(list, light, true);
    for (const PaintedQuad& quad : list.quads) Queue(quad, 1);
    Flush();
    // Left on, it would also cut later clears and the triangles of the post pass.
    glDisable(GL_SCISSOR_TEST);
    return drawCalls_;
}

int QuadBatcher::DrawShine(const DrawList& list) {
    // In the dark, all that is left of a lit quad is its glow.
    Begin(list, Vec3(0), false);
    // An unlit quad goes in at its bloom. `Queue` multiplies alpha by that, and the cap at 1 keeps
    // the product within a byte: 200 * 1.5 would be 300.
    for (const PaintedQuad& quad : list.quads)
        if (quad.style.Shines()) Queue(quad, quad.style.lit ? 1 : std::min(quad.style.bloom, 1.f));
    Flush();
    return drawCalls_;
}

void QuadBatcher::Begin(const DrawList& list, Vec3 light, bool clips) {
    targetSize_ = list.targetSize;
    light_ = light;
    drawCalls_ = 0;
    glEnable(GL_BLEND);
    // Colours are blended as already multiplied by their alpha, like those an Image holds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Clips are in pixels of the list's target, which the image for the shine does not share.
    if (clips) glEnable(GL_SCISSOR_TEST);
}

QuadBatcher::Placed QuadBatcher::Place(const PaintedQuad& quad, Placements& placements) {
    const std::array sampled = {quad.image.texture ? quad.image.texture : &white_, quad.style.mask.texture,
                                quad.style.meltMap.texture};
    // `Queue` calls this again after emptying the atlas, and nothing from the first try may
    // remain.
    placements = {};
    Placed placed = Placed::Yes;
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        if (!sampled[i]) continue;
        const std::optional<Placement> placement =
            textures_.Place(*sampled[i], i == 0 ? Sampling::Image : Sampling::Map);
        if (!placement) return Placed::AtlasFull;
        // The others are still placed, so that they too take their turn.
        if (!placement->image) placed = Placed::Waiting;
        placements[i] = *placement;
    }
    return placed;
}

void QuadBatcher::Queue(const PaintedQuad& quad, float strength) {
    if (vertices_.size() == kMostQuadsPerFlush * 4) Flush();
    Placements at;
    Placed placed = Place(quad, at);
    if (placed == Placed::AtlasFull) {
        // Queued quads point into the atlas, so they must be drawn before their places are given
        // away. Then all of this quad's pictures are placed anew, as the first try may have placed
        // some of them.
        Flush();
        textures_.EmptyAtlas();
        placed = Place(quad, at);
    }
    // Until all its pictures are up it is left out, rather than drawn without its mask or in a stand-in colour:
    // for the few frames that it waits, a picture that appears a little late looks like nothing gone wrong.
    if (placed == Placed::Waiting) return;

    const QuadStyle& style = quad.style;
    const BoxShape& box = quad.box;
    const bool isBox = box.halfSize.x > 0;
    const Shader shader = isBox ? Shader::Boxes : style.HasEffects() ? Shader::Effects : Shader::Plain;
    // On a target of 1920 x 1080, large means more than 259200 pixels.
    const bool large = CoveredPixels(quad) > kLargeShare * targetSize_.x * targetSize_.y;
    const Batch batch{vertices_.size() / 4,
                      1,
                      shader,
                      shader == Shader::Plain && large,
                      {at[0].image, at[1].image, at[2].image},
                      quad.clip};
    // Only the last batch may grow: joining an earlier one would draw this quad beneath those
    // queued in between.
    if (batches_.empty() || !batches_.back().Absorb(batch)) batches_.push_back(batch);

    Vertex vertex{};
    vertex.areas = {AreaOnGpu(quad.image, at[0]), AreaOnGpu(style.mask, at[1]), AreaOnGpu(style.meltMap, at[2])};
    // A box sends its shape where other quads send their effects, and its softness in place of the
    // mask's texel, so its own effects are not drawn. Negative strengths count as none in
    // `HasEffects`, and become 0 here.
    vertex.values = isBox ? Vec4(box.halfSize, box.radius, box.ringWidth)
                          : glm::max(Vec4(style.burn, style.heat, style.frost, style.seed), 0.f);
    // 255 reaches the shader as 1, and 0 as 0.
    vertex.switches = glm::u8vec4(glm::ivec4(style.lit, style.additive, quad.image.wraps, quad.image.sharp) * 255);
    for (const QuadCorner& corner : quad.corners) {
        vertex.position = corner.position;
        vertex.texel = corner.texel;
        vertex.edge = corner.edge;
        vertex.maskTexel = isBox ? Vec2(box.softness, 0) : corner.maskTexel;
        vertex.color = corner.color;
        vertex.color.a = static_cast<std::uint8_t>(corner.color.a * strength);
        vertices_.push_back(vertex);
    }
}

// Adds `next`, which must be the single quad that follows, or changes nothing and returns false.
// Plain quads can go through either of the other shaders, so Plain and Effects join as Effects,
// but Effects and Boxes never join.
bool QuadBatcher::Batch::Absorb(const Batch& next) {
    const Shader both = shader == Shader::Plain ? next.shader : shader;
    if (next.shader != Shader::Plain && next.shader != both) return false;
    // A large plain quad may share a call with plain quads only, or it would lose the cheap
    // shader.
    if (both != Shader::Plain && (mustStayPlain || next.mustStayPlain)) return false;
    if (clip.min != next.clip.min || clip.max != next.clip.max) return false;
    // An empty slot agrees with any image, and takes over the other's below. Two different images
    // in one slot need two calls.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i] && next.images[i] && images[i] != next.images[i]) return false;

    shader = both;
    mustStayPlain |= next.mustStayPlain;
    for (std::size_t i = 0; i < images.size(); ++i)
        if (next.images[i]) images[i] = next.images[i];
    ++quadCount;
    return true;
}

void QuadBatcher::Flush() {
    if (vertices_.empty()) return;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Asks for new storage each time, so that the driver need not wait for draws that still read
    // the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    grain_.SampleOn(kGrainUnit);
    for (const Batch& batch : batches_) DrawBatch(batch);
    // `drawCalls_` is not reset here, as one list can take several flushes.
    vertices_.clear();
    batches_.clear();
}

void QuadBatcher::DrawBatch(const Batch& batch) {
    const Program& program = ProgramFor(batch.shader);
    program.Use();
    glUniform2f(program.Uniform("uTargetSize"), targetSize_.x, targetSize_.y);
    glUniform3f(program.Uniform("uLight"), light_.r, light_.g, light_.b);
    glUniform1i(program.Uniform("uGrain"), kGrainUnit);
    for (std::size_t unit = 0; unit < batch.images.size(); ++unit) {
        // A slot that no quad of the batch uses gets the grain, so that it does not keep a picture
        // from an earlier batch.
        const Image& image = batch.images[unit] ? *batch.images[unit] : grain_;
        const Vec2 size(image.Size());
        image.SampleOn(static_cast<int>(unit));
        glUniform1i(program.Uniform(kSamplerNames[unit]), static_cast<GLint>(unit));
        glUniform2f(program.Uniform(kSamplerSizeNames[unit]), size.x, size.y);
    }

    // The scissor takes a corner and a size in whole pixels, so fractions are dropped.
    const glm::ivec4 clip(batch.clip.min, batch.clip.max - batch.clip.min);
    glScissor(clip.x, clip.y, clip.z, clip.w);
    // Six indices of 2 bytes for each quad: a batch that starts at quad 10 begins 120 bytes in.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT,
                   BufferOffset(batch.firstQuad * 6 * sizeof(std::uint16_t)));
    ++drawCalls_;
}

const Program& QuadBatcher::ProgramFor(Shader shader) {
    // The shader's value is the index, so the names must stand in the order of the enum.
    constexpr std::array kSwitches = {"PLAIN", "EFFECTS", "BOXES"};
    const auto slot = static_cast<std::size_t>(shader);
    // Each program is compiled when a batch first needs it, so a failure is thrown from the middle
    // of a draw. The `.0` makes the grain size a float, as GLSL ES does not convert integers by
    // itself.
    if (!programs_[slot])
        programs_[slot].emplace(kQuadVertexShader, kQuadFragmentShader,
                                fmt::format("#define {}\n#define GRAIN_SIZE {}.0", kSwitches[slot], kGrainSize));
    return *programs_[slot];
}

} // namespace jovra::gl
