#pragma once

#include "engine/render/material.h"
#include "engine/render/roster.h"

namespace jovra {

class Painter;

enum class DrawSpace {
    World,  ///< In units, seen through cameras, under the global light and the post effects.
    Screen, ///< In pixels from the bottom left, over everything else, and in no camera's texture or capture.
};

/// Anything that shows. Drawables are painted by rising sorting layer, then rising order, then falling z, then age.
/// One shows while it is enabled and its object runs.
class Drawable : public Rostered<Drawable> {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    DrawSpace space = DrawSpace::World;
    MaterialPtr material; ///< Null draws plainly, under the global light.
    /// Shows only inside the nearest SpriteMask on or above its object, and not at all without one.
    bool masked = false;

    /// Replaces `material` by a copy that is this drawable's alone, and returns it. Call it once and keep the result.
    const MaterialPtr& UnshareMaterial() { return material = CopyMaterial(material); }

    /// Called once for each view of each drawn frame, and never without a renderer: it must not change the game.
    virtual void Paint(Painter& painter) = 0;
};

} // namespace jovra
