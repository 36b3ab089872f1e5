#pragma once

#include "engine/core/object.h"

#include <optional>

namespace jovra {

class DistanceJoint;
class FixedJoint;
class HingeJoint;
class Joint;
class LengthJoint;
class SpringJoint;

/// Ties a joint to its visual, which it sits on: when either goes so does the other, and the joint's record with them.
/// Meanwhile it keeps the joint as long as the visual says. Add it after the visual's line.
class ConstraintRemover : public Component {
public:
    enum class Kind { Distance, Fixed, Spring, Hinge };

    Kind index = Kind::Distance;
    Ref<Object> connectedBody;
    /// Only the one that `index` names is set, and `joint2D` is the same joint.
    Ref<DistanceJoint> distanceJoint2D;
    Ref<SpringJoint> springJoint2D;
    Ref<HingeJoint> hingeJoint2D;
    Ref<FixedJoint> fixedJoint2D;
    Ref<Joint> joint2D;

    /// The far end, in the space of the joint's own object. A copy of that object attaches its joint there.
    std::optional<Vec2> constraintLocalPos;
    float dist = 0; ///< The joint's length as last seen.

    /// The joint must have its connected body.
    void Hold(Joint& joint);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Ref<LengthJoint> JointWithLength() const;
    bool HasBothEnds() const;
    void KeepLength(LengthJoint& joint);

    bool isBreakable_ = false;
};

} // namespace jovra
