#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

class Animator;
class Body;
class FixedJoint;

/// A bear trap. While it is open, it bites and holds the first body that enters its trigger.
class Trap : public Component {
public:
    static constexpr const char* kOpenTrigger = "Activate";
    static constexpr const char* kCloseTrigger = "Close";
    static constexpr float kCooldownSeconds = 2;

    /// The jaws, each with a collider. It is open while `part1` has exactly the trap's own angle.
    Ref<Object> part1;
    Ref<Object> part2;
    Ref<Animator> animator;
    Ref<Collider> thisCollider; ///< The base.
    float damage = 130;
    SoundClip closeSound;

    Ref<FixedJoint> fixedJoint;
    float ticker = kCooldownSeconds; ///< Until `Active` works again.
    bool activated = false;          ///< The jaws are open.
    bool trapped = false;

    /// Opens the jaws, and lets go.
    void Active();

    void OnFrame() override;
    void OnMessage(const Message& message) override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool CanCatch(const Collider& other) const;
    void Hold(Object& victim);
    void Bite(const Collider& victim) const;
    Task IgnoreCollision();
    void RestoreCollisions();
    std::array<Ref<Collider>, 3> OwnColliders() const;

    std::vector<Ref<Collider>> passed_; ///< Of what it holds, or has just let go.
    Routine release_;
};

} // namespace jovra
