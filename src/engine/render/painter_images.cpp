/*
 * Turns sprites, flat fills, text and icons into textured quads measured in pixels. The painting
 * methods build a map from the unit square to pixels and hand it to Patch, some through
 * WholePatch, which adds the brush's scroll and repeats. Sliced and tiled sprites become up to
 * nine patches that share one map, so their seams meet. Text and icons go through PaintGlyph,
 * which settles on a raster size before it calls Patch.
 */
#include "engine/render/glyphs.h"
#include "engine/render/painter.h"
#include "engine/render/quad_geometry.h"

#include <cmath>

namespace jovra {
namespace {

const Bounds kUnitSquare{{0, 0}, {1, 1}};

/// Up to this size upright glyphs land pixel for pixel; larger ones come in a few sizes and are scaled.
constexpr float kLargestSnappedEm = 72;
constexpr float kLargestRasterisedEm = 256;
constexpr float kSmallestEm = 1.5f;
// Neighbouring sizes differ by a factor of about 1.19, so below the cap a raster is shrunk by no
// more than about a sixth.
constexpr float kRasterSizesPerOctave = 4;

bool IsUpright(Vec2 side) {
    return std::min(std::abs(side.x), std::abs(side.y)) < 0.01f;
}

/// A stretch of a sliced sprite along one axis: its place in the drawn rectangle, from 0 to 1, and in the sprite.
struct Band {
    float from, to;
    int firstTexel, texels;
    float drawnTexels; ///< More than `texels` when it repeats.
};

/// The first border, the middle and the second border. `length` is the drawn length in the sprite's pixels.
std::array<Band, 3> Slice(int texels, int first, int second, float length, bool tiled) {
    const Vec2 borders(first, second);
    // With 16 texels, borders of 4 and a length of 32, the middle runs from 0.125 to 0.875 and
    // shows 8 texels, or 24 when tiled, which is three repeats. Below a length of 8 the borders
    // share the whole length and the middle is left empty.
    const Vec2 share = borders / std::max(length, borders.x + borders.y);
    const int middle = texels - first - second;
    const float drawnMiddle = tiled ? length - borders.x - borders.y : static_cast<float>(middle);
    return {Band{0, share.x, 0, first, borders.x}, Band{share.x, 1 - share.y, first, middle, drawnMiddle},
            Band{1 - share.y, 1, texels - second, second, borders.y}};
}

} // namespace

void Painter::Patch(const Affine& whole, const Bounds& part, const TextureArea& image, const Bounds& texels,
                    Color color) {
    const Rgba8 tinted = Tinted(color);
    const float area = std::abs(Cross(whole.x, whole.y));
    if (tinted.a == 0 || area < 1e-4f) return;

    // Upright edges stay hard, or neighbouring pieces of ground would show a hairline between them.
    const Vec2 thickness = area / Vec2(glm::length(whole.y), glm::length(whole.x));
    const bool smoothEdges = !IsUpright(whole.x) || !IsUpright(whole.y) || std::min(thickness.x, thickness.y) < 2;
    Bounds grown = part;
    if (smoothEdges) {
        // Only edges on the outline of the whole shape move out by half a pixel; inner seams stay,
        // or blended pieces would overlap. A shape 100 pixels wide grows by 0.005 on each side.
        grown.min -= Vec2(glm::equal(part.min, Vec2(0))) * 0.5f / thickness;
        grown.max += Vec2(glm::equal(part.max, Vec2(1))) * 0.5f / thickness;
    }
    PaintedQuad* quad = Add(CornersOf(grown, whole));
    if (!quad) return;

    quad->image = image;
    const Vec2 texelsPerUnit = (texels.max - texels.min) / (part.max - part.min);
    const std::array<Vec2, 4> corners = CornersOf(grown);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad->corners[i].texel = texels.min + (corners[i] - part.min) * texelsPerUnit;
        // Runs from -1 to 1 over the whole shape, not over this piece, and slightly past that in
        // the grown rim.
        quad->corners[i].edge = smoothEdges ? corners[i] * 2.f - 1.f : Vec2(0);
        quad->corners[i].color = tinted;
    }
}

void Painter::WholePatch(const Affine& whole, TextureArea image, Color color) {
    image.wraps = brush_.scroll != Vec2(0) || brush_.repeats != Vec2(1);
    const Vec2 size = image.rect.Size();
    Patch(whole, kUnitSquare, image, {brush_.scroll * size, (brush_.scroll + brush_.repeats) * size}, color);
}

void Painter::Fill(const Bounds& rect, Color color) {
    WholePatch(toPixels_ * UnitSquareTo(rect), AreaOf(nullptr), color);
}

void Painter::Image(const Sprite& sprite, const Bounds& rect, Color color, SpriteFit fit, float unitsPerPixel) {
    const Vec2 size = glm::abs(rect.max - rect.min);
    // The first part of the swell goes to the longer side. A swell of 1.2 gives a growth of 0.1,
    // so that side runs from -0.1 to 1.1 about the same centre.
    const Vec2 growth = (size.x >= size.y ? brush_.swell : Vec2(brush_.swell.y, brush_.swell.x)) * 0.5f - 0.5f;
    const Affine whole = toPixels_ * UnitSquareTo(rect) * UnitSquareTo({-growth, 1.f + growth});
    if (fit == SpriteFit::Simple) return WholePatch(whole, AreaOf(&sprite), color);

    const Vec2 length = size / (unitsPerPixel > 0 ? unitsPerPixel : 1 / sprite.pixelsPerUnit);
    const bool tiled = fit == SpriteFit::Tiled;
    const SpriteBorder& border = sprite.border;
    TextureArea image = AreaOf(&sprite);
    for (const Band& row : Slice(sprite.rect.height, border.bottom, border.top, length.y, tiled)) {
        for (const Band& column : Slice(sprite.rect.width, border.left, border.right, length.x, tiled)) {
            // Written as a negation so that the NaN shares of a borderless sprite drawn at zero
            // length are skipped as well.
            if (!(row.to > row.from && column.to > column.from) || row.texels <= 0 || column.texels <= 0) continue;
            const Vec2 drawn(column.drawnTexels, row.drawnTexels);
            // The area shrinks to this piece, so wrapping repeats the piece alone and not its
            // neighbours.
            image.rect = {sprite.rect.x + column.firstTexel, sprite.rect.y + row.firstTexel, column.texels, row.texels};
            image.wraps = tiled;
            const Vec2 start = tiled ? brush_.scroll * image.rect.Size() : Vec2(0);
            Patch(whole, {{column.from, row.from}, {column.to, row.to}}, image, {start, start + drawn}, color);
        }
    }
}

void Painter::Stamp(const Sprite* sprite, Vec2 centre, Vec2 size, float degrees, Color color) {
    const Vec2 right = Direction(degrees);
    const Vec2 x = right * size.x, y = Vec2(-right.y, right.x) * size.y;
    WholePatch(toPixels_ * Affine{x, y, centre - (x + y) * 0.5f}, AreaOf(sprite), color);
}

void Painter::Text(std::string_view line, Vec2 baseline, const Font& font, Color color) {
    line = LaidOutPart(line);
    const Typeface typeface = TypefaceOf(font.weight);
    if (!Sees({baseline - font.size, baseline + Vec2(font.Width(line), 0) + font.size})) return;
    while (!line.empty()) {
        const Glyph glyph = FindGlyph(typeface, PopCharacter(line));
        PaintGlyph(glyph, baseline, font.size, color);
        // The pen moves in unrounded units, so the snapping in PaintGlyph does not add up along
        // the line.
        baseline.x += glyph.advance * font.size;
    }
}

void Painter::Icon(std::string_view name, Vec2 centre, float size, Color color) {
    const Glyph icon = FindIcon(name);
    if (icon.index == 0 || !Sees({centre - size, centre + size})) return;
    PaintGlyph(icon, centre - size * Vec2(0.5f, 0.5f - MetricsOf(Typeface::Icons).descent), size, color);
}

void Painter::PaintGlyph(const Glyph& glyph, Vec2 pen, float size, Color color) {
    const Vec2 emX = toPixels_.x * size, emY = toPixels_.y * size;
    const float em = PixelsPerUnit() * size;
    if (!(em >= kSmallestEm)) return;

    Affine rasterToPixels{{1, 0}, {0, 1}, toPixels_.Point(pen)};
    float rasterEm = em;
    int phase = 0;
    if (em <= kLargestSnappedEm && glm::distance(emX, Vec2(em, 0)) + glm::distance(emY, Vec2(0, em)) < 0.05f) {
        // Half a phase is added so that cutting off the fraction picks the nearest phase. With
        // four phases, a pen at 10.9 becomes 11.025, which is phase 0 at pixel 11.
        const float x = rasterToPixels.origin.x + 0.5f / kGlyphPhases;
        phase = std::min(static_cast<int>(glm::fract(x) * kGlyphPhases), kGlyphPhases - 1);
        rasterToPixels.origin = {std::floor(x), std::round(rasterToPixels.origin.y)};
    } else {
        // Steps are rounded up so that rasters are shrunk rather than magnified, up to the cap. An
        // em of 100 gives 27 steps and a raster of 108, drawn at 100/108 of its size.
        const float steps = std::ceil(std::log2(em) * kRasterSizesPerOctave);
        rasterEm = std::min(std::round(std::exp2(steps / kRasterSizesPerOctave)), kLargestRasterisedEm);
        rasterToPixels.x = emX / rasterEm;
        rasterToPixels.y = emY / rasterEm;
    }

    const GlyphImage& image = RasteriseGlyph(glyph, rasterEm, phase);
    if (!image.texture) return;
    const Texture& texture = *image.texture;
    // Calls Patch directly, so the brush's scroll and repeats leave letters alone.
    Patch(rasterToPixels * UnitSquareTo({image.offset, image.offset + texture.Size()}), kUnitSquare,
          {&texture, {0, 0, texture.Width(), texture.Height()}}, {Vec2(0), texture.Size()}, color);
}

} // namespace jovra
