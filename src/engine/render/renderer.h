#pragma once

#include "engine/render/texture.h"

namespace jovra {

class Camera;
class Window;

/// The most bytes of pixels that one frame uploads, once small textures have had their turn, which never wait. One
/// picture of 1024 x 1024 takes 4 MiB and, with its mipmaps, a few milliseconds on a software renderer.
constexpr std::int64_t kTextureUploadBytesPerFrame = 8 << 20;

/// What the last frame or screenshot took.
struct RenderStats {
    int drawCalls = 0;
    int quads = 0; ///< Those in sight.
    int textureUploads = 0;
    std::int64_t textureUploadBytes = 0;
    /// Textures in sight whose present pixels wait for a later frame's upload. New ones are not drawn meanwhile;
    /// changed ones show their last picture.
    int texturesWaiting = 0;
};

/// Draws the current world with OpenGL ES 3: cameras with a target, the main camera, post effects, then the overlay.
/// It only reads the scene. There is one at a time; it may outlive worlds.
class Renderer {
public:
    /// `window` must outlive it.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Null while the game runs without one.
    static Renderer* Current() { return current; }

    /// Draws a frame of ScreenSize() and shows it in the window.
    void DrawFrame();
    /// Draws the same frame into memory instead, whatever the size of the window.
    TexturePtr Screenshot();
    /// See Camera::Capture.
    TexturePtr Capture(const Camera& camera, Vec2i size);

    const RenderStats& Stats() const { return stats_; }

private:
    class Passes;

    static inline Renderer* current = nullptr;

    Window& window_;
    std::unique_ptr<Passes> passes_;
    RenderStats stats_;
};

} // namespace jovra
