/*
 * Puts one message on the toast of its own object and plays a sound through the shared interface
 * source, so `GlobalSetting` must have published that source first.
 */
#include "shell/announcer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/theme.h"
#include "shell/global_setting.h"
#include "shell/popups.h"

namespace jovra {

void Announcer::Announce(std::string text, Color color, const SoundClip& sound) {
    ShowDebugText& toast = *Get<ShowDebugText>();
    toast.StopTasks(); // Or the previous message's timer would cut this one short.
    toast.Log(std::move(text), color);
    GlobalSetting::UISoundSource->PlayOneShot(sound);
}

void Announcer::Success(std::string text, const SoundClip& sound) {
    Announce(std::move(text), ui::theme::kSuccess, sound);
}

void Announcer::Failure(std::string text) {
    constexpr Color kFailureColor = Color::Hex(0xff8a8f);
    // Must come before the move below, which leaves `text` without its words.
    Log(text);
    Announce(std::move(text), kFailureColor, failureSound);
}

} // namespace jovra
