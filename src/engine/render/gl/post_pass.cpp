/*
 * Adds a halo and darkened borders to a finished picture by drawing triangles that cover it.
 * `Apply` looks for quads that shine, `BlurShine` has the batcher draw them into an image of their
 * own and blurs that, and a last triangle blends the result over the target. The three images stay
 * between calls and are remade when their size changes.
 */
#include "engine/render/gl/post_pass.h"

#include <algorithm>

namespace jovra::gl {
namespace {

/// The blur is done at this height whatever the screen's, so that it looks and costs the same everywhere.
constexpr int kBlurHeight = 180;

// Makes one triangle out of the vertex numbers alone: `vAt` is (0, 0), (2, 0) and (0, 2), so the
// part inside the target runs from 0 to 1.
constexpr std::string_view kCoverTarget = R"glsl(
out vec2 vAt;
void main() {
    vAt = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vAt * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// Nine Gaussian taps in five reads: the linear filter blends each outer pair.
constexpr std::string_view kBlur = R"glsl(
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vAt;
out vec4 oColor;
vec4 Pair(float offset) {
    return texture(uSource, vAt + uStep * offset) + texture(uSource, vAt - uStep * offset);
}
void main() {
    oColor = texture(uSource, vAt) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703;
}
)glsl";

// Colour carries the halo and alpha the darkening. At a bloom of 1, a shine of 1 gives 2 / (1 + 5)
// = 0.33, while a faint 0.1 still gives 0.2 / 1.5 = 0.13.
constexpr std::string_view kCompose = R"glsl(
uniform sampler2D uSource;
uniform float uBloom, uVignette;
in vec2 vAt;
out vec4 oColor;
void main() {
    vec2 fromCentre = vAt - 0.5;
    float dark = uVignette * smoothstep(0.08, 0.55, dot(fromCentre, fromCentre));
    oColor = vec4(0.0, 0.0, 0.0, dark);
#ifdef BLOOM
    // Thin lights get a halo that can be seen; broad ones do not burn out.
    vec3 shine = texture(uSource, vAt).rgb * 2.0;
    oColor.rgb = shine / (1.0 + 2.5 * max(shine.r, max(shine.g, shine.b))) * uBloom * (1.0 - dark);
#endif
}
)glsl";

void Fit(std::optional<Image>& image, Vec2i size) {
    // A very narrow target would otherwise round down to a width of 0.
    size = glm::max(size, 1);
    if (!image || image->Size() != size) image.emplace(size);
}

} // namespace

PostPass::PostPass()
    : blur_(kCoverTarget, kBlur), compose_(kCoverTarget, kCompose, "#define BLOOM"), vignette_(kCoverTarget, kCompose) {
}

int PostPass::Apply(const DrawList& list, QuadBatcher& batcher, float bloom, float vignette, Image* target) {
    const bool blooms =
        bloom > 0 && std::any_of(list.quads.begin(), list.quads.end(), [](const auto& q) { return q.style.Shines(); });
    if (!blooms && vignette <= 0) return 0;
    const int blurCalls = blooms ? BlurShine(list, batcher) : 0;

    // Comes after the blur, which leaves its own framebuffer and viewport set.
    DrawInto(target, Vec2i(list.targetSize));
    const Program& program = blooms ? compose_ : vignette_;
    program.Use();
    // `uSource` is never set and so keeps its initial 0, which is why pictures go on unit 0.
    if (blooms) blurred_->SampleOn(0);
    glUniform1f(program.Uniform("uBloom"), bloom);
    glUniform1f(program.Uniform("uVignette"), vignette);
    // The halo fills what brightness is left, so what shines keeps its detail.
    glEnable(GL_BLEND);
    // A halo of 0.5 over 0.8 adds 0.5 * 0.2 and gives 0.9, so it cannot pass 1. The target's alpha
    // stays as it is.
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return blurCalls + 1;
}

int PostPass::BlurShine(const DrawList& list, QuadBatcher& batcher) {
    // A target of 1920 x 1080 is blurred at 320 x 180, from a shine image of 640 x 360.
    const Vec2i blurSize(list.targetSize * (kBlurHeight / list.targetSize.y));
    Fit(shine_, blurSize * 2);
    Fit(halfBlurred_, blurSize);
    Fit(blurred_, blurSize);

    shine_->DrawInto();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const int shineCalls = batcher.DrawShine(list);

    // Each pass must replace what its image held. `Apply` turns blending on again.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    blur_.Use();
    // A pass across and one down make a round blur, and the second pair widens it with a doubled
    // step. Source and target must differ in each pass, and the last one has to end in `blurred_`.
    Blur(*shine_, *halfBlurred_, {1, 0});
    Blur(*halfBlurred_, *blurred_, {0, 1});
    Blur(*blurred_, *halfBlurred_, {2, 0});
    Blur(*halfBlurred_, *blurred_, {0, 2});
    return shineCalls + 4;
}

void PostPass::Blur(const Image& from, Image& to, Vec2 step) {
    to.DrawInto();
    from.SampleOn(0);
    // Turns texels of the image drawn into into texture coordinates: 1 becomes 1 / 320 at a width
    // of 320.
    step /= Vec2(to.Size());
    glUniform2f(blur_.Uniform("uStep"), step.x, step.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace jovra::gl
