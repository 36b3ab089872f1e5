/*
 * Breaks and mends the bones of a ragdoll part, tears it off its parent and bursts it under too
 * much damage. For parts other than the head, CheckBone compares the hinge angle with the limits
 * every frame, and a missing hinge leads to OnTornOff. A torn joint arrives through OnJointBreak,
 * and damage reaches CheckDamageScale through AddRecentDamage. These routes meet in LeaveBody,
 * which rehangs a part under the ragdoll root. Stumps must be painted before that, while the hinge
 * and the parent can still be read.
 */
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "living/animation_controller.h"
#include "living/gore.h"
#include "living/head.h"
#include "living/human_audio.h"
#include "living/human_controller.h"
#include "living/pixel.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

constexpr float kBoneGive = 15; ///< Degrees beyond its limits that a bone stands.
constexpr float kBrokenBoneShock = 300;
constexpr float kBurstDamage = 20000;
constexpr float kGoreVolume = 0.3f;
constexpr float kDownward = -90;
constexpr float kStumpRadius = 7; ///< Pixels.

/// Bares the flesh on both sides of the joint by which a part is about to leave its parent.
void PaintStumps(const HumanController& part) {
    if (!part.hinge) return;
    const auto paint = [](const Ref<HumanController>& side, Vec2 joint) {
        if (!side || !side->ShowsWounds()) return;
        // A negative thickness keeps the paint at full strength for that far from its middle.
        side->pixel->AreaHit(side->Owner().PointToWorld(joint), 1, kStumpRadius, -kStumpRadius * 0.7f, 0.3f);
    };
    paint(part.Get<HumanController>(), part.hinge->Anchor());
    paint(part.ParentPart(), part.hinge->ConnectedAnchor());
}

} // namespace

void HumanController::PlaySound(const SoundClip& clip, float volume) {
    EmitSound(clip, Owner().Position3(), volume, Owner());
}

// A mirrored part turns the other way, so the limits swap places as well as signs: -10 and 80
// become -80 and 10, which keeps the lower one below the upper.
JointLimits HumanController::MirroredBoneLimits() const {
    return Owner().WorldScale().x < 0 ? JointLimits{-boneLimits.y, -boneLimits.x}
                                      : JointLimits{boneLimits.x, boneLimits.y};
}

void HumanController::ResolveBones() {
    if (hinge && !isHead) hinge->SetLimits(MirroredBoneLimits());
}

void HumanController::CheckBone() {
    const HingeJoint* bone = hinge.Get();
    if (!bone) return OnTornOff();

    // The hinge holds the real record of a break. The flag is copied from it here, so setting the
    // flag alone would not last.
    isBoneBreak = !bone->UsesLimits();
    if (isBoneBreak || TimeScale() == 0 || !bone->ConnectedBody()) return;
    const float angle = bone->Angle();
    // With an upper limit of 45 the bone holds up to 60 degrees and breaks beyond.
    if (angle - kBoneGive > bone->Limits().upper || angle + kBoneGive < bone->Limits().lower) BreakBone();
}

void HumanController::BreakBone() {
    if (!hinge || isImmortal) return;
    if (isGoreOn) {
        PlayTinted(BoneBreak, Owner().Position(), 0, BloodColor());
        PlaySound(RandomClip(fxAudio->breakSounds), kGoreVolume);
    }
    hinge->SetUsesLimits(false);
    health = 0;
    ChangeIntegrity(-kBrokenBoneShock);
    isBoneBreak = true;
}

void HumanController::HealBone() {
    if (!isBoneBreak || !hinge || boneHeal_.IsRunning()) return;
    boneIsHealing = true;
    boneHeal_ = Run(BoneHeal());
}

Task HumanController::BoneHeal() {
    while (hinge && isBoneBreak) {
        co_await EndOfFrame();
        const JointLimits limits = MirroredBoneLimits();
        // Limits switched on too early would let CheckBone break the bone again if it stood more
        // than 15 degrees outside them. The hinge is tested once more because it may have gone
        // during the wait.
        if (!hinge || !isInRange(hinge->Angle(), limits.lower, limits.upper)) continue;
        hinge->SetUsesLimits(true);
        ResolveBones();
        isBoneBreak = false;
    }
    boneIsHealing = false;
}

void HumanController::OnJointBreak(Joint& joint) {
    if (distJoint != joint) return;
    if (blood > 0 && isGoreOn) {
        const Vec2 stump = ClosestPointOn(Owner(), Owner().PointToWorld(localDistJointPos_));
        PlaySound(RandomClip(fxAudio->splatSounds), kGoreVolume);
        if (OpenWound(stump, kDownward, BiteEffect)) PuffBlood(stump, kDownward);
        health = 0;
        if (const auto parent = ParentPart()) parent->health = 0;
    }
    PaintStumps(*this);
    LeaveBody(rootIndex == 0);
    if (headScript) headScript->CountOfControllers();
    // The hinge goes last, since PaintStumps reads its anchors. Once it is gone, CheckBone calls
    // OnTornOff, which kills the part and those below it.
    Destroy(hinge);
}

void HumanController::OnTornOff() {
    Destroy(frictionJoint);
    KillAllBelow();
    const Ref<HumanController> parent = ParentPart();
    if (rootIndex == 0 && parent) {
        const Vec2 stump = ClosestPointOn(parent->Owner(), Owner().PointToWorld(localDistJointPos_));
        Hit(stump, 10);
        parent->Hit(stump, 200, rb->Angle() + kDownward);
    }
    LeaveBody(rootIndex == 0);
}

void HumanController::LeaveBody(bool newGroup) {
    Object& root = RagdollRoot();
    Owner().SetParent(root);
    // The count includes the part just hung there: with the head as the only other child it is 2,
    // and the group becomes 1. Parts below get the same number, so the piece stays one group.
    if (newGroup) ForEachPart(Owner(), [&root](HumanController& part) { part.rootIndex = root.ChildCount() - 1; });
}

void HumanController::AddRecentDamage(float amount) {
    damageTicker += amount;
    CheckDamageScale();
}

void HumanController::CheckDamageScale() {
    // A part already on its way out must not burst a second time.
    if (damageTicker <= kBurstDamage || isImmortal || Owner().IsDoomed()) return;

    Owner().ForEach(StopIfParticle);
    PaintStumps(*this);
    for (const Ref<Object>& child : Owner().ChildList()) {
        const auto body = child->Get<Body>();
        // Children with a moving body fall free; the others go with the part.
        if (!body || body->IsKinematic()) continue;
        if (const auto part = child->Get<HumanController>()) {
            PaintStumps(*part);
            part->LeaveBody(true);
        } else {
            child->SetParent(RagdollRoot());
        }
    }

    if (isGoreOn && blood > 0) {
        // Not as a child, which would go with the part before it is heard.
        EmitSound(RandomClip(fxAudio->splatSounds), Owner().Position3(), kGoreVolume);
        PlayTinted(Flesh, Owner().Position(), 0, color);
    } else {
        PlayShapedLike(PartBreak, Owner(), color);
    }
    Destroy(Owner());
}

} // namespace jovra
