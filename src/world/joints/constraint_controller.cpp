/*
 * Follows a finger from touch to release and applies the selected tool to what lies under it.
 * OnFrame picks the gesture: levitating has its own, and the other tools go through begin, move
 * and end. The gesture lives in trg, lastGO, lastRopePreview and posBegin until DropGesture clears
 * it. AddConstraint is called before that, because Activate, Levitate and link records still need
 * trg.
 */
#include "world/joints/constraint_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/controls/delete_effect.h"
#include "world/controls/pointer.h"
#include "world/controls/rotate_object.h"
#include "world/joints/constraint_line_renderer.h"
#include "world/joints/joint_kind.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr Color kDeleteHighlight{1, 0, 0, 1};
constexpr Color kJoinHighlight{0, 1, 1, 1};

Ref<Object> IfBody(const Ref<Object>& object) {
    return object && object->Has<Body>() ? object : nullptr;
}

/// The object if it has a body, else its root if that has one.
Ref<Object> BodyObjectOf(const Ref<Object>& object) {
    return !object || object->Has<Body>() ? object : IfBody(object->Root());
}

void Tint(const Ref<Object>& object, Color color) {
    // Keeps the sprite's own alpha, so that highlighting and restoring do not reveal a faded or
    // hidden one.
    if (const Ref<SpriteRenderer> sprite = object ? object->Get<SpriteRenderer>() : nullptr)
        sprite->color = color.WithAlpha(sprite->color.a);
}

void Restore(const Ref<Object>& object) {
    Tint(object, kWhite);
}

bool DrawsLine(ConstraintToolId tool) {
    const std::optional<JointKind> kind = JointKindOf(tool);
    return kind && kind->family != JointFamily::Pin;
}

} // namespace

void ConstraintController::OnFrame() {
    snap = snapToggle && snapToggle->IsOn();
    // A gesture begun with one tool is never finished with another: a change of tool drops the
    // preview and the highlight at once.
    if (std::exchange(lastTool_, selectedID) != selectedID) DropGesture();
    if (selectedID == ConstraintToolId::Levitate) return RunLevitateGesture();

    // The rotation handle belongs to the levitate tool, so it goes as soon as another tool, or
    // none, is selected.
    Destroy(thisBall);
    if (selectedID == ConstraintToolId::None) return;
    // CleanUp runs in every frame with more fingers down, but it clears trg, so the joint is
    // committed only once.
    if (Use<Input>().TouchCount() > 1)
        CleanUp();
    else
        RunJointGesture();
}

Vec2 ConstraintController::Snap(Vec2 vec) const {
    // With a scale of 0.1, 27 becomes 2.7, rounds to 3 and gives 30. A scale of zero would divide
    // by zero.
    return Vec2(Round(vec.x * snapScale), Round(vec.y * snapScale)) / snapScale;
}

Vec2 ConstraintController::SnappedPointerIn(const Object& object) const {
    const Vec2 local = object.PointToLocal(PointerInWorld());
    return snap ? Snap(local) : local;
}

bool ConstraintController::IsPointerOverUIObject() {
    // Once no touch is left, the last known point is tested instead.
    if (Use<Input>().TouchCount() > 0) lastTouchPos = Use<Input>().TouchAt(0).position;
    return Use<ui::Interface>().IsOverInterface(lastTouchPos);
}

void ConstraintController::RunJointGesture() {
    for (const Touch& touch : Use<Input>().Touches()) {
        if (touch.phase == TouchPhase::Began) BeginGesture();
        if (touch.phase == TouchPhase::Moved) MoveGesture();
        if (touch.phase == TouchPhase::Ended) EndGesture();
        if (touch.phase == TouchPhase::Canceled) DropGesture();
    }
}

void ConstraintController::BeginGesture() {
    const Ref<Object> touched = ObjectUnderPointer();
    if (!BodyObjectOf(touched) || IsPointerOverUIObject()) return;

    // This may be the root of the touched part, and posBegin is measured in its space, while the
    // preview below hangs on the touched part itself.
    lastGO = trg = BodyObjectOf(touched);
    Highlight(lastGO);
    posBegin = SnappedPointerIn(*trg);
    if (!DrawsLine(selectedID)) return;

    lastRopePreview = Clone(ropePreview);
    ConstraintLineRenderer& preview = *lastRopePreview->Get<ConstraintLineRenderer>();
    preview.parent1 = touched;
    // Both ends start at the finger, so the preview has no length until the first move.
    preview.localPos1 = preview.localPos3 = touched->PointToLocal(PointerInWorld());
}

void ConstraintController::MoveGesture() {
    const Ref<Object> hovered = ObjectUnderPointer();
    if (lastRopePreview) {
        ConstraintLineRenderer& preview = *lastRopePreview->Get<ConstraintLineRenderer>();
        const Vec2 end = hovered && snap ? hovered->PointToWorld(SnappedPointerIn(*hovered)) : PointerInWorld();
        // The far end is kept in the space of the object where the gesture began, since the
        // preview has no second object to hang it on.
        if (preview.parent1) preview.localPos3 = preview.parent1->PointToLocal(end);
    }

    // Only the tint goes; lastGO is kept, so coming back to the same object lights it up again.
    if (!hovered) Restore(lastGO);
    if (!IfBody(hovered) || IsPointerOverUIObject()) return;
    if (lastGO == hovered)
        Highlight(lastGO);
    else
        Restore(std::exchange(lastGO, hovered));
}

void ConstraintController::EndGesture() {
    const Ref<Object> released = ObjectUnderPointer();
    // Deleting goes by the object under the finger at release, wherever the gesture began, so a
    // finger can slide to its target.
    if (selectedID == ConstraintToolId::Delete)
        AddConstraint(IfBody(released), nullptr, {}, selectedID);
    else if (trg)
        AddConstraint(trg, BodyObjectOf(released), posBegin, selectedID);
    DropGesture();
}

/// A second finger commits the joint that is being drawn, and deletes nothing.
void ConstraintController::CleanUp() {
    if (trg && selectedID != ConstraintToolId::Delete)
        AddConstraint(trg, IfBody(ObjectUnderPointer()), posBegin, selectedID);
    DropGesture();
}

void ConstraintController::DropGesture() {
    // Each member is emptied as it is used, so calling this with no gesture under way leaves
    // nothing to undo.
    Destroy(std::exchange(lastRopePreview, nullptr));
    Restore(std::exchange(lastGO, nullptr));
    trg = nullptr;
}

void ConstraintController::RunLevitateGesture() {
    for (const Touch& touch : Use<Input>().Touches()) {
        if (touch.phase == TouchPhase::Began && !IsPointerOverUIObject()) trg = ObjectUnderPointer();
        // Counts as a tap only if the finger lifts from the object it came down on. Levitate reads
        // trg, so it is cleared after this.
        if (touch.phase == TouchPhase::Ended && trg && trg == ObjectUnderPointer())
            AddConstraint(nullptr, nullptr, {}, selectedID);
        if (touch.IsOver()) trg = nullptr;
    }
}

void ConstraintController::Highlight(const Ref<Object>& object) const {
    Tint(object, selectedID == ConstraintToolId::Delete ? kDeleteHighlight : kJoinHighlight);
}

void ConstraintController::Delete(Object& object) {
    Object& root = object.Root();
    if (root.tag == tags::Bound || object.tag == tags::Bound || root.tag == tags::EasterEgg) return;
    if (IsPointerOverUIObject() || Use<Input>().TouchCount() > 1) return;

    PlayDeleteEffect(DeleteEffect, object);
    // A joint's visual is removed on its own, while touching any other part deletes the whole
    // object from its root.
    Destroy(object.tag == tags::Constraint ? object : root);
}

void ConstraintController::Activate() const {
    if (!trg) return;
    trg->Root().Send(messages::Active);
    Play(activateSound);
}

void ConstraintController::Levitate() {
    const Ref<Properties> properties = trg ? trg->Get<Properties>() : nullptr;
    if (!properties) return;
    properties->levitate = true;
    // A second tap on the object that is already held keeps its handle and makes no sound. Another
    // object gets a new handle, after the old one is destroyed.
    if (thisBall && thisBall->Get<RotateObject>()->trg == trg) return;

    Destroy(thisBall);
    thisBall = Clone(rotationBall, GlobalSetting::ScreenCanvas());
    thisBall->SetSiblingIndex(0);
    thisBall->Get<RotateObject>()->trg = trg;
    Play(levitateSound);
}

void ConstraintController::Play(const SoundClip& clip) const {
    if (voice && clip) voice->PlayOneShot(clip);
}

} // namespace jovra
