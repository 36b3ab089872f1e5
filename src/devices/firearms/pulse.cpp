/*
 * Fires by cloning an effect at the emitting point, playing a sound and applying recoil; OnStep
 * then runs a counter down and allows firing again at 0.
 */
#include "devices/firearms/pulse.h"

#include "devices/firearms/firing.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace jovra {

namespace {

constexpr float kCooldown = 10;
constexpr float kCoolingPerStep = 0.1f;

} // namespace

void Pulse::Shoot() {
    if (!canShoot) return;
    ticker = kCooldown;
    Object& pulse = Clone(pulseEffect, pulseTransform->Position3(), pulseTransform->Angle());
    pulse.SetLocalScale(Vec3(Vec2(Owner().LocalScale()), 1));
    shootSource->PlayOneShot(shootSource->clip);
    Recoil(Owner(), recoil, pulseTransform->Position());
}

void Pulse::OnFrame() {
    shootSource->pitch = TimeScale();
}

void Pulse::OnStep() {
    canShoot = ticker == 0;
    if (IsOn()) Shoot();
    // The clamp ends on exactly 0, which the equality test in the next step needs.
    ticker = std::max(ticker - kCoolingPerStep, 0.f);
}

} // namespace jovra
