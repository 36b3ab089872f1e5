/*
 * Heals or infects a body part as a wave that grows from a point through its pixels and passes on
 * to neighbouring parts. HealPx and InfectPx raise their own progress value, which is also the
 * sign that the wave is running, and BeginWave stores the starting point and wakes the timer. Tick
 * moves the progress on through AdvanceWave until it is back at 0, and stops the timer once
 * nothing is left to do. The remaining methods act at once on this part or its ragdoll, without a
 * wave.
 */
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "living/effects.h"
#include "living/head.h"
#include "living/human_controller.h"
#include "living/pixel.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr Color kInfectedBlood{0.1764f, 0, 0.349f, 1};
constexpr float kTickSeconds = 0.01f;
constexpr int kWoundsPerInfection = 2;

// A wave's progress is also its radius in pixels.
constexpr float kWaveStart = 0.1f;
// From 0.1, a heal wave passes kWaveEnd on its 43rd tick and an infection on its 75th.
constexpr float kHealSpeed = 0.7f; ///< A tick.
constexpr float kInfectSpeed = 0.4f;
// The window is wider than either speed, so a wave cannot step over it: healing started once lands
// in it at 10.6, infection at 10.1, 10.5 and 10.9.
constexpr float kSpreadFrom = 10;
constexpr float kSpreadTo = 11;
constexpr float kWaveEnd = 30;

} // namespace

void HumanController::HealPx(Vec2 pos, const Ref<Object>& origin) {
    if (!origin && headScript) headScript->color = headScript->originalColor;
    infected = false;
    // Added, not set: a call during a running wave gives it another starting point and hardly
    // moves its progress.
    healMultiply += kWaveStart;
    BeginWave(pos, origin);
}

void HumanController::InfectPx(Vec2 pos, const Ref<Object>& origin) {
    if (infected) return;
    if (!origin && headScript) headScript->color = kInfectedBlood;
    damageMultiply = 1;
    onInfectMultiply += kWaveStart;
    BeginWave(pos, origin);
}

// Callers raise their progress first, since WakeTick starts the timer only when NeedsTick finds
// work. `pos` is local to this part, so the wave stays in place on a moving body.
void HumanController::BeginWave(Vec2 pos, const Ref<Object>& origin) {
    CloseWounds();
    infectedWounds_ = 0;
    healPositions_.push_back(pos);
    originTransform_ = origin;
    ClearAilments();
    properties->SetBurnLevel(0);
    WakeTick();
}

void HumanController::ClearAilments() {
    isFlashed = false;
    if (headScript) headScript->isFlashed = false;
    if (const auto effects = Get<Effects>()) effects->acidMultiply = 0;
}

bool HumanController::OwesInfectionWound() const {
    return infected && isGoreOn && infectedWounds_ < kWoundsPerInfection;
}

bool HumanController::NeedsTick() const {
    return healMultiply != 0 || onInfectMultiply != 0 || restRotationAddition != 0 || OwesInfectionWound();
}

void HumanController::WakeTick() {
    if (NeedsTick() && !tick_.IsRunning()) tick_ = Every(kTickSeconds, kTickSeconds, [this] { Tick(); });
}

void HumanController::Tick() {
    if (healMultiply != 0) AdvanceWave(healMultiply, kHealSpeed, &HumanController::HealPx);
    if (onInfectMultiply != 0) {
        const bool converted = AdvanceWave(onInfectMultiply, kInfectSpeed, &HumanController::InfectPx);
        // Holds for the length of the wave; the part turns mortal and infected in the same tick.
        isImmortal = !converted;
        if (converted) infected = true;
    }
    if (OwesInfectionWound()) {
        Run(InfectWound());
        ++infectedWounds_;
    }
    restRotationAddition = 0;
    RefreshIsOnEffect();
    if (!NeedsTick()) tick_.Stop();
}

// Returns true on the tick that ends the wave. `progress` refers to the caller's own field, so
// setting it to 0 is what tells NeedsTick that the wave is over.
bool HumanController::AdvanceWave(float& progress, float speed, Wave wave) {
    damageMultiply = 1;
    if (ShowsWounds())
        for (const Vec2& start : healPositions_) pixel->Heal(Owner().PointToWorld(start), progress - 1, progress, 0.3f);
    if (health < kFullHealth) ChangeHealth(14);
    if (Integrity() < kFullIntegrity) ChangeIntegrity(32);
    ChangeBlood(14);

    progress += speed;
    if (progress >= kSpreadFrom && progress <= kSpreadTo) SpreadWave(wave);
    if (progress <= kWaveEnd) return false;

    HealBone();
    originTransform_ = nullptr;
    healPositions_.clear();
    progress = 0;
    return true;
}

void HumanController::SpreadWave(Wave wave) {
    const auto passTo = [&](HumanController& part) {
        // Leaves out the part that the wave came from, or it would run straight back.
        if (originTransform_ != part.Owner()) (part.*wave)(EntryPoint(part.Owner(), Owner()), Owner());
    };
    if (const auto parent = ParentPart()) passTo(*parent);
    for (const Object& child : Owner().Children())
        if (const auto part = child.Get<HumanController>(); part && !part->isOnEffect) passTo(*part);
}

void HumanController::RefreshIsOnEffect() {
    const auto effects = Get<Effects>();
    isOnEffect = healMultiply != 0 || onInfectMultiply != 0 || (effects && effects->IsActive());
}

Task HumanController::InfectWound() {
    co_await Seconds(RandomFloat(1, 3));
    // The part may have been healed during the wait.
    if (!infected) co_return;
    Twitch();
    const Vec2 sore = RandomSurfacePoint();
    if (pixel) pixel->DirectHit(sore, 4, 10, 2);
    SprayBite(sore);
}

void HumanController::Refill() {
    health = kFullHealth;
    blood = kFullHealth;
    if (headScript) headScript->integrity = kFullIntegrity;
}

// Leaves the pixels and `infected` as they are.
void HumanController::Regen() {
    ForEachPart(RagdollRoot(), [](HumanController& part) {
        part.CloseWounds();
        part.Refill();
        part.isFlashed = false;
    });
    originTransform_ = nullptr;
    ClearAilments();
}

void HumanController::MakeImmortal() {
    ForEachPart(RagdollRoot(), [this](HumanController& part) {
        if (part.rootIndex != rootIndex || (part.isImmortal && &part != this)) return;
        part.isImmortal = true;
        if (part.distJoint) part.distJoint->SetBreakForce(kUnbreakable);
    });
    Refill();
    MakeFireProof();
}

void HumanController::MakeFireProof() {
    ForEachPart(RagdollRoot(), [this](HumanController& part) {
        if (part.rootIndex == rootIndex) part.properties->canBurn = false;
    });
    properties->Extinguish();
}

void HumanController::UnderWaterBreath() {
    if (IsInHeadGroup()) headScript->canBreathUnderWater = true;
}

} // namespace jovra
