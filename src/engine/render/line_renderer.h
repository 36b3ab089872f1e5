#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <deque>

namespace jovra {

/// What lines and trails share: width and colour run evenly from one end to the other, and the material's `texture` is
/// stretched over the whole length, `textureScale.x` times. Widths are world units, whatever the object's scale.
class Ribbon : public Drawable {
public:
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

protected:
    void PaintThrough(Painter& painter, std::span<const Vec2> worldPoints, bool closed) const;
};

/// A line through a list of points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec2> points;
    bool worldSpace = true; ///< Otherwise the points are local to the object.
    bool closed = false;    ///< Joins the last point to the first.

    /// Bodies are drawn between their physics steps, a little behind the positions that game code sees. Name the
    /// objects that the ends of a world-space line are fixed to, and the line is drawn where they are.
    Ref<Object> startFollows;
    Ref<Object> endFollows;

    /// Shown on both ends at its own size and without the line's material, its right pointing into the line.
    SpritePtr cap;

    void Paint(Painter& painter) override;
};

/// A ribbon along the way that its object has come. It starts at the object and ends `seconds` of game time ago.
class TrailRenderer : public Ribbon {
public:
    float seconds = 0.2f;
    float minSpacing = 0.05f; ///< A new point is kept once the object has moved this far.
    bool emitting = true;

    TrailRenderer() { endColor.a = 0; }

    void Clear() { marks_->clear(); }

    void OnStart() override { Mark(); }
    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    void Paint(Painter& painter) override;

private:
    struct TimedPoint {
        Vec2 position;
        double time;
    };

    void Mark();

    Uncopied<std::deque<TimedPoint>> marks_; ///< Newest first.
};

} // namespace jovra
