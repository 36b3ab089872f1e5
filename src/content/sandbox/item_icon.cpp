#include "content/sandbox/item_icon.h"

#include "engine/render/sprite_renderer.h"

namespace jovra {

namespace {

constexpr float kDrawingPixelsPerUnit = 50;
/// Small drawings are enlarged by a whole factor towards this many pixels, so that they stay crisp when smoothed.
constexpr float kWantedSide = 128;
constexpr float kMostEnlargement = 5;

Color Over(Color top, Color bottom) {
    const float below = bottom.a * (1 - top.a);
    const float alpha = top.a + below;
    return alpha > 0 ? ((top * top.a + bottom * below) * (1 / alpha)).WithAlpha(alpha) : kClear;
}

Color ColorAt(const SpriteRenderer& shown, Vec2 worldPoint) {
    const Bounds bounds = shown.LocalBounds();
    Vec2 share = (shown.Owner().PointToLocal(worldPoint) - bounds.min) / bounds.Size();
    if (!Bounds{Vec2(0), Vec2(1)}.Contains(share)) return kClear;
    if (shown.flipX) share.x = 1 - share.x;
    if (shown.flipY) share.y = 1 - share.y;
    const Sprite& sprite = *shown.sprite;
    const Vec2i texel(share * sprite.rect.Size());
    return sprite.texture->GetPixel(sprite.rect.x + texel.x, sprite.rect.y + texel.y) * shown.color;
}

void Stamp(Texture& picture, const SpriteRenderer& shown, Vec2 origin, float pixelsPerUnit) {
    const Bounds bounds = shown.WorldBounds();
    const Vec2i first((bounds.min - origin) * pixelsPerUnit);
    const Vec2i last((bounds.max - origin) * pixelsPerUnit);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Color color = ColorAt(shown, origin + (Vec2(x, y) + 0.5f) / pixelsPerUnit);
            if (color.a > 0) picture.SetPixel(x, y, Over(color, picture.GetPixel(x, y)));
        }
    }
}

} // namespace

SpritePtr ComposeIcon(Object& item) {
    std::vector<Ref<SpriteRenderer>> parts = item.GetAllBelow<SpriteRenderer>();
    std::erase_if(parts, [](const auto& part) { return !part->sprite || !part->IsEnabled() || part->color.a == 0; });
    if (parts.empty()) return nullptr;
    std::ranges::stable_sort(parts, {},
                             [](const auto& part) { return std::pair(part->sortingLayer, part->sortingOrder); });

    Bounds whole = parts.front()->WorldBounds();
    for (const auto& part : parts) whole = whole.With(part->WorldBounds().min).With(part->WorldBounds().max);
    const float side = std::max(whole.Size().x, whole.Size().y) * kDrawingPixelsPerUnit;
    const float pixelsPerUnit = kDrawingPixelsPerUnit * Clamp(Round(kWantedSide / side), 1, kMostEnlargement);

    const Vec2 size = whole.Size() * pixelsPerUnit;
    const auto picture = std::make_shared<Texture>(RoundToInt(size.x), RoundToInt(size.y));
    for (const auto& part : parts) Stamp(*picture, *part, whole.min, pixelsPerUnit);
    return MakeSprite(picture, {.pixelsPerUnit = pixelsPerUnit, .smooth = true});
}

} // namespace jovra
