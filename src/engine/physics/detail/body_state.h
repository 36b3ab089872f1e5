#pragma once

#include "engine/physics/body.h"
#include "engine/physics/detail/roster.h"

#include <box2d/b2_body.h>

namespace jovra::physics {

class ColliderState;
class JointState;
class Simulation;

/// The solver's side of a `Body`, for as long as that is attached.
class BodyState {
public:
    BodyState(Simulation& simulation, Body& body);
    BodyState(const BodyState&) = delete;
    ~BodyState();

    /// Null for a body that is not attached.
    static BodyState* Of(const Body* body) { return body ? *body->state_ : nullptr; }
    // Box2D keeps the pointer back to us as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    static BodyState* Of(b2Body& solver) { return reinterpret_cast<BodyState*>(solver.GetUserData().pointer); }

    /// Hands the body's plain settings to the solver.
    void ApplySettings();
    void MarkMassStale();
    void SyncPose();
    void SyncMass();

    void BeforeStep();
    void AfterStep();

    /// Its path through the last step.
    b2Sweep Motion() const;
    /// About the centre of mass.
    float Inertia() const { return inertia_; }
    /// In the solver's body space, so scaled.
    b2Vec2 Centre() const { return centre_; }

    void AddForce(b2Vec2 force);

    Simulation& simulation;
    Body& body;
    b2Body& solver;
    std::vector<ColliderState*> colliders;

    std::optional<float> turnRequest; ///< Degrees.
    b2Vec2 velocityBeforeStep{0, 0};
    float spinBeforeStep = 0;
    bool struck = false; ///< A contact of its own began in the last step.
    bool fast = false;   ///< It may have jumped over something in the last step.
    std::uint64_t lastPush = 0;

    RosterPlace placeInAll, placeInMoved, placeInMassStale;

private:
    template <class Visit>
    void ForEachJoint(Visit&& visit);
    void MarkCollidersBelowStale();
    void MeasureExtent();
    void KeepInWorld();

    b2Vec2 centreBeforeStep_{0, 0};
    float angleBeforeStep_ = 0;
    b2Vec2 force_{0, 0};
    bool awakeBeforeStep_ = false;

    /// The object's pose as the solver last knew it.
    Vec2 knownPosition_;
    float knownAngle_ = 0;
    Vec2 knownScale_;

    b2Vec2 centre_{0, 0};
    float inertia_ = 0;
    float thickness_ = 0; ///< Of its thinnest solid collider.
    float reach_ = 0;     ///< From the centre of mass to the furthest corner of any collider.
};

} // namespace jovra::physics
