/*
 * Declares one builder function for each hand weapon, the bear trap and each syringe, returning
 * the built object by reference.
 */
#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

Object& Knife();
Object& Sword();
Object& Spear();
Object& EnergyBlade();
Object& Hammer();
Object& IceStaff();
Object& BearTrap();

Object& HealingSyringe();
Object& InfectionSyringe();
Object& RegenerationSyringe();
Object& AcidSyringe();
Object& ImmortalitySyringe();
Object& GillSyringe();

} // namespace jovra
