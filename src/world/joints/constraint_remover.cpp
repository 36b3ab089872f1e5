/*
 * Keeps a joint, its visual and its record in step. `Hold` binds the joint once, `OnStart`
 * reattaches a copied one, and `OnFrame` then either destroys the visual because an end is gone or
 * passes the visual's rest length to the joint. `OnDestroy` clears up whatever is left.
 */
#include "world/joints/constraint_remover.h"

#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "shell/global_setting.h"
#include "world/joints/constraint_line_renderer.h"
#include "world/joints/joint_cues.h"
#include "world/objects/properties.h"

namespace jovra {

void ConstraintRemover::Hold(Joint& joint) {
    joint2D = joint;
    distanceJoint2D = joint2D.As<DistanceJoint>();
    springJoint2D = joint2D.As<SpringJoint>();
    hingeJoint2D = joint2D.As<HingeJoint>();
    fixedJoint2D = joint2D.As<FixedJoint>();
    connectedBody = joint.ConnectedBody()->Owner();
    // Noted now because `OnFrame` needs it once the joint itself is gone.
    isBreakable_ = joint.BreakForce() < kUnbreakable;
}

Ref<LengthJoint> ConstraintRemover::JointWithLength() const {
    if (index == Kind::Distance) return distanceJoint2D;
    if (index == Kind::Spring) return springJoint2D;
    return nullptr;
}

bool ConstraintRemover::HasBothEnds() const {
    return joint2D && joint2D->ConnectedBody();
}

// A newly made line with a length has no `constraintLocalPos` yet and is left alone; `KeepLength`
// fills it in for later copies.
void ConstraintRemover::OnStart() {
    if (!constraintLocalPos || !HasBothEnds()) return;
    const Ref<MeasuredLine> line = Get<MeasuredLine>();
    // The stored point goes through the world into the connected body's space. Unrotated and
    // unscaled, (1, 0) on a copy at (5, 0) is (6, 0) in the world, and (2, 0) for a body at (4,
    // 0).
    const Vec2 farEnd = connectedBody->PointToLocal(joint2D->Owner().PointToWorld(*constraintLocalPos));
    if (const Ref<LengthJoint> joint = JointWithLength()) {
        joint->SetConnectedAnchor(farEnd);
        line->localPos3 = farEnd;
        // The line must have started already, or its own measuring would replace this length.
        line->startDist = dist;
    } else if (fixedJoint2D && connectedBody == GlobalSetting::defaultConstraintBody) {
        line->localPos3 = farEnd;
    }
}

void ConstraintRemover::OnFrame() {
    if (!HasBothEnds()) {
        // If the joint still exists and only its connected body went, the visual goes without a
        // cue.
        if (const Ref<JointCues> cues = Get<JointCues>(); cues && isBreakable_ && !joint2D) cues->ShowBroken();
        return Destroy(Owner());
    }
    if (const Ref<LengthJoint> joint = JointWithLength()) KeepLength(*joint);
}

void ConstraintRemover::KeepLength(LengthJoint& joint) {
    constraintLocalPos = joint.Owner().PointToLocal(connectedBody->PointToWorld(joint.ConnectedAnchor()));
    const float length = Get<MeasuredLine>()->startDist;
    joint.SetLength(length);
    // Records are rewritten only on a change: going from 2 to 3 passes once, and the next frame
    // finds 3 equal to 3 and returns.
    if (std::exchange(dist, length) == length) return;

    if (const Ref<Properties> properties = joint.Get<Properties>())
        for (Constraint& record : properties->constraints)
            if (record.joint == joint2D) record.distance = length;
}

void ConstraintRemover::OnDestroy() {
    // The record is found by its joint, so it is removed before the joint is destroyed.
    if (const Ref<Object> carrier = Owner().Parent())
        if (const Ref<Properties> properties = carrier->Get<Properties>()) properties->RemoveConstraint(joint2D);
    Destroy(joint2D);
}

} // namespace jovra
