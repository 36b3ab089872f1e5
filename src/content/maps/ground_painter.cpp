/*
 * Paints a strip of ground into a texture, one column at a time, so that the surface tile follows
 * a sloping line. PaintGround works out the strip's box in pixels, then PaintColumn finds the
 * ground's height in each column, sets the tufts on it and fills downwards, blending in the
 * surface by its distance from the line. Tiles are looked up by map pixel, so separately painted
 * strips match where they meet.
 */
#include "content/maps/ground_painter.h"

#include <limits>

namespace jovra {

namespace {

// All lengths here are pixels.

constexpr float kPaintedDepth = 60;

struct Segment {
    Vec2 from;
    Vec2 to;

    float HeightAt(float x) const { return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x)); }
    // The divisor cannot be zero, as SegmentsNear keeps only segments that run to the right.
    Vec2 Nearest(Vec2 point) const { return Lerp(from, to, Dot(point - from, to - from) / Dot(to - from, to - from)); }
};

/// Walls are left out: they show no surface.
std::vector<Segment> SegmentsNear(std::span<const Vec2> line, float left, float right) {
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Segment segment{line[i - 1] * kGroundPixelsPerUnit, line[i] * kGroundPixelsPerUnit};
        if (segment.from.x < segment.to.x && segment.to.x > left && segment.from.x < right) segments.push_back(segment);
    }
    return segments;
}

// Expects segments from left to right, and at least one. Beyond the last, its end height carries
// on.
float HeightAt(const std::vector<Segment>& segments, float x) {
    for (const Segment& segment : segments)
        if (x <= segment.to.x) return segment.HeightAt(x);
    return segments.back().to.y;
}

float DistanceTo(const std::vector<Segment>& segments, Vec2 point) {
    float distance = std::numeric_limits<float>::max();
    for (const Segment& segment : segments) distance = std::min(distance, Distance(point, segment.Nearest(point)));
    return distance;
}

// In C++ the remainder of a negative value is negative. For -3 and 10 it is -3, which the added
// period turns into 7.
int Repeat(int value, int period) {
    return (value % period + period) % period;
}

// Alpha only sets the share of the mix; opaque ground stays opaque under a half-clear surface
// texel.
Rgba8 Over(Color top, Rgba8 below) {
    return ToBytes(Lerp(ToColor(below), top.WithAlpha(1), top.a));
}

/// `corner` is the map pixel of the texture's bottom left.
void PaintColumn(Texture& texture, Vec2i corner, int column, const GroundTiles& tiles, std::span<const Vec2> line) {
    const Texture& fill = *tiles.fill;
    const Texture& surface = *tiles.surface;
    const int x = corner.x + column;
    const int surfaceX = Repeat(x, surface.Width());
    const int sunkenRows = surface.Height() - kTuftRows;

    const float middle = static_cast<float>(x) + 0.5f;
    const auto reach = static_cast<float>(sunkenRows);
    // A segment further off than the sunken rows could not colour any pixel of this column.
    const std::vector<Segment> segments = SegmentsNear(line, middle - reach, middle + reach);
    const int top = RoundToInt(HeightAt(segments, middle));

    for (int row = 0; row < kTuftRows; ++row)
        texture.SetTexel(column, top + row - corner.y, surface.GetTexel(surfaceX, sunkenRows + row));

    int depth = 0;
    for (int y = top - 1; y >= corner.y; --y) {
        Rgba8 texel = fill.GetTexel(Repeat(x, fill.Width()), Repeat(y, fill.Height()));
        // Measured straight to the line, not downwards, which is what bends the tile along a
        // slope. Once the depth passes the surface rows it is no longer measured, and the rest is
        // plain fill.
        if (depth < sunkenRows) depth = static_cast<int>(DistanceTo(segments, {middle, static_cast<float>(y) + 0.5f}));
        // Depth 0 takes the topmost sunken row; with 24 such rows, depth 3 takes row 20.
        if (depth < sunkenRows) texel = Over(surface.GetPixel(surfaceX, sunkenRows - 1 - depth), texel);
        texture.SetTexel(column, y - corner.y, texel);
    }
}

} // namespace

// Some part of the line that is not a wall must lie between `left` and `right`, as the height of
// the box comes from it.
PaintedGround PaintGround(const GroundTiles& tiles, std::span<const Vec2> line, float left, float right) {
    Vec2 low(left * kGroundPixelsPerUnit, std::numeric_limits<float>::max());
    Vec2 high(right * kGroundPixelsPerUnit, std::numeric_limits<float>::lowest());
    for (const Segment& segment : SegmentsNear(line, low.x + 0.5f, high.x - 0.5f)) {
        // A segment from height 100 to 140 gives a box from 40 to 146, with room for the tufts on
        // top.
        low.y = std::min({low.y, segment.from.y - kPaintedDepth, segment.to.y - kPaintedDepth});
        high.y = std::max({high.y, segment.from.y + kTuftRows, segment.to.y + kTuftRows});
    }

    const Vec2i corner(glm::round(low));
    const Vec2i size = Vec2i(glm::round(high)) - corner;
    const auto texture = std::make_shared<Texture>(size.x, size.y);
    for (int column = 0; column < size.x; ++column) PaintColumn(*texture, corner, column, tiles, line);
    // Uses the rounded corner and size, so the box fits the texture pixel for pixel.
    return {texture, {Vec2(corner) / kGroundPixelsPerUnit, Vec2(corner + size) / kGroundPixelsPerUnit}};
}

} // namespace jovra
