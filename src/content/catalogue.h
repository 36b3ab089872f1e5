#pragma once

#include "content/workshop/workshop.h"

#include <array>
#include <span>
#include <string_view>

namespace jovra {

/// The pages of the spawn menu. Mod files store these names.
namespace pages {
constexpr std::string_view Living = "Living";
constexpr std::string_view Weapons = "Weapons";
constexpr std::string_view Melee = "Melee";
constexpr std::string_view Explosives = "Explosives";
constexpr std::string_view Machines = "Machines";
constexpr std::string_view Misc = "Misc";
constexpr std::string_view Saves = "Saves";

inline constexpr std::array InOrder{Living, Weapons, Melee, Explosives, Machines, Misc, Saves};
} // namespace pages

/// Something that the player can spawn.
struct Item {
    int id; ///< Its place in `SaveSystem::objectsIDs`.
    std::string_view name;
    std::string_view page;
    std::string_view category;
    Blueprint build;

    Object& Template() const;
};

/// Every built-in item, in the order of the spawn menu.
std::span<const Item> Items();

Object& ItemTemplate(std::string_view name);

/// The items' templates, each at its id. Slot 0 stays empty, because id 0 means "never spawned".
std::vector<Ref<Object>> TemplatesById();

} // namespace jovra
