/*
 * Keeps a list of the sounds a source has running and moves each along by the engine's clock. Play
 * and PlayOneShot both add to it through Start, which also joins the source to the audio system's
 * list; Advance drops sounds after their tail.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace jovra {
namespace {

constexpr std::size_t kMaxSoundsAtOnce = 16;
constexpr float kMaxSpeed = 8;
/// The device lags behind the engine's clock, so a sound that has ended keeps its voice for this long.
constexpr double kTailSeconds = 0.1;

} // namespace

void AudioSource::Play() {
    // Only the source's previous main sound gives way; one-shots ring on.
    std::erase_if(*playing_, [](const Playing& sound) { return !sound.oneShot; });
    Start(clip, 1, false);
}

void AudioSource::PlayOneShot(const SoundClip& sound, float volumeScale) {
    // Drops the oldest one-shot. Play leaves at most one other sound in the list, so a full list
    // has one to find.
    if (playing_->size() >= kMaxSoundsAtOnce) playing_->erase(std::ranges::find(*playing_, true, &Playing::oneShot));
    Start(sound, volumeScale, true);
}

void AudioSource::Stop() {
    playing_->clear();
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(*playing_, &Playing::HasEnded);
}

std::string_view AudioSource::PlayingName() const {
    return playing_->empty() || playing_->back().HasEnded() ? std::string_view() : playing_->back().clip.Name();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Start(const SoundClip& sound, float volumeScale, bool oneShot) {
    if (!sound || !IsAttached()) return;
    AudioSystem& system = Use<AudioSystem>();
    playing_->push_back({++system.soundsStarted_, sound, system.NextTake(sound), volumeScale, oneShot});
    system.sources_.Join(*this, listed_);
}

void AudioSource::Advance() {
    for (Playing& sound : *playing_) {
        if (std::exchange(sound.fresh, false)) continue;
        // Decided before the time moves, so a sound in its tail is not brought back by switching
        // `loop` on.
        const bool loops = loop && !sound.oneShot && !sound.HasEnded();
        // Real time, because Speed already brings in the time scale where it is wanted.
        sound.seconds += Time().realDt * Speed();
        // A take of 2 s at 1.9 s that moves 0.3 s goes on from 0.2 s.
        if (loops) sound.seconds = std::fmod(sound.seconds, sound.take->Seconds());
    }
    std::erase_if(*playing_, [](const Playing& sound) { return sound.seconds > sound.take->Seconds() + kTailSeconds; });
}

float AudioSource::Speed() const {
    const float speed = followsTimeScale ? pitch * TimeScale() : pitch;
    // A pitch of 4 at time scale 3 is held to 8. Zero or less freezes the sound in place, and it
    // stays in the list.
    return speed > 0 ? std::min(speed, kMaxSpeed) : 0;
}

} // namespace jovra
