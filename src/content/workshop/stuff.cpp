/*
 * Holds one table with a row for each `Stuff`, and answers from it in both directions. `TraitsOf`
 * indexes it by enumerator, `StuffOf` searches it by the first character of a material's name, and
 * `PhysicsMaterials` lists its materials. The rows must therefore stay in the order of the enum,
 * and their names must keep distinct first characters. `SoundPacks` is a separate list, tied to
 * the names by their second character.
 */
#include "content/workshop/stuff.h"

namespace jovra {

namespace {

enum Trait { kBurns = 1, kFloats = 2, kGlows = 4 };

// Splits the flags into separate fields: `kBurns | kFloats` is 3, and 3 & 4 is 0, so such a stuff
// does not glow. `breakSound` is only a view, so pass text that lives as long as the table, as a
// literal does.
StuffTraits Describe(PhysicsMaterial material, int traits, std::string_view breakSound) {
    return {MakePhysicsMaterial(std::move(material)), (traits & kBurns) != 0, (traits & kFloats) != 0,
            (traits & kGlows) != 0, breakSound};
}

/// In the order of `Stuff`. A name is the material code, the letter of the sound set, and a word for the player.
const std::vector<StuffTraits>& AllStuff() {
    // Built on the first call and kept, so the references that `TraitsOf` returns stay valid and
    // all callers share the same materials.
    static const std::vector<StuffTraits> all{
        Describe({"1A Cloth", 0.9f}, kBurns | kFloats, "breaks/cloth"),
        Describe({"2E Dishes", 0.4f, 0.12f}, kGlows, "breaks/china"),
        Describe({"3F Flesh", 0.7f}, kBurns | kFloats, "breaks/fruit"),
        Describe({"4H Fruit", 0.7f, 0.15f}, kBurns | kFloats, "breaks/fruit"),
        Describe({"5I Glass", 0.3f, 0.08f}, kGlows, "breaks/glass"),
        Describe({"6N Sand", 1}, 0, "breaks/cloth"),
        Describe({"7A Armour", 0.7f}, 0, "breaks/cloth"),
        Describe({"8G Metal", 0.4f, 0.05f}, kGlows, "breaks/metal"),
        Describe({"9J Paper", 0.6f}, kBurns | kFloats, "breaks/cloth"),
        Describe({"AK Rubber", 1.2f, 0.3f}, kBurns | kFloats, "breaks/cloth"),
        Describe({"CL Weapon Wood", 0.55f, 0.08f}, kBurns | kFloats, "breaks/wood"),
        Describe({"DL Wood", 0.55f, 0.08f}, kBurns | kFloats, "breaks/wood"),
        Describe({"FM Concrete", 0.8f}, kGlows, "breaks/stone"),
        Describe({"Ground", 0.8f}, 0, "breaks/stone"),
    };
    return all;
}

// `Pack("fruit", "flesh", "soft")` points to "materials/fruit_impact", "materials/flesh_bullet"
// and "materials/soft_friction", so similar stuffs can share recordings.
SoundPack Pack(const std::string& name, const std::string& bullet, const std::string& friction) {
    return {name,
            {"materials/" + name + "_impact"},
            {"materials/" + bullet + "_bullet"},
            {"materials/" + friction + "_friction"}};
}

} // namespace

const StuffTraits& TraitsOf(Stuff stuff) {
    // `at` throws for a number outside the table, which a bad cast to `Stuff` could bring here.
    return AllStuff().at(static_cast<std::size_t>(stuff));
}

Stuff StuffOf(const PhysicsMaterialPtr& material) {
    // A null material skips the loop and counts as `Ground`. "AK Rubber" starts with A, which
    // first matches row 9, `Rubber`.
    for (std::size_t i = 0; material && i < AllStuff().size(); ++i)
        if (material->name.starts_with(AllStuff()[i].material->name.front())) return static_cast<Stuff>(i);
    return Stuff::Ground;
}

std::vector<PhysicsMaterialPtr> PhysicsMaterials() {
    std::vector<PhysicsMaterialPtr> materials;
    for (const StuffTraits& stuff : AllStuff()) materials.push_back(stuff.material);
    return materials;
}

std::vector<SoundPack> SoundPacks() {
    // The letters run from A to N without a gap. The K in "AK Rubber" stands for the eleventh
    // entry, so a new set belongs at the end.
    return {
        Pack("cloth", "soft", "soft"),            // A
        Pack("machine", "metal", "metal"),        // B
        Pack("weapon", "metal", "metal"),         // C
        Pack("blade", "metal", "metal"),          // D
        Pack("dishes", "glass", "glass"),         // E
        Pack("flesh", "flesh", "soft"),           // F
        Pack("metal", "metal", "metal"),          // G
        Pack("fruit", "flesh", "soft"),           // H
        Pack("glass", "glass", "glass"),          // I
        Pack("paper", "soft", "soft"),            // J
        Pack("rubber", "soft", "rubber"),         // K
        Pack("wood", "wood", "wood"),             // L
        Pack("concrete", "concrete", "concrete"), // M
        Pack("sand", "soft", "soft"),             // N
    };
}

} // namespace jovra
