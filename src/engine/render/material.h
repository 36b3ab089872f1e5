#pragma once

#include "engine/render/texture.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace jovra {

using Vec4 = glm::vec4;

/// The name of a material value. Made from text, and compared as a number.
class MaterialKey {
public:
    constexpr MaterialKey(std::string_view name) {
        for (const char character : name) hash_ = (hash_ ^ static_cast<std::uint8_t>(character)) * 0x100000001b3u;
    }
    constexpr MaterialKey(const char* name) : MaterialKey(std::string_view(name)) {}

    constexpr bool operator==(const MaterialKey&) const = default;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

/// The values that show in the picture. A material stores any other name too.
namespace material_keys {
inline constexpr MaterialKey kBurnScale = "_BurnScale";     ///< 0 untouched to 1 charcoal.
inline constexpr MaterialKey kIntensivity = "_Intensivity"; ///< Heat glow, 0 to 1.5.
inline constexpr MaterialKey kFreezeScale = "_FreezeScale"; ///< Frost, 0 to 1.
inline constexpr MaterialKey kMeltMap = "_MeltMap";         ///< Texture: the glow shows only where it is opaque.
inline constexpr MaterialKey kRandomSeed = "_RandomSeed";   ///< Picks the pattern of char and frost.
inline constexpr MaterialKey kAppearScale = "_AppearScale"; ///< See Look::Decal.
inline constexpr MaterialKey kOffset = "_Offset";           ///< Vector: scrolls the picture, which wraps; 1 is a turn.
inline constexpr MaterialKey kSpeed = "_Speed";             ///< See Look::Pulse and Look::Energy.
inline constexpr MaterialKey kColor = "_Color";             ///< Colour: tints the picture.
inline constexpr MaterialKey kColor1 = "_Color1";           ///< Colour: a second tint.
} // namespace material_keys

/// What a material does beyond burn, glow, frost, scrolling and tint, which every look shows.
enum class Look {
    Surface,
    Decal,  ///< Fades in as "_AppearScale" goes from 0 to 1.
    Pulse,  ///< Swells in time with |sin(game time x "_Speed" - 3)|, like a heart.
    Energy, ///< Flickers, and flares as "_Speed" goes from 0 to 1.
};

enum class Blend { Normal, Additive };

/// How something is drawn. Its values are plain memory: they read back exactly and need no renderer.
class Material {
public:
    Look look = Look::Surface;
    Blend blend = Blend::Normal;
    bool lit = true;         ///< Whether the global light tints it.
    float bloom = 0;         ///< How strongly it shines into the bloom, 0 to 1; only when not lit.
    TexturePtr texture;      ///< For what has no sprite of its own, such as lines.
    Vec2 textureScale{1, 1}; ///< How often the picture repeats.

    /// A value that was never set reads as zero, as white, or as null.
    float GetFloat(MaterialKey key) const { return GetVector(key).x; }
    Vec4 GetVector(MaterialKey key) const;
    Color GetColor(MaterialKey key) const;
    const TexturePtr& GetTexture(MaterialKey key) const;

    void SetFloat(MaterialKey key, float value) { SetVector(key, {value, 0, 0, 0}); }
    void SetVector(MaterialKey key, Vec4 value);
    void SetColor(MaterialKey key, Color value) { SetVector(key, {value.r, value.g, value.b, value.a}); }
    void SetTexture(MaterialKey key, TexturePtr value);

private:
    std::vector<std::pair<MaterialKey, Vec4>> values_;
    std::vector<std::pair<MaterialKey, TexturePtr>> textures_;
};

/// Whoever holds the same pointer shares the values; the copy of an object shares its original's materials.
using MaterialPtr = std::shared_ptr<Material>;

/// A new lit material.
MaterialPtr MakeMaterial(Look look = Look::Surface);
/// A new material that ignores the global light: lamps, markers, the inside of a flame.
MaterialPtr MakeUnlitMaterial(float bloom = 0);
/// A new material that adds its light to the picture and blooms: flashes, sparks, beams.
MaterialPtr MakeAdditiveMaterial(Look look = Look::Surface);
/// An independent copy; of null, a new lit material.
MaterialPtr CopyMaterial(const MaterialPtr& material);

} // namespace jovra
