#pragma once

#include "engine/render/texture.h"

namespace jovra {

class Camera;
class Window;

/// What the last frame or screenshot took.
struct RenderStats {
    int drawCalls = 0;
    int quads = 0; ///< Those in sight.
    int textureUploads = 0;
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
