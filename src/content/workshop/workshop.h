#pragma once

#include "engine/core/world.h"
#include "shell/names.h"

namespace jovra {

/// A function that makes a new template, starting from `NewTemplate`.
using Blueprint = Object& (*)();

/// The one template that a blueprint makes in this run, built on first use: `gun.bullet = Shared(PistolBullet);`
Object& Shared(Blueprint blueprint);

} // namespace jovra
