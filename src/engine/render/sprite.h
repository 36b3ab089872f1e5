#pragma once

#include "engine/render/texture.h"

#include <optional>
#include <string>
#include <string_view>

namespace jovra {

/// A rectangle of whole pixels within a texture.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;

    Vec2 Size() const { return Vec2(width, height); }
    bool operator==(const TexelRect&) const = default;
};

/// The frame of a sprite, in pixels, that keeps its thickness when the sprite is sliced or tiled.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// How a sprite fills a rectangle of another size than its own.
enum class SpriteFit {
    Simple, ///< A renderer draws it at its own size; a painter stretches it.
    Sliced, ///< The border is kept and the middle stretched.
    Tiled,  ///< The border is kept and the middle repeated, from the bottom left.
};

struct SpriteOptions {
    Vec2 pivot{0.5f, 0.5f}; ///< The point that lies on the object's position, in fractions of the size.
    float pixelsPerUnit = 50;
    SpriteBorder border{};
    std::optional<TexelRect> rect{}; ///< The whole texture when not given.
    bool smooth = false;             ///< Blend the pixels, whatever the texture's filter: for soft effects.

    bool operator==(const SpriteOptions&) const = default;
};

/// A piece of a texture with a size in the world. Sprites never change; their texture's pixels may.
struct Sprite {
    std::string name; ///< Empty unless it was loaded by name.
    TexturePtr texture;
    TexelRect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 50;
    SpriteBorder border;
    bool smooth = false;

    /// In units.
    Vec2 Size() const { return rect.Size() / pixelsPerUnit; }
    /// In units, with the pivot at the origin.
    Bounds LocalBounds() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// A sprite over `texture`; null when that is null.
SpritePtr MakeSprite(TexturePtr texture, const SpriteOptions& options = {});

/// A sprite of the drawing `name`: `LoadSprite("weapons/pistol", {.pivot = {0.3f, 0.4f}})`. The same name and options
/// give the same sprite. Throws, naming the drawing, when there is none.
SpritePtr LoadSprite(std::string_view name, const SpriteOptions& options = {});

/// A plain white square, one unit a side, to tint and stretch.
SpritePtr WhiteSprite();

} // namespace jovra
