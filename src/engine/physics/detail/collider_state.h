#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/detail/roster.h"
#include "engine/physics/detail/shape.h"

#include <box2d/b2_fixture.h>

namespace jovra::physics {

class BodyState;
class Simulation;
struct Touch;

/// The solver's side of a `Collider`, for as long as that is attached. Its fixtures come and go with every change of
/// shape or body; its ignored pairs and touches stay.
class ColliderState {
public:
    ColliderState(Simulation& simulation, Collider& collider);
    ColliderState(const ColliderState&) = delete;
    ~ColliderState();

    /// Null for a collider that is not attached.
    static ColliderState* Of(const Collider& collider) { return *collider.state_; }
    static ColliderState& Of(b2Fixture& fixture) { return *PartOf(fixture).owner; }
    static std::uint8_t SeamsOf(b2Fixture& fixture) { return PartOf(fixture).seams; }

    /// A collider's shape in world space, whether it is attached or not.
    static Shape WorldShapeOf(const Collider& collider);

    /// It may lie elsewhere now, or belong to another body.
    void MarkMoved();
    void MarkReshaped();
    void LoseBody();
    void Sync();

    /// Has the solver ask again which pairs may collide.
    void Refilter();
    void WakeNeighbours();

    bool IsTrigger() const { return collider.trigger_; }
    bool Ignores(const ColliderState& other) const;
    void SetIgnores(ColliderState& other, bool ignore);

    /// These need it to be in sync.
    b2Body& Carrier() const { return *carrier_; }
    const b2Transform& SolverPose() const { return carrier_->GetTransform(); }
    b2Sweep Motion() const;
    bool IsFast() const;

    Simulation& simulation;
    Collider& collider;
    const std::uint64_t serial;
    int layer;
    BodyState* body = nullptr;
    Shape shape; ///< In the carrier's space.
    std::vector<Touch*> touches;

    RosterPlace placeInStale, placeInTriggers;

private:
    struct Part {
        ColliderState* owner;
        std::uint8_t seams;
        b2Fixture* fixture = nullptr;
    };

    // Box2D keeps the pointer back to us as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    static const Part& PartOf(b2Fixture& fixture) { return *reinterpret_cast<Part*>(fixture.GetUserData().pointer); }
    void Bind(BodyState* newBody);
    void Unbind();
    void CreateFixtures();
    void DestroyFixtures();

    b2Body* carrier_ = nullptr; ///< Its body's, or else a static one of its own.
    std::vector<Part> parts_;
    std::vector<ColliderState*> ignored_;
    Placement placement_;
    bool reshaped_ = true;
};

/// Calls `visit(ColliderState&)` for each attached collider of one object.
template <class Visit>
void ForEachColliderOn(const Object& object, Visit&& visit) {
    for (const Component& component : object.Components())
        if (component.Is<Collider>())
            if (ColliderState* state = ColliderState::Of(static_cast<const Collider&>(component))) visit(*state);
}

} // namespace jovra::physics
