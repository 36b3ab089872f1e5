#pragma once

#include "engine/render/draw_list.h"

namespace jovra {

class Camera;

/// Fills `list`, whose target size is set, with the world as `camera` sees it.
/// Without `interpolate` objects are drawn exactly where game code sees them.
void PaintWorld(DrawList& list, const Camera& camera, bool interpolate);

/// Fills `list`, whose target size is set, with the screen overlay.
void PaintOverlay(DrawList& list);

} // namespace jovra
