#include "engine/physics/detail/simulation.h"
#include "engine/physics/joint.h"

namespace jovra {

using namespace physics;

namespace {

constexpr float kLowestHertz = 0.01f;
constexpr float kHighestHertz = 1000;
constexpr float kHighestDampingRatio = 100;
constexpr float kTargetForcePerMass = 1000;
constexpr float kWidestLimitDegrees = 360;
/// The solver damps a spring by its stiffness times the step, which leaves a stiff one hardly a bounce. This share of
/// that is given back; below a half, a spring of any stiffness stays stable.
constexpr float kSolverDampingReturned = 0.45f;

JointLimits Ordered(JointLimits limits, float bound) {
    const float lower = Within(limits.lower, bound);
    const float upper = Within(limits.upper, bound);
    return {std::min(lower, upper), std::max(lower, upper)};
}

/// Box2D clamps each bound by the other, so the lower one has to make way first.
void SetLengths(b2DistanceJoint& joint, float shortest, float rest, float longest) {
    joint.SetMinLength(0);
    joint.SetMaxLength(std::max(longest, b2_linearSlop));
    joint.SetMinLength(shortest);
    joint.SetLength(rest);
}

template <class SolverJoint>
void SetSpring(const JointState& state, float hertz, float dampingRatio) {
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, Within(hertz, kLowestHertz, kHighestHertz, kLowestHertz),
                      NotNegative(dampingRatio, kHighestDampingRatio), &state.ConnectedBody(), &state.OwnBody());
    state.As<SolverJoint>().SetStiffness(stiffness);
    state.As<SolverJoint>().SetDamping(damping);
}

} // namespace

void LengthJoint::SetLength(float length) {
    Adjust(length_, NotNegative(length, kMaxLength));
}

void LengthJoint::Build(JointState& state) const {
    state.CreateAnchored(b2DistanceJointDef());
}

void DistanceJoint::Tune(JointState& state) const {
    const float length = NotNegative(Length(), kMaxLength);
    SetLengths(state.As<b2DistanceJoint>(), maxDistanceOnly_ ? 0 : length, length, length);
}

void SpringJoint::Tune(JointState& state) const {
    SetLengths(state.As<b2DistanceJoint>(), 0, NotNegative(Length(), kMaxLength), kMaxLength);
    SetSpring<b2DistanceJoint>(state, frequency_, dampingRatio_);
    auto& spring = state.As<b2DistanceJoint>();
    spring.SetDamping(spring.GetDamping() - kSolverDampingReturned * kStepSeconds * spring.GetStiffness());
}

void HingeJoint::Build(JointState& state) const {
    b2RevoluteJointDef definition;
    definition.referenceAngle = state.ReferenceAngle();
    definition.enableLimit = usesLimits_;
    state.CreateAnchored(definition);
}

void HingeJoint::Tune(JointState& state) const {
    const JointLimits limits = Ordered(limits_, kWidestLimitDegrees);
    state.As<b2RevoluteJoint>().SetLimits(Radians(limits.lower), Radians(limits.upper));
}

// Any two points that the rest pose lays together hold the bodies in that pose, so the weld is made at the centre of
// its own body. An anchor far from a light body, such as the origin of the ground, leaves the solver's sums too
// ill-conditioned to solve, and its impulses come out as numbers that are not finite.
void FixedJoint::Build(JointState& state) const {
    b2WeldJointDef definition;
    definition.referenceAngle = state.ReferenceAngle();
    const b2Vec2 centre = state.OwnBody().GetLocalCenter();
    definition.localAnchorB = centre;
    definition.localAnchorA =
        state.ConnectedAnchor() + b2Mul(b2Rot(definition.referenceAngle), centre - state.OwnAnchor());
    state.Create(definition);
}

void SliderJoint::Build(JointState& state) const {
    const Vec2 ownAxis = Normalized(Direction(Within(axisAngle_, kMaxMagnitude)) * Vec2(Owner().WorldScale()));
    b2PrismaticJointDef definition;
    definition.referenceAngle = state.ReferenceAngle();
    if (IsFinite(ownAxis) && ownAxis != Vec2())
        definition.localAxisA = b2Mul(b2Rot(definition.referenceAngle), ToSolver(ownAxis));
    state.CreateAnchored(definition);
}

void SliderJoint::Tune(JointState& state) const {
    const JointLimits limits = Ordered(limits_, kMaxLength);
    state.As<b2PrismaticJoint>().SetLimits(limits.lower, limits.upper);
    state.As<b2PrismaticJoint>().EnableLimit(usesLimits_);
}

void FrictionJoint::Build(JointState& state) const {
    state.CreateAnchored(b2FrictionJointDef());
}

void FrictionJoint::Tune(JointState& state) const {
    state.As<b2FrictionJoint>().SetMaxForce(NotNegative(maxForce_));
    state.As<b2FrictionJoint>().SetMaxTorque(NotNegative(maxTorque_));
}

void TargetJoint::Build(JointState& state) const {
    if (state.OwnBody().GetType() != b2_dynamicBody) return;
    b2MouseJointDef definition;
    definition.target = state.OwnBody().GetWorldPoint(state.OwnAnchor());
    state.Create(definition);
}

void TargetJoint::Tune(JointState& state) const {
    auto& joint = state.As<b2MouseJoint>();
    if (IsFinite(Target())) joint.SetTarget(Within(ToSolver(Target()), kWorldLimit));
    joint.SetMaxForce(kTargetForcePerMass * state.OwnBody().GetMass());
    SetSpring<b2MouseJoint>(state, frequency_, 1);
}

} // namespace jovra
