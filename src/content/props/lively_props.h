#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

// Props that do something by themselves.
Object& Bottle();
Object& TeaCup();
Object& Corn();
Object& Snowball();
Object& Cooler();
Object& Dart();
Object& Fan();
Object& Wing();
Object& Spinner();

} // namespace jovra
