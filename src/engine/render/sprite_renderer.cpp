/*
 * Sizes sprites, places them around their pivots and paints them or turns them into masks. Flips
 * live in the transform, so painting uses the unflipped bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/quad_geometry.h"

namespace jovra {

Vec2 SpriteRenderer::DrawnSize() const {
    if (!sprite) return Vec2(0);
    return fit == SpriteFit::Simple || size == Vec2(0) ? sprite->Size() : size;
}

Bounds SpriteRenderer::UnflippedBounds() const {
    if (!sprite) return {};
    return {-sprite->pivot * DrawnSize(), (1.f - sprite->pivot) * DrawnSize()};
}

Affine SpriteRenderer::Flip() const {
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

Bounds SpriteRenderer::LocalBounds() const {
    // A flip swaps the least and greatest corners, and BoundsOf sorts them again: x from -1 to 3
    // becomes -3 to 1.
    return BoundsOf(CornersOf(UnflippedBounds(), Flip()));
}

Bounds SpriteRenderer::WorldBounds() const {
    return BoundsOf(CornersOf(LocalBounds(), Affine::Of(Owner().WorldPose())));
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite) return;
    painter.SetTransform(Affine::Of(painter.PoseOf(Owner())) * Flip());
    painter.Image(*sprite, UnflippedBounds(), color, fit);
}

bool SpriteMask::ApplyTo(Painter& painter) const {
    const SpriteRenderer* renderer = Get<SpriteRenderer>().Get();
    // The mask's own sprite comes before that of the renderer beside it.
    const Sprite* shape = sprite || !renderer ? sprite.get() : renderer->sprite.get();
    // PaintAll skips the drawable on false, so a mask without a shape hides what it covers.
    if (!shape) return false;

    const bool stretched = renderer && renderer->sprite && renderer->fit != SpriteFit::Simple;
    const Affine toWorld = Affine::Of(painter.PoseOf(Owner())) * (renderer ? renderer->Flip() : Affine{});
    Bounds area = stretched ? renderer->UnflippedBounds() : shape->LocalBounds();
    if (stretched && renderer->fit == SpriteFit::Tiled) {
        // Tiled pieces are laid edge to edge. A mask that faded on that very edge would leave a hairline between them.
        painter.SetTransform(toWorld);
        // PixelsPerUnit depends on the transform just set. One pixel more in all is half a pixel
        // on each side.
        area = Bounds::Around(area.Centre(), area.Size() + 1 / painter.PixelsPerUnit());
    }
    painter.SetMask(*shape, area, toWorld);
    return true;
}

} // namespace jovra
