/*
 * Turns the state of a ragdoll into animator parameters. The foot sensors keep a grounded flag,
 * and each frame compares head and hips to set the tilt and step values. Orders from outside go
 * through triggers instead and are remembered in `animationIndex`. `head` has to be set before
 * OnStart, because OnFrame uses the controller looked up there.
 */
#include "living/animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "living/human_controller.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

/// A head that leans between these two, either way, makes the human take a step.
constexpr float kLeastStumble = 0.1f;
constexpr float kMostStumble = 0.16f;

} // namespace

// After its last contact a living foot reads as grounded for ten more steps, one tick each.
void IsOnGround::OnStep() {
    isGrounded = ticker_ > 0 && controller->health > 0;
    if (isGrounded) --ticker_;
}

void AnimationController::Order(int index) {
    // Indexed by `kNothing`, `kSit` and `kWalk`, so the order has to match those values.
    constexpr const char* kTriggers[] = {human_animation::StopAnimation, human_animation::Sit,
                                         human_animation::WalkPermanently};
    if (index < 0 || index >= std::ssize(kTriggers)) return;
    // Of several orders within one frame, the last counts.
    for (const char* trigger : kTriggers) animator->ResetTrigger(trigger);
    animator->SetTrigger(kTriggers[index]);
    animationIndex = index;
}

void AnimationController::Resume(int index) {
    if (index != kSit) return Order(index);
    animator->SkipToEndOf(human_animation::Sit);
    animationIndex = index;
}

void AnimationController::OnStart() {
    if (head) headController_ = head->Get<HumanController>();
    if (!animationName.empty()) animator->SetTrigger(animationName);
}

bool AnimationController::StandsOnBothFeet() const {
    const auto stands = [](const Ref<IsOnGround>& foot) {
        return IsOnGround::Reads(foot) && foot->controller->IsInHeadGroup();
    };
    return stands(grounded) && stands(grounded2);
}

void AnimationController::OnFrame() {
    namespace names = human_animation;
    if (Owner().ChildCount() == 0) Destroy(Owner());
    if (foot1 && foot2)
        animator->SetFloat(names::Velocity, (Length(foot1->Velocity()) + Length(foot2->Velocity())) / 2);
    if (!head || !lowerBody) return;

    // Without both feet down the lean counts as 0, which clears both step flags.
    const float lean = StandsOnBothFeet() ? head->Position().x - lowerBody->Position().x : 0;
    // A head 0.13 to the right of the hips tips forward at a scale of 1 and backward at -1.
    const float forward = lean * Sign(head->WorldScale().x);
    const float size = Owner().Child(0)->WorldScale().y;
    animator->SetFloat(names::Angle, size != 0 ? lean / size : 0);
    animator->SetBool(names::Walk, isInRange(forward, kLeastStumble, kMostStumble));
    animator->SetBool(names::WalkBackward, isInRange(-forward, kLeastStumble, kMostStumble));
    animator->SetBool(names::IsOnFire, headController_->properties->isOnFire);
}

} // namespace jovra
