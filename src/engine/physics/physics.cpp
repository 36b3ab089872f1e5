/*
 * Forwards settings and questions about the whole simulation to the one `Simulation` in use, or to
 * the `ColliderState` behind a collider. Layer numbers are checked against the range of the rule
 * table before they reach it. A collider without a state makes the functions on pairs do nothing
 * or answer false.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/simulation.h"

namespace jovra {

using namespace physics;

namespace {

constexpr float kGreatestGravity = 1e4f;

bool IsLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

} // namespace

Vec2 Gravity() {
    return FromSolver(Use<Simulation>().world.GetGravity());
}

void SetGravity(Vec2 gravity) {
    gravity = Within(gravity, kGreatestGravity);
    if (gravity == Gravity()) return;
    auto& simulation = Use<Simulation>();
    simulation.world.SetGravity(ToSolver(gravity));
    // Box2D does not integrate sleeping bodies, so one at rest would ignore the new gravity until
    // something else woke it.
    for (BodyState* body : simulation.bodies.Items()) body->solver.SetAwake(true);
}

bool LayersCollide(int layer, int otherLayer) {
    return IsLayer(layer) && IsLayer(otherLayer) && Use<Simulation>().LayersCollide(layer, otherLayer);
}

void SetLayersCollide(int layer, LayerMask others, bool collide) {
    if (!IsLayer(layer)) return;
    auto& simulation = Use<Simulation>();
    // Writes one row, and is called for both directions to keep the table symmetric: a rule on
    // layer 2 against `MaskOf(5)` changes bit 5 of row 2 and bit 2 of row 5.
    const auto rule = [&](int from, LayerMask to) {
        LayerMask& met = simulation.layerRules.at(from);
        met = collide ? met | to : met & ~to;
    };
    rule(layer, others);
    for (int other = 0; other < kLayerCount; ++other)
        if (others & MaskOf(other)) rule(other, MaskOf(layer));

    // Runs once the table is complete, so no collider is refiltered by half a rule.
    for (const BodyState* body : simulation.bodies.Items())
        for (ColliderState* collider : body->colliders) collider->Refilter();
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    ColliderState* const first = ColliderState::Of(a);
    ColliderState* const second = ColliderState::Of(b);
    if (first && second) first->SetIgnores(*second, ignore);
}

bool IsCollisionIgnored(const Collider& a, const Collider& b) {
    const ColliderState* const first = ColliderState::Of(a);
    const ColliderState* const second = ColliderState::Of(b);
    return first && second && first->Ignores(*second);
}

bool AreTouching(const Collider& a, const Collider& b) {
    const ColliderState* const first = ColliderState::Of(a);
    const ColliderState* const second = ColliderState::Of(b);
    return first && second && Touches::Find(*first, *second, a.IsTrigger() || b.IsTrigger());
}

PhysicsStats GetPhysicsStats() {
    const auto& simulation = Use<Simulation>();
    return {static_cast<int>(simulation.bodies.Items().size()), simulation.SolverSeconds()};
}

} // namespace jovra
