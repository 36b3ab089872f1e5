#pragma once

#include "content/maps/profile.h"
#include "content/workshop/workshop.h"

namespace jovra {

/// Behind all items.
constexpr int kGroundOrder = -100;

/// Builds solid ground under a profile, and goes on level to the right further than the camera can see. It is drawn
/// with the tiles "ground" and "surface" of the folder `art`.
void AddGround(Object& map, const std::string& art, Profile profile, int order = kGroundOrder);

/// Fills a box with water. The ground round it has to be drawn at `kBankOrder`, in front of the water.
void AddPool(Object& map, const Bounds& box);
constexpr int kBankOrder = 42;

} // namespace jovra
