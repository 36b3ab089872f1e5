#include "engine/physics/detail/simulation.h"

namespace jovra::physics {

namespace {

b2Vec2 Scaled(Vec2 local, const Pose& pose) {
    return Within(ToSolver(local * Vec2(pose.scale)), kMaxLength);
}

} // namespace

JointState::JointState(Simulation& simulation, Joint& joint) : joint(joint), simulation_(simulation) {
    MarkStale();
}

JointState::~JointState() {
    Release();
    simulation_.staleJoints.Remove(*this);
    simulation_.inertJoints.Remove(*this);
}

void JointState::MarkStale() {
    stale_ = true;
    MarkMistuned();
}

void JointState::MarkMistuned() {
    simulation_.staleJoints.Add(*this);
}

void JointState::MarkBodyMoved() {
    bodyMoved_ = true;
    MarkStale();
}

void JointState::LoseBody() {
    Release();
    MarkBodyMoved();
}

void JointState::Sync() {
    if (broken_) return;
    if (std::exchange(stale_, false)) {
        Release();
        if (FindBodies()) {
            if (NeedsNewRest()) joint.rest_ = joint.MeasureRest();
            bodyMoved_ = false;
            joint.Build(*this);
            RebuildLaterTwins();
        }
        simulation_.inertJoints.Set(*this, !solver_);
        simulation_.structuralJoints.Set(*this, solver_ && IsStructural());
    }
    if (!solver_) return;
    joint.Tune(*this);
    own_->SetAwake(true);
    connected_->SetAwake(true);
    simulation_.breakableJoints.Set(*this, joint.breakForce_ < kUnbreakable);
}

// Of several joints between two bodies, the solver's newest takes the load that they share. That must always be the
// last component, or whether it can break would depend on which was rebuilt last.
void JointState::RebuildLaterTwins() {
    bool later = false;
    for (Component& component : joint.Owner().Components()) {
        if (later && component.Is<Joint>()) {
            JointState* const twin = *static_cast<Joint&>(component).state_;
            if (twin && twin->solver_ && twin->connected_ == connected_) {
                twin->stale_ = true;
                return twin->Sync();
            }
        }
        later |= &component == &joint;
    }
}

bool JointState::FindBodies() {
    BodyState* const own = BodyState::Of(joint.Get<Body>().Get());
    BodyState* const connected = BodyState::Of(joint.connected_.Get());
    const bool holdsToWorld = joint.connected_ == Ref<Body>();
    if (!own || own == connected || (!connected && !holdsToWorld)) return false;
    own_ = &own->solver;
    connected_ = connected ? &connected->solver : &simulation_.ground;
    return true;
}

// The joints within one hierarchy keep their rest, or a ragdoll's limits would drift with every pose that it is given.
// A joint between separate things holds them wherever they are put, but a pin pulls two loose things together again.
bool JointState::NeedsNewRest() const {
    if (!joint.rest_ || joint.rest_->opposed != joint.MeasureRest().opposed) return true;
    if (!bodyMoved_ || joint.IsWithinOneHierarchy()) return false;
    return !joint.Is<HingeJoint>() || connected_->GetType() != b2_dynamicBody;
}

bool JointState::IsStructural() const {
    return (joint.Is<FixedJoint>() || joint.Is<DistanceJoint>()) && own_->GetType() == b2_dynamicBody &&
           connected_->GetType() == b2_dynamicBody && !joint.IsWithinOneHierarchy();
}

b2Vec2 JointState::OwnAnchor() const {
    return Scaled(joint.anchor_, joint.Owner().WorldPose());
}

b2Vec2 JointState::ConnectedAnchor() const {
    return Scaled(joint.ConnectedAnchor(), joint.ConnectedPose());
}

float JointState::ReferenceAngle() const {
    return own_->GetAngle() - connected_->GetAngle() - Radians(joint.TurnFromRest());
}

void JointState::Create(b2JointDef& definition) {
    definition.bodyA = connected_;
    definition.bodyB = own_;
    definition.collideConnected = joint.bodiesCollide_;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    solver_ = simulation_.world.CreateJoint(&definition);
    builtAfterStep_ = simulation_.StepCount();
}

void JointState::Release() {
    if (!solver_) return;
    // Box2D does not look again at pairs that a joint kept apart.
    if (!solver_->GetCollideConnected() && connected_->GetFixtureList())
        for (b2Fixture* fixture = own_->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    simulation_.world.DestroyJoint(std::exchange(solver_, nullptr));
    simulation_.breakableJoints.Remove(*this);
    simulation_.structuralJoints.Remove(*this);
}

Vec2 JointState::ReactionForce() const {
    // Parts of a solver joint are uninitialised until it has been solved once.
    const bool solved = solver_ && builtAfterStep_ != simulation_.StepCount() &&
                        (own_->GetType() == b2_dynamicBody || connected_->GetType() == b2_dynamicBody);
    return solved ? FromSolver(solver_->GetReactionForce(1 / kStepSeconds)) : Vec2();
}

Vec2 JointState::SharedLoad() const {
    Vec2 load;
    for (const b2JointEdge* edge = own_->GetJointList(); edge; edge = edge->next)
        if (edge->other == connected_ && edge->joint->GetBodyB() == own_) load += Of(*edge->joint).ReactionForce();
    return load;
}

bool JointState::Tires() {
    // Tiring is slow, and a crowd has thousands of joints.
    constexpr int kStepsPerLook = 5;
    const auto& [share, seconds] = joint.endurance_;
    if (simulation_.StepCount() % kStepsPerLook != 0 || share >= 1 || !solver_) return false;

    const Vec2 load = SharedLoad();
    if (Length(load) <= share * joint.breakForce_ || Dot(load, strainStart_) <= 0) {
        strainedSeconds_ = 0;
        strainStart_ = load;
        return false;
    }
    strainedSeconds_ += kStepsPerLook * kStepSeconds;
    return strainedSeconds_ > seconds;
}

bool JointState::TakeStrain() {
    return Length(ReactionForce()) > joint.breakForce_ || Tires();
}

void JointState::Break() {
    Release();
    broken_ = true;
}

} // namespace jovra::physics
