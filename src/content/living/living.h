#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

/// The ordinary human without its random size and its April face: what living mods are made from. The root lies in
/// the middle of the figure, which faces +x.
Object& BaseHuman();
Object& Human();
Object& HumanOfPopcorn();

Object& WorkClothes();
Object& Armour();
Object& Helmet();

Object& BandageRoll();
Object& WoodenSplint();
Object& PortableHeartMonitor();

} // namespace jovra
