#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

Object& Grenade();
Object& FlashGrenade();
Object& ImpactGrenade();
Object& StickyCharge();
Object& LandMine();
Object& ExplosiveBarrel();
Object& HeavyBomb();

/// What the rocket launcher throws.
Object& RocketRound();

} // namespace jovra
