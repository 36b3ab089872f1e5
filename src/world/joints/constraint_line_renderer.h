#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

#include <optional>

namespace jovra {

class LineRenderer;

/// The base of the visuals that draw a link as a line between two objects.
class ConstraintLineRenderer : public Component {
public:
    Ref<Object> Point1; ///< Child markers at the two ends.
    Ref<Object> Point3;
    Ref<Object> parent1;
    Ref<Object> parent3;
    Vec2 localPos1; ///< The ends, each in the space of its parent.
    Vec2 localPos3;
    Ref<LineRenderer> linerenderer;
    float repeatsPerUnit = 1; ///< Of the line's texture.

protected:
    /// An end whose object is gone stays where it was.
    void PlaceMarkers() const;
    float Span() const { return Distance(Point1->Position(), Point3->Position()); }
    Vec2 Midpoint() const { return (Point1->Position() + Point3->Position()) / 2.f; }

    /// Gives the line a material of its own, and ties its ends to the objects as they are drawn.
    void TakeLine();
    void FitTexture(float length) const;
    void DrawStraight() const;

    MaterialPtr thisMaterial;
};

/// The line shown while a joint is being drawn. Both its ends are in the space of `parent1`.
class RopePreviewRender : public ConstraintLineRenderer {
public:
    void OnStart() override;
    void OnFrame() override;
};

/// A visual that owns the rest length of its joint. It measures that again when the player moves one of its objects
/// while time is paused.
class MeasuredLine : public ConstraintLineRenderer {
public:
    float startDist = 0;     ///< The rest length.
    bool customDist = false; ///< `startDist` was given, so it is not measured at the start.

    void SetRestLength(float length);

    void OnStart() override;
    void OnFrame() override;

protected:
    virtual void Draw() { DrawStraight(); }

private:
    bool WasMovedWhilePaused();

    /// Where the two objects stood in the previous frame, if that was paused.
    std::optional<Vec2> lastPos1;
    std::optional<Vec2> lastPos3;
    bool movedLastFrame_ = false;
};

/// Rods and welds.
class FixedRopeRender : public MeasuredLine {};

/// Springs: the coils spread as it stretches.
class FixedSpringRender : public MeasuredLine {};

/// A line that sags while it is slack.
class RopeRender : public MeasuredLine {
public:
    Ref<Object> Point2;  ///< A child marker: the control point of the curve.
    int vertexCount = 6; ///< Segments of the curve.

protected:
    void Draw() override;

private:
    std::optional<float> lastDist; ///< The rest length when time last ran.
};

/// A rope whose far end flies out from the near one to its anchor.
class ElasticRender : public RopeRender {
public:
    bool anchored = false;

    ElasticRender() { vertexCount = 12; }

protected:
    void Draw() override;

private:
    std::optional<Vec2> tip_;
};

} // namespace jovra
