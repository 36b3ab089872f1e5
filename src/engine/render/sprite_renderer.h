#pragma once

#include "engine/render/affine.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace jovra {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;
    SpriteFit fit = SpriteFit::Simple;
    Vec2 size{0}; ///< In local units, for a sliced or tiled sprite. Zero is the sprite's own size.

    explicit SpriteRenderer(SpritePtr shown = {}, int order = 0) : sprite(std::move(shown)) { sortingOrder = order; }

    /// The size that it is drawn at, in local units, whatever the fit. Zero without a sprite.
    Vec2 DrawnSize() const;
    Bounds LocalBounds() const;
    /// The upright box round the drawn rectangle.
    Bounds WorldBounds() const;

    void Paint(Painter& painter) override;

private:
    friend class SpriteMask;

    Bounds UnflippedBounds() const;
    Affine Flip() const;
};

/// Clips the `masked` drawables on and below its object to the opaque pixels of a sprite. It lies as the object's own
/// SpriteRenderer does: flipped with it, and stretched over its drawn size when that is sliced or tiled.
class SpriteMask : public Component {
public:
    SpritePtr sprite; ///< Null follows whatever the object's SpriteRenderer shows.

    explicit SpriteMask(SpritePtr shape = {}) : sprite(std::move(shape)) {}

    /// False when it has no shape.
    bool ApplyTo(Painter& painter) const;
};

/// Keeps the masked drawables below its object together with the object's sprite, so that a stain lies on its carrier
/// and under all that covers the carrier. Their own layers and orders then only count among themselves and against that
/// sprite. Masks above the group do not reach into it. Drawables that are not masked sort as they always do.
class SortingGroup : public Component {
public:
    /// Where the group sorts when its object has no SpriteRenderer to follow.
    int sortingLayer = 0;
    int sortingOrder = 0;
};

} // namespace jovra
