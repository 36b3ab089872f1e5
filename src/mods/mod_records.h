#pragma once

#include "engine/core/color.h"
#include "engine/io/json.h"

// The records of a mod file. Players keep these files: the names and the order of the fields are the format.

namespace jovra {

inline constexpr int kModVersion = 2;

/// The most characters of a mod's `type`, which names a page of the spawn menu: each page has a name of a word.
inline constexpr std::size_t kLongestModType = 32;

/// The values of `ModObjectN::modType`. Any other is read as a single object.
inline constexpr int kSingleMod = 0;
inline constexpr int kLivingMod = 1;

/// What one entry of `collidersJson` holds, as a JSON text of its own.
struct ColliderData {
    /// The values of `colliderIndex`. Any other makes no collider.
    static constexpr int kBox = 0;
    static constexpr int kCircle = 1;
    static constexpr int kCapsule = 2;
    static constexpr int kPolygon = 3;

    int colliderIndex = kBox;
    int materialIndex = 0; ///< A place in the scene's `physicMaterials`.
    Vec2 position{};
    Vec2 size{}; ///< A circle has its radius in x.
    std::vector<Vec2> points{};

    JSON_FIELDS(colliderIndex, materialIndex, position, size, points)
};

/// All of a part but its picture, which the two shapes of file store differently.
struct ModPartSettings {
    float pixelsPerUnit = 0;
    int mainTextureWidth = 0; ///< Readers go by the picture's own size.
    int mainTextureHeight = 0;
    std::vector<std::string> collidersJson;
    std::vector<std::string> glowMap; ///< See `mod_text::MapToArray`.
    Vec3 grabPosition{};              ///< Local.
    bool canBeTaken = false;
    bool canGlow = false;
    bool canBurn = false;
    bool canFloat = false;

    JSON_FIELDS(pixelsPerUnit, mainTextureWidth, mainTextureHeight, collidersJson, glowMap, grabPosition, canBeTaken,
                canGlow, canBurn, canFloat)
};

struct ModPart : ModPartSettings {
    std::string mainTexture; ///< A PNG as letter-pair text.

    void Fields(JsonCursor& json) {
        json.Field("mainTexture", mainTexture);
        ModPartSettings::Fields(json);
    }
};

struct ModHumanData {
    bool canBlink = false;
    Color eyeLid{0, 0, 0, 0};
    Color bloodColor{0, 0, 0, 0};
    std::vector<Vec2> eyePos;                ///< Pixels of the head's picture.
    std::vector<std::string> secondTextures; ///< The flesh of each part.
    std::vector<std::string> thirdTextures;  ///< The bone of each part.

    JSON_FIELDS(canBlink, eyeLid, bloodColor, eyePos, secondTextures, thirdTextures)
};

/// What both shapes of file have in common, and all that a listing needs: read either one as this.
struct ModHeader {
    std::string uniqueId;
    std::string type; ///< The name of a spawn page.
    std::string category;
    std::string customCategory;
    bool isActivated = false; ///< The player's switch. A mod that is off is not loaded.
    Bytes icon;               ///< A PNG.
    int iconWidth = 0;
    int iconHeight = 0;

    JSON_FIELDS(uniqueId, type, category, customCategory, isActivated, icon, iconWidth, iconHeight)
};

/// The current shape of file.
struct ModObjectN : ModHeader {
    int convertVersion = 0;
    int modType = kSingleMod;
    std::vector<ModPart> parts;         ///< Parents first, as the hierarchy is searched.
    std::vector<ModHumanData> modHuman; ///< One for a living mod.

    void Fields(JsonCursor& json) {
        json.Each("convertVersion,modType", convertVersion, modType);
        ModHeader::Fields(json);
        json.Each("parts,modHuman", parts, modHuman);
    }
};

/// The older shape: always a single object. It is still read, but no longer written.
struct ModObject : ModHeader, ModPartSettings {
    std::string convertVersion;
    Bytes mainTexture; ///< A PNG.

    void Fields(JsonCursor& json) {
        json.Field("convertVersion", convertVersion);
        ModHeader::Fields(json);
        json.Field("mainTexture", mainTexture);
        ModPartSettings::Fields(json);
    }
};

} // namespace jovra
