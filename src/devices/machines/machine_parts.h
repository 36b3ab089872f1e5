#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

class AudioSource;
class Body;
class Joint;
class ParticleSystem;

/// The body that a joint holds; none once either is gone.
Ref<Body> OtherPart(const Ref<Joint>& joint);
/// Destroys a device of two parts that has lost the other one.
void EndWithOtherPart(Object& device, const Ref<Joint>& joint);

/// Starts or stops it, and leaves it alone when it is that way already.
void SetPlaying(AudioSource& source, bool playing);
void SetPlaying(ParticleSystem& effect, bool playing);

/// Sounds the coming and going of the indicator that it is on, from the time that its machine has started.
class IndicatorCues : public Component {
public:
    Ref<AudioSource> source; ///< Outside the indicator, which takes its own sounds with it when it goes.
    SoundClip shown;
    SoundClip hidden;

    void OnEnable() override { Play(shown); }
    void OnDisable() override { Play(hidden); }

private:
    void Play(const SoundClip& clip) const;
};

} // namespace jovra
