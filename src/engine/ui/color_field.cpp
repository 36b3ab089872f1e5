/*
 * Draws a colour picker and turns finger positions into colours. The choice is held twice, as a
 * colour and as hue, saturation and brightness: setting a value derives the second from the first,
 * and dragging derives the first from the second. Painting and touch both work out their areas
 * through `Regions`, so a finger lands on what is drawn there. Both ways of changing the colour
 * end by passing it to the swatch's material, and announce it after that if they announce at all.
 */
#include "engine/ui/color_field.h"

#include "engine/core/hsv.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace jovra::ui {
namespace {

/// Shares of the widget's width.
constexpr float kHueBarShare = 0.15f;
constexpr float kGapShare = 0.04f;
constexpr float kMarkerShare = 0.065f;

/// Colours are blended linearly over triangles, which the shades are not: the field is drawn in narrow strips.
constexpr int kShadeStrips = 32;

// `high` is the largest channel and `spread` its distance from the smallest, which must not be 0.
// Red (1, 0, 0.5) gives sector -0.5, which `Wrap` brings round to the upper end of the range; pure
// green gives sector 2.
float HueOf(const Color& c, float high, float spread) {
    const float sector = high == c.r   ? (c.g - c.b) / spread
                         : high == c.g ? 2 + (c.b - c.r) / spread
                                       : 4 + (c.r - c.g) / spread;
    return Wrap(sector / kHueSectors, 1);
}

struct Regions {
    Bounds shades;
    Bounds hues;

    // The gap above the swatch is a share of the width, like the one beside the hue bar, so the
    // two are equally wide. An area of 100 x 100 from the origin puts `bottom` at 14 + 4 = 18, the
    // shades from 0 to 81 across and the hues from 85 to 100.
    explicit Regions(const Bounds& area) {
        const float width = area.Size().x;
        const float bottom = area.min.y + area.Size().y * ColorField::kSwatchShare + width * kGapShare;
        shades = {{area.min.x, bottom}, {area.max.x - width * (kHueBarShare + kGapShare), area.max.y}};
        hues = {{area.max.x - width * kHueBarShare, bottom}, area.max};
    }
};

Vec2 PointIn(const Bounds& bounds, float x, float y) {
    return bounds.min + bounds.Size() * Vec2(x, y);
}

/// Fills `bounds` with level strips, asking `colorAt(x, y)` for their corners.
template <class ColorAt>
void PaintStrips(Painter& painter, const Bounds& bounds, int strips, ColorAt colorAt) {
    for (int i = 0; i < strips; ++i) {
        const float low = static_cast<float>(i) / static_cast<float>(strips);
        // Worked out just as the next strip works out its `low`, so neighbouring strips share
        // their edge exactly and leave no seam.
        const float high = static_cast<float>(i + 1) / static_cast<float>(strips);
        painter.Quad(
            {PointIn(bounds, 0, low), PointIn(bounds, 1, low), PointIn(bounds, 1, high), PointIn(bounds, 0, high)},
            {colorAt(0.f, low), colorAt(1.f, low), colorAt(1.f, high), colorAt(0.f, high)});
    }
}

} // namespace

void ColorField::SetValue(Color color) {
    if (color == color_) return;
    SetValueSilently(color);
    Announce(onChange, color_);
}

void ColorField::SetValueSilently(Color color) {
    color_ = color;
    const float high = std::max({color.r, color.g, color.b});
    const float spread = high - std::min({color.r, color.g, color.b});
    brightness_ = Clamp01(high);
    // Grey has no hue and black has neither hue nor saturation, so what cannot be derived keeps
    // its last value and the markers stay put. (0.5, 0.5, 0.5) sets saturation to 0 and brightness
    // to 0.5 but leaves the hue alone.
    if (high > 0) saturation_ = Clamp01(spread / high);
    if (spread > 0) hue_ = HueOf(color, high, spread);
    ShowColor();
}

void ColorField::OnCreate() {
    if (swatch) swatch->material = MakeUnlitMaterial();
    ShowColor();
}

void ColorField::OnPress(const PointerEvent& event) {
    Control::OnPress(event);
    const Regions regions(RectOf(*this).LocalBounds());
    // Decided once for each press, so a finger that strays across the gap goes on moving the same
    // marker. The border is the middle of the gap: 83 in an area 100 wide.
    pickingHue_ = ScreenToLocal(Owner(), event.position).x > (regions.shades.max.x + regions.hues.min.x) / 2;
    OnDrag(event);
}

void ColorField::OnDrag(const PointerEvent& event) {
    const Bounds shades = Regions(RectOf(*this).LocalBounds()).shades;
    // Judged by where the press began, so a drag that starts in the shades may pass over the
    // swatch, while one that starts on the swatch or in the gap above it picks nothing.
    const bool beganOnSwatch = ScreenToLocal(Owner(), event.pressPosition).y < shades.min.y;
    if (!interactable || beganOnSwatch) return;

    const Vec2 point = ScreenToLocal(Owner(), event.position);
    (pickingHue_ ? hue_ : brightness_) = InverseLerp(shades.min.y, shades.max.y, point.y);
    if (!pickingHue_) saturation_ = InverseLerp(shades.min.x, shades.max.x, point.x);

    const Color picked = FromHsv(hue_, saturation_, brightness_).WithAlpha(color_.a);
    // The hue can move without changing the colour, as at zero saturation. The marker follows
    // `hue_` all the same, but there is no change to announce.
    if (picked == color_) return;
    // Set directly, because `SetValueSilently` would derive the hue again from the colour: a hue
    // of 1 is the same red as 0, and the marker would jump from the top of the bar to the bottom.
    color_ = picked;
    ShowColor();
    Announce(onChange, color_);
}

void ColorField::Paint(Painter& painter, const Bounds& area) const {
    const Regions regions(area);
    PaintStrips(painter, regions.shades, kShadeStrips, [this](float x, float y) { return FromHsv(hue_, x, y); });
    // Within one sector only a single channel changes, and it does so linearly, so one strip for
    // each sector blends exactly.
    PaintStrips(painter, regions.hues, kHueSectors, [](float, float y) { return FromHsv(y, 1, 1); });

    const float size = area.Size().x * kMarkerShare;
    const auto paintMarker = [&](Vec2 centre, Vec2 extent, Color fill) {
        const Shape marker{
            .fill = fill, .radius = size, .borderWidth = size / 7, .borderColor = kWhite, .shadow = size / 3};
        PaintShape(painter, Bounds::Around(centre, extent), marker);
    };
    paintMarker(PointIn(regions.shades, saturation_, brightness_), Vec2(size), color_.WithAlpha(1));
    paintMarker(PointIn(regions.hues, 0.5f, hue_), {regions.hues.Size().x + size / 3, size * 0.7f},
                FromHsv(hue_, 1, 1));
}

void ColorField::ShowColor() {
    if (swatch && swatch->material) swatch->material->SetColor(material_keys::kColor1, color_);
}

} // namespace jovra::ui
