/*
 * Turns lists of points into ribbons for the painter. Lines and trails both end in
 * Ribbon::PaintThrough, which expects world coordinates, so each Paint first brings its points
 * there. A trail's marks are recorded and expired once per late frame, while its Paint only reads
 * them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace jovra {
namespace {

/// How far from `point` the spot of `carrier` that lies under it is drawn.
Vec2 DrawnShift(const Painter& painter, const Ref<Object>& carrier, Vec2 point) {
    if (!carrier) return Vec2(0);
    // The spot is found with the carrier's current pose and placed again with the pose it is drawn
    // in. A carrier drawn 0.1 to the left of its current position, with the same rotation, gives a
    // shift of (-0.1, 0).
    const Vec2 local = carrier->PointToLocal(point);
    return painter.PoseOf(*carrier).PointToWorld(local) - carrier->PointToWorld(local);
}

} // namespace

void Ribbon::PaintThrough(Painter& painter, std::span<const Vec2> worldPoints, bool closed) const {
    // The whole length is needed before any point can be given its share. Points at 0, 1 and 4
    // along a line get t of 0, 0.25 and 1. The joining stretch of a closed line is not counted.
    float length = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i) length += Distance(worldPoints[i - 1], worldPoints[i]);

    std::vector<StrokePoint> stroke;
    stroke.reserve(worldPoints.size());
    float travelled = 0;
    for (const Vec2& point : worldPoints) {
        if (!stroke.empty()) travelled += Distance(stroke.back().position, point);
        const float t = InverseLerp(0, length, travelled);
        stroke.push_back({point, Lerp(startWidth, endWidth, t) * widthMultiplier, Lerp(startColor, endColor, t)});
    }
    painter.Stroke(stroke, closed);
}

void LineRenderer::Paint(Painter& painter) {
    // The division by size() - 1 and the cap angles below both need two points.
    if (points.size() < 2) return;
    std::vector<Vec2> drawn = points;
    if (worldSpace) {
        const Vec2 startShift = DrawnShift(painter, startFollows, points.front());
        const Vec2 endShift = DrawnShift(painter, endFollows, points.back());
        // The shift is blended by index, not by distance: the middle one of three points takes
        // half of each end's shift.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            drawn[i] += Lerp(startShift, endShift, static_cast<float>(i) / static_cast<float>(drawn.size() - 1));
    } else {
        const Affine toWorld = Affine::Of(painter.PoseOf(Owner()));
        for (Vec2& point : drawn) point = toWorld.Point(point);
    }
    PaintThrough(painter, drawn, closed);

    if (!cap) return;
    painter.SetMaterial(nullptr);
    painter.Stamp(cap.get(), drawn[0], cap->Size(), AngleOf(drawn[1] - drawn[0]), kWhite);
    // rbegin()[1] is the last point but one. On a line running right, the first cap is turned by 0
    // degrees and this one by 180.
    painter.Stamp(cap.get(), drawn.back(), cap->Size(), AngleOf(drawn.rbegin()[1] - drawn.back()), kWhite);
}

void TrailRenderer::Mark() {
    const Vec2 position(Owner().DrawnPose().position);
    if (emitting && (marks_->empty() || Distance(position, marks_->front().position) >= minSpacing))
        marks_->push_front({position, Time().now});
}

// With 0.2 seconds at time 1.0 the cut-off is 0.8. Of marks at 0.9, 0.7 and 0.6, the last is
// dropped because 0.7 has expired too, and 0.7 stays.
void TrailRenderer::OnLateFrame() {
    Mark();
    // One expired mark is kept, for the tail to slide away from.
    const double cutOff = Time().now - seconds;
    while (marks_->size() > 1 && marks_->rbegin()[1].time <= cutOff) marks_->pop_back();
}

void TrailRenderer::Paint(Painter& painter) {
    std::vector<Vec2> way;
    if (emitting) way.emplace_back(painter.PoseOf(Owner()).position);
    const double cutOff = Time().now - seconds;
    double newerTime = Time().now;
    for (const TimedPoint& mark : *marks_) {
        if (mark.time < cutOff) {
            // The part of this stretch that is still young enough. With the cut-off at 0.8 and
            // marks at 0.9 and 0.7 it is 0.5, so the tail ends half way between them.
            const auto alive = static_cast<float>((newerTime - cutOff) / (newerTime - mark.time));
            if (!way.empty()) way.push_back(Lerp(way.back(), mark.position, alive));
            break;
        }
        way.push_back(mark.position);
        newerTime = mark.time;
    }
    PaintThrough(painter, way, false);
}

} // namespace jovra
