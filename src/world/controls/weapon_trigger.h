#pragma once

#include "engine/core/object.h"

namespace jovra {

class Mechanic;

/// A weapon fires while the fire gauge stands at this or above.
constexpr float kFiringGaugeValue = 0.5f;

/// Whether pulse emitters answer the trigger too.
enum class Pulses { Included, Excluded };

/// The gun, item thrower, spray and pulse emitter of an object, in that order, as far as it has them.
std::vector<Ref<Mechanic>> FiringDevices(const Object& weapon, Pulses pulses);

/// Switches its firing devices on, arms its detonator and snaps its trap.
void PullTrigger(const Object& weapon, Pulses pulses);
void ReleaseTrigger(const Object& weapon, Pulses pulses);

} // namespace jovra
