/*
 * Recomputes, in every late frame, the local points of the line round a box, circle or capsule
 * preview. Subclasses supply only CreatePoints, so changed radii show without a further call.
 */
#include "mods/editor/colliders/outlines.h"

#include "engine/render/line_renderer.h"

namespace jovra {

namespace {

constexpr float kCircleInset = 1.04f;
constexpr float kCapsuleInset = 2.6f;

/// Point `index` of a unit circle that runs clockwise from one degree past the top.
Vec2 OnCircle(int index, int segments, float extraDegrees = 0) {
    const float angle = Radians(1 + static_cast<float>(index) * 360 / static_cast<float>(segments) + extraDegrees);
    return {std::sin(angle), std::cos(angle)};
}

} // namespace

void ColliderOutline::OnLateFrame() {
    LineRenderer& line = *Get<LineRenderer>();
    line.worldSpace = false;
    line.points = CreatePoints();
}

std::vector<Vec2> BoxOutline::CreatePoints() const {
    // It starts in the middle of a side, so that every corner is a mitred bend.
    return {{0, yradius},         {xradius, yradius},  {xradius, -yradius},
            {-xradius, -yradius}, {-xradius, yradius}, {0, yradius}};
}

std::vector<Vec2> Circle::CreatePoints() const {
    std::vector<Vec2> points;
    // The last index repeats the first point to close the line: 40 segments make 41 points.
    for (int i = 0; i <= segments; ++i)
        points.push_back(OnCircle(i, segments) * (Vec2(xradius, yradius) - kCircleInset));
    return points;
}

std::vector<Vec2> Capsule::CreatePoints() const {
    const Vec2 half = Vec2(xradius, yradius) - kCapsuleInset;
    // Built upright, then turned if wider than high. Half sizes of (10, 4) give radius 4 and reach
    // 6, so the ends lie at 10.
    const float radius = std::min(half.x, half.y);
    const float reach = std::max(half.x, half.y) - radius;
    const int quarter = RoundToInt(static_cast<float>(segments) / 4);

    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const bool upperEnd = 4 * i < segments || 4 * i > 3 * segments;
        Vec2 upright = OnCircle(i, segments, static_cast<float>(angleAddition)) * radius;
        upright.y += upperEnd ? reach : -reach;
        // Squares the joints between arcs and sides. With 40 segments, points 9 and 10 share one x
        // and points 30 and 31 the other, so both sides run straight.
        if (i == quarter - 1 || i == quarter) upright.x = radius;
        if (i == segments - quarter || i == segments + 1 - quarter) upright.x = -radius;
        points.push_back(half.x > half.y ? Vec2(upright.y, -upright.x) : upright);
    }
    return points;
}

} // namespace jovra
