#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

#include <array>

namespace jovra {

class AudioSource;
class HumanController;
class LineRenderer;
class SpriteRenderer;

/// Held to a chest, it shows the heart and beeps with it: slow and green while the brain is well, fast and red as it
/// fails.
class HeartMonitor : public Component {
public:
    static constexpr std::size_t kPulseSamples = 11;

    Ref<SpriteRenderer> heartSprite;
    Ref<LineRenderer> lineRenderer;
    Ref<AudioSource> audioSource;     ///< Its clip is one beep.
    Ref<AudioSource> deadAudioSource; ///< The flat line.
    Ref<Collider> monitor;
    Ref<Object> heart;
    Ref<Object> upperBody; ///< The chest it is watching.

    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void PulseUpdate();
    void DrawPulse();
    void FindUpperBodyInCollider(const std::vector<Ref<Collider>>& colliders);
    void ShowPatient(const HumanController& chest);
    void Beat();

    MaterialPtr heartMaterial_;
    std::vector<Ref<Collider>> inWindow_;          ///< Kept, so that looking every frame allocates nothing.
    std::array<float, kPulseSamples> pulseLine_{}; ///< Heights above the rest level, oldest first.
    float pulseAddition_ = 0;
    float lastSin_ = 0;
    bool tick_ = false; ///< The beat wave has been falling since the last beep.
    bool deadSound_ = false;
    bool wasAlive_ = false;
};

} // namespace jovra
