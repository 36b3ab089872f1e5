/*
 * Drives sounds and a cloned particle stream from whether the device is on, looked at in each
 * frame. `isShootingLate_` finds the moment of change for the sounds, while `thisEffect` tells
 * whether a stream still exists.
 */
#include "devices/sprays/spray.h"

#include "devices/firearms/firing.h"
#include "devices/sprays/particle_effect.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "world/objects/splash.h"

namespace jovra {

void Spray::OnFrame() {
    loopSource->pitch = startSource->pitch = stopSource->pitch = TimeScale();
    if (IsOn())
        KeepSpraying();
    else
        ShutOff();
    // Stored last, so that KeepSpraying compares the present water state with the previous
    // frame's.
    if (splash) lastWaterCondition_ = splash->isUnderWater;
}

void Spray::KeepSpraying() {
    if (!std::exchange(isShootingLate_, true)) {
        loopSource->Play();
        startSource->PlayOneShot(startSource->clip);
    }
    // A stopped stream that still exists also counts, so switching on again brings a new one only
    // after it has gone.
    if (!thisEffect) return SpawnEffect();

    if (const Ref<ParticleEffect> own = Get<ParticleEffect>()) own->effectName = effectName;
    if (splash && splash->isUnderWater != lastWaterCondition_) {
        Destroy(thisEffect);
        SpawnEffect();
    }
}

void Spray::ShutOff() {
    if (std::exchange(isShootingLate_, false)) {
        loopSource->Stop();
        stopSource->PlayOneShot(stopSource->clip);
    }
    if (thisEffect) thisEffect->Get<ParticleSystem>()->Stop();
}

void Spray::SpawnEffect() {
    // Without an underwater template, the air one serves in both places.
    const bool inAir = (splash && !splash->isUnderWater) || !underWaterSprayEffect;
    thisEffect = Clone(inAir ? sprayEffect : underWaterSprayEffect, sprayTransform->Position3(),
                       sprayTransform->Angle(), Owner());
    thisEffect->SetLocalScale(UnmirroredScale(Owner()));
}

} // namespace jovra
