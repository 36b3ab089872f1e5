/*
 * Keeps an object's world pose and its pose relative to its pose parent in agreement, whichever of
 * the two is written. The setters for position, angle, tilt and scale edit a copy of one pose and
 * end in MoveTo, which stores the world pose, calls the OnMoved hook and moves the children.
 * Simulated poses come in through SetSimulatedPose instead, which calls no hook, marks the local
 * pose stale and carries the children along. DrawnPose blends between steps and changes nothing.
 */
#include "engine/core/object.h"

// World poses are always up to date. Local poses are too, except for simulated objects: those move every step, and
// their local poses are seldom read, so they are worked out on demand.

namespace jovra {

namespace {

bool IsUsable(const Pose& pose) {
    return IsFinite(pose.position) && IsFinite(pose.angle) && IsFinite(pose.tilt) && IsFinite(pose.scale);
}

} // namespace

const Pose& Object::LocalPose() const {
    if (localIsStale_) RefreshLocalPose();
    return local_;
}

void Object::SetLocalPose(const Pose& local) {
    if (local == LocalPose()) return;
    // The world pose is tested before anything is stored, so a NaN or infinite input leaves both
    // poses as they were.
    const Pose world = WorldPoseFor(local);
    if (!IsUsable(world)) return;
    local_ = local;
    MoveTo(world, true);
}

void Object::SetPosition(Vec3 position) {
    Pose world = world_;
    world.position = position;
    SetWorldPose(world);
}

void Object::SetLocalPosition(Vec3 position) {
    Pose local = LocalPose();
    local.position = position;
    SetLocalPose(local);
}

void Object::SetAngle(float degrees) {
    if (degrees == world_.angle || degrees == Angle()) return;
    Pose world = world_;
    world.SetAngle(degrees);
    SetWorldPose(world);
}

void Object::SetLocalAngle(float degrees) {
    if (degrees == LocalPose().angle || degrees == LocalAngle()) return;
    // The call to LocalPose above has already refreshed local_, so it can be copied directly.
    Pose local = local_;
    local.SetAngle(degrees);
    SetLocalPose(local);
}

void Object::SetLocalTilt(float degrees) {
    Pose local = LocalPose();
    local.tilt = degrees;
    SetLocalPose(local);
}

void Object::SetLocalScale(Vec3 scale) {
    // No refresh is needed for this test, because RefreshLocalPose leaves the scale alone.
    if (scale == local_.scale) return;
    Pose local = LocalPose();
    local.scale = scale;
    SetLocalPose(local);
}

void Object::SetIgnoresParentPose(bool ignores) {
    // Taken before the flag changes: the local pose is what is kept, and the world pose follows
    // from it.
    const Pose local = LocalPose();
    ignoresParentPose_ = ignores;
    MoveTo(WorldPoseFor(local), true);
}

void Object::SetSimulated(bool simulated) {
    if (localIsStale_) RefreshLocalPose();
    simulated_ = simulated;
    // Makes DrawnPose return the plain world pose until the next simulated pose arrives.
    movedInStep_ = 0;
}

void Object::SetSimulatedPose(Vec2 position, float degrees, Vec2 right) {
    // Only the first call in a step records the previous pose, so a second one still blends from
    // where the step began.
    if (movedInStep_ != Time().step) {
        movedInStep_ = Time().step;
        previousPosition_ = Position();
        previousAngle_ = world_.angle;
    }
    world_.position = Vec3(position, Z());
    world_.angle = degrees;
    world_.right = right;
    localIsStale_ = true;
    CarryChildren();
}

Pose Object::DrawnPose() const {
    // The nearest simulated object, starting with this one, sets the blend; what it carries turns
    // and shifts rigidly with it.
    const Object* carrier = this;
    while (carrier && !carrier->simulated_) carrier = carrier->PoseParent();
    const float lag = 1 - Time().blend;
    if (!carrier || carrier->movedInStep_ == 0 || carrier->movedInStep_ != Time().step || lag <= 0) return world_;

    const Vec2 pivot = carrier->Position();
    const float turnBack = AngleBetween(carrier->world_.angle, carrier->previousAngle_) * lag;
    const Vec2 turn = Direction(turnBack);

    Pose drawn = world_;
    // With a blend of 0.25 the lag is 0.75, so a carrier that went from x = 0 to x = 10 is drawn
    // at 2.5. The offset from the pivot is turned back by the same share.
    drawn.position = Vec3(Lerp(pivot, carrier->previousPosition_, lag) + Rotated(Position() - pivot, turn), Z());
    drawn.angle += turnBack;
    drawn.right = Rotated(drawn.right, turn);
    return drawn;
}

Pose Object::WorldPoseFor(const Pose& local) const {
    const Object* frame = PoseParent();
    return frame ? frame->world_.ToWorld(local) : local;
}

void Object::RefreshLocalPose() const {
    const Object* frame = PoseParent();
    const Pose local = frame ? frame->world_.ToLocal(world_) : world_;
    // Simulation writes only x, y and the angle, so the local z, tilt and scale are still exact
    // and are kept.
    local_.position = Vec3(Vec2(local.position), local_.position.z);
    local_.angle = local.angle;
    local_.right = local.right;
    localIsStale_ = false;
}

void Object::SetWorldPose(const Pose& world) {
    if (world == world_ || !IsUsable(world)) return;
    const Object* frame = PoseParent();
    const Pose local = frame ? frame->world_.ToLocal(world) : world;
    if (localIsStale_) RefreshLocalPose();

    // Only what was written goes through the inverse, so that the rest picks up no rounding error.
    if (world.position != world_.position) local_.position = local.position;
    if (world.angle != world_.angle) local_.SetAngle(local.angle);
    MoveTo(world, true);
}

void Object::MoveTo(const Pose& world, bool own) {
    // A stale local pose can only be worked out against the parent pose it was left under, so this
    // must come before world_ is overwritten.
    for (const Object& child : Children())
        if (child.localIsStale_) child.RefreshLocalPose();

    const Move move{.own = own, .rescaled = world.scale != world_.scale};
    // The drawn pose jumps by as much as the real one, so it stays smooth for something that is nudged every frame.
    previousPosition_ += Vec2(world.position) - Position();
    previousAngle_ += world.angle - world_.angle;
    world_ = world;
    CallHook(kOnMoved, [move](Component& component) { component.OnMoved(move); });

    // Reads world_ again rather than the argument, since a hook may have moved this object
    // meanwhile.
    for (Object& child : Children())
        if (!child.ignoresParentPose_) child.MoveTo(world_.ToWorld(child.local_), false);
}

void Object::CarryChildren() {
    for (const auto& child : children_) {
        // A simulated child keeps its world pose when its parent is carried, so its local pose
        // goes stale and its own children stay put.
        if (child->simulated_) {
            child->localIsStale_ = true;
        } else if (!child->ignoresParentPose_) {
            child->world_ = world_.ToWorld(child->local_);
            child->CarryChildren();
        }
    }
}

} // namespace jovra
