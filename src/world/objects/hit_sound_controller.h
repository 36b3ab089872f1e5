#pragma once

#include "engine/core/object.h"

namespace jovra {

class AudioSource;
class Body;
class SoundController;
struct SoundPack;

/// Makes its object's body heard when it hits something, is shot, or slides. It destroys any other audio source on its
/// object, so devices keep theirs on children.
class HitSoundController : public Component {
public:
    Ref<AudioSource> source;
    Ref<AudioSource> frictionSource;

    /// `index` is a place in `SoundController::pack`, and `power` a speed.
    void PlayBulletImpact(int index);
    void PlayImpact(int index, float power);
    void PlayFriction(int index, float power);

    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& /*contact*/) override { StopFriction(); }

private:
    const SoundPack& Pack(int index) const;
    void StopFriction();

    Ref<SoundController> sounds_;
    Ref<Body> rigidBody_;
    float lastAngularVelocity_ = 0;
    bool sliding_ = false;
};

} // namespace jovra
