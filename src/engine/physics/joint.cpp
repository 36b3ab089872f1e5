/*
 * Keeps a joint's settings and its rest, the relation between the two objects that `SetRest`
 * stores. A new body or anchor drops the stored rest and marks the state stale; until another is
 * set, `CurrentRest` measures the poses as they are. The state exists only between attach and
 * detach, so whatever reaches for it checks for null first.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/simulation.h"

namespace jovra {

using namespace physics;

namespace {

float Handedness(const Pose& pose) {
    return pose.IsMirrored() ? -1 : 1;
}

// The floor keeps `MeasureRest` from dividing by zero for an object scaled to nothing.
float MeanScale(const Pose& pose) {
    constexpr float kLeastScale = 1e-6f;
    return std::max((std::abs(pose.scale.x) + std::abs(pose.scale.y)) / 2, kLeastScale);
}

} // namespace

Joint::Joint(const Joint& original)
    : Component(original), connected_(original.connected_), anchor_(original.anchor_),
      connectedAnchor_(original.connectedAnchor_), breakForce_(original.breakForce_), endurance_(original.endurance_),
      bodiesCollide_(original.bodiesCollide_) {
    // Within one hierarchy the copy takes over the rest, even one measured just now. Otherwise its
    // own stays empty.
    if (original.IsWithinOneHierarchy()) rest_ = original.CurrentRest();
}

void Joint::SetConnectedBody(const Ref<Body>& body) {
    if (connected_ == body) return;
    connected_ = body;
    rest_.reset();
    MarkStale();
}

void Joint::SetAnchor(Vec2 anchor) {
    anchor = Within(anchor, kMaxLength);
    if (std::exchange(anchor_, anchor) == anchor) return;
    rest_.reset();
    MarkStale();
}

Vec2 Joint::ConnectedAnchor() const {
    if (connectedAnchor_ || AnchoringKind() == Anchoring::Written) return connectedAnchor_.value_or(Vec2());
    return CurrentRest().pointUnderAnchor;
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
    anchor = Within(anchor, kMaxLength);
    // The order matters: under `Anchoring::Pose` the test ends before the exchange, so the stored
    // anchor stays untouched.
    if (AnchoringKind() == Anchoring::Pose || std::exchange(connectedAnchor_, anchor) == anchor) return;
    rest_.reset();
    MarkStale();
}

void Joint::SetBodiesCollide(bool collide) {
    Rebuild(bodiesCollide_, collide);
}

void Joint::SetBreakForce(float force) {
    Adjust(breakForce_, Within(force, 0, kUnbreakable, kUnbreakable));
}

Vec2 Joint::ReactionForce() const {
    return *state_ ? (*state_)->ReactionForce() : Vec2();
}

void Joint::OnAttach() {
    *state_ = new JointState(Use<Simulation>(), *this);
}

void Joint::OnDetach() {
    delete std::exchange(*state_, nullptr);
}

Joint::Rest Joint::CurrentRest() const {
    return rest_ ? *rest_ : MeasureRest();
}

void Joint::SetRest(const Rest& rest) {
    rest_ = rest;
    MarkStale();
}

float Joint::TurnFromRest() const {
    // For a dead body `ConnectedPose` falls back to the world, which the rest was not measured
    // against.
    if (!rest_ || connected_.IsDead()) return 0;
    const Pose& own = Owner().WorldPose();
    return AngleBetween(rest_->angle * Handedness(own), own.angle - ConnectedPose().angle);
}

float Joint::RestLength() const {
    return CurrentRest().length * MeanScale(Owner().WorldPose());
}

const Pose& Joint::ConnectedPose() const {
    static const Pose kWorld;
    const Body* const body = connected_.Get();
    return body ? body->Owner().WorldPose() : kWorld;
}

bool Joint::IsWithinOneHierarchy() const {
    const Body* const body = connected_.Get();
    return body && &body->Owner().Root() == &Owner().Root();
}

// Length is stored per unit of scale, so it follows a resize: 6 apart at a mean scale of 2 is kept
// as 3, which `RestLength` turns into 12 at scale 4. Likewise the angle carries the handedness,
// which `TurnFromRest` multiplies back in.
Joint::Rest Joint::MeasureRest() const {
    const Pose& own = Owner().WorldPose();
    const Pose& connected = ConnectedPose();
    const Vec2 anchor = own.PointToWorld(anchor_);
    return {.pointUnderAnchor = connected.PointToLocal(anchor),
            .angle = AngleBetween(connected.angle, own.angle) * Handedness(own),
            .length = Distance(anchor, connected.PointToWorld(connectedAnchor_.value_or(Vec2()))) / MeanScale(own),
            .opposed = own.IsMirrored() != connected.IsMirrored()};
}

void Joint::MarkStale() {
    if (*state_) (*state_)->MarkStale();
}

void Joint::MarkMistuned() {
    if (*state_) (*state_)->MarkMistuned();
}

} // namespace jovra
