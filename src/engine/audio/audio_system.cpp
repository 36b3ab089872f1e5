/*
 * Once a frame, moves the listed sources along, turns their playing sounds into gain, pan and
 * pitch as heard from the main camera, and hands the loudest to the device. Sources advance before
 * the device is looked at, so their progress is the same when running silent. The list of audible
 * sounds is rebuilt from nothing on each run.
 */
#include "engine/audio/audio_system.h"

#include "engine/render/camera.h"

namespace jovra {
namespace {

constexpr Vec3 kListenerWithoutCamera{0, 0, -10};
constexpr float kFaintestGain = 1e-4f;
/// Slower than this, a sound is only a rumble.
constexpr float kSlowestAudibleSpeed = 0.02f;

Vec3 ListenerPosition() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Owner().Position3() : kListenerWithoutCamera;
}

} // namespace

void AudioSystem::Run() {
    const Vec3 listener = ListenerPosition();
    audible_.clear();
    sources_.ForEach([&](AudioSource& source) {
        source.Advance();
        if (device) Hear(source, listener);
        return !source.playing_->empty();
    });
    if (!device) return;
    KeepLoudest();
    device->Play(audible_);
}

std::size_t AudioSystem::TimesPlayed(std::string_view clipName) const {
    const auto found = timesPlayed_.find(clipName);
    return found == timesPlayed_.end() ? 0 : found->second;
}

std::shared_ptr<const SoundTake> AudioSystem::NextTake(const SoundClip& clip) {
    // The post-increment hands out turn 0 first; `Take` wraps the count round the clip's takes.
    return clip.Take(timesPlayed_[std::string(clip.Name())]++);
}

void AudioSystem::Hear(const AudioSource& source, Vec3 listener) {
    // Sounds left out here lose their voices in the device, and get new ones at their current
    // `seconds` once the speed is back.
    if (source.Speed() < kSlowestAudibleSpeed) return;
    const AudioMixer& mixer = Use<AudioMixer>();
    const Vec3 offset = source.Owner().Position3() - listener;
    const float distance = Length(offset);
    // With a minDistance of 10, a distance of 20 gives 0.5, which a spatialBlend of 0.5 softens to
    // 0.75.
    const float nearness = distance > source.minDistance ? source.minDistance / distance : 1;
    const float gain = Clamp01(source.volume) * Lerp(1.f, nearness, source.spatialBlend) * mixer.Gain(source.group);

    for (const AudioSource::Playing& sound : *source.playing_) {
        // Written as a negation so that a NaN gain is skipped too.
        if (!(gain * sound.volumeScale > kFaintestGain)) continue;
        audible_.push_back({.id = sound.id,
                            .take = sound.take,
                            .seconds = sound.seconds,
                            .loop = source.loop && !sound.oneShot && !sound.HasEnded(),
                            .gain = gain * sound.volumeScale,
                            .pitch = source.Speed(),
                            .pan = Normalized(offset).x * Clamp01(source.spatialBlend),
                            .lowPassHertz = mixer.LowPassHertz(source.group)});
    }
}

/// Among equals the newer sound wins, since the older one has mostly died away.
void AudioSystem::KeepLoudest() {
    if (audible_.size() <= SoundDevice::kVoices) return;
    // This only partitions: the greatest pairs come first, in no particular order, which is all
    // the resize needs.
    std::ranges::nth_element(audible_, audible_.begin() + SoundDevice::kVoices, std::greater(),
                             [](const AudibleSound& sound) { return std::pair(sound.gain, sound.id); });
    audible_.resize(SoundDevice::kVoices);
}

} // namespace jovra
