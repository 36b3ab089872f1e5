#pragma once

#include "world/controls/map_loader.h"

namespace jovra {

/// A loader that knows every map, and falls back on "Default".
MapLoader& AddMapLoader(Object& object);

} // namespace jovra
