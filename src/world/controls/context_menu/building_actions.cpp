/*
 * Holds the menu actions that weld, mirror, remove and save. A welded part has a `RigidBodyData`
 * in place of its `Body`, and that record is both the sign that it is welded and the source for
 * rebuilding the body. Most actions pass through `Accept`, which closes the menu, and then work on
 * the target alone or, if it is selected, on the whole selection.
 */
#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "living/head.h"
#include "living/human_controller.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "shell/popups.h"
#include "storage/save_files.h"
#include "storage/save_system.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/context_menu/context_menu.h"
#include "world/controls/delete_effect.h"
#include "world/controls/pointer.h"
#include "world/objects/auto_mass.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

void RemoveConstrains(const Object& object) {
    for (const Ref<Joint>& joint : object.GetAll<Joint>()) Destroy(joint);
}

void GiveBodyBack(Object& part) {
    const Ref<RigidBodyData> remembered = part.Get<RigidBodyData>();
    // A part with no record, or with one already doomed, is left alone, so unwelding twice cannot
    // add a second body.
    if (!remembered || remembered->IsDoomed()) return;
    RemoveConstrains(part);
    part.SetParent(nullptr);
    Body& body = part.Add<Body>();
    body.SetMass(remembered->mass);
    body.SetCentreOfMass(remembered->centerOfMass);
    body.SetContinuous(true);
    // Goes last, since the new body's mass and centre are read from it.
    Destroy(remembered);

    if (const Ref<Properties> properties = part.Get<Properties>()) {
        properties->GetRigidBody();
        properties->Unfreeze();
    }
}

void FlipScale(Object& object) {
    object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1));
}

/// All the other parts hang under the head, and what the hands hold is hung there for the moment.
void MirrorHuman(Object& head) {
    // Hung under the hand, a held object is flipped along with the head. One held by both hands is
    // listed twice, and ends up without a parent all the same.
    std::vector<Ref<Object>> held;
    for (const Ref<HumanController>& part : head.GetAllBelow<HumanController>()) {
        if (!part->takenObj) continue;
        part->takenObj->SetParent(part->Owner());
        held.push_back(part->takenObj);
    }
    FlipScale(head);
    for (const Ref<Object>& object : held) object->SetParent(nullptr);
}

/// The member of a group that holds the group's one human, if it holds exactly one.
Ref<Object> LoneHuman(Object& group) {
    const std::vector<Ref<Head>> heads = group.GetAllBelow<Head>();
    // With no human or several, the caller mirrors the group as one.
    if (heads.size() != 1) return nullptr;
    for (const Ref<Object>& member : group.ChildList())
        if (heads.front()->Owner().IsWithin(*member)) return member;
    return nullptr;
}

void MirrorHierarchy(Object& root) {
    const std::vector<Ref<Head>> heads = root.GetAllBelow<Head>();
    // A single human is flipped at its head. With no head or several, the root is flipped, so
    // everything below turns about the root's origin.
    if (heads.size() == 1)
        MirrorHuman(heads.front()->Owner());
    else
        FlipScale(root);
    if (heads.empty()) return;
    // Has to follow the flip, which has changed the scale above the bones.
    for (const Ref<HumanController>& part : root.GetAllBelow<HumanController>()) part->ResolveBones();
}

} // namespace

void ContextMenu::Parent() {
    if (!Accept()) return;
    // A welded part under the finger means unwelding; otherwise the target needs a body for others
    // to be welded to.
    if (TouchedPart()->Has<RigidBodyData>())
        Unweld();
    else if (trg->Has<Body>())
        Weld();
}

void ContextMenu::ParentCheck() {
    SetToggle("Parent", TouchedPart()->Has<RigidBodyData>());
}

void ContextMenu::Weld() const {
    const int partsBefore = trg->ChildCount();
    for (const Ref<Object>& selected : Subjects()) {
        Object& root = selected->Root();
        // Skips the target's own hierarchy, which cannot hang under itself. This also covers a
        // second selected object from a root that has just been welded, as its root is now the
        // target's.
        if (trg->IsWithin(root) || !CanBeWelded(root)) continue;
        RemoveConstrains(root);
        // The record has to be taken while the body still exists, because `GiveBodyBack` restores
        // the mass and centre from it.
        root.Add<RigidBodyData>().Remember();
        Destroy(root.Get<Body>());
        root.SetParent(trg);
    }
    // The effect plays only if at least one root was joined.
    if (trg->ChildCount() > partsBefore) playEffect(WeldEffect, *trg);
}

void ContextMenu::Unweld() const {
    playEffect(UnweldEffect, *TouchedPart());
    // Selected parts that are not welded come along too, and `GiveBodyBack` passes over them.
    for (const Ref<Object>& part : SubjectsOf(TouchedPart())) GiveBodyBack(*part);
}

void ContextMenu::Mirror() {
    if (!Accept()) return;
    Play(mirrorSound);
    if (!IsSelected(trg)) {
        MirrorHierarchy(trg->Root());
        return;
    }
    // The group's origin lies at the finger, and so becomes the axis of the flip.
    Object& group = Clone(cameraMovementForPhone->selectedContainer, PointerInWorld());
    for (const Ref<Object>& selected : Subjects()) selected->Root().SetParent(group);
    // A human turns about its own head, as it does alone, and the rest of the group about the finger.
    if (const Ref<Object> human = LoneHuman(group)) {
        // Taken out before the group is flipped, or the human would be mirrored twice.
        human->SetParent(nullptr);
        MirrorHierarchy(*human);
    }
    MirrorHierarchy(group);
    // The members must leave the group before it is destroyed, or they would go with it.
    for (const Ref<Object>& child : group.ChildList()) child->SetParent(nullptr);
    Destroy(group);
}

void ContextMenu::Remove() {
    if (!Accept()) return;
    PlayDeleteEffect(DeleteEffect, *trg);

    std::vector<Ref<Object>>& selection = cameraMovementForPhone->selectedObjects;
    // A touched constraint goes alone, even if the target is selected. An unselected target goes
    // alone too, except that a body part takes its whole human along.
    if (origin && origin->tag == tags::Constraint) {
        Destroy(origin);
    } else if (!IsSelected(trg)) {
        Destroy(trg->Has<HumanController>() ? trg->Root() : *trg);
    } else {
        for (const Ref<Object>& selected : selection) Destroy(selected);
        selection.clear();
    }
}

void ContextMenu::Copy() {
    SaveAs(kClipboardSave);
}

void ContextMenu::SaveAs(const std::string& name) {
    if (!Accept()) return;
    std::vector<Ref<Object>>& selection = cameraMovementForPhone->selectedObjects;
    // The target is saved by itself, and a selection that does not hold it is kept as it was.
    const bool alone = !IsSelected(trg);
    // `Save` is handed no objects, so the selection itself is narrowed to the target for the call
    // and put back afterwards.
    std::vector<Ref<Object>> kept = alone ? std::exchange(selection, {trg}) : std::vector<Ref<Object>>{};
    GlobalSetting::saveSystem->Save(name, kSaveVersion);
    if (alone) selection = std::move(kept);
}

// This does not go through `Accept`: the menu stays open behind the dialog until `doneEvent`
// closes it.
void ContextMenu::SaveContext() {
    saveConfirmation->confirmationContainer = Owner().Parent();
    PendingSave& dialog = *saveConfirmation->Open().Get<PendingSave>();
    dialog.Hold(Subjects());
    dialog.doneEvent.Subscribe(*this, &ContextMenu::Close);
}

} // namespace jovra
