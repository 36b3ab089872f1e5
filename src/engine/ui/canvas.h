#pragma once

#include "engine/ui/anchored_rect.h"
#include "engine/ui/theme.h"

namespace jovra::ui {

enum class CanvasSpace {
    Screen, ///< Covers the screen and ignores its parent's pose: world positions on it are pixels.
    World,  ///< Lies in the world, seen through the main camera.
};

/// The root of an interface. What is below it is drawn in sibling order, parents first.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    /// Canvases of a higher order are drawn over, and touched before, the others of their space.
    int order = 0;
    /// The scaler: a screen canvas is scaled so that this many units just fit the screen. It acts within the frame.
    Vec2 referenceResolution = theme::kReferenceResolution;

    /// Gives a screen canvas the size, place and scale that the screen calls for.
    void FitScreen();

    /// Between pixels and the world positions of what is on this canvas.
    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 world) const;

    void OnAttach() override;
    void OnDetach() override;
};

/// Between pixels and the own space of an element on any canvas, where its pivot is the origin.
Vec2 ScreenToLocal(const Object& element, Vec2 pixels);
Vec2 LocalToScreen(const Object& element, Vec2 local);

} // namespace jovra::ui
