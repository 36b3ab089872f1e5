#pragma once

#include "content/workshop/props.h"
#include "world/objects/breakable.h"

namespace jovra {

struct BreakDesign {
    Vec2i pieces{2, 2}; ///< Across and down. Zero leaves only the burst.
    float health = 50;
    float speed = 50;             ///< Of the impact that breaks it.
    std::optional<Color> juice{}; ///< Squirts, and stains what is near.
    bool piecesRot = false;       ///< They darken and are gone in about a second.
};

/// Lets a finished prop break, with the sound of its stuff, a burst of its own colours, and pieces that are cut from
/// its own sprite along jagged lines. It becomes tagged "Breakable" unless it has a tag already.
Breakable& MakeBreakable(Object& prop, const BreakDesign& design = {});

} // namespace jovra
