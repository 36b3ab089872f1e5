#pragma once

#include "content/workshop/props.h"
#include "devices/blades/blade_script.h"

namespace jovra {

/// Behind bodies and props, so that what has sunk in is hidden.
constexpr int kBladeOrder = -14;

/// Gives `blade` a solid edge over those pixels of the sprite on `holder`, with its point upward, and the trigger that
/// goes with it. The holder is the blade's own object, or a direct child.
void Sharpen(BladeScript& blade, Object& holder, const shapes::Box& edge);

} // namespace jovra
