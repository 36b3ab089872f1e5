/*
 * Runs what a human shares as a whole. Each physics step pushes the head over the hips if the
 * human wants to stand and has footing, and lets cold eat at integrity. Each frame updates the
 * breath, drains integrity when oxygen is gone, and kills the body at an integrity of 0. Integrity
 * in turn sets how firmly the balance pushes.
 */
#include "living/head.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "living/animation_controller.h"
#include "living/pixel.h"
#include "shell/names.h"
#include "world/objects/properties.h"
#include "world/objects/splash.h"

namespace jovra {

namespace {

constexpr float kTooColdToStand = -20;
constexpr float kLeapSpeed = 5; ///< Rising faster than this, the second foot alone is no footing.

// The forces of the balance are these times the step time.
constexpr float kSharpestBrain = 1000; ///< Integrity above this balances no better.
constexpr float kStiffness = 32;
constexpr float kDamping = 2500;
constexpr float kMostPush = 5735;
constexpr float kBaseLift = 30500;
constexpr float kMostLift = 7716;
constexpr float kLeastLean = 0.01f; ///< Only a lean between these two is corrected.
constexpr float kMostLean = 0.15f;
constexpr float kNeckHeight = 0.22f;

constexpr float kBreathGain = 30; ///< A second, as the two below.
constexpr float kBreathLoss = 5;
constexpr float kSuffocation = 250;

} // namespace

void Head::OnCreate() {
    originalColor = color;
}

void Head::OnStart() {
    CountOfControllers();
}

// A snapshot: WantsToStand and Balance work with this number until the next call.
void Head::CountOfControllers() {
    controllersCount_ = 0;
    ForEachPart(Owner(), [this](HumanController&) { ++controllersCount_; });
}

void Head::Flash() {
    isFlashed = true;
    if (const auto pixel = Get<Pixel>()) pixel->Blind();
}

void Head::OnMessage(const Message& message) {
    if (message.Is(messages::Flash)) Flash();
}

void Head::OnStep() {
    // `lowerBody` is tested first because the calls after it use it unchecked.
    if (lowerBody && WantsToStand() && HasFooting()) Balance();
    const float temperature = humanController->properties->temperature;
    // A temperature of -0.3 costs 0.3 a step, and anything from -1 down costs 1.
    if (temperature < 0) humanController->ChangeIntegrity(std::max(temperature, -1.f));
}

bool Head::WantsToStand() const {
    const HumanController& part = *humanController;
    if (isFlashed || !lowerBody->Get<HumanController>()->IsInHeadGroup()) return false;
    // Debugging overrides clip, fire and cold, but not a flash or lost hips, and only for a body
    // with all its parts.
    if (part.animController->animationDebug && controllersCount_ == kPartsOfAHuman) return true;
    const std::string_view clip = part.animator->CurrentClip();
    return !clip.empty() && clip != human_animation::Sit && !part.properties->isOnFire &&
           part.properties->temperature > kTooColdToStand;
}

bool Head::HasFooting() const {
    const HumanController& part = *humanController;
    return IsOnGround::Reads(part.grounded) ||
           (IsOnGround::Reads(part.grounded2) && part.rb->Velocity().y < kLeapSpeed);
}

void Head::Balance() {
    Body& body = *humanController->rb;
    const float stiffness = kStiffness * Clamp(integrity, 0, kSharpestBrain);
    const float wholeness = static_cast<float>(controllersCount_) / kPartsOfAHuman;
    // The fourth power: a body with half of its parts gets a sixteenth of the damping.
    const Vec2 damping = kDamping * (wholeness * wholeness) * (wholeness * wholeness) * body.Velocity();
    const Vec2 offset = Owner().Position() - lowerBody->Position();

    Vec2 force;
    // At an integrity of 1000 or more, a head 0.1 to the right is pushed left with 3200 before
    // damping. Outside the range there is no sideways force, damping included.
    if (isInRange(std::abs(offset.x), kLeastLean, kMostLean))
        force.x = Clamp(-offset.x * stiffness, -kMostPush, kMostPush) - damping.x;
    const float excessHeight = offset.y - Owner().LocalScale().y - kNeckHeight;
    // At that same integrity the lift is full up to an excess of about 0.71 and gone from about
    // 0.95.
    force.y = Clamp(kBaseLift - excessHeight * stiffness, 0, kMostLift) - damping.y;
    body.AddForce(force * kStepSeconds);
}

void Head::OnFrame() {
    Breathe();
    // From 1500 this takes six seconds. The floor lets the exact comparison below succeed.
    if (oxygen <= 0) integrity = std::max(integrity - kSuffocation * Time().dt, 0.f);
    if (integrity == 0) humanController->KillAllBelow();
}

void Head::Breathe() {
    const bool needsNoAir = canBreathUnderWater || humanController->isImmortal;
    const bool drowning = !needsNoAir && mouth && mouth->isUnderWater;
    humanController->animator->SetBool(human_animation::IsDrowning, drowning);
    oxygen =
        needsNoAir ? kFullOxygen : Clamp(oxygen + (drowning ? -kBreathLoss : kBreathGain) * Time().dt, 0, kFullOxygen);
}

} // namespace jovra
