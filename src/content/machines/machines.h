/*
 * Declares one parameterless builder function for each machine template, each handing back a
 * reference to an Object.
 */
#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

Object& ToggleSwitch();
Object& PushButton();
Object& ThrowLever();
Object& RangeFinder();

Object& RocketThruster();
Object& AirPropeller();
Object& HydraulicPiston();
Object& LevellingGyroscope();
Object& RotationLock();
Object& Car();

Object& CutOffSaw();
Object& Turret();

} // namespace jovra
