/*
 * Simulates temperature, fire and burn damage. `UpdateTemperature` lets the temperature drift
 * toward the ambient one, and when it differs from `lastTemperature_`, `OnTemperatureChanged`
 * updates glow and frost, decides on fire and trades heat with touching objects. Contacts and
 * water triggers change temperatures between those updates, which is how an object at rest gets
 * going again. Igniting and extinguishing spread over a ragdoll's body group, and the state set
 * before spreading is what ends the recursion.
 */
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "living/effects.h"
#include "living/human_controller.h"
#include "living/wear.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/objects/properties.h"
#include "world/objects/sound_controller.h"

#include <limits>

namespace jovra {

namespace {

// Degrees a second.
constexpr float kDrift = 5;
constexpr float kFrozenDrift = 0.3f;
constexpr float kFireHeating = 35;
constexpr float kContactExchange = 50;
constexpr float kWaterCooling = 300;

// Degrees.
constexpr float kAmbientSnap = 0.01f;
// Measured against the temperature at the end of the last update, so slow heating never ignites by
// this rule.
constexpr float kIgnitingJump = 150;
constexpr float kScorchingDifference = 400;
constexpr float kIgnitingDifference = 800;
constexpr float kBodyLevellingStep = 5;
constexpr float kHissingDifference = 100;
constexpr float kHottestInWater = 500;

constexpr float kBurnLevelPerSecond = 0.02f;
constexpr float kSecondsBetweenFires = 5;
constexpr float kFlameShrinkPerSecond = 0.1f;
constexpr float kSmallestFlame = 0.1f;
constexpr float kBurnDamagePerSecond = 0.3f;
constexpr std::size_t kWaterHissCount = 3;

bool IsWater(const Collider& collider) {
    return collider.Owner().tag == tags::Water;
}

/// The way from `from` to `to`, but no further than `limit`.
float Towards(float from, float to, float limit) {
    // Keeps the sign: from 20 to 100 with a limit of 5 gives 5, from 20 to 18 gives -2.
    return Clamp(to - from, -limit, limit);
}

void SetFlameSize(ParticleSettings& flames, float size) {
    flames.size = size;
    flames.height = size / 2;
}

// A sprite of 20 by 20 pixels at 50 a unit has 400 pixels and a `pixelArea` of 1. That gives a
// rate of 1, at most 4 particles and a flame size of about 0.78.
void FitFlames(ParticleSettings& flames, const SpritePtr& sprite) {
    const auto pixels = static_cast<float>(sprite->rect.width * sprite->rect.height);
    const float pixelArea = 2500 / sprite->pixelsPerUnit / sprite->pixelsPerUnit; // 1 at the usual 50 a unit.
    flames.rate = Clamp(pixelArea * std::floor(pixels * 0.0028828124f), 1, 50);
    flames.maxParticles = static_cast<int>(flames.rate * 4);
    flames.shape.sprite = sprite;
    SetFlameSize(flames, Clamp(pixels * 0.001953125f * pixelArea, 0.4f, 1));
}

template <class Visit>
void ForEachProperties(Object& top, Visit visit) {
    top.ForEach([&visit](const Object& object) {
        if (Properties* properties = object.Get<Properties>().Get()) visit(*properties);
    });
}

} // namespace

float Properties::BurnLevel() const {
    return thisMaterial ? thisMaterial->GetFloat(material_keys::kBurnScale) : 0;
}

void Properties::SetBurnLevel(float level) {
    if (thisMaterial) thisMaterial->SetFloat(material_keys::kBurnScale, level);
}

void Properties::Burn(float scale) {
    SetBurnLevel(Clamp01(BurnLevel() + scale));
}

void Properties::UpdateTemperature() {
    const float dt = Time().dt;
    const float ambient = GlobalSetting::envorimentTemperature;
    // Within the limit the step is proportional to the remaining difference, so the drift alone
    // would only creep closer. The snap makes the temperature exactly ambient, which lets the
    // object come to rest.
    if (std::abs(ambient - temperature) > kAmbientSnap)
        temperature += Towards(temperature, ambient, temperature > 0 ? kDrift : kFrozenDrift) * dt;
    else
        temperature = ambient;

    if (temperature != lastTemperature_) OnTemperatureChanged();
    fireTicker = std::max(fireTicker - dt, 0.f);

    // At 0.02 a second, an unburnt object is burnt out after 50 seconds of fire.
    if (isOnFire) {
        Burn(kBurnLevelPerSecond * dt);
        temperature += kFireHeating * dt;
    }
    // Stored after the fire's heating and the heat exchange, so neither counts as a jump in the
    // next update. Only the drift and changes made from elsewhere do.
    lastTemperature_ = temperature;
}

void Properties::OnTemperatureChanged() {
    ShowTemperature();
    if (temperature < 0) Extinguish();
    if (temperature > 0 && temperature - lastTemperature_ > kIgnitingJump) Ignite();
    // The flames can be gone without `Extinguish` having run, so the flag follows the object.
    if (!thisFire) isOnFire = false;
    // The exact comparison works because `Burn` clamps the level to 1.
    if (canBurn && thisFire && BurnLevel() == 1) ShrinkFlames();
    ExchangeHeat();
    if (IsWorn()) Extinguish();
    if (humanController && humanController->isHead) LevelBodyTemperature();
}

void Properties::ShowTemperature() {
    // Glow starts above 500 degrees: 900 gives 0.5, and 1700 or more gives 1.5.
    if (canGlow) thisMaterial->SetFloat(material_keys::kIntensivity, Clamp(temperature - 500, 0, 1200) / 800);
    // Frost jumps to just over 0.4 below zero, then grows to 1 at -18 degrees.
    const float frost = temperature < 0 ? Clamp(temperature / -30, 0, 0.6f) + 0.4f : 0;
    thisMaterial->SetFloat(material_keys::kFreezeScale, frost);
}

void Properties::ShrinkFlames() {
    ParticleSettings& flames = thisFire->Get<ParticleSystem>()->settings;
    SetFlameSize(flames, Clamp01(flames.size.max - kFlameShrinkPerSecond * Time().dt));
    if (flames.size.max < kSmallestFlame) Extinguish();
}

// Changes only its own temperature; the neighbour takes its share in its own update, and must be
// woken for that if at rest. A difference of 200 moves it by 50 degrees a second, one of 20 by 20.
void Properties::ExchangeHeat() {
    for (const Ref<Properties>& other : propertiesInCollision) {
        if (other->IsAtRest() && std::abs(other->temperature - temperature) > kAmbientSnap) other->Wake();
        temperature += Towards(temperature, other->temperature, kContactExchange) * Time().dt;
        if (isOnFire && !other->isOnFire) other->Ignite();
    }
}

// Run from the head alone, so that a body is not levelled once for each part. The mean is complete
// before any part moves. Parts at 10 and 40 degrees have a mean of 25 and go to 15 and 35, since
// the step is per call and not scaled by time.
void Properties::LevelBodyTemperature() {
    const Ref<Object> group = Owner().Root().Child(humanController->rootIndex);
    if (!group) return;

    // In double, so that parts of equal temperature have exactly that as their mean, and stay at rest.
    double sum = 0;
    int count = 0;
    ForEachProperties(*group, [&](const Properties& part) {
        sum += part.temperature;
        ++count;
    });
    ForEachProperties(*group, [&](Properties& part) {
        part.temperature += Towards(part.temperature, static_cast<float>(sum / count), kBodyLevellingStep);
    });
}

// NaN is unequal to everything, so the change is noticed, yet the ignition test in
// `OnTemperatureChanged` is false for it, so waking cannot start a fire.
void Properties::Wake() {
    // Not knowing what its temperature was, its next frame takes it as changed. A rest costs nothing this way.
    lastTemperature_ = std::numeric_limits<float>::quiet_NaN();
}

bool Properties::IsWorn() const {
    return wearScript && wearScript->weared;
}

void Properties::Ignite() {
    // `fireTicker` reaches exactly 0 because its countdown is clamped there.
    if (!canBurn || thisFire || isOnFire || IsWorn() || BurnLevel() == 1 || fireTicker != 0) return;

    thisFire = Clone(GlobalSetting::fireEffect, Owner().Position3(), Owner().Angle(), Owner());
    const Ref<ParticleSystem> flames = thisFire->Get<ParticleSystem>();
    if (spriteRenderer && spriteRenderer->sprite) FitFlames(flames->settings, spriteRenderer->sprite);
    flames->Play();
    isOnFire = true;

    // Must follow the setting of `thisFire` and `isOnFire`: the other parts spread the call in
    // turn, and it returns early here when it comes back.
    SpreadOverBody(&Properties::Ignite);
    if (takenBy)
        if (const Ref<Properties> holder = takenBy->Get<Properties>()) holder->Ignite();
}

// `thisFire` stays set while the flames die down, and `Ignite` is refused for as long as it is.
// The pause restarts only when a fire is really put out, not on each call.
void Properties::Extinguish() {
    if (!isOnFire || !thisFire) return;
    fireTicker = kSecondsBetweenFires;
    thisFire->Get<ParticleSystem>()->Stop();
    isOnFire = false;
    SpreadOverBody(&Properties::Extinguish);
}

void Properties::SpreadOverBody(void (Properties::*operation)()) {
    if (!humanController) return;
    const Object& root = Owner().Root();
    // An index beyond the root's children is replaced by the object's own place among its
    // siblings.
    if (humanController->rootIndex >= root.ChildCount()) humanController->rootIndex = Owner().SiblingIndex();
    if (const Ref<Object> group = root.Child(humanController->rootIndex))
        ForEachProperties(*group, [this, operation](Properties& part) {
            if (&part != this) (part.*operation)();
        });
}

void Properties::SlowUpdate() {
    if (isOnFire && humanController) humanController->Burn(kBurnDamagePerSecond);
}

// Works one way, from the hotter object to the colder. At 600 degrees against 100 it only leaves a
// burn; at 1000 against 100 it also ignites. Objects at or below zero are spared.
void Properties::ScorchOnContact(Properties& other, const Contact& contact) const {
    const float difference = temperature - other.temperature;
    if (difference <= kScorchingDifference || other.temperature <= 0 || contact.points.empty()) return;
    const Ref<Effects> effects = other.Get<Effects>();
    if (!effects) return;
    if (other.canBurn) effects->Burn(contact.points.front().position);
    if (difference > kIgnitingDifference) other.Ignite();
}

void Properties::OnTriggerEnter(Collider& other) {
    if (!IsWater(other)) return;
    // Tested before the cap below lowers the temperature, and only on coming from outside the
    // water.
    if (!isUnderWater && temperature - GlobalSetting::envorimentTemperature > kHissingDifference) {
        if (const Ref<SoundController> sounds = SoundController::Main()) {
            const std::span hisses(sounds->fastBurn);
            // `first` must not be asked for more clips than there are, hence the minimum.
            EmitSound(RandomClip(hisses.first(std::min(hisses.size(), kWaterHissCount))), Owner().Position3());
        }
    }
    temperature = std::min(temperature, kHottestInWater);
    isUnderWater = true;
}

void Properties::OnTriggerStay(Collider& other) {
    if (!IsWater(other)) return;
    Extinguish();
    // Runs once per physics step, so it scales by the step and not by the frame time.
    temperature += Towards(temperature, GlobalSetting::envorimentTemperature, kWaterCooling) * kStepSeconds;
}

void Properties::OnTriggerExit(Collider& other) {
    if (IsWater(other)) isUnderWater = false;
}

} // namespace jovra
