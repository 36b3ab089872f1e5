/*
 * Drives two blast waves that live by their own fading force. On each physics step a wave hands
 * its force to the effector, grows, and loses some force, until it is weak enough to be destroyed.
 * The band also harms what enters its trigger, while the ring just pushes.
 */
#include "devices/explosives/explosion_waves.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/render/sprite_renderer.h"
#include "living/human_controller.h"
#include "world/objects/breakable.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kStartScale = 0.03f;
constexpr float kFullForce = 200;

// Growth and fading are for each physics step.
constexpr float kBandHeight = 5;
constexpr float kBandGrowth = 15;
constexpr float kBandWidest = 313;
constexpr float kBandFading = 0.5f;
constexpr float kBandLastForce = 100;
constexpr float kBandDamage = 500;
constexpr float kRingGrowth = 0.5f;
constexpr float kRingFading = 1;
constexpr float kRingAlpha = 0.5f;

} // namespace

void DirectExplosionWave::OnStart() {
    Owner().SetLocalScale(Vec3(kStartScale, kBandHeight, 1));
}

void DirectExplosionWave::OnStep() {
    effector->forceMagnitude = force;
    // The width reaches its limit on the 21st step, but a force of 200 takes 200 steps to fall to
    // 100, so the band stays at full width for most of its life.
    Owner().SetLocalScale(Vec2(std::min(Owner().LocalScale().x + kBandGrowth, kBandWidest), kBandHeight));
    force -= kBandFading;
    if (force <= kBandLastForce) Destroy(Owner());
}

void DirectExplosionWave::OnTriggerEnter(Collider& other) {
    // This comes before the test for properties, so things without any can break too.
    if (const Ref<Breakable> breakable = other.Get<Breakable>()) breakable->Break(false);
    const Ref<Properties> properties = other.Get<Properties>();
    if (!properties) return;
    if (const Ref<HumanController> part = other.Get<HumanController>())
        part->Hit(other.Owner().Position(), kBandDamage);
    else
        properties->Burn(1);
}

void ExplosionWave::OnStart() {
    Owner().SetLocalScale(Vec3(kStartScale, kStartScale, 1));
}

void ExplosionWave::OnStep() {
    effector->forceMagnitude = force;
    Owner().SetLocalScale(Vec2(Owner().LocalScale()) + kRingGrowth);
    // The root keeps the ring visible for longer: at a force of 50 the alpha is 0.5 * 0.5 = 0.25,
    // half of its start rather than a quarter.
    spriteRenderer->color = kWhite.WithAlpha(kRingAlpha * std::sqrt(Clamp01(force / kFullForce)));
    force -= kRingFading;
    if (force <= 0) Destroy(Owner());
}

} // namespace jovra
