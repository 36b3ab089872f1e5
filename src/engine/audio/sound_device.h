#pragma once

#include "engine/audio/sound_clip.h"

#include <span>

namespace jovra {

/// A playing sound as the listener should hear it now.
struct AudibleSound {
    std::uint64_t id = 0; ///< The same from frame to frame for one playing, and never 0.
    std::shared_ptr<const SoundTake> take;
    double seconds = 0; ///< Where a voice starts if the sound has none yet.
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float pan = 0; ///< -1 left to 1 right.
    float lowPassHertz = 22000;
};

/// The sound output and its few voices. One may be open at a time.
class SoundDevice {
public:
    /// The most sounds that are heard at once.
    static constexpr std::size_t kVoices = 32;
    static constexpr int kLoopbackSamplesPerSecond = 44100;

    /// The system's output, or null when there is none.
    static std::unique_ptr<SoundDevice> Open();
    /// An output that plays only into `Render`.
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    /// Makes `sounds`, at most `kVoices`, what is heard. Voices of sounds that are no longer listed fade out.
    void Play(std::span<const AudibleSound> sounds);

    /// The next `count` samples of a loopback device, left and right in turn.
    std::vector<float> Render(int count);

private:
    struct State;
    explicit SoundDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace jovra
