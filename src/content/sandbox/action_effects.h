#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Blueprints of the effects that show what was done to an object. They take its shape, play also while the game is
/// paused, and remove themselves.
Object& FreezeEffect();
Object& UnfreezeEffect();
Object& GravityOnEffect();
Object& GravityOffEffect();
Object& DeleteEffect();
Object& WeldEffect();
Object& UnweldEffect();

} // namespace jovra
