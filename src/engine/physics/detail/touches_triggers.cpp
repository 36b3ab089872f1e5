#include "engine/physics/detail/simulation.h"

// Box2D's sensors miss fast and sleeping bodies and report a step late, so its trigger fixtures make no contacts at
// all: they are only there to be found in its tree.

namespace jovra::physics {

namespace {

b2AABB SweptBounds(const ColliderState& collider) {
    b2AABB bounds = collider.shape.Bounds(collider.SolverPose());
    if (collider.IsFast()) {
        b2Transform start;
        collider.Motion().GetTransform(&start, 0);
        bounds.Combine(collider.shape.Bounds(start));
    }
    return bounds;
}

} // namespace

void Touches::FindOverlaps() {
    if (simulation_.triggers.Items().empty()) return;
    for (ColliderState* trigger : simulation_.triggers.Items()) FindOverlapsOf(*trigger);
    // A fast body may have left a trigger's surroundings again, so it has to look back itself.
    for (const BodyState* body : simulation_.bodies.Items())
        if (body->fast)
            for (ColliderState* collider : body->colliders)
                if (!collider->IsTrigger()) FindOverlapsOf(*collider);
}

void Touches::FindOverlapsOf(ColliderState& collider) {
    simulation_.ForEachFixtureNear(SweptBounds(collider), [&](b2Fixture& fixture) {
        if (!collider.IsTrigger() && !fixture.IsSensor()) return;
        ColliderState& other = ColliderState::Of(fixture);
        if (!IsUnseenPair(collider, other)) return;
        const bool overlaps = collider.shape.Overlaps(collider.SolverPose(), *fixture.GetShape(), other.SolverPose());
        const auto passedThrough = [&] {
            return (collider.IsFast() || other.IsFast()) && !Find(collider, other, true) &&
                   collider.shape.Meets(collider.Motion(), other.shape, other.Motion());
        };
        if (overlaps || passedThrough()) SeeOverlap(collider, other);
    });
}

// A body that bounces off within a step is nearest at the impact, which neither end of its path shows.
void Touches::FindOverlapsAtImpact(ColliderState& striker, ColliderState& struck) {
    if (!striker.body) return;
    striker.body->struck = true;
    for (ColliderState* trigger : striker.body->colliders)
        if (trigger->IsTrigger() && IsUnseenPair(*trigger, struck) &&
            trigger->shape.Overlaps(trigger->SolverPose(), struck.shape, struck.SolverPose()))
            SeeOverlap(*trigger, struck);
}

bool Touches::IsUnseenPair(const ColliderState& a, const ColliderState& b) const {
    if (!simulation_.MayMeet(a, b)) return false;
    const Touch* const touch = Find(a, b, true);
    return !touch || touch->seenInStep != simulation_.StepCount();
}

void Touches::SeeOverlap(ColliderState& a, ColliderState& b) {
    FindOrAdd(a, b, true).seenInStep = simulation_.StepCount();
}

} // namespace jovra::physics
