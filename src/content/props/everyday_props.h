/*
 * Declares builders of simple props, each of which returns a reference to the object it has made.
 */
#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

Object& Crate();
Object& Plank();
Object& Wheel();
Object& SteelBeam();
Object& ConcreteBlock();
Object& GlassPane();
Object& RubberBall();
Object& Cushion();
Object& Sandbag();

Object& Book();
Object& Plate();
Object& Pear();

} // namespace jovra
