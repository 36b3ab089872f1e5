/*
 * Fastens an item to the body part it meets, either at the start or on a later contact. Both
 * callbacks pass the part to the subclass's Offer while the item is loose. AttachTo then strips
 * the joints and body, parents the item to the limb and records the id that OnDestroy takes back.
 */
#include "living/worn_item.h"

#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "living/human_controller.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/objects/properties.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

/// The one that the player aimed at comes first: the nearest to the item's middle, and of those the one drawn on top.
std::vector<Ref<HumanController>> PartsUnder(const BoxCollider& box) {
    const Vec2 middle = box.Owner().Position();
    std::vector<Ref<HumanController>> parts;
    for (const auto& found : OverlapBox(middle, box.Size(), box.Owner().Angle()))
        if (const auto part = found->Get<HumanController>()) parts.push_back(part);
    // Keys compare as pairs: at equal distance a sorting order of 7 precedes 3, because -7 is less
    // than -3.
    std::ranges::stable_sort(parts, {}, [middle](const Ref<HumanController>& part) {
        return std::pair(Distance(ClosestPointOn(part->Owner(), middle), middle),
                         -part->Get<SpriteRenderer>()->sortingOrder);
    });
    return parts;
}

} // namespace

void WornItem::OnStart() {
    // Looseness is checked again before each part, because an Offer that returned false may still
    // have changed the item.
    for (const auto& box : Owner().GetAll<BoxCollider>())
        for (const auto& part : PartsUnder(*box))
            if (IsLoose() && Offer(*part)) return;
}

void WornItem::OnContactBegin(const Contact& contact) {
    if (const auto part = contact.other.Get<HumanController>(); part && IsLoose()) Offer(*part);
}

void WornItem::OnDestroy() {
    // An item that was never worn has no trgObject. Only one entry goes, so another item with the
    // same id stays listed.
    if (trgObject) RemoveFirst(trgObject->Get<HumanController>()->clothesIds, templateId_);
}

bool WornItem::CanBeWorn() const {
    return !weared && Owner().Has<Body>();
}

bool WornItem::IsLoose() const {
    // CanBeWorn comes first because it ensures that there is a Body to ask.
    return CanBeWorn() && !Get<Body>()->IsKinematic() && !IsDoomed();
}

void WornItem::AttachTo(HumanController& part, int templateId) {
    Object& self = Owner();
    Object& limb = part.Owner();
    DropBody();

    // It faces the way its wearer does, whichever way it lay.
    self.SetParent(limb);
    self.SetLocalPose({});
    // A smaller Z is nearer the camera: a limb at 0 and a sortingPos of 1 give -1.
    self.SetZ(limb.Z() - sortingPos);
    Get<SpriteRenderer>()->sortingOrder = limb.Get<SpriteRenderer>()->sortingOrder;

    IgnoreCollidersBelow(part.RagdollRoot());
    ForEachPart(part.RagdollRoot(), [this](const HumanController& other) {
        if (other.takenObj) IgnoreCollidersBelow(*other.takenObj);
    });

    templateId_ = templateId;
    part.clothesIds.push_back(templateId);
    trgObject = limb;
    weared = true;
}

void WornItem::DropBody() {
    if (Owner().Has<TargetJoint>())
        if (const auto touch = CameraMovementForPhone::Main()) touch->GOtarget = nullptr;
    for (const auto& joint : Owner().GetAll<Joint>()) DestroyNow(joint);
    DestroyNow(Get<Body>());
}

void WornItem::IgnoreCollidersBelow(Object& top) {
    Properties& properties = *Get<Properties>();
    // The item is already a child of the limb, so its own colliders turn up below the ragdoll root
    // too. The comparison keeps a collider from being paired with itself.
    for (const auto& own : Owner().GetAll<Collider>())
        for (const auto& other : top.GetAllBelow<Collider>())
            if (other != own) properties.AddCollidersIgnore(*own, *other);
}

void WornItem::PlayWearSound() {
    EmitSound(RandomClip(wearSounds), Owner().Position3(), 0.3f, Owner());
}

} // namespace jovra
