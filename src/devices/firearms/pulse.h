#pragma once

#include "devices/mechanic.h"

namespace jovra {

class AudioSource;

/// Releases an effect along its +x, at most once in 100 physics steps. What a pulse does is up to that effect.
class Pulse : public Mechanic {
public:
    Ref<Object> pulseEffect; ///< A template. It is mirrored along with the emitter.
    Ref<Object> pulseTransform;
    Ref<AudioSource> shootSource;
    float recoil = 10;
    float ticker = 0;
    bool canShoot = false;

    void Active() override { Shoot(); }
    void Shoot();

    void OnFrame() override;
    void OnStep() override;
};

} // namespace jovra
