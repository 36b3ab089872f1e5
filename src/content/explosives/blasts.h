#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

// How blasts look.
Object& SmallBlast();
Object& SharpBlast();
Object& MineBlast();
Object& LargeBlast();
Object& FuelBlast();
Object& HugeBlast();
Object& FlashBlast();
Object& UnderwaterBlast();

// The heavy bomb's two waves, which also act on what they reach.
Object& FireWave();
Object& PressureWave();

/// Carries further than other sounds.
Object& BlastSoundEmitter();

} // namespace jovra
