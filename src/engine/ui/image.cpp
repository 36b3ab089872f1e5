/*
 * Paints an image widget as a sprite or, without one, as a rounded box with an optional border and
 * shadow. PaintShape is separate from the widget, so other code can draw the same box.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/ui/theme.h"

namespace jovra::ui {
namespace {

Bounds Fitted(Vec2 pixels, const Bounds& area, float maxPixelSize) {
    // A sprite of 200 by 100 in an area of 400 by 400 has scales 2 and 4; the smaller makes it 400
    // by 200. With maxPixelSize 1 it stays 200 by 100.
    const Vec2 scales = area.Size() / pixels;
    const float scale = std::min(scales.x, scales.y);
    return Bounds::Around(area.Centre(), pixels * (maxPixelSize > 0 ? std::min(scale, maxPixelSize) : scale));
}

} // namespace

void Image::Paint(Painter& painter, const Bounds& area) const {
    if (color.a <= 0 || fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    if (fillAmount < 1) {
        // Clipping cuts the picture off instead of squeezing it: from 100 to 300 at 0.25, it shows
        // up to 150.
        Bounds filled = area;
        filled.max[fillAxis] = Lerp(area.min[fillAxis], area.max[fillAxis], fillAmount);
        painter.PushClip(filled);
    }
    painter.SetMaterial(material.get());
    painter.SetLit(false);

    if (sprite)
        painter.Image(*sprite, keepAspect ? Fitted(sprite->rect.Size(), area, maxPixelSize) : area, color);
    else
        PaintShape(painter, area, shape, color);

    // Reset so that the material does not carry over to what is painted next.
    painter.SetMaterial(nullptr);
    painter.SetLit(false);
    if (fillAmount < 1) painter.PopClip();
}

void PaintShape(Painter& painter, const Bounds& area, const Shape& shape, Color tint) {
    if (shape.shadow > 0) {
        // Drawn before the box, so the box covers it. A shadow of 20 drops by 4 units.
        const Vec2 drop(0, -shape.shadow / 5);
        const Color shade = theme::kShadow.WithAlpha(theme::kShadow.a * tint.a);
        painter.Box({area.min + drop, area.max + drop},
                    {.fill = shade, .radius = shape.radius, .softness = shape.shadow});
    }
    if (shape.fill.a <= 0 && shape.borderWidth <= 0) return;
    painter.Box(area, {.fill = shape.fill * tint,
                       .radius = shape.radius,
                       .borderWidth = shape.borderWidth,
                       .borderColor = shape.borderColor * tint});
}

} // namespace jovra::ui
