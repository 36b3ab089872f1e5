#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/component.h"

namespace jovra {

/// All of these may be changed while a source plays.
struct AudioSettings {
    SoundClip clip{}; ///< What `Play` plays. Changing it leaves alone what is playing already.
    float volume = 1;
    float pitch = 1; ///< Also the speed: 0 holds the sound where it is.
    bool loop = false;
    bool playOnEnable = false;
    bool followsTimeScale = false; ///< Multiplies the pitch by the time scale.
    MixerGroup group = MixerGroup::Effects;
    float spatialBlend = 1; ///< 1 is heard from where the object is, 0 the same everywhere.
    float minDistance = 10; ///< Full volume up to this 3D distance from the main camera; half at twice as far.
};

/// Plays sounds from its object, until that stops running. It runs on the engine's clock, so it behaves the same with
/// no sound device, and an idle source costs nothing.
///
///     engine.Add<AudioSource>(AudioSettings{.clip = "machines/motor", .volume = 0.5f, .loop = true});
class AudioSource : public Component, public AudioSettings {
public:
    AudioSource() = default;
    explicit AudioSource(AudioSettings settings) : AudioSettings(std::move(settings)) {}

    /// Plays `clip` from its beginning, in place of the previous `Play`.
    void Play();
    /// Plays `sound` on top of whatever is playing.
    void PlayOneShot(const SoundClip& sound, float volumeScale = 1);
    /// Stops one-shots too.
    void Stop();

    /// True from the play call until all its sounds have ended.
    bool IsPlaying() const;
    /// The name of the sound it started last, for as long as that plays.
    std::string_view PlayingName() const;
    /// How fast it plays, and so how high: its pitch, times the time scale if it follows that.
    float Speed() const;

    void OnEnable() override;
    void OnDetach() override { Stop(); }

private:
    friend class AudioSystem;

    struct Playing {
        std::uint64_t id = 0;
        SoundClip clip;
        std::shared_ptr<const SoundTake> take;
        float volumeScale = 1;
        bool oneShot = false;
        bool fresh = true; ///< Started in this frame, whose time lies before it.
        double seconds = 0;

        bool HasEnded() const { return seconds >= take->Seconds(); }
    };

    void Start(const SoundClip& sound, float volumeScale, bool oneShot);
    void Advance();

    Uncopied<std::vector<Playing>> playing_;
    Uncopied<bool> listed_;
};

} // namespace jovra
