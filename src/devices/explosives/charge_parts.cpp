/*
 * Turns contacts and messages into the stages of a charge. An impact calls the detonator directly,
 * while a trigger contact only sends a message to its own object. `Detonator::Active` answers with
 * `Activate`, which switches on the armed look and the clinging here.
 */
#include "devices/explosives/charge_parts.h"

#include "devices/explosives/detonator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "world/objects/material_code.h"

namespace jovra {

void DetonateOnImpact::OnContactBegin(const Contact& contact) {
    // The speed is tested first, so a soft knock does not use up `isDetonated`.
    if (contact.RelativeSpeed() > detonateForce && !std::exchange(isDetonated, true))
        detonator->Detonate(Owner().Position());
}

void LandMineDetonate::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != tags::Water) Owner().Send(messages::Active);
}

void GranadeActivation::Activate() const {
    Get<SpriteRenderer>()->sprite = mainGranade;
    if (indicator) indicator->SetActive(true);
    for (const Ref<ParticleSystem>& system : particles) system->Play();
}

void GranadeActivation::OnMessage(const Message& message) {
    if (message.Is(messages::Activate)) Activate();
}

void Sticky::OnMessage(const Message& message) {
    if (message.Is(messages::Activate)) Activate();
}

void Sticky::StickTo(Collider& other) {
    // Contact callbacks repeat while things touch, so `stuckTo_` limits each collider to one pair
    // of joints.
    if (!activated || !other.GetMaterial() || MaterialName(other) == "Ground" || Contains(stuckTo_, other)) return;
    stuckTo_.emplace_back(other);
    Owner().Add<DistanceJoint>().SetConnectedBody(other.AttachedBody());
    Owner().Add<FixedJoint>().SetConnectedBody(other.AttachedBody());
}

} // namespace jovra
