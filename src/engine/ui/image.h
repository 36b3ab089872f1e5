#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace jovra {
class Material;
struct Sprite;
} // namespace jovra

namespace jovra::ui {

/// A rounded rectangle. The radius is cut down to half the shorter side, so a large one makes a pill or a disc.
struct Shape {
    Color fill = kWhite;
    float radius = 0;
    float borderWidth = 0;
    Color borderColor = kClear;
    float shadow = 0; ///< How far a soft shadow spreads round it.
};

/// Shows a sprite, or without one its shape. For a camera's view, give it `MakeSprite(camera.target)`.
class Image : public Widget {
public:
    std::shared_ptr<const Sprite> sprite;
    Shape shape;
    /// Multiplies whatever it shows.
    Color color = kWhite;
    std::shared_ptr<Material> material;
    /// Fits the sprite inside the rectangle without stretching it.
    bool keepAspect = false;
    /// The most canvas units that one pixel of a fitted sprite may cover; 0 is no limit.
    float maxPixelSize = 0;
    /// The share of the rectangle that shows, from the left or, on axis 1, from the bottom.
    float fillAmount = 1;
    int fillAxis = 0;

    void Paint(Painter& painter, const Bounds& area) const override;
};

void PaintShape(Painter& painter, const Bounds& area, const Shape& shape, Color tint = kWhite);

} // namespace jovra::ui
