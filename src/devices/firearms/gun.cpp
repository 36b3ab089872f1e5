/*
 * Fires a gun by hand, by message or continuously. Every path goes through `Shoot`, which either
 * fires at once or pulls the trigger and lets `DelayedShot` come back after `delay`. `Fire` then
 * does the whole shot: event, heat, flash, recoil, shell and projectiles. `ticker` spaces the
 * automatic shots, and water blocks them through `canShoot`.
 */
#include "devices/firearms/gun.h"

#include "devices/firearms/firing.h"
#include "devices/firearms/projectiles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "world/objects/properties.h"

namespace jovra {

void Gun::Active() {
    if (!shootingAnimator || !shootingAnimator->GetBool(kShootParameter)) Shoot(false);
}

void Gun::Shoot(bool shootWithoutDelay) {
    if (!canShoot) return;
    // Without a delay `ticker` is not looked at here, so `OnFrame` has to test it before calling.
    if (delay == 0 || shootWithoutDelay) {
        Fire();
    } else if (ticker <= 0) {
        PullTrigger();
        // Set at the pull as well as at the shot, or each frame of the wait would pull the trigger
        // again.
        ticker = shootingDelay;
        Run(DelayedShot());
    }
}

Task Gun::DelayedShot() {
    co_await Seconds(delay);
    // Goes through `Shoot` so that a gun which entered water during the wait does not fire.
    Shoot(true);
}

void Gun::PullTrigger() const {
    if (shootingAnimator) shootingAnimator->SetBool(kShootParameter, true);
    if (shootSound) shootSound->PlayOneShot(shootSound->clip);
}

void Gun::Fire() {
    onShoot.Raise();
    Get<Properties>()->temperature += temperatureAddition;
    if (muzzle) CloneFacingOut(muzzle, Owner(), *muzzleFlashTransform).SetLocalScale(UnmirroredScale(Owner()));
    // With a delay, the sound and animation have already run at the pull.
    if (delay == 0) PullTrigger();
    Recoil(Owner(), recoil, bulletTrowerPos->Position());
    if (throwShell) ThrowShell();
    LaunchProjectiles();
    // Starts the pause again from the shot itself: with a delay of 0.5 and a `shootingDelay` of 1,
    // pulls come 1.5 seconds apart.
    ticker = shootingDelay;
}

void Gun::ThrowShell() const {
    if (particleSys) CloneFacingOut(particleSys, Owner(), *particle);
}

void Gun::LaunchProjectiles() const {
    // The pellets of one shot start in the same spot, so each passes through the earlier ones too.
    std::vector<Ref<Collider>> passed = CoveredColliders<Collider>(Owner());
    for (int i = 0; i < bulletsPerShot; ++i) {
        Object& shot = Clone(bullet, bulletTrowerPos->Position3());
        shot.SetLocalScale(UnmirroredScale(Owner()));
        shot.Get<Body>()->SetMass(bulletForce);

        Collider& collider = *shot.Get<Collider>();
        // The list begins with the gun's own colliders, so no pellet hits the gun. The third
        // pellet also ignores the first two.
        for (const Ref<Collider>& other : passed)
            if (other) IgnoreCollision(collider, *other);
        passed.emplace_back(collider);

        if (const Ref<Bullet> penetrating = shot.Get<Bullet>()) penetrating->penetration = penetration;
        if (const Ref<Projectile> projectile = shot.Get<Projectile>()) {
            projectile->damage = damage;
            // A mirrored gun at 10 degrees with a spread of 2 shoots between 188 and 192.
            projectile->angle = FiringAngle(Owner(), Owner()) + RandomFloat(-spread, spread);
        }
    }
}

void Gun::OnFrame() {
    if (shootSound) shootSound->pitch = TimeScale();
    if ((isShooting || IsOn()) && ticker <= 0) Shoot(false);
    // Counts down after the test, and what is left below 0 is not carried over, so a pause lasts
    // for whole frames and a frame starts one shot at most.
    if (ticker > 0) ticker -= Time().dt;
}

void Gun::OnMessage(const Message& message) {
    if (message.Is(messages::ThrowShell))
        ThrowShell();
    else if (message.Is(cues::StartShooting))
        StartShooting();
    else if (message.Is(cues::StopShooting))
        StopShooting();
    else
        Mechanic::OnMessage(message);
}

void Gun::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == tags::Water) canShoot = false;
}

void Gun::OnTriggerExit(Collider& other) {
    if (other.Owner().tag == tags::Water) canShoot = true;
}

} // namespace jovra
