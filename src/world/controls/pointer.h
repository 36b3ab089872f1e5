#pragma once

#include "engine/core/object.h"

namespace jovra {

/// In pixels.
Vec2 PointerOnScreen();
/// Seen through the main camera.
Vec2 PointerInWorld();

/// The object of the front collider under the pointer. It looks through water, worn clothes and whatever else has no
/// body of its own or at its root, if something that has one lies behind.
Ref<Object> ObjectUnderPointer();

} // namespace jovra
