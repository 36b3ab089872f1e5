#pragma once

#include "engine/render/affine.h"
#include "engine/render/roster.h"
#include "engine/render/texture.h"

namespace jovra {

/// An orthographic view, centred on its object and turned with it. The main camera draws to the screen, one with a
/// `target` into that, and any other only when asked to Capture. It sees every z.
class Camera : public Rostered<Camera> {
public:
    float size = 5; ///< Half the height of the view, in units.
    bool isMain = false;
    Color background = Color::Hex(0x1a1c24);
    std::uint32_t visibleLayers = ~0u; ///< A bit for each object layer.
    /// When not empty, it sees nothing but these objects and what is below them.
    std::vector<Ref<Object>> subjects;
    /// While the camera runs, every sprite of this texture shows what it sees, without post effects. The texture's
    /// bytes in memory stay as they are.
    TexturePtr target;

    /// The running main camera, or none.
    static Ref<Camera> Main();

    /// The size of its target, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// The upright box round what it sees.
    Bounds WorldBounds() const;

    /// Screen points are pixels from the bottom left; viewport points run from 0 to 1.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The same point, at the camera's own z.
    Vec3 ScreenToWorld3(Vec2 screen) const { return {ScreenToWorld(screen), Owner().Z()}; }
    Vec2 ScreenToViewport(Vec2 screen) const { return screen / PixelSize(); }
    Vec2 WorldToViewport(Vec2 world) const { return ScreenToViewport(WorldToScreen(world)); }
    Vec2 ViewportToWorld(Vec2 viewport) const { return ScreenToWorld(viewport * PixelSize()); }

    /// From the world to a picture of `pixels`, for a camera that stands at `pose`.
    Affine View(const Pose& pose, Vec2 pixels) const;

    /// Draws what it sees now, on a transparent background, without the overlay, the global light or post effects.
    /// It need not be running. Without a renderer the picture is empty.
    TexturePtr Capture(int width, int height) const;
};

} // namespace jovra
