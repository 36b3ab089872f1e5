/*
 * Keeps a volume and a low-pass cut-off for each group and the master, reached by name for
 * settings and by group for playback. Names are matched in two parts, channel and then setting.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace jovra {
namespace {

// In the order of MixerGroup, whose values index this list and `channels_`; the master stays last,
// where `back()` finds it.
constexpr std::array<std::string_view, 4> kChannelNames{"Effects", "Ambient", "UI", "Master"};

std::size_t ChannelOf(MixerGroup group) {
    return static_cast<std::size_t>(group);
}

float GainOf(float decibels) {
    // -20 decibels give 0.1. The floor gives exactly 0, where the formula would leave 0.0001.
    return decibels <= AudioMixer::kSilenceDecibels ? 0 : std::pow(10.f, decibels / 20);
}

} // namespace

std::string_view NameOf(MixerGroup group) {
    return kChannelNames[ChannelOf(group)];
}

template <class Mixer>
auto& AudioMixer::Find(Mixer& mixer, std::string_view parameter) {
    for (std::size_t i = 0; i < kChannelNames.size(); ++i) {
        if (!parameter.starts_with(kChannelNames[i])) continue;
        const std::string_view setting = parameter.substr(kChannelNames[i].size());
        if (setting == "Volume") return mixer.channels_[i].decibels;
        if (setting == "Lowpass") return mixer.channels_[i].lowPassHertz;
    }
    throw std::invalid_argument("the mixer has no parameter " + std::string(parameter));
}

void AudioMixer::Set(std::string_view parameter, float value) {
    // A value that is not finite is dropped before its name is even looked up.
    if (std::isfinite(value)) Find(*this, parameter) = value;
}

float AudioMixer::Get(std::string_view parameter) const {
    return Find(*this, parameter);
}

float AudioMixer::Gain(MixerGroup group) const {
    // Gains multiply: a group and a master at -20 each give 0.01.
    return GainOf(channels_[ChannelOf(group)].decibels) * GainOf(channels_.back().decibels);
}

float AudioMixer::LowPassHertz(MixerGroup group) const {
    return std::min(channels_[ChannelOf(group)].lowPassHertz, channels_.back().lowPassHertz);
}

} // namespace jovra
