#pragma once

#include <array>
#include <string_view>

namespace jovra {

enum class MixerGroup { Effects, Ambient, UI };

/// "Effects", "Ambient" or "UI".
std::string_view NameOf(MixerGroup group);

/// The volumes and filters that sources are heard through: `Use<AudioMixer>()`.
///
/// Its parameters are named after "Master" or a group: "UIVolume" in decibels, where -80 is silence, and
/// "EffectsLowpass", a cut-off in hertz.
class AudioMixer {
public:
    static constexpr float kSilenceDecibels = -80;
    static constexpr float kOpenHertz = 22000;

    /// An unknown name is a logged fault, like a dead reference.
    void Set(std::string_view parameter, float value);
    float Get(std::string_view parameter) const;

    /// What a group's sounds are multiplied by and cut off at, the master included.
    float Gain(MixerGroup group) const;
    float LowPassHertz(MixerGroup group) const;

private:
    struct Channel {
        float decibels = 0;
        float lowPassHertz = kOpenHertz;
    };

    template <class Mixer>
    static auto& Find(Mixer& mixer, std::string_view parameter);

    std::array<Channel, 4> channels_; ///< The groups, then the master.
};

} // namespace jovra
