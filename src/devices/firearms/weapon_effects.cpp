/*
 * Turns a weapon's messages and state into things seen and heard. Animation clips send cues, and
 * small components switch the animator or send a message on to the weapon, so the clip sets the
 * moment of a shot or a thrown shell. The muzzle sprite and the scrolling parts are driven by
 * frame and step callbacks, the scrolling ones through a material made in OnStart.
 */
#include "devices/firearms/weapon_effects.h"

#include "devices/firearms/firing.h"
#include "devices/firearms/gun.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kFullSpin = 30;    // Turns a second.
constexpr float kSpinBraking = 20; // Turns a second, each second.
constexpr float kWindingDown = 28; // Below this the motor is heard to stop: not in the gap between two bursts.
constexpr float kAlmostStill = 0.1f;
constexpr float kAlmostHome = 0.1f; // Of a turn.

} // namespace

void PistolShootingAnimation::StartAnimation() const {
    animator->SetBool(kShootParameter, true);
}

void PistolShootingAnimation::Shoot() const {
    mainObj->Send(messages::Shot);
}

void PistolShootingAnimation::StopAnimation() const {
    animator->SetBool(kShootParameter, false);
}

void PistolShootingAnimation::OnMessage(const Message& message) {
    if (message.Is(cues::StartAnimation)) StartAnimation();
    if (message.Is(cues::Shoot)) Shoot();
    if (message.Is(cues::StopAnimation)) StopAnimation();
}

void SendShellThrow::ThrowShell() const {
    main->Send(messages::ThrowShell);
}

void SendShellThrow::OnMessage(const Message& message) {
    if (message.Is(messages::ThrowShell)) ThrowShell();
}

void MuzzleFlashRandomizer::Shot() {
    ticker = duration;
    Get<SpriteRenderer>()->sprite = RandomItem(muzzleFlash);
}

void MuzzleFlashRandomizer::OnFrame() {
    // Checked before counting down, so the sprite stays until the call after the one that used up
    // the time: with 0.1 s and frames of 0.04 s, three calls leave 0.06, 0.02 and -0.02, and the
    // fourth clears it.
    if (ticker <= 0)
        Get<SpriteRenderer>()->sprite = nullptr;
    else
        ticker -= Time().dt;
}

void MuzzleFlashRandomizer::OnMessage(const Message& message) {
    if (message.Is(messages::Shot)) Shot();
}

void SpinningPart::OnStart() {
    // A copy of its own, so that scrolling and heating this part leaves other users of
    // spinMaterial alone.
    Get<SpriteRenderer>()->material = thisMaterial_ = CopyMaterial(spinMaterial);
}

float SpinningPart::Turn() const {
    return thisMaterial_ ? thisMaterial_->GetVector(material_keys::kOffset).y : 0;
}

void SpinningPart::SetTurn(float turn) const {
    thisMaterial_->SetVector(material_keys::kOffset, {0, turn, 0, 0});
}

void SpinningPart::CopyTemperature() const {
    const Material& weapon = *main->Get<Properties>()->thisMaterial;
    for (const MaterialKey key : {material_keys::kIntensivity, material_keys::kFreezeScale})
        thisMaterial_->SetFloat(key, weapon.GetFloat(key));
}

void MaterialSpin::Spin() {
    // Starts from where the drum is, so a cue in mid-turn makes no jump. With a notch of 0.25, a
    // cue at 0.1 leads to 0.35.
    startLerp_ = thisRotation;
    endLerp_ = startLerp_ + rotationAddition;
    timeStartedLerping_ = Time().now;
}

void MaterialSpin::StopAnimation() const {
    animator->SetBool(kShootParameter, false);
}

float MaterialSpin::Lerp(float start, float end, double timeStartLerping, float lerpTime) {
    return jovra::Lerp(start, end, SmoothStep(static_cast<float>(Time().now - timeStartLerping) / lerpTime));
}

void MaterialSpin::OnStep() {
    thisRotation = Lerp(startLerp_, endLerp_, timeStartedLerping_, lerpTime);
    SetTurn(thisRotation);
    CopyTemperature();
}

void MaterialSpin::OnMessage(const Message& message) {
    if (message.Is(cues::Spin)) Spin();
    if (message.Is(cues::StopAnimation)) StopAnimation();
}

void MinigunSpinning::OnFrame() {
    CopyTemperature();
    loopSource->pitch = stopSource->pitch = TimeScale();
    if (gunScript->isShooting) {
        // Plays only on the change to shooting. RunDown clears the flag below 28 turns a second,
        // about 0.1 s after shooting ends ((30 - 28) / 20), so a shorter pause between bursts
        // leaves the loop unbroken.
        if (!std::exchange(isShoting, true)) loopSource->Play();
        spinSpeed = kFullSpin;
        SetTurn(Turn() + spinSpeed * Time().dt);
    } else if (spinSpeed > 0) {
        RunDown();
    }
}

void MinigunSpinning::RunDown() {
    SetTurn(Turn() + spinSpeed * Time().dt);
    spinSpeed -= kSpinBraking * Time().dt;
    if (spinSpeed < kWindingDown && std::exchange(isShoting, false)) {
        loopSource->Stop();
        stopSource->Play();
    }
    // A whole turn shows the same picture as 0, so resting near one keeps the jump small: from
    // 3.95 the part moves by just 0.05 of a turn.
    if (spinSpeed < kAlmostStill && std::abs(Turn() - Round(Turn())) < kAlmostHome) {
        spinSpeed = 0;
        SetTurn(0);
    }
}

void RailgunElectricEffect::OnShoot() const {
    Clone(electricEffect, Get<Gun>()->muzzleFlashTransform);
}

void RailgunElectricEffect::OnStart() {
    Get<Gun>()->onShoot.Subscribe(*this, &RailgunElectricEffect::OnShoot);
}

} // namespace jovra
