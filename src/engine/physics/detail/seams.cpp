#include "engine/physics/detail/seams.h"

#include "engine/physics/detail/collider_state.h"

#include <box2d/b2_collision.h>

#include <optional>

namespace jovra::physics {

namespace {

/// In units. What lies deeper than this, or would after one more step, is no graze.
constexpr float kGrazeDepth = 0.03f;
/// In units. An outer edge further off than this is more likely the underside of the terrain than its surface.
constexpr float kDeepestRescue = 20;

/// The cosine above which a normal counts as that of an edge, not of a corner.
constexpr float kHeadOn = 0.9999f;

/// A contact with a seam, measured against the nearest outer edge of the same part.
struct SeamHit {
    int surface;
    b2Vec2 deepestPoint; ///< In world space.
    float depth;
};

const b2PolygonShape& PolygonOf(const b2Fixture& fixture) {
    return static_cast<const b2PolygonShape&>(*fixture.GetShape());
}

/// `normal` points away from `fixture`. It and the points are in world space.
std::optional<SeamHit> FindSeamHit(b2Fixture& fixture, std::span<const b2Vec2> points, b2Vec2 normal) {
    const std::uint8_t seams = ColliderState::SeamsOf(fixture);
    if (seams == 0) return {};
    const b2PolygonShape& polygon = PolygonOf(fixture);
    const b2Body& body = *fixture.GetBody();
    const auto isSeam = [seams](int edge) { return ((seams >> edge) & 1) != 0; };
    const auto facing = [&](int edge) { return b2Dot(body.GetWorldVector(polygon.m_normals[edge]), normal); };
    const auto depth = [&](int edge, b2Vec2 point) {
        return b2Dot(polygon.m_normals[edge], polygon.m_vertices[edge] - body.GetLocalPoint(point));
    };
    // Beside the seam itself, not merely on its line: an outer corner may lie on that line further on, and a contact
    // there is one with the surface.
    const auto isBeside = [&](int edge, b2Vec2 point) {
        const b2Vec2 from = polygon.m_vertices[edge];
        b2Vec2 along = polygon.m_vertices[(edge + 1) % polygon.m_count] - from;
        const float length = along.Normalize();
        const float reach = b2Dot(along, body.GetLocalPoint(point) - from);
        return std::abs(depth(edge, point)) < b2_polygonRadius && reach > -b2_polygonRadius &&
               reach < length + b2_polygonRadius;
    };

    int struck = 0;
    std::optional<SeamHit> hit;
    for (int edge = 0; edge < polygon.m_count; ++edge) {
        if (facing(edge) > facing(struck)) struck = edge;
        if (isSeam(edge)) continue;
        const b2Vec2 deepest = std::ranges::max(points, {}, [&](b2Vec2 point) { return depth(edge, point); });
        if (!hit || depth(edge, deepest) < hit->depth) hit = {edge, deepest, depth(edge, deepest)};
    }
    if (isSeam(struck)) return hit;

    // A wheel meets the corner where a seam comes to the surface a little before it is over it.
    if (points.size() == 1 && facing(struck) < kHeadOn)
        for (int edge = 0; edge < polygon.m_count; ++edge)
            if (isSeam(edge) && facing(edge) > 0 && isBeside(edge, points[0])) return hit;
    return {};
}

bool IsGraze(const b2Fixture& fixture, const b2Body& other, const SeamHit& hit) {
    const b2Body& body = *fixture.GetBody();
    const b2Vec2 velocity = other.GetLinearVelocityFromWorldPoint(hit.deepestPoint) -
                            body.GetLinearVelocityFromWorldPoint(hit.deepestPoint);
    const float sinking = -b2Dot(body.GetLocalVector(velocity), PolygonOf(fixture).m_normals[hit.surface]);
    return std::max(sinking * kStepSeconds, hit.depth) < kGrazeDepth;
}

/// Turns the contact into one that pushes `other` out through the surface.
void AimAtSurface(b2Contact& contact, const b2Fixture& fixture, const b2Fixture& other, const SeamHit& hit) {
    b2Manifold& manifold = *contact.GetManifold();
    manifold.type = &fixture == contact.GetFixtureA() ? b2Manifold::e_faceA : b2Manifold::e_faceB;
    manifold.localNormal = PolygonOf(fixture).m_normals[hit.surface];
    manifold.localPoint = PolygonOf(fixture).m_vertices[hit.surface];
    manifold.pointCount = 1;
    manifold.points[0].localPoint = other.GetType() == b2Shape::e_circle
                                        ? static_cast<const b2CircleShape&>(*other.GetShape()).m_p
                                        : other.GetBody()->GetLocalPoint(hit.deepestPoint);
    manifold.points[0].normalImpulse = manifold.points[0].tangentImpulse = 0;
}

/// Whether the contact was one with a seam of `fixture`.
bool HideSeamOf(b2Contact& contact, b2Fixture& fixture, const b2Fixture& other, const b2WorldManifold& manifold) {
    const std::span points(manifold.points, static_cast<std::size_t>(contact.GetManifold()->pointCount));
    const std::optional<SeamHit> hit =
        FindSeamHit(fixture, points, &fixture == contact.GetFixtureA() ? manifold.normal : -manifold.normal);
    if (!hit) return false;
    if (IsGraze(fixture, *other.GetBody(), *hit))
        contact.SetEnabled(false);
    else if (fixture.GetBody()->GetType() == b2_staticBody && hit->depth < kDeepestRescue)
        AimAtSurface(contact, fixture, other, *hit);
    return true;
}

} // namespace

void HideSeams(b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    if (ColliderState::SeamsOf(a) == 0 && ColliderState::SeamsOf(b) == 0) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    if (!HideSeamOf(contact, a, b, manifold)) HideSeamOf(contact, b, a, manifold);
}

} // namespace jovra::physics
