/*
 * Reads the codes at the front of a physics material's name: the first character leads to a
 * density, the second to a set of sounds.
 */
#include "world/objects/material_code.h"

#include "engine/physics/collider.h"

namespace jovra {

std::string_view MaterialName(const Collider& collider) {
    // The view points into the material's own name, so it must not outlive the material.
    const PhysicsMaterialPtr& material = collider.GetMaterial();
    return material ? std::string_view(material->name) : std::string_view();
}

char MaterialCode(const Collider& collider) {
    const std::string_view name = MaterialName(collider);
    return name.empty() ? material_codes::None : name[0];
}

int SoundSetOf(const Collider& collider) {
    const std::string_view name = MaterialName(collider);
    // A name that starts with "DC" gives 2. The range is not checked here, so a character before
    // 'A' gives a negative place.
    return name.size() < 2 ? -1 : name[1] - 'A';
}

float DensityOf(char materialCode) {
    switch (materialCode) {
    case material_codes::Cloth:
    case material_codes::Armour: return 10.75f;
    case material_codes::Dishes: return 18;
    case material_codes::Fruit:
    case material_codes::WeaponWood: return 13.2f;
    case material_codes::Glass: return 12.5f;
    case material_codes::Metal: return 31.2f;
    case material_codes::Paper: return 13.6f;
    case material_codes::Rubber: return 16.8f;
    case material_codes::Wood: return 12.8f;
    case material_codes::Concrete: return 25;
    // Flesh, sand and colliders without a material end up here.
    default: return 1;
    }
}

} // namespace jovra
