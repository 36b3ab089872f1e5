#include "engine/physics/detail/simulation.h"

#include "engine/core/processor_time.h"

namespace jovra::physics {

namespace {

constexpr float kGravity = -9.8f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kMostVelocityIterations = 32;
/// Joints and contacts times iterations: the extra ones are given up as a scene grows beyond this.
constexpr int kIterationBudget = 12000;
/// Each impact found between steps costs a pass over every contact, and a heap of bodies sunk into one another has
/// many of both. Past this many contacts a step goes without: things still collide, but a fast one may pass through
/// a thin one.
constexpr int kMostContactsForContinuous = 20000;

b2Body& MakeGround(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

bool KeptApartByJoint(const b2Body& a, const b2Body& b) {
    for (const b2JointEdge* edge = a.GetJointList(); edge; edge = edge->next)
        if (edge->other == &b && !edge->joint->GetCollideConnected()) return true;
    return false;
}

/// The acceleration, for each unit of speed, that slows a body in one step as that much drag of its own would.
float Braking(float drag) {
    const float rate = NotNegative(drag);
    return -rate / (1 + rate * kStepSeconds);
}

} // namespace

Simulation::Simulation() : System(Stage::Physics), world({0, kGravity}), ground(MakeGround(world)) {
    layerRules.fill(kAllLayers);
    world.SetContactFilter(this);
    world.SetContactListener(&touches);
}

void Simulation::Run() {
    Sync();
    for (const Effector* effector : effectors) Push(*effector);
    for (BodyState* body : bodies.Items()) body->BeforeStep();
    Solve();
    for (BodyState* body : bodies.Items()) body->AfterStep();

    // Everything is decided before the first callback, since a callback may change anything.
    touches.Update();
    BreakOverloadedJoints();
    touches.SendTriggers();
    touches.SendContacts();
    SendJointBreaks();
}

void Simulation::Sync() {
    movedBodies.Drain([](BodyState& body) { body.SyncPose(); });
    staleColliders.Drain([](ColliderState& collider) { collider.Sync(); });
    massStaleBodies.Drain([](BodyState& body) { body.SyncMass(); });
    staleJoints.Drain([](JointState& joint) { joint.Sync(); });
}

// Welds and ropes carry loads of any weight from body to body, and sag about in proportion as iterations are lacking.
int Simulation::VelocityIterations() const {
    if (structuralJoints.Items().empty()) return kVelocityIterations;
    const int affordable = kIterationBudget / (world.GetJointCount() + world.GetContactCount());
    return Clamp(affordable, kVelocityIterations, kMostVelocityIterations);
}

void Simulation::Solve() {
    // Any teleport has Box2D look for new pairs before it solves. Else a changed filter or type would act a step late.
    ground.SetTransform({0, 0}, 0);
    ++stepCount_;
    world.SetContinuousPhysics(world.GetContactCount() <= kMostContactsForContinuous);
    solverSeconds_ +=
        ProcessorSecondsOf([this] { world.Step(kStepSeconds, VelocityIterations(), kPositionIterations); });
}

void Simulation::Push(const Effector& effector) {
    const std::uint64_t push = NewSerial();
    ForEachColliderOn(effector.Owner(), [&](const ColliderState& zone) {
        if (!zone.IsTrigger()) return;
        for (const Touch* touch : zone.touches) {
            const ColliderState& inside = touch->Facing(zone);
            BodyState* const body = inside.body;
            if (!body || inside.IsTrigger() || !(effector.layers & MaskOf(inside.layer))) continue;
            if (std::exchange(body->lastPush, push) == push) continue;

            body->body.AddForce(effector.ForceOn(body->body));
            b2Body& solver = body->solver;
            solver.ApplyForceToCenter(Braking(effector.drag) * solver.GetMass() * solver.GetLinearVelocity(), false);
            solver.ApplyTorque(Braking(effector.angularDrag) * body->Inertia() * solver.GetAngularVelocity(), false);
        }
    });
}

void Simulation::BreakOverloadedJoints() {
    // Backwards, as a joint that breaks leaves the roster.
    for (std::size_t i = breakableJoints.Items().size(); i-- > 0;) {
        JointState& state = *breakableJoints.Items()[i];
        if (!state.TakeStrain()) continue;
        state.Break();
        brokenJoints_.emplace_back(state.joint);
    }
}

void Simulation::SendJointBreaks() {
    for (const Ref<Joint>& broken : brokenJoints_) {
        if (Joint* joint = broken.Get())
            joint->Owner().Notify(kOnJointBreak, [joint](Component& receiver) { receiver.OnJointBreak(*joint); });
        DestroyNow(broken);
    }
    brokenJoints_.clear();
}

bool Simulation::MayMeet(const ColliderState& a, const ColliderState& b) const {
    return a.body != b.body && LayersCollide(a.layer, b.layer) && !a.Ignores(b) &&
           !KeptApartByJoint(a.Carrier(), b.Carrier());
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && MayMeet(ColliderState::Of(*a), ColliderState::Of(*b));
}

void Simulation::Teleport(b2Body& body, const Object& object) {
    const b2Vec2 position = Within(ToSolver(object.Position()), kWorldLimit);
    const float angle = SolverAngle(object.WorldPose().angle);
    if (position == body.GetPosition() && angle == body.GetAngle()) return;

    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    body.SetTransform(position, angle);
    body.SetAwake(true);
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) WakeAround(*fixture);
}

void Simulation::WakeAround(b2Fixture& fixture) {
    if (fixture.IsSensor() || fixture.GetBody()->GetType() != b2_staticBody) return;
    ForEachFixtureNear(fixture.GetAABB(0), [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
}

void Simulation::RetryInertJoints() {
    inertJoints.Drain([](JointState& joint) { joint.MarkStale(); });
}

Simulation& SyncedSimulation() {
    auto& simulation = Use<Simulation>();
    simulation.Sync();
    return simulation;
}

} // namespace jovra::physics
