#pragma once

#include "content/workshop/workshop.h"

/// Blueprints of the effects that humans and their clothes show. All remove themselves.
namespace jovra::gore {

Object& Bleeding();
Object& BloodPuff();
Object& FleshBurst();
Object& BoneSplinters();
Object& BloodSpray();
Object& FrozenSpray();
/// The pixels of a sprite falling apart. It is given the sprite when it is played.
Object& Crumbs();
Object& ScorchSmoke();
Object& PoppingCorn();

} // namespace jovra::gore
