/*
 * Builds plain quads, rounded boxes and ribbons from the painter's transform and brush. A box
 * becomes one quad for its fill and one for its border, and their texel coordinates hold the
 * distance from the centre instead of a place in a picture. A stroke first turns its points into
 * ribs in pixels, then lays a quad between neighbouring ribs. Quads that meet at a rib work out
 * the same two ends, so the ribbon has no gaps.
 */
#include "engine/render/painter.h"
#include "engine/render/quad_geometry.h"

#include <algorithm>

namespace jovra {
namespace {

/// How many widths a sharp bend may stick out.
constexpr float kMitreLimit = 2;
constexpr float kShortestSegmentPixels = 0.01f;

/// A cut across a ribbon, in pixels.
struct Rib {
    Vec2 centre;
    float width;
    Color color;
    float distance; ///< Along the ribbon from its start.
};

// The two centres must differ, or normalising divides by zero. Stroke sees to that by dropping
// points that lie too close together.
Vec2 LeftOf(const Rib& from, const Rib& to) {
    const Vec2 along = glm::normalize(to.centre - from.centre);
    return {-along.y, along.x};
}

/// From the centre of rib `i` to its left end, for a half width of 1.
Vec2 Mitre(const std::vector<Rib>& ribs, std::size_t i, bool closed) {
    const std::size_t last = ribs.size() - 1;
    // A closed ribbon ends on a copy of its first rib, so both of these join the last segment to
    // the first. An open end uses its only segment twice.
    const std::size_t before = i > 0 ? i - 1 : closed ? last - 1 : 0;
    const std::size_t after = i < last ? i : closed ? 0 : last - 1;
    const Vec2 incoming = LeftOf(ribs[before], ribs[before + 1]);
    const Vec2 mean = (incoming + LeftOf(ribs[after], ribs[after + 1])) * 0.5f;
    const float length = glm::length(mean);
    // The mean of two unit vectors is as long as the cosine of half the bend, and the mitre is one
    // over that. A right angle gives 0.707 and a mitre of 1.414; bends beyond 120 degrees hit the
    // limit. On a full turn back the mean vanishes, so the incoming side stands in.
    return length < 0.01f ? incoming : mean / length * std::min(1 / length, kMitreLimit);
}

} // namespace

void Painter::Quad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
    std::array<Vec2, 4> pixels;
    std::ranges::transform(corners, pixels.begin(), [&](Vec2 corner) { return toPixels_.Point(corner); });
    PaintedQuad* quad = Add(pixels);
    if (!quad) return;
    quad->image = AreaOf(nullptr);
    const std::array<Vec2, 4> texels = CornersOf({Vec2(0), quad->image.rect.Size()});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad->corners[i].texel = texels[i];
        quad->corners[i].color = Tinted(colors[i]);
    }
}

void Painter::Box(const Bounds& rect, const BoxStyle& style) {
    const Vec2 halfSize = (rect.max - rect.min) * 0.5f;
    if (halfSize.x <= 0 || halfSize.y <= 0 || PixelsPerUnit() <= 0) return;
    // The radius is cut to the shorter half side: 50 on a box of 40 by 20 becomes 10.
    BoxShape shape{halfSize, std::min({style.radius, halfSize.x, halfSize.y}), 0, style.softness};

    const Color from = style.fill, to = style.fillTo.value_or(style.fill);
    // Colours follow the corner order of CornersOf, so the gradient runs left to right or top to
    // bottom.
    if (from.a > 0 || to.a > 0)
        BoxLayer(rect, shape, style.horizontal ? std::array{from, to, to, from} : std::array{to, to, from, from});

    shape.ringWidth = style.borderWidth;
    const Color border = style.borderColor;
    if (shape.ringWidth > 0 && border.a > 0) BoxLayer(rect, shape, {border, border, border, border});
}

void Painter::BoxLayer(const Bounds& rect, const BoxShape& shape, const std::array<Color, 4>& colors) {
    // Leaves room for half the soft edge, or for half a pixel if that is more. At 50 pixels per
    // unit a sharp box grows by 0.01 units a side.
    const Vec2 reach = shape.halfSize + std::max(shape.softness, 1 / PixelsPerUnit()) * 0.5f;
    const Vec2 centre = rect.min + shape.halfSize;
    PaintedQuad* quad = Add(CornersOf({centre - reach, centre + reach}, toPixels_));
    if (!quad) return;
    quad->image.rect = {0, 0, 1, 1};
    quad->box = shape;
    const std::array<Vec2, 4> fromCentre = CornersOf({-reach, reach});
    for (std::size_t i = 0; i < colors.size(); ++i) {
        quad->corners[i].texel = fromCentre[i];
        quad->corners[i].color = Tinted(colors[i]);
    }
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    Stroke(std::array{StrokePoint{from, width, color}, StrokePoint{to, width, color}});
}

void Painter::Stroke(std::span<const StrokePoint> points, bool closed) {
    if (points.size() < 2) return;
    const float scale = PixelsPerUnit() * brush_.swell.y;
    std::vector<Rib> ribs;
    for (std::size_t i = 0; i < points.size() + (closed ? 1 : 0); ++i) {
        const StrokePoint& point = points[i % points.size()];
        Rib rib{toPixels_.Point(point.position), std::abs(point.width) * scale, point.color, 0};
        // Thinner than a pixel, a line would break up into dots: it gets fainter instead.
        rib.color.a *= std::min(rib.width, 1.f);
        rib.width = std::max(rib.width, 1.f);
        if (!ribs.empty()) {
            const float step = glm::distance(rib.centre, ribs.back().centre);
            if (!(step > kShortestSegmentPixels)) continue;
            rib.distance = ribs.back().distance + step;
        }
        ribs.push_back(rib);
    }

    TextureArea image = AreaOf(nullptr);
    image.wraps = true;
    const auto side = [&](std::size_t i, float sign) {
        const Rib& rib = ribs[i];
        // Half a pixel is added on each side for the fade, while 1 still marks the true edge. A
        // width of 4 gives 1.25, which lies 2.5 pixels from the centre.
        const float edge = sign * (rib.width + 1) / rib.width;
        // The total length is above zero here, since sides are only asked for once there are two
        // ribs.
        const Vec2 share(rib.distance / ribs.back().distance, std::clamp(0.5f + 0.5f * sign, 0.f, 0.9999f));
        return QuadCorner{.position = rib.centre + Mitre(ribs, i, closed) * (edge * rib.width * 0.5f),
                          .texel = (brush_.scroll + share * brush_.repeats) * image.rect.Size(),
                          .edge = {0, edge},
                          .color = Tinted(rib.color)};
    };
    for (std::size_t i = 0; i + 1 < ribs.size(); ++i) {
        std::array corners{side(i, -1), side(i + 1, -1), side(i + 1, 1), side(i, 1)};
        PaintedQuad* quad = Add({corners[0].position, corners[1].position, corners[2].position, corners[3].position});
        if (!quad) continue;
        // Add has filled in the mask texels, which the next line would otherwise overwrite.
        for (std::size_t k = 0; k < corners.size(); ++k) corners[k].maskTexel = quad->corners[k].maskTexel;
        quad->corners = corners;
        quad->image = image;
    }
}

} // namespace jovra
