#pragma once

#include "devices/mechanic.h"
#include "engine/audio/sound_clip.h"

namespace jovra {

class AreaEffector;
class AudioSource;
class Body;
class ParticleSystem;

/// A machine whose blades are triggers. It touches nothing while its collisions are off.
class CuttingMachine : public Mechanic {
public:
    std::vector<SoundClip> cutSounds; ///< One is played when something leaves the blades.

protected:
    bool IsIntangible() const { return Owner().Layer() == layers::NoCollide; }
    /// Other triggers, such as water, are reported too, and there is nothing to cut in them.
    bool CanCut(const Collider& other) const;
};

/// Pushes along its +x. Its blades chop what gets into them, and blow it away backward.
class Propeller : public CuttingMachine {
public:
    enum Parameter { kThrust, kSpin };

    Ref<AudioSource> audioSource;         ///< The motor.
    Ref<AudioSource> cutAudioSource;      ///< The grinding on hard things.
    Ref<AudioSource> cutShortAudioSource; ///< For `cutSounds`.
    Ref<Body> rigbody;
    Ref<Object> bladeContainer; ///< Four blades that are only drawn.
    Ref<Object> indicator;
    Ref<Collider> upBlade;
    Ref<Collider> downBlade;
    Ref<AreaEffector> upBladeEffector;
    Ref<AreaEffector> downBladeEffector;
    Ref<ParticleSystem> upParticleSystem;
    Ref<ParticleSystem> downParticleSystem;

    Propeller() { inputData = {{250}, {0}}; }

    void OnStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void StopGrinding() const;
};

/// Its blade is solid until it is first switched on; from then on it sinks into things, and cuts them while it runs.
class CircularSaw : public CuttingMachine {
public:
    Ref<ParticleSystem> sawParticles;
    Ref<Object> juiceParticles; ///< A template.
    Ref<ParticleSystem> localJuiceParticles;
    Ref<AudioSource> cutSource;      ///< The grinding on hard things.
    Ref<AudioSource> cutShortSource; ///< For `cutSounds`.
    Ref<AudioSource> loopSource;     ///< The motor.
    Ref<Collider> bladeCollider;
    float hitTicker = 0; ///< A body part is hit only while this is 0.

    void OnStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Grind(Vec2 point) const;
    void StopGrinding() const;
    void SprayJuice(const Object& victim, Vec2 point);
};

} // namespace jovra
