/*
 * Wears a body part down over time. Acid and burns each keep a progress number and a list of
 * points; a new point raises the number and wakes one shared timer, whose tick marks the wounds,
 * deals the damage and moves the progress on. The timer stops when both numbers are back at rest.
 * Midway through, acid also passes to the parent and children.
 */
#include "living/effects.h"

#include "engine/core/world.h"
#include "living/human_controller.h"
#include "living/pixel.h"
#include "shell/names.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kDose = 0.1f; ///< The progress that each new point adds.
constexpr float kAcidSpreadFrom = 10;
constexpr float kAcidSpreadTo = 10.6f;
constexpr float kAcidEnd = 20;
constexpr float kBurnEnd = 5;
constexpr float kRim = 0.3f; ///< Pixels.

} // namespace

void Effects::OnMessage(const Message& message) {
    if (message.Is(messages::Acid)) Acid(PointOf(message));
}

void Effects::Acid(Vec2 pos, const Ref<Object>& origin) {
    // Healing stops acid without coming here, and leaves its points behind.
    if (acidMultiply == 0) acidPositions_.clear();
    acidPositions_.push_back(pos);
    originTransform_ = origin;
    acidMultiply += kDose;
    WakeTick();
}

void Effects::Burn(Vec2 pos) {
    Clone(smokeEffect, Owner().Position());
    // Tested before the dose is added, so only the touch that starts a burn makes the sound.
    if (burnMultiply == kNoBurn) EmitSound(RandomClip(SoundController::Main()->fastBurn), Owner().Position3());
    burnPositions_.push_back(pos);
    originTransform_ = nullptr;
    burnMultiply += kDose;
    WakeTick();
}

void Effects::WakeTick() {
    if (!tick_.IsRunning()) tick_ = Every(kTickSeconds, kTickSeconds, [this] { Tick(); });
}

void Effects::Tick() {
    HumanController& part = *Get<HumanController>();
    // An immortal part keeps its progress frozen, and the timer runs on meanwhile.
    if (!part.isImmortal) {
        if (acidMultiply != 0) Corrode(part);
        if (burnMultiply > kNoBurn) Scorch(part);
    }
    part.RefreshIsOnEffect();
    if (!IsActive()) tick_.Stop();
}

void Effects::Corrode(HumanController& part) {
    if (part.ShowsWounds())
        for (const Vec2& point : acidPositions_)
            part.pixel->Hit(Owner().PointToWorld(point), acidMultiply - 1, acidMultiply, kRim);
    part.ChangeIntegrity(-100);
    part.ChangeHealth(-10);
    part.ChangeBlood(-24);

    // One dose climbs 0.1, 0.6, 1.1 and reaches 10.1 on the twentieth tick, inside the spreading
    // window. That is 0.6 wide, so a step of 0.5 cannot jump over it. The acid ends at 20.1, after
    // forty ticks.
    acidMultiply += 0.5f;
    if (acidMultiply >= kAcidSpreadFrom && acidMultiply <= kAcidSpreadTo) SpreadAcid();
    if (acidMultiply <= kAcidEnd) return;
    originTransform_ = nullptr;
    acidMultiply = 0;
}

void Effects::SpreadAcid() {
    const auto passTo = [this](const Object& neighbour) {
        const auto effects = neighbour.Get<Effects>();
        // Passing this object as the origin tells the neighbour whom to skip when its own acid
        // spreads.
        if (effects && originTransform_ != neighbour) effects->Acid(EntryPoint(neighbour, Owner()), Owner());
    };
    if (Owner().Parent()) passTo(*Owner().Parent());
    for (const Object& child : Owner().Children()) passTo(child);
}

void Effects::Scorch(HumanController& part) {
    if (part.ShowsWounds())
        for (const Vec2& point : burnPositions_)
            part.pixel->PointBurn(point, burnMultiply * 0.5f - 1, burnMultiply * 1.5f, kRim);
    part.ChangeIntegrity(-20);
    part.ChangeHealth(-2);
    part.ChangeBlood(-2);

    // A single touch runs 2.1, 3.1, 4.1 and ends at 5.1, so it hurts for three ticks.
    burnMultiply += 1;
    if (burnMultiply <= kBurnEnd) return;
    originTransform_ = nullptr;
    burnPositions_.clear();
    burnMultiply = kNoBurn;
}

} // namespace jovra
