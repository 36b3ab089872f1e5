#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_time_of_impact.h>

#include <cstdint>
#include <span>
#include <vector>

namespace jovra::physics {

inline const b2Transform kUnmoved({0, 0}, b2Rot(0));

/// Where a collider's local space lies in its body's: the images of its origin and of its two unit axes.
struct Placement {
    b2Vec2 origin{0, 0};
    b2Vec2 x{1, 0};
    b2Vec2 y{0, 1};

    b2Vec2 Apply(b2Vec2 local) const { return origin + local.x * x + local.y * y; }
    /// Equal but for the rounding that a trip through world space brings.
    bool IsCloseTo(const Placement& other) const;
};

/// A collider's geometry in its body's space, scale baked in, as convex parts that are safe to hand to Box2D.
class Shape {
public:
    /// Empties the shape. What is added afterwards is given in local space and lands at `placement`.
    void Reset(const Placement& placement);
    void AddBox(b2Vec2 size);
    void AddCircle(float radius);
    void AddCapsule(b2Vec2 size, bool upright);
    /// A convex piece; left out when it is too slight to collide with.
    void AddConvex(std::span<const b2Vec2> corners);

    bool Empty() const { return circles_.empty() && polygons_.empty(); }
    std::size_t PartCount() const { return circles_.size() + polygons_.size(); }
    const b2Shape& Part(std::size_t index) const {
        if (index < polygons_.size()) return polygons_[index];
        return circles_[index - polygons_.size()];
    }

    /// A bit for each edge of a part that other parts cover from end to end.
    std::uint8_t SeamsOf(std::size_t index) const;

    /// Without the margin that Box2D keeps around polygons. An empty shape gives its origin.
    b2AABB Bounds(const b2Transform& pose) const;
    bool Contains(const b2Transform& pose, b2Vec2 point) const;
    /// A point inside gives itself, and so does any point for an empty shape.
    b2Vec2 ClosestPoint(const b2Transform& pose, b2Vec2 point) const;
    /// Whether a part lies within `margin` of `other`.
    bool Overlaps(const b2Transform& pose, const b2Shape& other, const b2Transform& otherPose, float margin = 0) const;
    bool Overlaps(const b2Transform& pose, const Shape& other, const b2Transform& otherPose, float margin = 0) const;
    /// Whether a part runs into `other` on the way. Parts that overlap from the start do not count.
    bool Meets(const b2Sweep& motion, const Shape& other, const b2Sweep& otherMotion) const;

private:
    void AddDisc(b2Vec2 centre, float radius);
    void AddParallelogram(b2Vec2 halfX, b2Vec2 halfY);
    void AddPolygon(std::span<b2Vec2> corners);

    Placement placement_;
    std::vector<b2CircleShape> circles_;
    std::vector<b2PolygonShape> polygons_;
};

} // namespace jovra::physics
