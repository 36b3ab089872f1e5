#pragma once

#include "engine/physics/physics_material.h"
#include "world/objects/sound_controller.h"

namespace jovra {

/// What things are made of. Mod files store these numbers: only ever append.
enum class Stuff {
    Cloth,
    Dishes,
    Flesh, ///< Weighs 1 a square unit, so body parts need extra mass.
    Fruit,
    Glass,
    Sand, ///< Swallows bullets. Weighs 1 a square unit.
    Armour,
    Metal,
    Paper,
    Rubber,
    WeaponWood,
    Wood,
    Concrete,
    Ground,
};

/// How a thing made of some stuff behaves, unless its template says otherwise.
struct StuffTraits {
    PhysicsMaterialPtr material;
    bool burns;
    bool floats;
    bool glows;
    std::string_view breakSound;
};

const StuffTraits& TraitsOf(Stuff stuff);
inline const PhysicsMaterialPtr& MaterialOf(Stuff stuff) {
    return TraitsOf(stuff).material;
}

/// The stuff whose material has the same code; `Ground` for an unknown one.
Stuff StuffOf(const PhysicsMaterialPtr& material);

/// The material of each `Stuff`, in order.
std::vector<PhysicsMaterialPtr> PhysicsMaterials();

/// The sound sets that the materials' names point to.
std::vector<SoundPack> SoundPacks();

} // namespace jovra
