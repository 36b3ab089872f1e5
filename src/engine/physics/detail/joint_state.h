#pragma once

#include "engine/physics/detail/roster.h"
#include "engine/physics/joint.h"

#include <box2d/b2_joint.h>

namespace jovra::physics {

class BodyState;
class Simulation;

/// The solver's side of a `Joint`, for as long as that is attached. In the solver the connected body is A and the
/// joint's own is B, so angles and slides are those of the own body.
class JointState {
public:
    JointState(Simulation& simulation, Joint& joint);
    JointState(const JointState&) = delete;
    ~JointState();

    // Box2D keeps the pointer back to us as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    static JointState& Of(b2Joint& solver) { return *reinterpret_cast<JointState*>(solver.GetUserData().pointer); }

    void MarkStale();
    void MarkMistuned();
    void MarkBodyMoved();
    void LoseBody();
    void Sync();

    Vec2 ReactionForce() const;
    /// Call it once after each step. Tells whether the joint gives way.
    bool TakeStrain();
    /// Takes it out of the solver for good.
    void Break();

    // For `Joint::Build` and `Joint::Tune`.

    b2Body& OwnBody() const { return *own_; }
    b2Body& ConnectedBody() const { return *connected_; }
    /// The angle between the two bodies at rest, in radians, with as many whole turns as they now lie apart.
    float ReferenceAngle() const;
    void Create(b2JointDef& definition);

    template <class Definition>
    void CreateAnchored(Definition definition) {
        definition.localAnchorA = ConnectedAnchor();
        definition.localAnchorB = OwnAnchor();
        Create(definition);
    }
    b2Vec2 OwnAnchor() const;
    b2Vec2 ConnectedAnchor() const;

    template <class SolverJoint>
    SolverJoint& As() const {
        return static_cast<SolverJoint&>(*solver_);
    }

    Joint& joint;
    RosterPlace placeInStale, placeInInert, placeInBreakable, placeInStructural;

private:
    /// What all the joints from its body to the connected one carry together. How they divide it is down to chance.
    Vec2 SharedLoad() const;
    bool Tires();

    bool NeedsNewRest() const;
    bool IsStructural() const;
    bool FindBodies();
    void RebuildLaterTwins();
    void Release();

    Simulation& simulation_;
    b2Joint* solver_ = nullptr;
    b2Body* own_ = nullptr;
    b2Body* connected_ = nullptr;
    std::uint64_t builtAfterStep_ = 0;
    float strainedSeconds_ = 0;
    Vec2 strainStart_; ///< The load as the strain began. One that has turned away from it is a new strain.
    bool stale_ = true;
    bool bodyMoved_ = false;
    bool broken_ = false;
};

} // namespace jovra::physics
