/*
 * Draws through one shared list: a pass clears its target, fills the list and submits it with a
 * light colour. Cameras with targets come first, then the main camera with its post effects, then
 * the overlay. Filling the list drops what it held, so it must be submitted before the next fill.
 * A frame goes to the window or, for a screenshot, to an image; a capture paints a single camera
 * without scene light, post effects or overlay.
 */
#include "engine/render/renderer.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/glyphs.h"
#include "engine/render/lighting.h"
#include "engine/render/scene_painting.h"
#include "engine/render/screen.h"

namespace jovra {
namespace {

const Vec3 kWhiteLight{1};

Vec3 SceneLight() {
    const Ref<GlobalLight> light = GlobalLight::First();
    return light ? Vec3(light->color.r, light->color.g, light->color.b) * light->intensity : kWhiteLight;
}

void Clear(gl::Image* target, Vec2i size, Color color) {
    gl::DrawInto(target, size);
    // Targets hold colour already multiplied by alpha, so the background is multiplied too.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Added light has more colour than alpha, so it gets the least alpha that can carry it.
Rgba8 ToStraightAlpha(Rgba8 texel) {
    // Taking the largest channel keeps the scaled values within 255: (200, 100, 0, 100) becomes
    // (255, 128, 0, 200). An alpha of 0 must leave early, or the scaling would divide by zero.
    const std::uint8_t alpha = std::max({texel.r, texel.g, texel.b, texel.a});
    if (alpha == 0 || alpha == 255) return {texel.r, texel.g, texel.b, alpha};
    const auto scale = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
    };
    return {scale(texel.r), scale(texel.g), scale(texel.b), alpha};
}

TexturePtr ReadBack(gl::Image& image) {
    auto texture = std::make_shared<Texture>(image.Size().x, image.Size().y);
    const std::span<Rgba8> texels = texture->EditTexels();
    // glReadPixels reads from the bound framebuffer, so the image is bound first.
    image.DrawInto();
    glReadPixels(0, 0, image.Size().x, image.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    std::transform(texels.begin(), texels.end(), texels.begin(), ToStraightAlpha);
    return texture;
}

Vec2i ScreenPixels() {
    return glm::max(Vec2i(ScreenSize()), 1);
}

} // namespace

class Renderer::Passes {
public:
    /// `screen` is null for the window.
    RenderStats DrawFrame(gl::Image* screen) {
        stats_ = {};
        TrimGlyphImages();
        textures_.BeginFrame();
        // Targets are filled before the main camera paints, so that what shows them there can use
        // this frame's picture.
        for (const auto& [rank, camera] : Camera::Attached())
            if (camera->target) DrawIntoTarget(*camera);

        const Ref<Camera> main = Camera::Main();
        Begin(screen, ScreenPixels(), main ? main->background.WithAlpha(1) : kBlack);
        if (main) {
            PaintWorld(list_, *main, true);
            Submit(SceneLight());
            // Post effects are given the world's list, so they must run before the overlay refills
            // it. The overlay then stays free of them.
            ApplyPostEffects(screen);
        }
        PaintOverlay(list_);
        Submit(kWhiteLight);
        stats_.textureUploads = textures_.UploadsThisFrame();
        stats_.textureUploadBytes = textures_.UploadedBytesThisFrame();
        stats_.texturesWaiting = textures_.WaitingThisFrame();
        return stats_;
    }

    void DrawCapture(const Camera& camera, gl::Image& image) {
        Begin(&image, image.Size(), kClear);
        PaintWorld(list_, camera, false);
        // A capture is drawn once and cannot wait for a later frame's uploads, so the limit is
        // lifted for this draw and then put back.
        textures_.UploadEverything(true);
        Submit(kWhiteLight);
        textures_.UploadEverything(false);
    }

private:
    void Begin(gl::Image* target, Vec2i size, Color background) {
        // PaintWorld reads the size to work out the camera's view, so it has to be set before
        // painting.
        list_.targetSize = Vec2(size);
        Clear(target, size, background);
    }

    void Submit(Vec3 light) {
        stats_.drawCalls += batcher_.Draw(list_, light);
        stats_.quads += static_cast<int>(list_.quads.size());
    }

    void DrawIntoTarget(const Camera& camera) {
        gl::Image& image = textures_.TargetFor(*camera.target);
        Begin(&image, image.Size(), camera.background);
        PaintWorld(list_, camera, true);
        // An image cannot be read while it is drawn into.
        std::erase_if(list_.quads, [&](const PaintedQuad& quad) { return quad.image.texture == camera.target.get(); });
        Submit(SceneLight());
    }

    void ApplyPostEffects(gl::Image* screen) {
        const Ref<PostVolume> volume = PostVolume::First();
        if (!volume) return;
        stats_.drawCalls += post_.Apply(list_, batcher_, volume->StrengthOf(PostVolume::kBloom),
                                        volume->StrengthOf(PostVolume::kVignette), screen);
    }

    // The batcher is built from this store, so the store must be declared before it.
    gl::TextureStore textures_;
    gl::QuadBatcher batcher_{textures_};
    gl::PostPass post_;
    DrawList list_;
    RenderStats stats_;
};

Renderer::Renderer(Window& window) : window_(window), passes_(std::make_unique<Passes>()) {
    current = this;
}

// Defined here, where Passes is complete, because unique_ptr needs that to destroy it.
Renderer::~Renderer() {
    current = nullptr;
}

void Renderer::DrawFrame() {
    stats_ = passes_->DrawFrame(nullptr);
    window_.Present();
}

TexturePtr Renderer::Screenshot() {
    gl::Image image(ScreenPixels());
    stats_ = passes_->DrawFrame(&image);
    return ReadBack(image);
}

// Leaves Stats() as the last frame or screenshot set it.
TexturePtr Renderer::Capture(const Camera& camera, Vec2i size) {
    gl::Image image(glm::max(size, 1));
    passes_->DrawCapture(camera, image);
    return ReadBack(image);
}

} // namespace jovra
