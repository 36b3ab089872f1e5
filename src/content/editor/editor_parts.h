#pragma once

#include "content/workshop/workshop.h"
#include "mods/editor/choosers.h"
#include "mods/editor/pictures/textures.h"

namespace jovra {

class ModMenuGlobalSettings;

/// Adds the panels that offer a new mod and the saved ones to `area`, and enters them in the registry.
void AddModChoosers(Object& area, ModMenuGlobalSettings& registry);

/// What a new mod can start from, by `objectMode`.
std::vector<SelectGameobjectType> ModStarters();
std::vector<textureAdv> ReadyTextures();
SpritePtr DefaultModIcon();
/// The spawn pages that take mods.
std::vector<std::string> ModPages();

/// Blueprints of the tool tabs.
namespace editor_tabs {
Object& Picture();
Object& Layers();
Object& Colliders();
Object& Physics();
Object& BodyPhysics();
Object& Grip();
Object& Face();
Object& Extras();
Object& Info();
} // namespace editor_tabs

} // namespace jovra
