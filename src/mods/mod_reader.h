#pragma once

#include "engine/render/sprite.h"
#include "mods/mod_colliders.h"
#include "mods/mod_files.h"
#include "mods/mod_text.h"

namespace jovra {

/// A mod's icon, for a listing: a placeholder when it is no picture or too large.
SpritePtr ModIcon(const ModHeader& header);

/// Shapes a copy of a base object, running or not, as a mod file describes. It serves both the loader and the editor.
/// Every operation throws `CorruptMod` at data that it cannot use, and leaves what it had applied by then. A picture
/// that does not decode becomes a placeholder; one that is too large is refused.
struct ModReader {
    ModMaterials materials;
    mod_text::GlowPaint glowPaint = mod_text::GlowPaint::White;

    /// All parts of a record, and what a living mod adds to them.
    void Apply(const ModObjectN& record, Object& object) const;
    void Apply(const ModObject& record, Object& object) const;

    static SpritePtr ReadIcon(const ModHeader& header);
    /// Gives the object its `ModedObjectData`.
    static void ApplyId(const ModHeader& header, const std::string& fileName, Object& object);

    /// The three steps that make one part, in this order.
    static void ApplyTexture(const ModPartSettings& part, const Bytes& png, Object& object);
    void ApplyProperties(const ModPartSettings& part, Object& object, bool living = false) const;
    void ApplyColliders(const ModPartSettings& part, Object& object) const;
};

} // namespace jovra
