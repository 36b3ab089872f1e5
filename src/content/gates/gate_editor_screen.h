#pragma once

namespace jovra {

/// Adds the gate editor to the scene, closed, on a canvas of its own over the sandbox's.
void AddGateEditor();

} // namespace jovra
