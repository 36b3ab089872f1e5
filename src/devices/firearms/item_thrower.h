#pragma once

#include "devices/mechanic.h"

namespace jovra {

class Animator;
class AudioSource;
class ParticleSystem;

/// Throws copies of a template, for as long as it is on or once for "Active".
class ItemThrower : public Mechanic {
public:
    Ref<Animator> shootingAnimator; ///< Without one there is no pause between throws.
    Ref<Object> obj;
    Ref<Object> objThrower;
    Ref<AudioSource> shootSound;
    float rotationAddition = 90; ///< Degrees from the angle of `objThrower` to that of the throw.
    float force = 100;           ///< For one step, at scale 1.
    /// Seconds between throws. At 0 the clip throws instead, by sending "Shot"; otherwise it must not.
    float shootingDelay = 1;
    float shootingSpread = 0; ///< Degrees to either side.
    bool isShooting = false;
    Event<> onShoot;
    float ticker = 0;

    /// A throw with its animation, unless that is running.
    void Active() override;
    /// Only the animation.
    void Activate() const;
    /// Only the throw.
    void Shot();

    void OnFrame() override;
    void OnMessage(const Message& message) override;

private:
    void LetPass(Object& thrown) const;
    Vec2 ThrowForce() const;
};

/// Flies along its nose at a steady speed, and spins its fins.
class Rocket : public Component {
public:
    Ref<Object> wings;

    void OnStep() override;

private:
    bool launched_ = false;
};

/// Shows a back-blast for every throw of the `ItemThrower` on its object.
class RocketLauncher : public Component {
public:
    Ref<ParticleSystem> partSystem;

    void Shoot() const;

    void OnStart() override;
};

} // namespace jovra
