#pragma once

#include "devices/mechanic.h"

namespace jovra {

class AudioSource;
class Splash;

/// Gives off a stream of particles for as long as it is on. What they do is up to the stream's `ParticleEffect`.
class Spray : public Mechanic {
public:
    /// Templates. A stream must remove itself once it has been stopped, or the device sprays only once.
    Ref<Object> sprayEffect;
    Ref<Object> underWaterSprayEffect;

    Ref<Object> sprayTransform;
    Ref<AudioSource> loopSource;
    Ref<AudioSource> startSource;
    Ref<AudioSource> stopSource;
    Ref<Splash> splash;
    std::string effectName; ///< For a `ParticleEffect` on the device itself.
    Ref<Object> thisEffect; ///< The stream.

    void SpawnEffect();

    void OnFrame() override;

private:
    void KeepSpraying();
    void ShutOff();

    bool lastWaterCondition_ = false;
    bool isShootingLate_ = false;
};

} // namespace jovra
