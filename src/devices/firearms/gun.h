#pragma once

#include "devices/mechanic.h"

namespace jovra {

class Animator;
class AudioSource;

/// A firearm whose muzzle points along its +x. It fires for as long as it is on, once for "Active", and never in water.
class Gun : public Mechanic {
public:
    float damage = 0;
    float penetration = 0;
    float recoil = 0;              ///< A force for one step, negative to kick backward. It also shakes the camera.
    float shootingDelay = 1;       ///< Seconds between shots.
    float delay = 0;               ///< Seconds from the trigger, with its sound and animation, to the shot.
    float spread = 0;              ///< Degrees to either side.
    float bulletForce = 0.01f;     ///< The mass of each projectile.
    float temperatureAddition = 0; ///< Degrees that each shot heats the gun by.
    int bulletsPerShot = 1;
    bool isShooting = false; ///< Fires whatever `activationInput` says.
    bool throwShell = false;

    /// Templates. Only the projectile is required.
    Ref<Object> bullet;
    Ref<Object> particleSys; ///< The shell.
    Ref<Object> muzzle;      ///< The flash.

    Ref<Animator> shootingAnimator; ///< Its clip must clear `kShootParameter`, or "Active" works only once.
    Ref<AudioSource> shootSound;

    /// Where projectiles, shells and flashes appear.
    Ref<Object> bulletTrowerPos;
    Ref<Object> particle;
    Ref<Object> muzzleFlashTransform;

    Event<> onShoot;
    float ticker = 0; ///< Seconds until it fires by itself again.
    bool canShoot = true;

    /// One shot, unless the shooting animation is running.
    void Active() override;
    void Shoot(bool shootWithoutDelay);
    void ThrowShell() const;
    void StartShooting() { isShooting = true; }
    void StopShooting() { isShooting = false; }

    void OnFrame() override;
    void OnMessage(const Message& message) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Task DelayedShot();
    void PullTrigger() const;
    void Fire();
    void LaunchProjectiles() const;
};

} // namespace jovra
