/*
 * Builds a collider out of Box2D circles and convex polygons, and answers geometric questions
 * about them. Reset stores the placement that the public Add methods read, so it comes first; they
 * turn sizes and corners into parts through AddDisc and AddPolygon. SeamsOf compares a polygon
 * with the rest, so it needs the finished set. The queries walk the parts under a given body pose,
 * and most of them measure between bare cores, adding radii themselves.
 */
#include "engine/physics/detail/shape.h"

#include "engine/physics/detail/safe_numbers.h"

#include <algorithm>
#include <array>

namespace jovra::physics {
namespace {

/// Boxes and circles never get thinner than this, in units, whatever their size and scale.
constexpr float kMinThickness = 0.002f;
// Placed corners closer together than this count as one, in units.
constexpr float kMinEdge = 0.0005f;
constexpr float kMinArea = 1e-6f;
/// A piece whose area is a smaller share of its squared reach vanishes in the rounding of Box2D's mass formula.
constexpr double kMinAreaShare = 1e-6;
// Absolute, in units, for the origin, but a share of the length for the axes.
constexpr float kPlacementTolerance = 2e-4f;

// Normalize returns 0 for a vector too short to have a direction, and the fallback then stands in.
b2Vec2 Direction(b2Vec2 vector, b2Vec2 fallback) {
    return vector.Normalize() > 0 ? vector : fallback;
}

// Half the scaled size along one axis: size -1 on an axis of length 3 gives 1.5. A NaN ends up as
// the least thickness.
float HalfExtent(float size, b2Vec2 axis) {
    return Within(std::abs(size) * axis.Length(), kMinThickness, kMaxLength, kMinThickness) / 2;
}

/// Positive when the corners run counter-clockwise.
double SignedArea(std::span<const b2Vec2> corners) {
    // A fan of triangles around the first corner. The unit square adds 1 for each of its two
    // triangles, so twice is 2 and the area 1. Fewer than three corners give 0, which AddPolygon
    // drops.
    double twice = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const b2Vec2 a = corners[i - 1] - corners[0];
        const b2Vec2 b = corners[i] - corners[0];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    }
    return twice / 2;
}

// Distance between the cores, a circle's being its centre. Callers must add whichever radii they
// want to count.
b2DistanceOutput Gap(const b2Shape& a, const b2Transform& poseA, const b2Shape& b, const b2Transform& poseB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = poseA;
    input.transformB = poseB;
    input.useRadii = false;
    // The cache must start out zeroed, as b2Distance reads its count before it writes it.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

// A polygon's radius is only Box2D's skin around it, not part of its outline, so it counts as 0.
float Roundness(const b2Shape& part) {
    return part.GetType() == b2Shape::e_circle ? part.m_radius : 0;
}

b2Vec2 Middle(const b2Shape& part) {
    if (part.GetType() == b2Shape::e_circle) return static_cast<const b2CircleShape&>(part).m_p;
    return static_cast<const b2PolygonShape&>(part).m_centroid;
}

} // namespace

// The axes are compared with <=, or a placement with an axis of length zero would not even be
// close to itself.
bool Placement::IsCloseTo(const Placement& other) const {
    return b2Distance(origin, other.origin) < kPlacementTolerance &&
           b2Distance(x, other.x) <= kPlacementTolerance * x.Length() &&
           b2Distance(y, other.y) <= kPlacementTolerance * y.Length();
}

void Shape::Reset(const Placement& placement) {
    placement_ = {Within(placement.origin, kMaxLength), Within(placement.x, kMaxLength),
                  Within(placement.y, kMaxLength)};
    circles_.clear();
    polygons_.clear();
}

void Shape::AddBox(b2Vec2 size) {
    // An axis scaled to nothing takes its direction from the other one, a quarter turn away, so a
    // flattened box stays a thin sliver instead of losing its area.
    const b2Vec2 right = Direction(placement_.x, b2Cross(Direction(placement_.y, {0, 1}), 1));
    const b2Vec2 up = Direction(placement_.y, b2Cross(1, right));
    AddParallelogram(HalfExtent(size.x, placement_.x) * right, HalfExtent(size.y, placement_.y) * up);
}

// A circle cannot become an ellipse, so the longer axis decides: radius 1 on axes of length 2 and
// 3 gives 3.
void Shape::AddCircle(float radius) {
    AddDisc(placement_.origin, std::max(HalfExtent(2 * radius, placement_.x), HalfExtent(2 * radius, placement_.y)));
}

void Shape::AddCapsule(b2Vec2 size, bool upright) {
    const float halfWidth = HalfExtent(size.x, placement_.x);
    const float halfHeight = HalfExtent(size.y, placement_.y);
    const float radius = upright ? halfWidth : halfHeight;
    // Size 1 by 3, upright and unscaled, gives radius 0.5 and half shaft 1, so the discs sit 1
    // above and below the origin. A capsule wider than its length gets a negative shaft and
    // becomes a single disc.
    const float halfShaft = (upright ? halfHeight : halfWidth) - radius;
    if (halfShaft < kMinThickness) {
        AddDisc(placement_.origin, radius);
        return;
    }
    const b2Vec2 axis = Direction(upright ? placement_.y : placement_.x, {1, 0});
    AddDisc(placement_.origin + halfShaft * axis, radius);
    AddDisc(placement_.origin - halfShaft * axis, radius);
    // Box2D pads polygons but not circles: the shaft gives way, so that the two meet flush.
    const float halfGirth = std::max(radius - b2_polygonRadius, radius / 2);
    AddParallelogram(halfShaft * axis, halfGirth * b2Cross(1, axis));
}

// Corners must be in order around a convex outline, in either direction. They are merged after
// placing, so that scale counts, and against all those kept, so a repeated first corner at the end
// goes too. More than b2_maxPolygonVertices distinct ones make at() throw.
void Shape::AddConvex(std::span<const b2Vec2> corners) {
    std::array<b2Vec2, b2_maxPolygonVertices> placed;
    std::size_t count = 0;
    for (const b2Vec2& corner : corners) {
        const b2Vec2 point = Within(placement_.Apply(corner), kMaxLength);
        const auto isNear = [point](b2Vec2 other) { return b2Distance(point, other) < kMinEdge; };
        if (std::ranges::none_of(std::span(placed).first(count), isNear)) placed.at(count++) = point;
    }
    AddPolygon(std::span(placed).first(count));
}

void Shape::AddDisc(b2Vec2 centre, float radius) {
    b2CircleShape& circle = circles_.emplace_back();
    circle.m_p = centre;
    circle.m_radius = radius;
}

void Shape::AddParallelogram(b2Vec2 halfX, b2Vec2 halfY) {
    const b2Vec2 centre = placement_.origin;
    std::array corners{centre - halfX - halfY, centre + halfX - halfY, centre + halfX + halfY, centre - halfX + halfY};
    AddPolygon(corners);
}

// b2PolygonShape::Set welds corners that are a few millimetres apart and then aborts, so the fields are filled here.
void Shape::AddPolygon(std::span<b2Vec2> corners) {
    const double area = SignedArea(corners);
    if (std::abs(area) < kMinArea) return;
    // A mirroring placement turns the winding round, and the normals below point outwards only for
    // counter-clockwise corners. This reorders the caller's array.
    if (area < 0) std::ranges::reverse(corners);

    b2PolygonShape polygon;
    polygon.m_count = static_cast<int32>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (std::abs(area) < kMinAreaShare * b2DistanceSquared(corners[i], corners[0])) return;
        polygon.m_vertices[i] = corners[i];
        polygon.m_normals[i] = b2Cross(corners[(i + 1) % corners.size()] - corners[i], 1);
        if (polygon.m_normals[i].Normalize() == 0) return;
        // The mean of the corners, not the centre of area. Middle hands it out as a point inside
        // the piece.
        polygon.m_centroid += (1.f / static_cast<float>(corners.size())) * corners[i];
    }
    polygons_.push_back(polygon);
}

// Bit i is set when edge i lies against another part. A lone polygon has no seams, so a capsule's
// shaft reports none although the discs cover its ends.
std::uint8_t Shape::SeamsOf(std::size_t index) const {
    if (index >= polygons_.size() || polygons_.size() == 1) return 0;
    constexpr float kOutward = 0.001f;
    constexpr float kFromEnd = 0.01f;
    const b2PolygonShape& polygon = polygons_[index];
    std::uint8_t seams = 0;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 normal = polygon.m_normals[i];
        // Probes sit just outside the edge, where this polygon itself cannot contain them, and a
        // little in from the corners, where a neighbour that merely touches the corner could
        // mislead. An edge covered only in part stays surface.
        const b2Vec2 from = polygon.m_vertices[i] + kFromEnd * b2Cross(1, normal);
        const b2Vec2 to = polygon.m_vertices[(i + 1) % polygon.m_count] - kFromEnd * b2Cross(1, normal);
        const auto isCovered = [&](b2Vec2 point) { return Contains(kUnmoved, point + kOutward * normal); };
        if (isCovered(from) && isCovered(to) && isCovered(0.5f * (from + to))) seams |= 1U << i;
    }
    return seams;
}

b2AABB Shape::Bounds(const b2Transform& pose) const {
    const b2Vec2 origin = b2Mul(pose, placement_.origin);
    b2AABB bounds{origin, origin};
    for (std::size_t i = 0; i < PartCount(); ++i) {
        b2AABB box;
        Part(i).ComputeAABB(&box, pose, 0);
        // ComputeAABB includes a polygon's skin, which is taken off again. A circle's padding is
        // 0.
        const float padding = Part(i).m_radius - Roundness(Part(i));
        box.lowerBound += b2Vec2(padding, padding);
        box.upperBound -= b2Vec2(padding, padding);
        // The first box replaces the bare origin, which then remains only as the bounds of a shape
        // without parts.
        bounds.Combine(i == 0 ? box : bounds, box);
    }
    return bounds;
}

bool Shape::Contains(const b2Transform& pose, b2Vec2 point) const {
    for (std::size_t i = 0; i < PartCount(); ++i) {
        if (Part(i).TestPoint(pose, point)) return true;
    }
    return false;
}

// A point inside is its own answer, and so is one asked of a shape without parts.
b2Vec2 Shape::ClosestPoint(const b2Transform& pose, b2Vec2 point) const {
    if (Contains(pose, point)) return point;
    const b2CircleShape dot;
    const b2Transform dotPose(point, b2Rot(0));
    b2Vec2 closest = point;
    float nearest = b2_maxFloat;
    for (std::size_t i = 0; i < PartCount(); ++i) {
        const b2DistanceOutput gap = Gap(Part(i), pose, dot, dotPose);
        const float roundness = Roundness(Part(i));
        if (gap.distance - roundness >= nearest) continue;
        nearest = gap.distance - roundness;
        // From a circle's centre, step out to its rim: with radius 1 at the origin and the point
        // at (3, 0), the distance is 3 - 1 = 2 and the result (1, 0).
        closest = gap.pointA + roundness * Direction(point - gap.pointA, {0, 0});
    }
    return closest;
}

bool Shape::Overlaps(const b2Transform& pose, const b2Shape& other, const b2Transform& otherPose, float margin) const {
    // Most of what overlaps a large trigger lies well inside it, which is far cheaper to find out.
    if (Contains(pose, b2Mul(otherPose, Middle(other)))) return true;
    for (std::size_t i = 0; i < PartCount(); ++i) {
        // Unlike ClosestPoint, this counts the skins of polygons as well, so two of them overlap
        // slightly before their outlines touch.
        if (Gap(Part(i), pose, other, otherPose).distance <= Part(i).m_radius + other.m_radius + margin) return true;
    }
    return false;
}

bool Shape::Overlaps(const b2Transform& pose, const Shape& other, const b2Transform& otherPose, float margin) const {
    for (std::size_t i = 0; i < other.PartCount(); ++i) {
        if (Overlaps(pose, other.Part(i), otherPose, margin)) return true;
    }
    return false;
}

// Whether the two come into contact during the motion, both moving along their sweeps. Pairs that
// already touch or overlap at the start are reported at t = 0 and do not count.
bool Shape::Meets(const b2Sweep& motion, const Shape& other, const b2Sweep& otherMotion) const {
    b2TOIInput input;
    input.sweepA = motion;
    input.sweepB = otherMotion;
    input.tMax = 1;
    for (std::size_t i = 0; i < PartCount(); ++i) {
        input.proxyA.Set(&Part(i), 0);
        for (std::size_t j = 0; j < other.PartCount(); ++j) {
            input.proxyB.Set(&other.Part(j), 0);
            b2TOIOutput output;
            b2TimeOfImpact(&output, &input);
            if (output.state == b2TOIOutput::e_touching && output.t > 0) return true;
        }
    }
    return false;
}

} // namespace jovra::physics
