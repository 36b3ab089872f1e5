#pragma once

#include "engine/core/object.h"

namespace jovra {

class AudioSource;
class Body;
class HumanController;

/// A point that stabs what its trigger enters head-on, and slides in flesh, fruit and wood until the trigger leaves
/// them again. The trigger must reach a little ahead of `blades`, and as far back as they can sink in.
class BladeScript : public Component {
public:
    Ref<Object> hitPos;                ///< The tip. The blade points along its +y.
    std::vector<Ref<Collider>> blades; ///< The solid colliders that sink in.
    Ref<Collider> trigger;             ///< When set, the only collider that can run into a resting blade.
    Ref<AudioSource> source;
    float damage = 100; ///< For each contact point on a body part.
    float rotation = 0; ///< Degrees added to the blade's direction.

    /// The bodies that it is stuck in.
    std::vector<Ref<Body>> hitObjects() const;

    /// Sticks the blade into that collider, if its material holds one.
    void AddSlider(const Collider& collision);

    void OnFrame() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

protected:
    /// Once for each contact point with a body part that it is stuck in.
    virtual void Pierce(HumanController& part, Vec2 point);

private:
    struct Stab {
        Ref<Body> body;
        Ref<Joint> slider;
        Ref<Joint> friction;
        std::vector<Ref<Collider>> passed{}; ///< The body's colliders that `blades` no longer meet.
    };

    Vec2 PointingDirection() const;
    bool MeetsHeadOn(const Collider& other) const;
    bool CanStab(const Collider& other) const;
    Stab* StabIn(const Ref<Body>& body);
    void DriveIn(Body& victim, Vec2 relativeVelocity) const;
    void Release(const Stab& stab) const;

    std::vector<Stab> stabs_;
};

} // namespace jovra
