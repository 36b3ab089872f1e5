/*
 * Builds a ground outline as a list of points that starts far to the left and grows rightward.
 * Straight and curved pieces alike end up in Line and start from the last point, so the calls must
 * come in drawing order.
 */
#include "content/maps/profile.h"

namespace jovra {

namespace {

constexpr float kLeftEnd = -160;

} // namespace

Profile::Profile(float height) : points_{{kLeftEnd, height}} {}

Profile& Profile::Line(Vec2 to) {
    // Level ground stays one piece, because things that slide can catch on a join.
    const bool goesOnLevel = points_.size() > 1 && points_.back().y == to.y && points_.end()[-2].y == to.y;
    if (goesOnLevel) points_.pop_back();
    points_.push_back(to);
    return *this;
}

template <class Height>
Profile& Profile::Curve(Vec2 to, float segmentLength, Height heightAt) {
    const Vec2 from = points_.back();
    // Rounds the count up, so no segment is wider than asked: a slope 7 units wide at 0.6 gives
    // 12. The last point is `to` itself, free of rounding.
    const int segments = static_cast<int>(std::ceil((to.x - from.x) / segmentLength));
    for (int i = 1; i < segments; ++i) {
        const float x = Lerp(from.x, to.x, static_cast<float>(i) / static_cast<float>(segments));
        Line({x, heightAt(x)});
    }
    return Line(to);
}

Profile& Profile::Slope(Vec2 to) {
    const Vec2 from = points_.back();
    return Curve(to, 0.6f, [=](float x) { return Lerp(from.y, to.y, SmoothStep(InverseLerp(from.x, to.x, x))); });
}

Profile& Profile::Ramp(Vec2 to) {
    const Vec2 from = points_.back();
    const Vec2 low = from.y < to.y ? from : to;
    const Vec2 span = glm::abs(to - from);
    // For a ramp 4.4 wide and 4 high this is 35.36 / 8 = 4.42.
    const float radius = Dot(span, span) / (2 * span.y);
    return Curve(to, 0.25f,
                 [=](float x) { return low.y + radius - std::sqrt(radius * radius - (x - low.x) * (x - low.x)); });
}

Profile& Profile::Steps(int count, Vec2 size) {
    for (int step = 0; step < count; ++step) Wall(points_.back().y + size.y).Level(points_.back().x + size.x);
    return *this;
}

} // namespace jovra
