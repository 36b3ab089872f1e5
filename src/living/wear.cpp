/*
 * Dresses a human in a whole clothing set as soon as one piece meets its part. Offer gathers the
 * set and sends each piece through WearToParent, which looks for the part with the matching
 * `partIndex`, to WearToObj, which attaches the piece and adds its mass. A worn piece breaks when
 * its parent no longer has a body, and OnDestroy gives the mass back.
 */
#include "living/wear.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "living/gore.h"
#include "living/human_controller.h"
#include "shell/global_setting.h"
#include "world/controls/undo_behaviour.h"
#include "world/objects/auto_mass.h"
#include "world/objects/save_data.h"

namespace jovra {

namespace {

void AddMass(const Object& part, float mass) {
    if (const auto autoMass = part.Get<AutoMass>()) {
        autoMass->massAddition += mass;
        autoMass->CalculateMass();
    } else if (const auto body = part.Get<Body>()) {
        body->SetMass(body->Mass() + mass);
    }
}

} // namespace

void WearRoot::AddUndoStep() {
    // The first piece calls this before it is attached, while the root still has the whole set as
    // children; calls by later pieces stop here.
    if (std::exchange(added_, true) || !GlobalSetting::undoBehaviour) return;
    GlobalSetting::undoBehaviour->AddElement(Owner().ChildList());
}

bool Wear::Offer(HumanController& part) {
    if (part.partIndex != wearIndex) return false;
    if (TimeScale() > 0) PlayWearSound();

    const auto set = Owner().GetAbove<WearRoot>();
    Object& root = set ? set->Owner() : Owner();
    const auto pieces = root.GetAllBelow<Wear>();
    for (const auto& piece : pieces) {
        piece->otherParts_ = pieces;
        piece->WearToParent(part.Owner(), part.rootIndex);
    }
    // Comes last: pieces that were put on have left the root by then, and those that broke go with
    // it.
    if (set) Destroy(root);
    return true;
}

void Wear::WearToParent(Object& obj, int index) {
    if (const auto set = Owner().GetAbove<WearRoot>()) set->AddUndoStep();
    for (const auto& part : obj.Get<HumanController>()->RagdollRoot().GetAllBelow<HumanController>())
        if (part->partIndex == wearIndex) return WearToObj(part->Owner(), index);
    Break();
}

void Wear::WearToObj(Object& obj, int index) {
    const auto part = obj.Get<HumanController>();
    if (!part || part->partIndex != wearIndex || !CanBeWorn()) return;
    if (part->rootIndex != index) return Break();

    // Read before AttachTo, which gives the piece a new parent.
    const Ref<Object> set = Owner().Parent();
    const auto saveData = set ? set->Get<SaveData>() : nullptr;
    if (set) Owner().name += set->name;
    AttachTo(*part, saveData ? saveData->objectId : -1);
    // The absolute value keeps the offset from flipping on a mirrored part: scale -1 counts as 1.
    Owner().SetLocalPosition(posApplier * glm::abs(Vec2(obj.WorldScale())));
    AddMass(obj, massAddition);
}

void Wear::OnFrame() {
    if (!weared || (Owner().Parent() && Owner().Parent()->Has<Body>())) return;
    Break();
    Destroy(Owner());
}

void Wear::Break() {
    PlayShapedLike(PartBreak, Owner(), kWhite);
}

void Wear::TakeOff() {
    for (const auto& piece : otherParts_)
        if (piece) Destroy(piece->Owner());
    // Needed for a piece put on through WearToObj alone, whose otherParts_ is empty.
    Destroy(Owner());
}

void Wear::OnDestroy() {
    WornItem::OnDestroy();
    if (trgObject && !trgObject->IsDoomed()) AddMass(*trgObject, -massAddition);
}

} // namespace jovra
