#pragma once

#include "engine/core/math.h"

#include <vector>

namespace jovra {

/// The surface of a map's ground, drawn from left to right like a pen stroke. It never overhangs.
class Profile {
public:
    /// Starts level at that height, further to the left than the camera can see.
    explicit Profile(float height);

    Profile& Level(float toX) { return Line({toX, points_.back().y}); }
    /// Straight up or down.
    Profile& Wall(float toY) { return Line({points_.back().x, toY}); }
    Profile& Line(Vec2 to);
    /// An S curve that is level at both ends.
    Profile& Slope(Vec2 to);
    /// An arc of a circle that is level at its lower end. It must be wider than it is high.
    Profile& Ramp(Vec2 to);
    /// Each step is a wall of `size.y`, which may be negative, and a tread of `size.x`.
    Profile& Steps(int count, Vec2 size);

    const std::vector<Vec2>& Points() const { return points_; }

private:
    template <class Height>
    Profile& Curve(Vec2 to, float segmentLength, Height heightAt);

    std::vector<Vec2> points_;
};

} // namespace jovra
