#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

class AudioSource;
class GlobalLight;

/// Throws out the children of `container` when that has been shaken up and down for long enough.
class ShakeEasterEgg : public Component {
public:
    Ref<Object> container; ///< A child of the prop. Its children have no bodies.
    Ref<AudioSource> rattleSound;
    Ref<AudioSource> openSound;
    float shackes = 0; ///< Changes of direction, slowly forgotten.
    float lastY = 0;
    float lastVelocity = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    void BreakOpen();
};

/// Flings its object up and lets it fall through everything, out of the world.
class FakePhysic : public Component {
public:
    float xShift = 0; ///< These three are for each physics step.
    float yShift = 0;
    float rotation = 0;

    void OnStart() override;
    void OnStep() override;
};

/// Bursts on a hard impact, raises the alarm, and ends the game.
class BioHazard : public Component {
public:
    Ref<AudioSource> alarmSource;
    SoundClip explosionSound;
    Ref<Object> explosion;
    Ref<GlobalLight> globalLight;
    Ref<Object> text;

    void OnContactBegin(const Contact& contact) override;
};

} // namespace jovra
