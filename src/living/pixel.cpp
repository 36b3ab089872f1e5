/*
 * Paints damage and healing into a part's picture by mixing the skin, flesh and bone layers that
 * OnStart gathers. Each stroke goes through Repaint, which measures a pixel against the brush,
 * packs it as a Spot and stores the colour that the stroke's lambda answers with. Spot holds the
 * shared rules on whether a pixel can be hurt and how it moves toward flesh or bone. The live
 * texture may be shared at first, so writing goes through EditTexture, which copies it when
 * something else holds it too.
 */
#include "living/pixel.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "living/human_controller.h"
#include "shell/global_setting.h"

#include <optional>

namespace jovra {

namespace {

// Must stay apart from 1 when stored in eight bits: 0.99 * 255 gives 252, not 255, so a wounded
// pixel does not read as intact.
constexpr float kWoundedAlpha = 0.99f;
constexpr float kCharred = 0.4f;

TexturePtr SpriteToTexture(const Sprite& sprite) {
    const TexelRect& rect = sprite.rect;
    auto copy = std::make_shared<Texture>(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) copy->SetTexel(x, y, sprite.texture->GetTexel(rect.x + x, rect.y + y));
    return copy;
}

/// A whole texture is taken as it is: layers are only read, and the live texture is copied before it is painted.
TexturePtr LayerOf(const SpritePtr& sprite) {
    // Keeps a layer from being null, as Repaint reads all three without a test.
    if (!sprite) return std::make_shared<Texture>(1, 1);
    return sprite->rect.Size() == sprite->texture->Size() ? sprite->texture : SpriteToTexture(*sprite);
}

Color infectedFilter(Color color) {
    const float grey = (color.r + color.g + color.b) / 3;
    return {0.568f * grey, 0.078f * grey, 0.818f * grey, 1};
}

Color Mix(Color from, Color to, float share) {
    return from + (to - from) * share;
}

float Roughly(float power) {
    // Power 0.5 can give anything from 0 to 1, while 1.8 or more gives 1.
    return Clamp01(power + RandomFloat(-0.8f, 0.8f));
}

/// How far the power beyond 1 takes a pixel toward the bone.
float Depth(float power) {
    // Power 1.5 gives 0.2 to 0.8, 2 or more gives 0.7 to 1, and less than 1 still gives up to 0.3.
    return Clamp01(Clamp(power, 1, 2) - 1 + RandomFloat(-0.3f, 0.3f));
}

} // namespace

/// One pixel under the brush.
struct Pixel::Spot {
    Color live, skin, flesh, bone;
    float distance = 0;
    float falloff = 1;
    float closeness = 1;

    bool IsIntact() const { return live.a == 1; }
    // Alpha is left out of the comparison, since a pixel worn down to solid bone keeps the wounded
    // alpha and would not match.
    bool CanBeHurt() const { return live.a > 0 && !Same(live.WithAlpha(1), bone.WithAlpha(1)); }
    /// Whether damage of that power stays in the flesh.
    bool Withstands(float power) const { return closeness * power <= 1 && IsIntact(); }

    Color TowardFlesh(float strength, float shade = 1) const {
        return Mix(live, flesh * shade, strength * falloff).WithAlpha(1);
    }
    Color TowardBone(float strength, float shade = 1) const {
        // An intact pixel starts from flesh, so a deep hit leaves no blend of skin and bone.
        return Mix(IsIntact() ? flesh : live, bone * shade, strength * falloff)
            .WithAlpha(bone.a > 0 ? kWoundedAlpha : 0);
    }
};

void Pixel::OnStart() {
    SpriteRenderer& renderer = *Get<SpriteRenderer>();
    // Comes before the live texture is taken, so that damage is painted on the picture shown.
    if (GlobalSetting::isFoolDay && foolSprite) renderer.sprite = foolSprite;
    if (!firstTexture2D) firstTexture2D = LayerOf(firstSprite);
    if (!secondTexture2D) secondTexture2D = LayerOf(secondSprite);
    if (!thirdTexture2D) thirdTexture2D = LayerOf(thirdSprite);
    // Most parts are never hurt, and every spawn of a template would otherwise copy all its pictures.
    texture = LayerOf(renderer.sprite);
    Apply();

    controller_ = Get<HumanController>();
    if (controller_ && controller_->isHead) StartEyes();
}

void Pixel::Apply() {
    SpritePtr& shown = Get<SpriteRenderer>()->sprite;
    if (texture && (!shown || shown->texture != texture || shown->pixelsPerUnit != PixelsPerUnit()))
        shown = MakeSprite(texture, {.pixelsPerUnit = PixelsPerUnit()});
}

Texture& Pixel::EditTexture() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    const bool shown = renderer && renderer->sprite && renderer->sprite->texture == texture;
    // This component holds one reference and the shown sprite another. One more, such as a skin
    // layer taken from the same whole sprite, means that painting would change that picture too.
    if (texture.use_count() > (shown ? 2 : 1)) {
        texture = std::make_shared<Texture>(*texture);
        Apply();
    }
    return *texture;
}

template <class Paint>
void Pixel::Repaint(Vec2 pos, float radius, float thickness, Paint&& paint) {
    // Before the start, a texture may still be that of the part it was cloned from.
    if (!HasStarted()) return;
    // Takes the object's origin as the middle of the picture: at 100 pixels a unit, a point 0.1 to
    // the right in a picture 64 wide lies at x 42.
    const Vec2 centre = texture->Size() / 2.f + Owner().PointToLocal(pos) * PixelsPerUnit();
    const bool infected = controller_ && controller_->infected;
    Texture& live = EditTexture();
    for (int x = 0; x < texture->Width(); ++x) {
        for (int y = 0; y < texture->Height(); ++y) {
            const float distance = Distance(Vec2(x, y), centre);
            // Also turns away a radius of 0 or less, so the divisions below never have a zero
            // divisor.
            if (!(distance < radius)) continue;
            const Color flesh = secondTexture2D->GetPixel(x, y);
            // With radius 10 and thickness 2, a pixel at distance 4 has falloff 0.4 and closeness
            // 0.6.
            const std::optional<Color> painted = paint(Spot{.live = texture->GetPixel(x, y),
                                                            .skin = firstTexture2D->GetPixel(x, y),
                                                            .flesh = infected ? infectedFilter(flesh) : flesh,
                                                            .bone = thirdTexture2D->GetPixel(x, y),
                                                            .distance = distance,
                                                            .falloff = Clamp01(1 - (distance + thickness) / radius),
                                                            .closeness = 1 - distance / radius});
            if (painted) live.SetPixel(x, y, *painted);
        }
    }
    Apply();
}

void Pixel::Hit(Vec2 pos, float power, float radius, float thickness) {
    Bruise(pos, power, radius, thickness, 1);
}

void Pixel::PointBurn(Vec2 pos, float power, float radius, float thickness) {
    Bruise(pos, power, radius, thickness, kCharred);
}

void Pixel::Bruise(Vec2 pos, float power, float radius, float thickness, float shade) {
    Repaint(pos, radius, thickness, [=](const Spot& spot) -> std::optional<Color> {
        if (!spot.CanBeHurt()) return {};
        // Power 2 at closeness 0.6 counts as 1.2 and goes for the bone; at 0.4 it counts as 0.8,
        // and an intact pixel stays in the flesh.
        return spot.Withstands(power) ? spot.TowardFlesh(Roughly(power), shade) : spot.TowardBone(Depth(power), shade);
    });
}

void Pixel::DirectHit(Vec2 pos, float power, float radius, float thickness) {
    Repaint(pos, radius, thickness, [=](const Spot& spot) -> std::optional<Color> {
        if (!spot.CanBeHurt() || spot.falloff <= 0) return {};
        const bool core = spot.distance <= thickness;
        // With power 4, radius 10 and thickness 2, the core goes for the bone, while intact pixels
        // in the ring feel 1.33 and stay in the flesh beyond distance 2.5.
        const float felt = core ? power : power / 3;
        if (spot.Withstands(felt)) return spot.TowardFlesh(Roughly(felt));
        const float left = 1 - Depth(power / 3);
        // Cubing what is left brings the core nearer to bone: 0.5 left means strength 0.5 in the
        // ring and 0.875 in the core.
        return spot.TowardBone(1 - (core ? left * left * left : left));
    });
}

void Pixel::AreaHit(Vec2 pos, float power, float radius, float thickness, float noiseScale) {
    Repaint(pos, radius, thickness, [=](const Spot& spot) -> std::optional<Color> {
        if (!spot.CanBeHurt()) return {};
        const float felt = power + RandomFloat(-noiseScale, noiseScale);
        return spot.Withstands(felt) ? spot.TowardFlesh(Clamp01(felt)) : spot.TowardBone(Depth(power));
    });
}

void Pixel::Burn(float power) {
    // Makes falloff and closeness 1 at every pixel, so the position passed below has no effect.
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    Repaint(Owner().Position(), kEverywhere, 0, [=](const Spot& spot) -> std::optional<Color> {
        if (!spot.CanBeHurt() || RandomInt(0, 4) != 0) return {};
        const float felt = power + RandomFloat(-0.1f, 0.1f);
        return spot.Withstands(felt) ? spot.TowardFlesh(Clamp01(felt), kCharred)
                                     : spot.TowardBone(Depth(power), kCharred);
    });
}

void Pixel::Heal(Vec2 pos, float power, float radius, float thickness) {
    Repaint(pos, radius, thickness, [=](const Spot& spot) -> std::optional<Color> {
        if (spot.skin.a <= 0 || Same(spot.live, spot.skin)) return {};
        // Power 9 over radius 10 takes pixels within about 8.9 toward skin; the rim beyond that
        // gets the weaker step below.
        if (spot.closeness * power > 1) return Mix(spot.live, spot.skin, Roughly(power) * spot.falloff).WithAlpha(1);
        const float share = Depth(power) * spot.falloff;
        const bool hole = spot.live.a == 0;
        // A hole is refilled from flesh toward skin, another pixel moves toward flesh first; alpha
        // 1 makes both count as intact again.
        return (hole ? Mix(spot.flesh, spot.skin, share) : Mix(spot.live, spot.flesh, share)).WithAlpha(1);
    });
}

} // namespace jovra
