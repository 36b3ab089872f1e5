#pragma once

#include "engine/render/sprite.h"
#include "mods/mod_colliders.h"
#include "mods/mod_files.h"
#include "mods/mod_text.h"

#include <stop_token>
#include <unordered_map>

namespace jovra {

/// A mod's icon, for a listing: a placeholder when it is no picture or too large.
SpritePtr ModIcon(const ModHeader& header);

/// The pictures and collider texts of one mod, each decoded or parsed once: a part shows the picture of its first
/// layer, and parts and layers may have the same one. Decoding touches no game state, so a loader decodes those of a
/// record beside the frames; what was not decoded ahead is decoded when it is read. Nothing paints on these; a body
/// part paints on a copy of its own.
class ModPictures {
public:
    /// Decodes the icon and every picture that the record's template shows, and parses every collider text, until
    /// `stop` asks. The record must outlive this, where it is: its texts are the keys.
    void DecodeAll(const ModObjectN& record, const std::stop_token& stop = {});

    ParsedColliders colliders;

    /// These throw `CorruptMod` at data that is no picture's text, at a picture that is too large and at a scale that
    /// cannot be used. A picture that does not decode becomes a placeholder.
    SpritePtr Read(std::string_view text, float pixelsPerUnit);
    SpritePtr ReadIcon(const ModHeader& header);

private:
    struct Decoded {
        TexturePtr texture;
        std::string fault; ///< When there is no texture.
    };

    static Decoded Decode(const std::function<Bytes()>& png);
    static SpritePtr Sprite(const Decoded& decoded, float pixelsPerUnit);

    std::unordered_map<std::string_view, Decoded> decoded_;
    /// The same, by where each text that `DecodeAll` met lies and its length: a picture's text is megabytes, which a
    /// frame would otherwise hash and compare again to find it.
    std::unordered_map<const char*, std::pair<std::size_t, Decoded>> placed_;
    std::optional<Decoded> icon_;
};

/// Shapes a copy of a base object, running or not, as a mod file describes. It serves both the loader and the editor.
/// Every operation throws `CorruptMod` at data that it cannot use, and leaves what it had applied by then. A picture
/// that does not decode becomes a placeholder; one that is too large is refused.
struct ModReader {
    ModMaterials materials;
    mod_text::GlowPaint glowPaint = mod_text::GlowPaint::White;

    /// All parts of a record, and what a living mod adds to them.
    void Apply(const ModObjectN& record, Object& object) const;
    void Apply(const ModObjectN& record, Object& object, ModPictures& pictures) const;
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
