/*
 * Plays a list of sounds, renewed every frame, on a fixed pool of OpenAL sources. `Play` matches
 * the list to the voices by sound id: a voice whose sound is still listed is retuned, one whose
 * sound is gone is muted and later stopped, and a listed sound without a voice begins on one.
 * Fades are counted in calls of `Play`, so it has to be called each frame, even with an empty
 * list.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace jovra {
namespace {

/// Stopping a voice dead clicks, so it is first muted for this many frames, which the mixer does smoothly.
constexpr int kFadeFrames = 4;
/// A stereo pair of speakers stands 30 degrees to either side.
constexpr float kFullPanRadians = 0.5236f;
constexpr float kOpenHertz = 22000;
/// EFX has no cut-off to set, only a gain for the highs. It gets the response of a true low-pass at this frequency.
constexpr float kHighsHertz = 8000;

// Measured relative to the open frequency, so 22000 Hz gives exactly 1 and anything higher is
// clamped to it. 8000 Hz gives 0.707 / 0.940, about 0.75.
float HighsGain(float cutOffHertz) {
    const auto response = [](float hertz) { return hertz / std::hypot(hertz, kHighsHertz); };
    return std::clamp(response(cutOffHertz) / response(kOpenHertz), 0.f, 1.f);
}

struct Voice {
    ALuint source = 0;
    std::uint64_t sound = 0; ///< 0 while the voice is free or fading.
    int fadeFramesLeft = 0;
};

} // namespace

struct SoundDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Shared by all voices, since a source copies the filter's settings when it is attached. Still
    // 0 if `Start` failed before creating any sources.
    ALuint filter = 0;
    /// Twice what is heard, so that every sound can be replaced while the old ones fade.
    std::array<Voice, 2 * kVoices> voices;
    // The key keeps its take alive, so its address cannot come to mean another take. Buffers stay
    // until the device closes.
    std::map<std::shared_ptr<const SoundTake>, ALuint> buffers;

    static std::unique_ptr<State> Start(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto state = std::make_unique<State>();
        // Stored before anything can fail, so that the destructor closes the device on an early
        // return.
        state->device = device;
        state->context = alcCreateContext(device, attributes);
        if (!state->context || !alcMakeContextCurrent(state->context)) return nullptr;

        // The gain of each sound already includes distance; OpenAL must not apply it again.
        alDistanceModel(AL_NONE);
        alGenFilters(1, &state->filter);
        alFilteri(state->filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        for (Voice& voice : state->voices) alGenSources(1, &voice.source);
        return state;
    }

    // The order matters: a buffer cannot be deleted while a source uses it, and a context should
    // not be current when it is destroyed.
    ~State() {
        if (filter != 0) {
            for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
            for (const auto& [take, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alDeleteFilters(1, &filter);
        }
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferOf(const std::shared_ptr<const SoundTake>& take) {
        // A new entry starts as 0, which OpenAL never hands out as a buffer name, so 0 means not
        // yet uploaded.
        ALuint& buffer = buffers[take];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, take->samples.data(),
                         static_cast<ALsizei>(std::span(take->samples).size_bytes()), take->samplesPerSecond);
        }
        return buffer;
    }

    void Tune(const Voice& voice, const AudibleSound& sound) const {
        const float angle = sound.pan * kFullPanRadians;
        alFilterf(filter, AL_LOWPASS_GAINHF, HighsGain(sound.lowPassHertz));
        alSourcei(voice.source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
        alSourcei(voice.source, AL_LOOPING, sound.loop);
        alSourcef(voice.source, AL_GAIN, sound.gain);
        alSourcef(voice.source, AL_PITCH, sound.pitch);
        // Places the sound on a unit circle before the listener, who faces -z. A pan of 1 gives
        // about (0.5, 0, -0.87).
        alSource3f(voice.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }

    void Begin(const AudibleSound& sound) {
        // Prefers a free voice, then the one closest to the end of its fade. With at most
        // `kVoices` sounds listed, at least half the voices have no sound after the first loop of
        // `Play`, so a playing one is never taken.
        Voice& voice = *std::ranges::min_element(
            voices, {}, [](const Voice& each) { return std::pair(each.sound != 0, each.fadeFramesLeft); });
        voice.sound = sound.id;
        voice.fadeFramesLeft = 0;
        // A source must be stopped before its buffer can be changed.
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(sound.take)));
        Tune(voice, sound);
        alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(sound.seconds));
        alSourcePlay(voice.source);
    }

    // Called on every frame in which the voice has no listed sound. The first call mutes it, the
    // fourth after that stops it, and a free voice is left alone.
    static void FadeOut(Voice& voice) {
        if (voice.sound != 0) {
            voice.sound = 0;
            voice.fadeFramesLeft = kFadeFrames;
            alSourcef(voice.source, AL_GAIN, 0);
        } else if (voice.fadeFramesLeft > 0 && --voice.fadeFramesLeft == 0) {
            alSourceStop(voice.source);
        }
    }
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    // The limiter keeps a chain of explosions from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    std::unique_ptr<State> state = State::Start(alcOpenDevice(nullptr), kAttributes);
    return std::unique_ptr<SoundDevice>(state ? new SoundDevice(std::move(state)) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackSamplesPerSecond,
                                      ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    std::unique_ptr<State> state = State::Start(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
    return std::unique_ptr<SoundDevice>(state ? new SoundDevice(std::move(state)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because `State` is incomplete in the header.
SoundDevice::~SoundDevice() = default;

void SoundDevice::Play(std::span<const AudibleSound> sounds) {
    for (Voice& voice : state_->voices) {
        // Free and fading voices hold 0, which no sound has as its id, so they end up in
        // `FadeOut`.
        const auto sound = std::ranges::find(sounds, voice.sound, &AudibleSound::id);
        if (sound == sounds.end()) {
            State::FadeOut(voice);
        } else {
            state_->Tune(voice, *sound);
        }
    }
    for (const AudibleSound& sound : sounds) {
        const bool voiced = std::ranges::count(state_->voices, sound.id, &Voice::sound) > 0;
        // A sound past its end is not started, though it may still be listed.
        if (!voiced && sound.seconds < sound.take->Seconds()) state_->Begin(sound);
    }
}

std::vector<float> SoundDevice::Render(int count) {
    // Two floats for each step of time: a count of 512 fills 1024.
    std::vector<float> samples(2 * static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(state_->device, samples.data(), count);
    return samples;
}

} // namespace jovra
