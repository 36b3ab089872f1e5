/*
 * Builds sprites with a rectangle cut to their texture and a density above zero, and shares those
 * that are loaded by name.
 */
#include "engine/render/sprite.h"

#include <map>

namespace jovra {
namespace {

// Sprite::Size divides by the density, so zero and negative values are raised to this.
constexpr float kLowestDensity = 1e-3f;

TexelRect CutToFit(TexelRect rect, const Texture& texture) {
    // The corner is settled first, since the room left for the size depends on it. A width of 16
    // at x = 60 in a texture 64 pixels wide becomes 4.
    rect.x = Clamp(rect.x, 0, texture.Width() - 1);
    rect.y = Clamp(rect.y, 0, texture.Height() - 1);
    rect.width = Clamp(rect.width, 1, texture.Width() - rect.x);
    rect.height = Clamp(rect.height, 1, texture.Height() - rect.y);
    return rect;
}

SpritePtr Make(std::string_view name, TexturePtr texture, const SpriteOptions& options) {
    // Worked out before the texture is moved into the sprite below.
    const TexelRect rect =
        CutToFit(options.rect.value_or(TexelRect{0, 0, texture->Width(), texture->Height()}), *texture);
    return std::make_shared<Sprite>(Sprite{.name = std::string(name),
                                           .texture = std::move(texture),
                                           .rect = rect,
                                           .pivot = options.pivot,
                                           .pixelsPerUnit = std::max(kLowestDensity, options.pixelsPerUnit),
                                           .border = options.border,
                                           .smooth = options.smooth});
}

} // namespace

SpritePtr MakeSprite(TexturePtr texture, const SpriteOptions& options) {
    return texture ? Make("", std::move(texture), options) : nullptr;
}

SpritePtr LoadSprite(std::string_view name, const SpriteOptions& options) {
    // One name may have several entries, one for each set of options. The cache keeps its sprites
    // alive until the program ends.
    static std::multimap<std::string, std::pair<SpriteOptions, SpritePtr>, std::less<>> loaded;
    for (auto [entry, end] = loaded.equal_range(name); entry != end; ++entry)
        if (entry->second.first == options) return entry->second.second;
    return loaded.emplace(name, std::pair(options, Make(name, LoadTexture(name), options)))->second.second;
}

SpritePtr WhiteSprite() {
    static const SpritePtr kSquare = MakeSprite(std::make_shared<Texture>(1, 1, ToBytes(kWhite)), {.pixelsPerUnit = 1});
    return kSquare;
}

} // namespace jovra
