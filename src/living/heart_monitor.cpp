/*
 * Watches a box by the monitor for a chest and shows its heart. OnFrame draws the line, looks for
 * the patient and copies speed and colour into the heart's material, from which Beat reads the
 * speed back to time the beeps. A beat leaves a peak in `pulseAddition_`, which PulseUpdate, on
 * its own timer, moves into the scrolling line.
 */
#include "living/heart_monitor.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "living/head.h"
#include "living/worn_item.h"
#include "shell/names.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kScrollSeconds = 0.1f;
constexpr Vec2 kLineStart{-0.12f, -0.11f};
constexpr float kSampleGap = 0.028f;
constexpr float kPeakHeight = 0.05f;
constexpr Vec2 kWindowOffset{0.03868032f, 0};
constexpr Vec2 kWindowSize{0.3017821f, 0.3226644f};

/// Calm when well, racing at an integrity of 400, and slowing to a stop below that.
float BeatSpeed(float integrity) {
    const float level = Clamp(integrity, 0, 800) / 400;
    // An integrity of 200 gives 3.5, 400 gives 7, 600 gives 4.5, and 800 or more gives 2.
    return level <= 1 ? 7 * level : 2 + 5 * (2 - level);
}

/// From red through yellow to green.
Color HeartColor(float integrity) {
    if (integrity == 0) return kBlack;
    constexpr float kBrightness = 0.8f;
    // 500 gives about 0.97, nearly full red and green; 1000 gives about 1.93, almost pure green.
    const float hueSixths = Clamp(integrity, 0, 1000) * 0.116f / 60;
    return {kBrightness * Clamp01(2 - hueSixths), kBrightness * Clamp01(hueSixths), 0, 1};
}

} // namespace

void HeartMonitor::OnStart() {
    heartMaterial_ = heartSprite->UnshareMaterial();
    Every(kScrollSeconds, 0, [this] { PulseUpdate(); });
}

void HeartMonitor::PulseUpdate() {
    // Clears a peak that is already in the line, so that each is one sample wide.
    if (pulseLine_.back() != 0) pulseAddition_ = 0;
    std::shift_left(pulseLine_.begin(), pulseLine_.end(), 1);
    pulseLine_.back() = pulseAddition_;
}

void HeartMonitor::OnFrame() {
    audioSource->pitch = deadAudioSource->pitch = TimeScale();
    DrawPulse();

    // Remembered from before the search, so a newcomer is first shown and heard in the next frame.
    const bool wasWatching = static_cast<bool>(upperBody);
    heartSprite->color = kWhite.WithAlpha(wasWatching ? 1 : 0);
    OverlapBox(Owner().Position() + kWindowOffset, kWindowSize, 0, {}, inWindow_);
    FindUpperBodyInCollider(inWindow_);
    if (!wasWatching) return;
    if (upperBody) ShowPatient(*upperBody->Get<HumanController>());
    Beat();
}

void HeartMonitor::DrawPulse() {
    lineRenderer->points.resize(kPulseSamples);
    for (std::size_t i = 0; i < kPulseSamples; ++i)
        lineRenderer->points[i] =
            Owner().PointToWorld(kLineStart + Vec2(static_cast<float>(i) * kSampleGap, pulseLine_[i]));
}

void HeartMonitor::FindUpperBodyInCollider(const std::vector<Ref<Collider>>& colliders) {
    Ref<Object> found;
    for (const auto& collider : colliders) {
        Object& object = collider->Owner();
        // The current patient stays while it is in the box, whoever else is there, and its sound
        // flags are kept.
        if (upperBody == object) return;
        if (object.name == "UpperBody" && object.Has<HumanController>()) found = object;
    }
    upperBody = found;
    deadSound_ = wasAlive_ = false;
}

void HeartMonitor::ShowPatient(const HumanController& chest) {
    heart->SetPosition(upperBody->Position3());
    heart->SetAngle(upperBody->Angle());
    heart->SetLocalScale(upperBody->LocalScale());
    heartMaterial_->SetFloat(material_keys::kSpeed, BeatSpeed(chest.Integrity()));
    heartMaterial_->SetColor(material_keys::kColor, HeartColor(chest.Integrity()));

    // A missing head counts as death. The tone starts once, and only for a patient seen alive here
    // first.
    if (chest.headScript && chest.headScript->humanController->health != 0) {
        wasAlive_ = true;
        deadSound_ = false;
        deadAudioSource->Stop();
    } else if (wasAlive_ && !deadSound_) {
        deadSound_ = true;
        deadAudioSource->Play();
    }
}

void HeartMonitor::Beat() {
    // The absolute sine repeats every pi of phase, so a speed of 2 gives about 38 beats a minute
    // and 7 about 134.
    const double phase = Time().now * heartMaterial_->GetFloat(material_keys::kSpeed) - 3;
    const float wave = static_cast<float>(std::abs(std::sin(phase)));
    // A falling wave arms the next beat, and the first rise after it sounds.
    if (wave <= lastSin_) {
        tick_ = true;
        pulseAddition_ = 0;
    } else if (tick_ && TimeScale() != 0) {
        audioSource->PlayOneShot(audioSource->clip);
        tick_ = false;
        pulseAddition_ = kPeakHeight;
    }
    lastSin_ = wave;
}

void HeartMonitor::OnContactBegin(const Contact& contact) {
    const Object& other = contact.OtherObject();
    if (monitor == contact.own && (other.tag == tags::Ragdoll || other.Has<WornItem>()))
        Get<Properties>()->AddCollidersIgnore(contact.own, contact.other);
}

} // namespace jovra
