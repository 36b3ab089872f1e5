/*
 * Turns a request to link objects into a joint, a visual and a record. `AddConstraint` sorts the
 * request by tool, settles the far end and hands a `Link` to one of three makers, for lines, pins
 * or wires. Each maker parents the visual to the first object and writes the record into that
 * object's `Properties`. `ConstraintRemover::Hold` reads the joint's connected body, so a maker
 * connects the joint before it calls that. Back in `AddConstraint`, the finished visual gives the
 * cues and the undo entry.
 */
#include "devices/mechanic.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "shell/global_setting.h"
#include "world/controls/pointer.h"
#include "world/controls/undo_behaviour.h"
#include "world/joints/activation_rope.h"
#include "world/joints/constraint_controller.h"
#include "world/joints/constraint_remover.h"
#include "world/joints/joint_cues.h"
#include "world/joints/joint_kind.h"
#include "world/joints/joint_picker.h"
#include "world/objects/properties.h"

namespace jovra {

/// One request to `AddConstraint`.
struct ConstraintController::Link {
    Object& first;
    Ref<Object> second;
    Vec2 start;
    Vec2 end;
    Vec2 savedEnd; ///< `end` as a save has it, before it was shifted to where that is loaded.
    bool rebuilt;
    float length; ///< 0 is as long as its ends are apart.
};

namespace {

constexpr float kSpringHertz = 6;
constexpr float kVisualZ = -3;
constexpr Vec2 kWorldWeldAnchor{1, 1};

Object& WorldAnchor() {
    return *GlobalSetting::defaultConstraintBody;
}

// The anchor is in the space of `first`, at the other object's own position. The world anchor is
// the exception: a constant stands in for its position. Connecting the body is left to the caller.
Joint& AddWeld(Object& first, const Object& other) {
    FixedJoint& weld = first.Add<FixedJoint>();
    weld.SetAnchor(&other == &WorldAnchor() ? kWorldWeldAnchor : first.PointToLocal(other.Position()));
    return weld;
}

// Both anchors are local: `anchor` to `first`, `connectedAnchor` to the object that the caller
// connects afterwards.
Joint& AddLengthJoint(JointFamily family, Object& first, Vec2 anchor, Vec2 connectedAnchor) {
    LengthJoint* joint = nullptr;
    if (family == JointFamily::Spring) {
        SpringJoint& spring = first.Add<SpringJoint>();
        spring.SetFrequency(kSpringHertz);
        joint = &spring;
    } else {
        DistanceJoint& distance = first.Add<DistanceJoint>();
        // A rope only limits the distance, so its ends may come closer and it goes slack. A rod
        // also holds them apart.
        distance.SetMaxDistanceOnly(family == JointFamily::Rope);
        joint = &distance;
    }
    joint->SetBodiesCollide(true);
    joint->SetAnchor(anchor);
    joint->SetConnectedAnchor(connectedAnchor);
    return *joint;
}

/// Another body under the pointer, for a pin through `first` to reach.
Ref<Object> BodyBehind(const Object& first) {
    // The first hit that passes wins. Null means that nothing suitable lies there, and `MakePin`
    // then pins to the world anchor.
    for (const Ref<Collider>& hit : CollidersAt(PointerInWorld())) {
        Object& object = hit->Owner();
        if (&object != &first && object.Has<Body>() && &object != &GlobalSetting::mainCamera->Owner()) return object;
    }
    return nullptr;
}

// Each point is in the space of the object before it. The visual must carry a
// `ConstraintLineRenderer`, as it is used without a check.
void Stretch(Object& visual, Object& first, Vec2 start, Object& second, Vec2 end) {
    ConstraintLineRenderer& line = *visual.Get<ConstraintLineRenderer>();
    line.parent1 = first;
    line.localPos1 = start;
    line.parent3 = second;
    line.localPos3 = end;
}

} // namespace

// The order of the checks matters. Activating and levitating need no object, so they come before
// the null check, while deleting needs only the first one. `customConstraint` means that the end
// is given by the caller and not read from the pointer.
void ConstraintController::AddConstraint(const Ref<Object>& first, const Ref<Object>& second, Vec2 firstPosBegin,
                                         ConstraintToolId constraintId, Vec2 endPos, Vec2 positionAddition,
                                         bool customConstraint, float dist, bool addToUndoHistory) {
    if (constraintId == ConstraintToolId::Activate) return Activate();
    if (constraintId == ConstraintToolId::Levitate) return Levitate();
    if (!first) return;
    if (constraintId == ConstraintToolId::Delete) return Delete(*first);

    const std::optional<JointKind> kind = JointKindOf(constraintId);
    if (!kind) return;
    const bool isWire = kind->family == JointFamily::Wire;
    const bool startsOnScenery = first->tag == tags::Bound || first->Root().tag == tags::Bound;
    // A missing second object is allowed here, since the makers can fall back on the world anchor.
    // Wires skip this test because they join devices and not bodies; `MakeWire` has checks of its
    // own.
    if (!isWire && (startsOnScenery || (second && !second->Has<Body>()))) return;

    // With `endPos` (2, 1) and `positionAddition` (10, 0) the end is (12, 1), while `savedEnd`
    // stays (2, 1). Without a second object it is left at zero, and a link made by hand takes the
    // pointer's position in its maker.
    const Vec2 end = !second ? Vec2() : customConstraint ? endPos + positionAddition : SnappedPointerIn(*second);
    const Link link{*first, second, firstPosBegin, end, endPos, customConstraint, dist};
    const Ref<Object> visual = isWire                             ? MakeWire(*kind, link)
                               : kind->family == JointFamily::Pin ? MakePin(*kind, link)
                                                                  : MakeLineJoint(*kind, link);
    // Only `MakeWire` can refuse; the other two makers return a visual each time.
    if (!visual) return;

    if (const Ref<JointCues> cues = visual->Get<JointCues>(); cues && !customConstraint) cues->ShowMade();
    // The history holds the pick object, not the visual. Once that is destroyed,
    // `JointPicker::OnFrame` destroys the visual, whose remover then takes the joint and its
    // record along.
    if (const Ref<JointPicker> picker = visual->Get<JointPicker>(); picker && addToUndoHistory)
        GlobalSetting::undoBehaviour->AddElement(*picker->coll);
}

// The arguments are taken by value because they must live on across the wait; references could
// dangle by then.
Task ConstraintController::DelayedAddConstraint(Ref<Object> first, Ref<Object> second, Vec2 firstPosBegin,
                                                ConstraintToolId constraintId, Vec2 endPos, Vec2 positionAddition,
                                                bool customConstraint, float dist) {
    // The task runs on its caller, which may outlive the tool.
    const Ref<ConstraintController> tool = *this;
    co_await NextStep();
    // Objects may have gone during the wait, so everything is checked again. Both ends are
    // required here, and a tool that makes no link is dropped, so that a stored number can't set
    // off deleting or activating.
    if (!tool || !first || !second || !JointKindOf(constraintId)) co_return;
    tool->AddConstraint(first, second, firstPosBegin, constraintId, endPos, positionAddition, customConstraint, dist,
                        false);
}

// `start` and `end` are stored as given, so each maker decides whose space they are in.
// `ConstraintRemover` later finds the record by its `joint`; a wire has none.
void ConstraintController::AddConstraintLink(ConstraintToolId id, Vec2 start, Vec2 end, const Ref<Object>& endObject,
                                             const Ref<Joint>& joint, const Ref<Object>& target, float dist) const {
    // Without a `target` the record goes to `trg`. A holder that has no `Properties` gets no
    // record.
    const Ref<Object> holder = target ? target : trg;
    if (const Ref<Properties> properties = holder ? holder->Get<Properties>() : nullptr)
        properties->constraints.push_back({.constraintId = static_cast<int>(id),
                                           .startPoint = Vec3(start, 0),
                                           .endPoint = Vec3(end, 0),
                                           .joint = joint,
                                           .endObject = endObject,
                                           .distance = dist});
}

/// It turns with its carrier, but has the same size on a resized one.
Object& ConstraintController::MakeVisual(const JointKind& kind, Object& carrier, Vec2 localPoint) const {
    Object& visual = Clone(constraints.at(static_cast<std::size_t>(kind.visual)),
                           Vec3(carrier.PointToWorld(localPoint), kVisualZ), carrier.Angle());
    // This parent is where `ConstraintRemover::OnDestroy` looks for the record, so it must be the
    // object that holds it.
    visual.SetParent(carrier);
    return visual;
}

Ref<Object> ConstraintController::MakeLineJoint(const JointKind& kind, const Link& link) const {
    // A line that ends on nothing, or on the object it started from, is tied to the world anchor
    // at the pointer.
    const bool isLoose = !link.second || link.second == link.first;
    Object& other = isLoose ? WorldAnchor() : *link.second;
    const Vec2 end = isLoose ? other.PointToLocal(PointerInWorld()) : link.end;
    const Vec2 pointerInFirst = link.first.PointToLocal(PointerInWorld());

    Joint& joint = kind.family == JointFamily::Weld ? AddWeld(link.first, other)
                                                    : AddLengthJoint(kind.family, link.first, link.start, end);
    // This has to come before `Hold`, which reads the connected body's owner.
    joint.SetConnectedBody(other.Get<Body>());
    joint.SetBreakForce(kind.breakForce);

    Object& visual = MakeVisual(kind, link.first, link.start);
    Stretch(visual, link.first, link.start, other, end);
    ConstraintRemover& remover = *visual.Get<ConstraintRemover>();
    remover.Hold(joint);
    if (kind.family == JointFamily::Weld) remover.constraintLocalPos = link.rebuilt ? end : pointerInFirst;

    // Null for a weld, which is then recorded with length 0. Ropes and springs have one, so the
    // branch below can use it unchecked.
    const Ref<LengthJoint> lengthJoint = Ref<Joint>(joint).As<LengthJoint>();
    const bool keepsSavedLength = kind.family == JointFamily::Rope || kind.family == JointFamily::Spring;
    if (link.rebuilt && keepsSavedLength && link.length > 0) {
        lengthJoint->SetLength(link.length);
        // The visual must be told too: `KeepLength` copies its rest length onto the joint in each
        // frame and would undo a change made to the joint alone.
        visual.Get<MeasuredLine>()->SetRestLength(link.length);
    }

    // A link into empty space is recorded as seen from its start, so that a save can be loaded anywhere.
    const Vec2 recordedEnd = isLoose ? pointerInFirst : &other == &WorldAnchor() ? link.savedEnd : end;
    // The recorded end is in the space of `other`, with two exceptions: a loose link stores it as
    // seen from `first`, and one made to the world anchor stores `savedEnd`, which leaves the
    // loading shift out of the record.
    AddConstraintLink(kind.id, link.start, recordedEnd, other, joint, link.first,
                      lengthJoint ? lengthJoint->Length() : 0);
    return visual;
}

Ref<Object> ConstraintController::MakePin(const JointKind& kind, const Link& link) const {
    // A pin made by hand ignores the second object of the request and looks for a body under the
    // pointer instead.
    const Ref<Object> behind = link.rebuilt ? link.second : BodyBehind(link.first);
    Object& other = behind ? *behind : WorldAnchor();
    // The anchor is in the space of `first` in all three cases, so the end of a rebuilt pin is
    // read in that space, unlike the end of a line.
    const Vec2 anchor = link.rebuilt ? link.end
                        : behind     ? SnappedPointerIn(link.first)
                                     : link.first.PointToLocal(PointerInWorld());

    HingeJoint& hinge = link.first.Add<HingeJoint>();
    hinge.SetConnectedBody(other.Get<Body>());
    hinge.SetAnchor(anchor);
    // A body behind overlaps `first` at the pin, and collisions would push the two apart. Pinned
    // to the world anchor, collisions stay on.
    hinge.SetBodiesCollide(!behind);
    hinge.SetBreakForce(kind.breakForce);

    Object& head = MakeVisual(kind, link.first, anchor);
    head.Get<ConstraintRemover>()->Hold(hinge);
    AddConstraintLink(kind.id, link.start, anchor, other, hinge, link.first, 0);
    return head;
}

Ref<Object> ConstraintController::MakeWire(const JointKind& kind, const Link& link) const {
    const Ref<Mechanic> source = link.first.Get<Mechanic>();
    const Ref<Mechanic> target = link.second ? link.second->Get<Mechanic>() : nullptr;
    // Connections have a direction: a second wire from source to target is refused, but one from
    // target back to source is not.
    if (!source || !target || source == target || Contains(source->activationConnects, target)) return nullptr;

    Object& wire = MakeVisual(kind, link.first, link.start);
    // The second object can't be null here, since `target` was found through it.
    Stretch(wire, link.first, link.start, *link.second, link.end);
    source->activationConnects.push_back(target);
    AddConstraintLink(kind.id, link.start, link.end, link.second, nullptr, link.first, 0);
    return wire;
}

} // namespace jovra
