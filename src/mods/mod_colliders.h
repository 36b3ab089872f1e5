#pragma once

#include "engine/core/object.h"
#include "engine/physics/physics_material.h"
#include "mods/mod_records.h"

#include <span>
#include <unordered_map>

namespace jovra {

/// The materials that `ColliderData::materialIndex` counts in.
using ModMaterials = std::span<const PhysicsMaterialPtr>;

/// Reads one text of `collidersJson` in a single pass. Throws `CorruptMod` at a text that does not parse, has a number
/// that is not finite, or holds what no collider needs.
ColliderData ParseCollider(std::string_view text);

/// The collider texts of a mod, each parsed once, so that a loader parses them beside the frames and its frame only
/// looks them up. What was not parsed ahead is parsed when it is read.
class ParsedColliders {
public:
    void ParseAll(const std::vector<std::string>& texts);
    /// Throws `CorruptMod` as `ParseCollider` does. The text must outlive this, where it is: texts are the keys.
    const ColliderData& Read(const std::string& text);

private:
    struct Parsed {
        std::optional<ColliderData> data;
        std::string fault; ///< When there is no data.
    };

    const Parsed& Parse(const std::string& text);

    std::unordered_map<std::string_view, Parsed> parsed_;
};

/// One record for each collider on the object itself. A material that is not in the list gets the index -1.
std::vector<ColliderData> GetCollidersInObject(const Object& object, ModMaterials materials);

/// The same as the texts of `collidersJson`. There an unlisted material is the first one: no reader accepts -1.
std::vector<std::string> CollidersToTexts(const Object& object, ModMaterials materials);

/// Replaces the object's own colliders, at once. Throws `CorruptMod`, keeping those made so far, at a text that does
/// not parse, has a number that is not finite or names no material, and at more shapes than the game can run.
void ReplaceColliders(Object& object, const std::vector<std::string>& collidersJson, ModMaterials materials);
void ReplaceColliders(Object& object, const std::vector<std::string>& collidersJson, ModMaterials materials,
                      ParsedColliders& parsed);

/// Names for the player the colliders of a mod's parts, as a reader made them, that the physics gets nothing of, such
/// as polygons without area: "Collider 2", counted in its part's order, and in a living mod "Collider 2 of Head".
std::vector<std::string> ShapelessColliders(Object& mod);

} // namespace jovra
