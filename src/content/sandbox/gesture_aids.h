#pragma once

#include "content/sandbox/sandbox.h"

namespace jovra {

/// What shows only during a gesture: the fire gauge, the activation buttons, the unfollow button, the select rectangle.
void AddGestureAids(const Sandbox& sandbox);
void AddMagnifier(const Sandbox& sandbox);

/// Blueprint of the handle of a levitated object.
Object& RotationHandle();
/// Blueprint.
Object& ResizeCross();

} // namespace jovra
