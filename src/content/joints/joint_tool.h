#pragma once

namespace jovra {

struct Sandbox;

/// Adds the joint tool, as a drawer at the right edge of the screen, and the world anchor body. The sandbox must have
/// its snap switch already.
void AddJointTool(const Sandbox& sandbox);

} // namespace jovra
