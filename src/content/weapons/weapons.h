/*
 * Declares one function per weapon, each taking no arguments and handing back its result as a
 * reference to an Object.
 */
#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

Object& Pistol();
Object& Revolver();
Object& Rifle();
Object& Shotgun();
Object& SniperRifle();
Object& Minigun();
Object& Railgun();
Object& LaserGun();
Object& GuidedGun();

Object& ShoulderLauncher();
Object& DartThrower();
Object& PulseEmitter();

Object& Flamethrower();
Object& Freezer();
Object& Extinguisher();
Object& Blower();

} // namespace jovra
