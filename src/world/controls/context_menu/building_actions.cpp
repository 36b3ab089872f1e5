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
    if (!remembered || remembered->IsDoomed()) return;
    RemoveConstrains(part);
    part.SetParent(nullptr);
    Body& body = part.Add<Body>();
    body.SetMass(remembered->mass);
    body.SetCentreOfMass(remembered->centerOfMass);
    body.SetContinuous(true);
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
    std::vector<Ref<Object>> held;
    for (const Ref<HumanController>& part : head.GetAllBelow<HumanController>()) {
        if (!part->takenObj) continue;
        part->takenObj->SetParent(part->Owner());
        held.push_back(part->takenObj);
    }
    FlipScale(head);
    for (const Ref<Object>& object : held) object->SetParent(nullptr);
}

void MirrorHierarchy(Object& root) {
    const std::vector<Ref<Head>> heads = root.GetAllBelow<Head>();
    if (heads.size() == 1)
        MirrorHuman(heads.front()->Owner());
    else
        FlipScale(root);
    if (heads.empty()) return;
    for (const Ref<HumanController>& part : root.GetAllBelow<HumanController>()) part->ResolveBones();
}

} // namespace

void ContextMenu::Parent() {
    if (!Accept()) return;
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
    for (const Ref<Object>& selected : SelectionOrTarget()) {
        Object& root = selected->Root();
        if (trg->IsWithin(root) || !CanBeWelded(root)) continue;
        RemoveConstrains(root);
        root.Add<RigidBodyData>().Remember();
        Destroy(root.Get<Body>());
        root.SetParent(trg);
    }
    if (trg->ChildCount() > partsBefore) playEffect(WeldEffect, *trg);
}

void ContextMenu::Unweld() const {
    playEffect(UnweldEffect, *TouchedPart());
    GiveBodyBack(*TouchedPart());
    const std::vector<Ref<Object>> selection = SelectionOrTarget();
    if (selection.size() < 2) return;
    for (const Ref<Object>& selected : selection) GiveBodyBack(*selected);
}

void ContextMenu::Mirror() {
    if (!Accept()) return;
    Play(mirrorSound);
    if (cameraMovementForPhone->selectedObjects.empty()) {
        MirrorHierarchy(trg->Root());
        return;
    }
    Object& group = Clone(cameraMovementForPhone->selectedContainer, PointerInWorld());
    for (const Ref<Object>& selected : SelectionOrTarget()) selected->Root().SetParent(group);
    MirrorHierarchy(group);
    for (const Ref<Object>& child : group.ChildList()) child->SetParent(nullptr);
    Destroy(group);
}

void ContextMenu::Remove() {
    if (!Accept()) return;
    PlayDeleteEffect(DeleteEffect, *trg);

    std::vector<Ref<Object>>& selection = cameraMovementForPhone->selectedObjects;
    if (origin && origin->tag == tags::Constraint) {
        Destroy(origin);
    } else if (selection.empty()) {
        Destroy(trg->Has<HumanController>() ? trg->Root() : *trg);
    } else {
        for (const Ref<Object>& selected : selection) Destroy(selected);
        selection.clear();
    }
}

void ContextMenu::Save() {
    SaveAs(GlobalSetting::saveName);
}

void ContextMenu::Copy() {
    SaveAs(kClipboardSave);
}

void ContextMenu::SaveAs(const std::string& name) {
    if (!Accept()) return;
    std::vector<Ref<Object>>& selection = cameraMovementForPhone->selectedObjects;
    const bool alone = selection.empty();
    if (alone) selection.push_back(trg);
    GlobalSetting::saveSystem->Save(name, kSaveVersion);
    if (alone) RemoveFirst(selection, trg);
}

void ContextMenu::SaveContext() {
    saveConfirmation->confirmationContainer = Owner().Parent();
    saveConfirmation->Open();
}

} // namespace jovra
