#pragma once

#include "devices/gates/gate_menu.h"
#include "engine/render/sprite.h"

namespace jovra {

Object& Chip();

/// Every gate template, each at its spawn index.
std::vector<Ref<Object>> GateTemplates();
/// The same gates by category.
std::vector<GatesType> GateCatalogue();

/// The icon of each `PinType`.
std::vector<SpritePtr> PinIcons();
Object& GateWire();

} // namespace jovra
