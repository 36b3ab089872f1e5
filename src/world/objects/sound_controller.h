#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

#include <span>

namespace jovra {

class AudioSource;

/// What one material sounds like.
struct SoundPack {
    std::string name;
    std::vector<SoundClip> softImpact;
    std::vector<SoundClip> bulletImpact;
    std::vector<SoundClip> friction;
};

/// The sounds that all objects share. It sits on the main camera.
class SoundController : public Component {
public:
    std::vector<SoundPack> pack; ///< By `SoundSetOf`.
    std::vector<SoundClip> stabPack;
    MixerGroup group = MixerGroup::Effects;
    std::vector<SoundClip> fastBurn;

    /// That of the scene's main camera, or none.
    static Ref<SoundController> Main();
};

/// One of `clips` at random; none when there are none.
SoundClip RandomClip(std::span<const SoundClip> clips);

/// Plays `clip` on a new copy of the scene's sound emitter, which removes itself afterwards. Under a parent, the sound
/// travels with it. None in a scene without an emitter.
Ref<AudioSource> EmitSound(const SoundClip& clip, Vec3 position, float volume = 1, const Ref<Object>& parent = {});

} // namespace jovra
