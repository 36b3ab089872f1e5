#pragma once

#include "engine/physics/body.h"

#include <limits>
#include <utility>

namespace jovra {

namespace physics {
class JointState;
}

constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

/// Ties the body of its own object to another body, or to the world when it was never given one. Add it, then set its
/// fields: it is built afterwards, and remembers how the two lie then. A joint within a template remembers how they
/// lie in the template, whatever pose a clone is given. It is inert while either body is missing.
class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint& original);

    const Ref<Body>& ConnectedBody() const { return connected_; }
    void SetConnectedBody(const Ref<Body>& body);

    /// In its own object's local space.
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);

    /// In the local space of the connected body's object, or in world space without one. Hinge and fixed joints always
    /// take the point under `Anchor`; slider and friction joints do until this is set; the others start at (0, 0).
    Vec2 ConnectedAnchor() const;
    void SetConnectedAnchor(Vec2 anchor);

    /// Whether the two bodies still meet each other's colliders and triggers. At first they do not.
    bool BodiesCollide() const { return bodiesCollide_; }
    void SetBodiesCollide(bool collide);

    /// When it holds with more than this in a step, its object gets `OnJointBreak` and the joint is destroyed.
    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float force);
    /// Makes it break also under a share of `BreakForce` that pulls one way for so long without a pause. This tells a
    /// steady pull from a jerk, which may well be the stronger of the two. What its body's other joints to the same
    /// body carry counts too.
    void SetEndurance(float share, float seconds) { endurance_ = {share, seconds}; }

    /// What it pulled its own body with in the last step.
    Vec2 ReactionForce() const;

    void OnAttach() override;
    void OnDetach() override;

protected:
    /// Where the connected anchor comes from.
    enum class Anchoring : std::uint8_t { Written, PoseUntilWritten, Pose };

    /// How the two bodies lay when the joint was made, in terms that scaling and mirroring both leave true.
    struct Rest {
        Vec2 pointUnderAnchor; ///< In the connected space.
        float angle = 0;       ///< Own less connected, as if its own object were not mirrored.
        float length = 0;      ///< Between the anchors, as if its own object were not scaled.
        bool opposed = false;  ///< One of the two was mirrored and the other was not.
    };

    /// The remembered rest, or the present pose while there is none.
    Rest CurrentRest() const;
    void SetRest(const Rest& rest);
    /// The angle of its own body against the connected one, counted from the rest: -180 to 180 degrees.
    float TurnFromRest() const;
    float RestLength() const;

    /// Each writes a field and tells the solver: by making the joint anew, or by adjusting it.
    template <class Field>
    void Rebuild(Field& field, std::type_identity_t<Field> value) {
        if (std::exchange(field, value) != value) MarkStale();
    }
    template <class Field>
    void Adjust(Field& field, std::type_identity_t<Field> value) {
        if (std::exchange(field, value) != value) MarkMistuned();
    }

private:
    friend class physics::JointState;

    virtual Anchoring AnchoringKind() const = 0;
    /// Makes the solver's joint. `Tune` follows at once.
    virtual void Build(physics::JointState& state) const = 0;
    virtual void Tune(physics::JointState& /*state*/) const {}

    const Pose& ConnectedPose() const;
    bool IsWithinOneHierarchy() const;
    Rest MeasureRest() const;
    void MarkStale();
    void MarkMistuned();

    Uncopied<physics::JointState*> state_;
    Ref<Body> connected_;
    Vec2 anchor_;
    std::optional<Vec2> connectedAnchor_;
    std::optional<Rest> rest_;
    float breakForce_ = kUnbreakable;
    struct {
        float share = 1;
        float seconds = 0;
    } endurance_;
    bool bodiesCollide_ = false;
};

/// What the joints that keep two points apart have in common.
class LengthJoint : public Joint {
public:
    /// In world units. Until it is set, it is measured between the anchors.
    float Length() const { return length_ ? *length_ : RestLength(); }
    void SetLength(float length);

private:
    Anchoring AnchoringKind() const override { return Anchoring::Written; }
    void Build(physics::JointState& state) const override;

    std::optional<float> length_;
};

/// A rod, or a rope.
class DistanceJoint final : public LengthJoint {
public:
    /// On, the anchors may come closer, as the ends of a rope do.
    bool IsMaxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool only) { Adjust(maxDistanceOnly_, only); }

private:
    void Tune(physics::JointState& state) const override;

    bool maxDistanceOnly_ = false;
};

class SpringJoint final : public LengthJoint {
public:
    /// Swings a second.
    float Frequency() const { return frequency_; }
    void SetFrequency(float hertz) { Adjust(frequency_, hertz); }
    /// 1 comes to rest without a swing.
    float DampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio) { Adjust(dampingRatio_, ratio); }

private:
    void Tune(physics::JointState& state) const override;

    float frequency_ = 1;
    float dampingRatio_ = 0;
};

/// They read back as set; inverted ones act as if swapped.
struct JointLimits {
    float lower = 0;
    float upper = 0;

    bool operator==(const JointLimits&) const = default;
};

/// A pin that both bodies turn about.
class HingeJoint final : public Joint {
public:
    /// How far its own body has turned anticlockwise against the connected one since the joint was made: -180 to 180
    /// degrees, also with the limits off. Mirroring both negates it, and leaves the limits as they are.
    float Angle() const { return TurnFromRest(); }
    /// Counts angles from the same pose as `other`, and holds the same point of the connected body. For a hinge that
    /// replaces `other`; call it after setting the anchor and the connected body.
    void CopyRestFrom(const HingeJoint& other) { SetRest(other.CurrentRest()); }

    /// Bounds of `Angle`. Setting them does not switch them on.
    JointLimits Limits() const { return limits_; }
    void SetLimits(JointLimits degrees) { Adjust(limits_, degrees); }
    bool UsesLimits() const { return usesLimits_; }
    void SetUsesLimits(bool uses) { Rebuild(usesLimits_, uses); }

private:
    Anchoring AnchoringKind() const override { return Anchoring::Pose; }
    void Build(physics::JointState& state) const override;
    void Tune(physics::JointState& state) const override;

    JointLimits limits_;
    bool usesLimits_ = false;
};

/// A weld. It holds the two as they lie, so its anchors make no difference.
class FixedJoint final : public Joint {
private:
    Anchoring AnchoringKind() const override { return Anchoring::Pose; }
    void Build(physics::JointState& state) const override;
};

/// Keeps the anchors on one line, and the bodies from turning against each other.
class SliderJoint final : public Joint {
public:
    /// The line's direction: degrees in its own object's local space.
    float AxisAngle() const { return axisAngle_; }
    void SetAxisAngle(float degrees) { Rebuild(axisAngle_, degrees); }

    /// How far the anchor may lie from the connected anchor along the axis, in world units.
    JointLimits Limits() const { return limits_; }
    void SetLimits(JointLimits limits) { Adjust(limits_, limits); }
    bool UsesLimits() const { return usesLimits_; }
    void SetUsesLimits(bool uses) { Adjust(usesLimits_, uses); }

private:
    Anchoring AnchoringKind() const override { return Anchoring::PoseUntilWritten; }
    void Build(physics::JointState& state) const override;
    void Tune(physics::JointState& state) const override;

    float axisAngle_ = 0;
    JointLimits limits_;
    bool usesLimits_ = false;
};

/// Brakes all motion of the two bodies against each other.
class FrictionJoint final : public Joint {
public:
    float MaxForce() const { return maxForce_; }
    void SetMaxForce(float force) { Adjust(maxForce_, force); }
    float MaxTorque() const { return maxTorque_; }
    void SetMaxTorque(float torque) { Adjust(maxTorque_, torque); }

private:
    Anchoring AnchoringKind() const override { return Anchoring::PoseUntilWritten; }
    void Build(physics::JointState& state) const override;
    void Tune(physics::JointState& state) const override;

    float maxForce_ = 1;
    float maxTorque_ = 1;
};

/// Pulls its anchor to a world point without overshooting, with a force of at most 1000 times the body's mass. It takes
/// no connected body, and is inert unless its own is dynamic.
class TargetJoint final : public Joint {
public:
    /// Where the anchor lay when the joint was made, until it is set.
    Vec2 Target() const { return target_ ? *target_ : CurrentRest().pointUnderAnchor; }
    void SetTarget(Vec2 worldPoint) { Adjust(target_, worldPoint); }
    float Frequency() const { return frequency_; }
    void SetFrequency(float hertz) { Adjust(frequency_, hertz); }

private:
    Anchoring AnchoringKind() const override { return Anchoring::Pose; }
    void Build(physics::JointState& state) const override;
    void Tune(physics::JointState& state) const override;

    std::optional<Vec2> target_;
    float frequency_ = 5;
};

} // namespace jovra
