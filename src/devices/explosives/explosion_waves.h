#pragma once

#include "engine/core/object.h"

namespace jovra {

class PointEffector;
class SpriteRenderer;

/// A level band that sweeps out to both sides. It breaks, kills or chars whatever its trigger reaches.
class DirectExplosionWave : public Component {
public:
    float force = 200;
    Ref<PointEffector> effector;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A ring that only pushes, ever more weakly as it grows and fades.
class ExplosionWave : public Component {
public:
    float force = 200;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<PointEffector> effector;

    void OnStart() override;
    void OnStep() override;
};

} // namespace jovra
