/*
 * Picks random clips and plays them on copies of the scene's sound emitter. A missing camera, clip
 * list or emitter yields an empty result, which callers of `Main` and `EmitSound` must check
 * before use.
 */
#include "world/objects/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "shell/global_setting.h"

namespace jovra {

Ref<SoundController> SoundController::Main() {
    return GlobalSetting::mainCamera ? GlobalSetting::mainCamera->Get<SoundController>() : nullptr;
}

SoundClip RandomClip(std::span<const SoundClip> clips) {
    return clips.empty() ? SoundClip() : RandomItem(clips);
}

Ref<AudioSource> EmitSound(const SoundClip& clip, Vec3 position, float volume, const Ref<Object>& parent) {
    if (!GlobalSetting::soundEmmiter) return {};
    Ref<AudioSource> source = Clone(GlobalSetting::soundEmmiter, position, 0, parent).Get<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    // Sets the pitch before playback, so slow motion is heard from the start.
    source->pitch = TimeScale();
    source->Play();
    return source;
}

} // namespace jovra
