/*
 * Answers what a ray, point or shape meets by asking the synced simulation for what lies near,
 * then testing it exactly. `CollidersAt` and the overlap queries all end in `Gather`, which turns
 * fixtures into a list of colliders without repeats, while a ray with a direction goes through
 * `NearestHit`. A position or direction that is not finite gives an empty result.
 */
#include "engine/physics/queries.h"

#include "engine/physics/detail/simulation.h"

namespace jovra {

using namespace physics;

namespace {

class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(b2Vec2 origin, LayerMask layers) : origin_(origin), layers_(layers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kPassThrough = -1;
        const ColliderState& state = ColliderState::Of(*fixture);
        if (fixture->IsSensor() || !(layers_ & MaskOf(state.layer))) return kPassThrough;
        // Box2D itself skips only the convex part that the ray starts in.
        if (state.shape.PartCount() > 1 && state.shape.Contains(state.SolverPose(), origin_)) return kPassThrough;
        hit = {state.collider, FromSolver(point), FromSolver(normal), b2Distance(origin_, point)};
        // Clips the ray to this hit. Box2D reports fixtures in no order of distance, so one at 0.6
        // may come before one at 0.3; after the clip only nearer ones count, and the last one
        // stored is the nearest.
        return fraction;
    }

    RayHit hit;

private:
    b2Vec2 origin_;
    LayerMask layers_;
};

/// The colliders with a fixture near `bounds` that `accept(fixture)` takes, each once, oldest first.
template <class Accept>
void Gather(const b2AABB& bounds, const OverlapFilter& filter, Accept accept, std::vector<Ref<Collider>>& colliders) {
    // Kept between calls for its capacity. Calls on one thread share it, so `accept` must not
    // start another gathering.
    static thread_local std::vector<const ColliderState*> found;
    found.clear();
    SyncedSimulation().ForEachFixtureNear(bounds, [&](b2Fixture& fixture) {
        const ColliderState& state = ColliderState::Of(fixture);
        if ((filter.triggers || !fixture.IsSensor()) && (filter.layers & MaskOf(state.layer)) && accept(fixture))
            found.push_back(&state);
    });
    // A collider may own several fixtures and be found once for each. Sorting by serial puts its
    // entries side by side, as `std::unique` needs, and gives the order by age.
    std::ranges::sort(found, {}, &ColliderState::serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());

    colliders.clear();
    colliders.reserve(found.size());
    for (const ColliderState* state : found) colliders.emplace_back(state->collider);
}

void Overlapping(const Shape& shape, const b2Transform& pose, const OverlapFilter& filter,
                 std::vector<Ref<Collider>>& colliders, const b2Body* skipped = nullptr) {
    Gather(
        shape.Bounds(pose), filter,
        [&](const b2Fixture& fixture) {
            return fixture.GetBody() != skipped &&
                   shape.Overlaps(pose, *fixture.GetShape(), fixture.GetBody()->GetTransform());
        },
        colliders);
}

b2Transform PoseAt(Vec2 position, float degrees) {
    return {Within(ToSolver(position), kMaxLength), b2Rot(SolverAngle(degrees))};
}

} // namespace

RayHit CastRay(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    if (!IsFinite(origin) || !IsFinite(direction)) return {};
    // Without a direction there is no ray: the hit is the collider of lowest z at the origin, with
    // a zero normal and distance.
    if (direction == Vec2()) {
        const std::vector<Ref<Collider>> here = CollidersAt(origin, layers);
        return here.empty() ? RayHit() : RayHit{here.front(), origin};
    }
    // Divided by its larger component first, since squaring a very long vector would overflow:
    // (3e30, 4e30) becomes (0.75, 1) and then (0.6, 0.8).
    const Vec2 heading = Normalized(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    const b2Vec2 from = Within(ToSolver(origin), kMaxLength);
    const b2Vec2 to = from + NotNegative(maxDistance, kMaxLength) * ToSolver(heading);
    // Box2D asserts that a ray has some length, so a `maxDistance` of zero ends here.
    if (b2DistanceSquared(from, to) < b2_epsilon * b2_epsilon) return {};

    NearestHit nearest(from, layers);
    SyncedSimulation().world.RayCast(&nearest, from, to);
    return nearest.hit;
}

std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers) {
    if (!IsFinite(point)) return {};
    const b2Vec2 at = ToSolver(point);
    std::vector<Ref<Collider>> colliders;
    Gather(
        {at, at}, {layers, true}, [at](const b2Fixture& fixture) { return fixture.TestPoint(at); }, colliders);
    // Stable, so colliders at the same z keep the order by age that `Gather` gave them.
    std::ranges::stable_sort(colliders, {}, [](const Ref<Collider>& collider) { return collider->Owner().Z(); });
    return colliders;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, const OverlapFilter& filter) {
    std::vector<Ref<Collider>> found;
    if (!IsFinite(centre)) return found;
    Shape circle;
    circle.AddCircle(radius);
    Overlapping(circle, PoseAt(centre, 0), filter, found);
    return found;
}

std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, float degrees, const OverlapFilter& filter) {
    std::vector<Ref<Collider>> found;
    OverlapBox(centre, size, degrees, filter, found);
    return found;
}

std::vector<Ref<Collider>> OverlapCollider(const Collider& collider, const OverlapFilter& filter) {
    std::vector<Ref<Collider>> found;
    OverlapCollider(collider, filter, found);
    return found;
}

void OverlapBox(Vec2 centre, Vec2 size, float degrees, const OverlapFilter& filter, std::vector<Ref<Collider>>& found) {
    found.clear();
    if (!IsFinite(centre) || !IsFinite(degrees)) return;
    static thread_local Shape box;
    box.Reset({});
    box.AddBox(ToSolver(size));
    Overlapping(box, PoseAt(centre, degrees), filter, found);
}

void OverlapCollider(const Collider& collider, const OverlapFilter& filter, std::vector<Ref<Collider>>& found) {
    found.clear();
    const ColliderState* const state = ColliderState::Of(collider);
    if (!state) return;
    // The pose below is read before `Gather` syncs for itself, so without this a collider moved
    // since the last sync would be tested where it used to be.
    state->simulation.Sync();
    Overlapping(state->shape, state->SolverPose(), filter, found, &state->Carrier());
}

} // namespace jovra
