#pragma once

#include "content/maps/backdrop.h"
#include "content/maps/ground.h"
#include "world/controls/map_loader.h"

namespace jovra {

/// Starts the template of a map. Its drawings are in "maps/<key>", and its sound is "ambience/<key>".
Object& NewMap(std::string name, const std::string& key, const Profile& profile, const BackdropDesign& backdrop,
               int groundOrder = kGroundOrder);

/// A loader that knows every map, and falls back on "Default".
MapLoader& AddMapLoader(Object& object);

} // namespace jovra
