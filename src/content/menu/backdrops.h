#pragma once

namespace jovra {

struct SceneFrame;

/// Gives the main menu its changing physics scenes, and their cover as the next child of the canvas.
void AddMenuBackdrops(const SceneFrame& frame);

} // namespace jovra
