#pragma once

#include "engine/physics/contact.h"
#include "engine/render/sprite.h"

namespace jovra {

class Detonator;
class ParticleSystem;

/// Sets a detonator off at once on a hard impact, armed or not.
class DetonateOnImpact : public Component {
public:
    Ref<Detonator> detonator;
    float detonateForce = 0; ///< The relative speed that an impact must exceed.
    bool isDetonated = false;

    void OnContactBegin(const Contact& contact) override;
};

/// Arms its object when anything but water meets it through a trigger.
class LandMineDetonate : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Shows that a charge is armed.
class GranadeActivation : public Component {
public:
    SpritePtr mainGranade;
    Ref<Object> indicator;
    std::vector<Ref<ParticleSystem>> particles;

    void Activate() const;

    void OnMessage(const Message& message) override;
};

/// Once it is armed, it clings to all that it touches but the ground.
class Sticky : public Component {
public:
    bool activated = false;

    void Activate() { activated = true; }

    void OnMessage(const Message& message) override;
    void OnContactBegin(const Contact& contact) override { StickTo(contact.other); }
    void OnContactStay(const Contact& contact) override { StickTo(contact.other); }

private:
    void StickTo(Collider& other);

    std::vector<Ref<Collider>> stuckTo_;
};

} // namespace jovra
