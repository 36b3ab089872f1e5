/*
 * Holds small behaviours for the objects of a human, which do not call each other. Some act once
 * at the start, the others on a trigger, a frame or a step. Bite and PopcornHuman do their damage
 * through HumanController and Pixel.
 */
#include "living/ragdoll.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "living/human_controller.h"
#include "living/pixel.h"
#include "shell/names.h"
#include "world/objects/properties.h"

namespace jovra {

void RagdollCollisions::OnStart() {
    const auto colliders = Owner().GetAllBelow<Collider>();
    // Takes each pair once: four colliders give six pairs.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) IgnoreCollision(*colliders[i], *colliders[j]);
}

void HumanRandomizer::OnStart() {
    // A scale other than 1 is kept, so a size already given is not drawn again.
    if (Same(Owner().LocalScale(), Vec3(1))) Owner().SetLocalScale(Vec2(RandomFloat(0.95f, 1.03f)));
}

void RemoveWithNoChildren::OnFrame() {
    if (!Owner().GetBelow<Properties>()) Destroy(Owner());
}

void GibsDisableCollision::OnStart() {
    After(0.2f, [this] { Owner().SetLayer(layers::NoCollide); });
}

void Bite::OnTriggerEnter(Collider& other) {
    const auto biter = Owner().GetAbove<HumanController>();
    const auto victim = other.Get<HumanController>();
    if (!victim || victim->infected || !biter->infected || biter->health <= 0) return;
    if (biter->isGoreOn) biter->SprayBite(Owner().Position());
    source->PlayOneShot(source->clip);
    // InfectPx expects the point in the victim's own space.
    victim->InfectPx(victim->Owner().PointToLocal(Owner().Position()));
}

void PopcornHuman::OnStart() {
    humanController_ = Get<HumanController>();
}

void PopcornHuman::OnStep() {
    constexpr float kPoppingHeat = 100;
    constexpr int kStepsPerPop = 100; // On average.
    const HumanController& part = *humanController_;
    if (!part.properties->isOnFire || part.properties->temperature <= kPoppingHeat || part.blood <= 0) return;
    if (RandomInt(0, kStepsPerPop) != 0) return;

    const Vec2 kernel = part.RandomSurfacePoint();
    // With radius 4 and thickness 2 the stroke fades out at 2 pixels, so DirectHit's weaker ring
    // never shows.
    part.pixel->DirectHit(kernel, 1.5f, 4, 2);
    Clone(cornEffect, kernel);
}

} // namespace jovra
