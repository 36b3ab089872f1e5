/*
 * Hands a body's settings, pose and mass to its Box2D body and brings the solved pose back to the
 * object. SyncPose teleports the solver body when the object's pose differs from the one last
 * exchanged; SyncMass weighs the shapes of the colliders, so these must be in sync before it.
 * BeforeStep records where the body is and how it moves, and AfterStep compares that with the
 * outcome to find out whether it moved fast. AfterStep also stores the pose that it writes out, so
 * that the next SyncPose does not take the solver's own motion for a teleport.
 */
#include "engine/physics/detail/simulation.h"

namespace jovra::physics {

namespace {

/// Squared radii of gyration: of a body without a shape, and the least of any.
constexpr float kShapelessGyration = 0.1f;
constexpr float kLeastGyration = 1e-5f;
/// Box2D takes inertia about the origin and subtracts the centre's share again, which must not round all of it away.
constexpr float kLeastShareOfOffset = 1e-4f;
/// In units. A step shorter than this skips nothing, however thin the body.
constexpr float kShortestJump = 0.08f;

b2Body& MakeSolverBody(b2World& world, const Object& object) {
    b2BodyDef definition;
    definition.position = Within(ToSolver(object.Position()), kWorldLimit);
    definition.angle = SolverAngle(object.WorldPose().angle);
    return *world.CreateBody(&definition);
}

b2BodyType SolverType(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

/// The solid colliders at density 1, with inertia about the origin.
b2MassData AreaOf(const std::vector<ColliderState*>& colliders) {
    // Triggers weigh nothing. The centre is the mean of the parts weighted by mass: a mass of 1 at
    // x = 0 and one of 3 at x = 4 give 12 / 4 = 3. With no solid part the mass stays 0 and nothing
    // is divided.
    b2MassData sum{0, {0, 0}, 0};
    for (const ColliderState* collider : colliders) {
        if (collider->IsTrigger()) continue;
        for (std::size_t i = 0; i < collider->shape.PartCount(); ++i) {
            b2MassData part;
            collider->shape.Part(i).ComputeMass(&part, 1);
            sum.mass += part.mass;
            sum.center += part.mass * part.center;
            sum.I += part.I;
        }
    }
    if (sum.mass > 0) sum.center *= 1 / sum.mass;
    return sum;
}

} // namespace

BodyState::BodyState(Simulation& simulation, Body& body)
    : simulation(simulation), body(body), solver(MakeSolverBody(simulation.world, body.Owner())),
      knownPosition_(body.Position()), knownAngle_(body.Angle()), knownScale_(body.Owner().WorldScale()) {
    solver.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    simulation.bodies.Add(*this);
    simulation.RetryInertJoints();
    body.Owner().SetSimulated(true);
    ApplySettings();
    MarkMassStale();
    // Colliders here and below may have been static or carried by a body further up, so each has
    // to look for its nearest body again.
    MarkCollidersBelowStale();
}

// Joints and colliders must let go before DestroyBody, which would free their joints and fixtures
// under them. The collider loop ends because LoseBody takes the collider off the list; it also
// marks it stale, so that it finds another carrier.
BodyState::~BodyState() {
    while (b2JointEdge* edge = solver.GetJointList()) JointState::Of(*edge->joint).LoseBody();
    while (!colliders.empty()) colliders.back()->LoseBody();
    simulation.world.DestroyBody(&solver);
    simulation.bodies.Remove(*this);
    simulation.movedBodies.Remove(*this);
    simulation.massStaleBodies.Remove(*this);
    body.Owner().SetSimulated(false);
}

template <class Visit>
void BodyState::ForEachJoint(Visit&& visit) {
    // The next edge is read after the visit, so `visit` must not destroy the joint.
    for (b2JointEdge* edge = solver.GetJointList(); edge; edge = edge->next) visit(JointState::Of(*edge->joint));
}

void BodyState::MarkCollidersBelowStale() {
    body.Owner().ForEach(
        [](const Object& object) { ForEachColliderOn(object, [](ColliderState& collider) { collider.MarkMoved(); }); });
}

void BodyState::ApplySettings() {
    // A change of type or of fixed rotation makes Box2D recompute the mass, which can alter the
    // velocity, so it is saved here and put back below.
    const b2Vec2 velocity = solver.GetLinearVelocity();
    const bool retyped = solver.GetType() != SolverType(body.type_);
    // What Box2D recomputes comes from fixtures without density, so SyncMass has to supply the
    // real mass again.
    if (retyped || solver.IsFixedRotation() != body.rotationLocked_) MarkMassStale();
    if (retyped) {
        ForEachJoint([](JointState& joint) { joint.MarkStale(); });
        simulation.RetryInertJoints();
    }
    solver.SetType(SolverType(body.type_));
    solver.SetFixedRotation(body.rotationLocked_);
    solver.SetGravityScale(body.gravityScale_);
    solver.SetLinearDamping(body.drag_);
    solver.SetAngularDamping(body.angularDrag_);
    solver.SetSleepingAllowed(body.canSleep_);
    solver.SetLinearVelocity(velocity);
    solver.SetAwake(true);
}

void BodyState::MarkMassStale() {
    simulation.massStaleBodies.Add(*this);
}

void BodyState::SyncPose() {
    const Vec2 scale(body.Owner().WorldScale());
    const bool rescaled = std::exchange(knownScale_, scale) != scale;
    if (!rescaled && knownPosition_ == body.Position() && knownAngle_ == body.Angle()) return;
    knownPosition_ = body.Position();
    knownAngle_ = body.Angle();
    simulation.Teleport(solver, body.Owner());
    // A centre of mass set by hand is in local space and has to be scaled anew.
    if (rescaled) MarkMassStale();
    ForEachJoint([](JointState& joint) { joint.MarkBodyMoved(); });
}

void BodyState::SyncMass() {
    const b2MassData area = AreaOf(colliders);
    centre_ = body.centreOfMass_ ? Within(ToSolver(*body.centreOfMass_ * knownScale_), kMaxLength) : area.center;

    // Subtracting the squared distance of the centre turns inertia about the origin into inertia
    // about the centre. A unit box at (3, 0) has mass 1 and inertia 1/6 + 9, which leaves 1/6.
    const float gyration = area.mass > 0 ? area.I / area.mass - area.center.LengthSquared() : kShapelessGyration;
    const float offset = centre_.LengthSquared();
    inertia_ = body.mass_ * std::max({gyration * body.inertiaScale_, kLeastGyration, kLeastShareOfOffset * offset});

    const b2Vec2 velocity = solver.GetLinearVelocity();
    // Box2D expects inertia about the body's origin, so the centre's share goes back in: with mass
    // 2 and that box, 2/6 + 2 * 9 = 18.33.
    const b2MassData data{body.mass_, centre_, inertia_ + body.mass_ * offset};
    solver.SetMassData(&data);
    // SetMassData shifts the velocity of a spinning body when its centre moves.
    solver.SetLinearVelocity(velocity);
    solver.SetAwake(true);
    MeasureExtent();
    ForEachJoint([](JointState& joint) { joint.MarkMistuned(); });
}

void BodyState::MeasureExtent() {
    // Without a solid collider the body counts as very thick, so it hardly ever needs to be a
    // bullet. Triggers still add to the reach.
    thickness_ = kMaxLength;
    reach_ = 0;
    for (const ColliderState* collider : colliders) {
        const b2AABB box = collider->shape.Bounds(kUnmoved);
        const b2Vec2 size = box.upperBound - box.lowerBound;
        if (!collider->IsTrigger()) thickness_ = std::min({thickness_, size.x, size.y});
        // The larger distance on each axis gives the furthest corner: from a centre at (0, 0), a
        // box from (-1, -1) to (3, 1) gives (3, 1), so 3.16.
        reach_ = std::max(reach_, b2Max(box.upperBound - centre_, centre_ - box.lowerBound).Length());
    }
}

void BodyState::AddForce(b2Vec2 force) {
    if (!body.IsDynamic() || force == b2Vec2_zero) return;
    solver.ApplyForceToCenter(force, true);
    // Summed here as well, because BeforeStep needs the force to estimate the coming stride.
    force_ += force;
}

void BodyState::BeforeStep() {
    if (body.IsStatic() || body.rotationLocked_) turnRequest.reset();
    if (turnRequest) {
        const float turn = Radians(AngleBetween(knownAngle_, *turnRequest));
        // Box2D divides the spin by 1 + step * damping, and this factor cancels that, so the body
        // arrives at the requested angle within one step. AfterStep then stops the spin.
        solver.SetAngularVelocity(turn / kStepSeconds * (1 + kStepSeconds * body.angularDrag_));
    }
    velocityBeforeStep = solver.GetLinearVelocity();
    spinBeforeStep = solver.GetAngularVelocity();
    centreBeforeStep_ = solver.GetWorldCenter();
    angleBeforeStep_ = solver.GetAngle();
    awakeBeforeStep_ = solver.IsAwake();
    struck = false;

    const b2Vec2 stride = kStepSeconds * (velocityBeforeStep + (kStepSeconds / body.mass_) * force_);
    const float jump = std::max(thickness_, kShortestJump);
    // Bullets cost more, so only a stride longer than the body is thin makes one. At a thickness
    // of 0.5, a stride of 0.4 does not and one of 0.6 does.
    solver.SetBullet(body.continuous_ && stride.LengthSquared() > jump * jump);
    force_.SetZero();
}

void BodyState::AfterStep() {
    fast = false;
    if (std::exchange(turnRequest, std::nullopt)) solver.SetAngularVelocity(0);
    // Asleep before and after means unmoved. A body that fell asleep during this step has still
    // moved and is written out.
    if (!awakeBeforeStep_ && !solver.IsAwake()) return;

    // The arc of the furthest corner, so that a long body spinning on the spot can count as fast
    // too.
    const float swing = std::abs(solver.GetAngle() - angleBeforeStep_) * reach_;
    fast = b2Distance(solver.GetWorldCenter(), centreBeforeStep_) + swing > kShortestJump;
    KeepInWorld();

    const b2Transform& pose = solver.GetTransform();
    knownPosition_ = FromSolver(pose.p);
    knownAngle_ = Degrees(solver.GetAngle());
    body.Owner().SetSimulatedPose(knownPosition_, knownAngle_, {pose.q.c, pose.q.s});
}

void BodyState::KeepInWorld() {
    const b2Vec2 position = Within(solver.GetPosition(), kWorldLimit);
    const bool escaped = position != solver.GetPosition();
    const float angle = SolverAngle(Degrees(solver.GetAngle()));
    // The angle is left alone until it is half a turn or more from its SolverAngle form, so that
    // rounding in the conversion does not reset the transform at each step.
    if (!escaped && std::abs(angle - solver.GetAngle()) < kPi) return;

    solver.SetTransform(position, angle);
    // Sleep also clears the velocity, which would carry it out again.
    if (escaped) solver.SetAwake(false);
    // The recorded start no longer matches the new pose, and Motion would sweep from one to the
    // other.
    fast = false;
    ForEachJoint([](JointState& joint) { joint.MarkStale(); });
}

b2Sweep BodyState::Motion() const {
    // Unless the body was fast, the path starts where it ends.
    return {solver.GetLocalCenter(), fast ? centreBeforeStep_ : solver.GetWorldCenter(),
            solver.GetWorldCenter(), fast ? angleBeforeStep_ : solver.GetAngle(),
            solver.GetAngle(),       0};
}

} // namespace jovra::physics
