/*
 * Gathers transform, brush and clip state, and stamps it onto the quads put on the draw list. The
 * setters change only that state, and Add copies the present style and clip into each new quad, so
 * a change affects later quads alone. Materials are flattened into the brush when they are set,
 * including the effect of game time on their look.
 */
#include "engine/render/painter.h"

#include "engine/core/object.h"
#include "engine/render/quad_geometry.h"

#include <cmath>

namespace jovra {
namespace {

constexpr float kPulseSwell = 0.22f;
constexpr float kEnergyFlicker = 0.06f;
constexpr float kEnergyFlare = 0.3f;

TextureArea WholeOf(const Texture& texture) {
    return {&texture, {0, 0, texture.Width(), texture.Height()}, texture.filter == TextureFilter::Point};
}

} // namespace

Painter::Painter(DrawList& list, const Affine& view, float gameTime, bool interpolate)
    : list_(list), view_(view), gameTime_(gameTime), interpolate_(interpolate) {
    // Sets the first transform and the base clip, without which clips_.back() would have nothing
    // to return.
    Reset();
}

void Painter::Reset() {
    toPixels_ = view_;
    brush_ = {};
    clips_.assign(1, Bounds{Vec2(0), list_.targetSize});
}

Pose Painter::PoseOf(const Object& object) const {
    return interpolate_ ? object.DrawnPose() : object.WorldPose();
}

void Painter::SetTransform(const Affine& toWorld) {
    // Replaces the previous transform instead of adding to it, so calls do not pile up.
    toPixels_ = view_ * toWorld;
}

void Painter::SetMaterial(const Material* material) {
    using namespace material_keys;
    // Mask and opacity outlast a change of material. Blend and lighting do not, so SetBlend and
    // SetLit have to come after this call.
    brush_ = {
        .style = {.mask = brush_.style.mask}, .opacity = brush_.opacity, .pixelToMaskTexel = brush_.pixelToMaskTexel};
    if (!material) return;

    QuadStyle& style = brush_.style;
    style.burn = material->GetFloat(kBurnScale);
    style.heat = material->GetFloat(kIntensivity);
    style.frost = material->GetFloat(kFreezeScale);
    style.seed = material->GetFloat(kRandomSeed);
    style.bloom = material->bloom;
    style.lit = material->lit;
    style.additive = material->blend == Blend::Additive;
    // The map only limits the glow, so without heat it is left out.
    if (const TexturePtr& meltMap = material->GetTexture(kMeltMap); meltMap && style.heat > 0)
        style.meltMap = WholeOf(*meltMap);

    brush_.tint = material->GetColor(kColor) * material->GetColor(kColor1);
    // Whole turns change nothing in a picture that wraps: 1.25 becomes 0.25, and -0.25 becomes
    // 0.75.
    brush_.scroll = glm::fract(Vec2(material->GetVector(kOffset)));
    brush_.repeats = material->textureScale;
    brush_.texture = material->texture.get();
    // Comes last because some looks scale the tint and bloom set above.
    ApplyLook(*material);
}

void Painter::ApplyLook(const Material& material) {
    switch (material.look) {
    case Look::Surface: break;
    // A decal whose scale was never set reads 0 and is fully transparent.
    case Look::Decal: brush_.tint.a *= material.GetFloat(material_keys::kAppearScale); break;
    case Look::Pulse: {
        const float speed = material.GetFloat(material_keys::kSpeed);
        // At speed 0 the formula would freeze at a swell of about 1.16, so the size is left alone.
        // Otherwise it runs from 1, where the sine is 1 or -1, to 1.22, where it is 0.
        if (speed != 0)
            brush_.swell = Vec2(1 + kPulseSwell * std::pow(1 - std::abs(std::sin(gameTime_ * speed - 3)), 2));
        break;
    }
    case Look::Energy: {
        // The product of two sines at different rates looks irregular, yet stays between -1 and 1.
        const float flicker = std::sin(gameTime_ * 47) * std::sin(gameTime_ * 29);
        const float flare = material.GetFloat(material_keys::kSpeed);
        // Without flare the width varies between 0.94 and 1.06; with a flare of 1, between 1.18
        // and 1.42.
        brush_.swell.y = 1 + kEnergyFlicker * flicker * (1 + flare) + kEnergyFlare * flare;
        brush_.style.bloom *= 0.75f + 0.1f * flicker + 0.25f * flare;
        break;
    }
    }
}

void Painter::SetBlend(Blend blend) {
    brush_.style.additive = blend == Blend::Additive;
}

void Painter::SetLit(bool lit) {
    brush_.style.lit = lit;
}

void Painter::SetOpacity(float opacity) {
    brush_.opacity = opacity;
}

void Painter::SetMask(const Sprite& sprite, const Bounds& rect, const Affine& toWorld) {
    brush_.style.mask = AreaOf(&sprite);
    // Goes from pixels back to the unit square of `rect`, then on to texels counted from the
    // sprite's own corner. The middle of `rect` lands on texel 32 of a sprite 64 wide. It does not
    // use toPixels_, so a later SetTransform leaves the mask in place.
    const Affine pixelToUnitSquare = (view_ * toWorld * UnitSquareTo(rect)).Inverse();
    brush_.pixelToMaskTexel = UnitSquareTo({Vec2(0), sprite.rect.Size()}) * pixelToUnitSquare;
}

void Painter::PushClip(const Bounds& rect) {
    const Bounds bounds = BoundsOf(CornersOf(rect, toPixels_));
    const Bounds outer = clips_.back();
    // Edges snap to whole pixels and stay inside the outer clip. A rectangle from 120 to 150
    // within a clip from 0 to 100 becomes an empty clip at 100, which hides everything but still
    // needs its PopClip.
    const Vec2 min = glm::clamp(glm::round(bounds.min), outer.min, outer.max);
    clips_.push_back({min, glm::clamp(glm::round(bounds.max), min, outer.max)});
}

void Painter::PopClip() {
    // The base clip stays, even after one PopClip too many.
    if (clips_.size() > 1) clips_.pop_back();
}

bool Painter::Sees(const Bounds& rect) const {
    return InSight(CornersOf(rect, toPixels_));
}

float Painter::PixelsPerUnit() const {
    // Under uneven scaling the larger axis counts: 2 by 3 gives 3.
    return std::max(glm::length(toPixels_.x), glm::length(toPixels_.y));
}

TextureArea Painter::AreaOf(const Sprite* sprite) const {
    // Sharp sampling needs both a point-filtered texture and a sprite that is not marked smooth.
    if (sprite) return {sprite->texture.get(), sprite->rect, WholeOf(*sprite->texture).sharp && !sprite->smooth};
    return brush_.texture ? WholeOf(*brush_.texture) : TextureArea{.rect = {0, 0, 1, 1}};
}

bool Painter::InSight(const std::array<Vec2, 4>& pixels) const {
    const Vec2 sum = pixels[0] + pixels[1] + pixels[2] + pixels[3];
    // One infinite or NaN coordinate spoils the sum, so a single test covers all four corners.
    if (!std::isfinite(sum.x + sum.y)) return false;
    const Bounds bounds = BoundsOf(pixels);
    const Vec2 overlap = glm::min(bounds.max, clips_.back().max) - glm::max(bounds.min, clips_.back().min);
    return overlap.x > 0 && overlap.y > 0;
}

PaintedQuad* Painter::Add(const std::array<Vec2, 4>& corners) {
    // Tested before the list grows, so a hidden shape leaves no unfinished quad behind.
    if (!InSight(corners)) return nullptr;
    PaintedQuad& quad = list_.quads.emplace_back();
    quad.style = brush_.style;
    quad.clip = clips_.back();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad.corners[i].position = corners[i];
        if (quad.style.mask.texture) quad.corners[i].maskTexel = brush_.pixelToMaskTexel.Point(corners[i]);
    }
    return &quad;
}

Rgba8 Painter::Tinted(Color color) const {
    // Opacity scales alpha alone; the tint then multiplies the result.
    color.a *= brush_.opacity;
    return ToBytes(color * brush_.tint);
}

} // namespace jovra
