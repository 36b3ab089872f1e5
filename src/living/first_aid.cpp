/*
 * Puts a dressing on a body part. WearToObj holds the shared order: check the part, attach, let
 * the subclass fit sprite and collider, then reward the patient. A bandage acts once, whereas a
 * splint remembers its part and mends the bone again each frame.
 */
#include "living/first_aid.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "living/head.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kHealthBonus = 10;
constexpr float kIntegrityBonus = 100;
constexpr float kColliderInset = 0.06f; ///< Keeps the dressing's collider within the part's.

} // namespace

bool FirstAid::Offer(HumanController& part) {
    WearToObj(part.Owner(), true);
    return true;
}

void FirstAid::WearToObj(Object& obj, bool playSound) {
    const auto part = obj.Get<HumanController>();
    if (!part || !CanBeWorn() || !Suits(*part)) return;

    Properties& properties = *Get<Properties>();
    const Vec2 touch = Owner().Position();
    AttachTo(*part, properties.objectId);
    Fit(*part, touch, obj.Get<SpriteRenderer>()->DrawnSize().x);
    // These come after Fit, which has just set the sizes of the sprite and the box.
    properties.GetOriginalSizes();
    properties.ResizeColliders();

    if (!playSound) return;
    PlayWearSound();
    part->health += kHealthBonus;
    if (part->headScript) part->headScript->integrity += kIntegrityBonus;
}

void FirstAid::TakeOff() {
    Destroy(Owner());
}

void Bandage::Fit(HumanController& part, Vec2 touch, float partWidth) {
    // Only the height of the touch is kept; the bandage is centred across the part.
    Owner().SetLocalPosition(Vec2(0, part.Owner().PointToLocal(ClosestPointOn(part.Owner(), touch)).y));
    SpriteRenderer& renderer = *Get<SpriteRenderer>();
    // For a part 0.3 wide the sprite becomes 0.26 wide and the box 0.24.
    renderer.size = {partWidth - 0.04f, renderer.DrawnSize().y - 0.2f};
    renderer.sprite = bandageTiles;
    Get<BoxCollider>()->SetSize({partWidth - kColliderInset, 0.03f});
    part.StopBleeding();
}

// Fit reads this joint's anchor without a check, so a part that lacks one has to be turned away
// here.
bool Splint::Suits(const HumanController& part) const {
    return part.Owner().Has<HingeJoint>();
}

void Splint::Fit(HumanController& part, Vec2 /*touch*/, float partWidth) {
    Owner().SetLocalPosition(part.Get<HingeJoint>()->Anchor() - Vec2(0.015f, 0));
    SpriteRenderer& renderer = *Get<SpriteRenderer>();
    renderer.size = {partWidth + 0.06f, renderer.DrawnSize().y};
    BoxCollider& box = *Get<BoxCollider>();
    box.SetSize({partWidth - kColliderInset, box.Size().y});
    connectedHumanController_ = part;
    part.HealBone();
}

void Splint::OnFrame() {
    if (connectedHumanController_) connectedHumanController_->HealBone();
}

} // namespace jovra
