#pragma once

#include "engine/core/world.h"
#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/collider_state.h"
#include "engine/physics/detail/joint_state.h"
#include "engine/physics/detail/safe_numbers.h"
#include "engine/physics/detail/touches.h"
#include "engine/physics/effector.h"

#include <box2d/box2d.h>

namespace jovra::physics {

/// The Box2D world and all that is in it. A change to a component only puts it on a list here; `Sync` works the lists
/// off before anything is solved or asked, so a hundred writes cost one rebuild.
class Simulation final : public System, private b2ContactFilter {
public:
    Simulation();

    void Run() override;
    /// So that a new joint remembers the pose that it was made in, also while paused.
    void BeforeStarts() override { Sync(); }
    void Sync();

    /// Whether two colliders can meet at all, as solids or as triggers. Two without a body never do.
    bool MayMeet(const ColliderState& a, const ColliderState& b) const;
    bool LayersCollide(int layer, int otherLayer) const { return (layerRules.at(layer) & MaskOf(otherLayer)) != 0; }

    /// Puts a solver body where `object` is.
    void Teleport(b2Body& body, const Object& object);
    /// Box2D lets sleepers lie when something that is not awake itself appears among them.
    void WakeAround(b2Fixture& fixture);
    void RetryInertJoints();

    std::uint64_t NewSerial() { return ++lastSerial_; }
    std::uint64_t StepCount() const { return stepCount_; }
    double SolverSeconds() const { return solverSeconds_; }

    /// Calls `visit(b2Fixture&)` for each fixture that may overlap `bounds`.
    template <class Visit>
    void ForEachFixtureNear(const b2AABB& bounds, Visit visit) const {
        struct Adapter final : b2QueryCallback {
            explicit Adapter(Visit& call) : call(call) {}
            bool ReportFixture(b2Fixture* fixture) override {
                call(*fixture);
                return true;
            }
            Visit& call;
        } adapter(visit);
        world.QueryAABB(&adapter, bounds);
    }

    b2World world;
    b2Body& ground; ///< What a joint without a connected body holds to.
    Touches touches{*this};
    std::array<LayerMask, kLayerCount> layerRules{};
    /// While set, a body that has just hit something gives its velocities from before the step.
    bool hidesImpacts = false;

    Roster<BodyState, &BodyState::placeInAll> bodies;
    Roster<BodyState, &BodyState::placeInMoved> movedBodies;
    Roster<BodyState, &BodyState::placeInMassStale> massStaleBodies;
    Roster<ColliderState, &ColliderState::placeInStale> staleColliders;
    Roster<ColliderState, &ColliderState::placeInTriggers> triggers;
    Roster<JointState, &JointState::placeInStale> staleJoints;
    Roster<JointState, &JointState::placeInInert> inertJoints;
    Roster<JointState, &JointState::placeInBreakable> breakableJoints;
    /// Welds, rods and ropes between separate things that both move.
    Roster<JointState, &JointState::placeInStructural> structuralJoints;
    std::vector<Effector*> effectors;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Push(const Effector& effector);
    int VelocityIterations() const;
    void Solve();
    void BreakOverloadedJoints();
    void SendJointBreaks();

    std::vector<Ref<Joint>> brokenJoints_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t stepCount_ = 0;
    double solverSeconds_ = 0;
};

/// The world's simulation, with every change so far worked in.
Simulation& SyncedSimulation();

} // namespace jovra::physics
