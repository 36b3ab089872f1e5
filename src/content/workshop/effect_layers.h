#pragma once

#include "content/workshop/effects.h"

namespace jovra {

// Settings that many effects are made of.

/// Grey clouds, to be tinted.
std::vector<ParticleSprite> Puffs();

/// A ball of light that fades at once.
ParticleSettings Glow(float size, Color color, float seconds);

/// A ring that rushes outward to that width.
ParticleSettings Shock(float size, Color color, float seconds);

/// Hot streaks that fall and bounce, in a fan of that width about +x.
ParticleSettings Sparks(Range count, Range speed, float spread);

} // namespace jovra
