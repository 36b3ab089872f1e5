#include "content/sandbox/item_icon.h"

#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"

namespace jovra {

namespace {

constexpr float kDrawingPixelsPerUnit = 50;
/// Small drawings are enlarged by a whole factor towards this many pixels, so that they stay crisp when smoothed.
constexpr float kWantedSide = 128;
constexpr float kMostEnlargement = 5;

/// Something this much taller than it is wide, or wider than tall, would be a sliver if it were shown whole and
/// straight.
constexpr float kTall = 3.4f;
constexpr float kFlat = 6;
constexpr float kDiagonalDegrees = 40;
constexpr float kBustShare = 0.45f;  ///< Of a figure's height.
constexpr float kFadingShare = 0.2f; ///< Of a bust's height.

using Parts = std::vector<Ref<SpriteRenderer>>;

/// What an icon shows: the item is turned by `degrees` about the origin, and `area` is cut out of that.
struct Framing {
    Bounds area;
    float degrees = 0;
    bool bust = false;
};

Bounds TurnedBounds(const Parts& parts, float degrees) {
    std::optional<Bounds> whole;
    for (const Ref<SpriteRenderer>& part : parts) {
        const Bounds box = part->WorldBounds();
        for (const Vec2& corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
            const Vec2 turned = Rotated(corner, degrees);
            whole = whole.value_or(Bounds{turned, turned}).With(turned);
        }
    }
    return *whole;
}

/// A slender figure or suit is shown from the waist up, and any other slender thing lies on the diagonal.
Framing Frame(const Object& item, const Parts& parts) {
    const Bounds whole = TurnedBounds(parts, 0);
    const Vec2 size = whole.Size();
    const bool tall = size.y > kTall * size.x;
    if (tall && !item.Has<Body>()) return {{{whole.min.x, whole.max.y - kBustShare * size.y}, whole.max}, 0, true};
    const float degrees = tall ? kDiagonalDegrees - 90 : size.x > kFlat * size.y ? kDiagonalDegrees : 0;
    return {TurnedBounds(parts, degrees), degrees};
}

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

void Stamp(Texture& picture, const Ref<SpriteRenderer>& shown, const Framing& framing, float pixelsPerUnit) {
    const Bounds bounds = TurnedBounds({shown}, framing.degrees);
    const Vec2i first = glm::max(Vec2i((bounds.min - framing.area.min) * pixelsPerUnit), 0);
    const Vec2i last((bounds.max - framing.area.min) * pixelsPerUnit);
    const Vec2 turnBack = Direction(-framing.degrees);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 point = framing.area.min + (Vec2(x, y) + 0.5f) / pixelsPerUnit;
            const Color color = ColorAt(*shown, Rotated(point, turnBack));
            if (color.a > 0) picture.SetPixel(x, y, Over(color, picture.GetPixel(x, y)));
        }
    }
}

void FadeLowerEdge(Texture& picture) {
    const Vec2i size(picture.Size());
    const int rows = RoundToInt(kFadingShare * picture.Size().y);
    for (int y = 0; y < rows; ++y) {
        const Color fade = kWhite.WithAlpha(static_cast<float>(y) / static_cast<float>(rows));
        for (int x = 0; x < size.x; ++x) picture.SetPixel(x, y, picture.GetPixel(x, y) * fade);
    }
}

} // namespace

SpritePtr ComposeIcon(Object& item) {
    Parts parts = item.GetAllBelow<SpriteRenderer>();
    std::erase_if(parts, [](const auto& part) {
        return !part->sprite || !part->IsEnabled() || part->masked || part->color.a == 0;
    });
    if (parts.empty()) return nullptr;
    std::ranges::stable_sort(parts, {},
                             [](const auto& part) { return std::pair(part->sortingLayer, part->sortingOrder); });

    const Framing framing = Frame(item, parts);
    const Vec2 size = framing.area.Size();
    const float wanted = kWantedSide / (std::max(size.x, size.y) * kDrawingPixelsPerUnit);
    const float pixelsPerUnit =
        kDrawingPixelsPerUnit * Clamp(framing.degrees == 0 ? Round(wanted) : wanted, 1, kMostEnlargement);

    const auto picture =
        std::make_shared<Texture>(RoundToInt(size.x * pixelsPerUnit), RoundToInt(size.y * pixelsPerUnit));
    for (const auto& part : parts) Stamp(*picture, part, framing, pixelsPerUnit);
    if (framing.bust) FadeLowerEdge(*picture);
    return MakeSprite(picture, {.pixelsPerUnit = pixelsPerUnit, .smooth = true});
}

} // namespace jovra
