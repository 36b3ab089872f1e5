/*
 * Declares the blueprints of projectiles, muzzle effects and spent casings; firearms.cpp passes a
 * number of them, uncalled, to AddGun as a gun's bullet, flash or shell.
 */
#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

// Projectiles.
Object& LightBullet();
Object& HeavyBullet();
Object& Pellet();
Object& RailSlug();
Object& LaserBolt();
Object& SeekerRound();

// What shows at the muzzle.
Object& MuzzleFlash();
Object& BigMuzzleFlash();
Object& SmallMuzzlePuff();
Object& RailFlash();
Object& RailArcs();
Object& LaserFlash();
Object& SeekerFlash();

Object& BrassShell();
Object& ShotgunShell();
Object& SpentCell();
Object& SpentCapacitor();
Object& SeekerCasing();

} // namespace jovra
