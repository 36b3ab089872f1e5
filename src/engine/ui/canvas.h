#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/theme.h"

namespace jovra::ui {

/// The root of an interface. What is below it is drawn in sibling order, parents first, and fingers reach canvases in
/// the reverse of their drawing order.
///
/// In `DrawSpace::Screen` it covers the screen and ignores its parent's pose: world positions on it are pixels. In
/// `DrawSpace::World` it is touched through the main camera.
class Canvas : public Drawable {
public:
    /// The scaler: a screen canvas is scaled so that this many units just fit the screen. It acts within the frame.
    Vec2 referenceResolution = theme::kReferenceResolution;

    /// Gives a screen canvas the size, place and scale that the screen calls for.
    void FitScreen();

    /// Between pixels and the world positions of what is on this canvas.
    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// Every object on it that takes touches at that pixel, front first.
    std::vector<Ref<Object>> Raycast(Vec2 pixels) const;

    void Paint(Painter& painter) override;
    void OnAttach() override;
    void OnDetach() override;
};

/// Between pixels and the own space of an element on any canvas, where its pivot is the origin.
Vec2 ScreenToLocal(const Object& element, Vec2 pixels);
Vec2 LocalToScreen(const Object& element, Vec2 local);

} // namespace jovra::ui
