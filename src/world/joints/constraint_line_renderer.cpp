#include "world/joints/constraint_line_renderer.h"

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"

namespace jovra {

namespace {

constexpr float kElasticFlight = 6 * kStepSeconds; ///< The share of the remaining way covered in a frame.
constexpr float kElasticArrival = 0.001f;

bool IsPaused() {
    return TimeScale() == 0;
}

/// Notes where `object` stands, and tells whether that changed between two paused frames.
bool Track(const Ref<Object>& object, std::optional<Vec2>& last) {
    const std::optional<Vec2> before = last;
    last = object && IsPaused() ? std::optional(object->Position()) : std::nullopt;
    return before && last && !Same(*before, *last);
}

} // namespace

void ConstraintLineRenderer::PlaceMarkers() const {
    if (parent1) Point1->SetPosition(parent1->PointToWorld(localPos1));
    if (parent3) Point3->SetPosition(parent3->PointToWorld(localPos3));
}

void ConstraintLineRenderer::TakeLine() {
    thisMaterial = linerenderer->UnshareMaterial();
    linerenderer->startFollows = parent1;
    linerenderer->endFollows = parent3;
}

void ConstraintLineRenderer::FitTexture(float length) const {
    thisMaterial->textureScale = {repeatsPerUnit * length, 1};
}

void ConstraintLineRenderer::DrawStraight() const {
    linerenderer->points = {Point1->Position(), Point3->Position()};
}

void RopePreviewRender::OnStart() {
    TakeLine();
}

void RopePreviewRender::OnFrame() {
    if (!parent1) return Destroy(Owner());
    Point1->SetPosition(parent1->PointToWorld(localPos1));
    Point3->SetPosition(parent1->PointToWorld(localPos3));
    linerenderer->points = {Point1->Position(), Midpoint(), Point3->Position()};
    FitTexture(Span());
}

void MeasuredLine::SetRestLength(float length) {
    startDist = length;
    customDist = true;
}

void MeasuredLine::OnStart() {
    TakeLine();
    PlaceMarkers();
    if (!customDist) startDist = Span();
}

void MeasuredLine::OnFrame() {
    // The markers are a frame behind, so the last step of a move is only measured in the frame after it.
    const bool moved = WasMovedWhilePaused();
    if (std::exchange(movedLastFrame_, moved) || moved) startDist = Span();
    PlaceMarkers();
    FitTexture(startDist);
    Draw();
}

bool MeasuredLine::WasMovedWhilePaused() {
    const bool startMoved = Track(parent1, lastPos1);
    const bool endMoved = Track(parent3, lastPos3);
    return startMoved || endMoved;
}

void RopeRender::Draw() {
    if (!IsPaused() || !lastDist) lastDist = startDist;
    const bool isBeingEdited = lastDist != startDist;
    const float sag = isBeingEdited ? 0 : std::sqrt(std::max(0.f, startDist * startDist - Span() * Span()));
    const Vec2 start = Point1->Position();
    const Vec2 control = Midpoint() - Vec2(0, sag);
    const Vec2 end = Point3->Position();
    Point2->SetPosition(control);

    linerenderer->points.clear();
    for (int i = 0; i <= vertexCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(vertexCount);
        linerenderer->points.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    }
}

void ElasticRender::Draw() {
    if (!anchored) {
        // The markers have just been placed, so the far one stands where its object holds it.
        const Vec2 targetPos = parent3 ? Point3->Position() : localPos3;
        tip_ = Lerp(tip_.value_or(Point1->Position()), targetPos, kElasticFlight);
        anchored = Distance(*tip_, targetPos) < kElasticArrival;
        Point3->SetPosition(*tip_);
    }
    RopeRender::Draw();
}

} // namespace jovra
