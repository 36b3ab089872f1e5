#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/work_list.h"
#include "engine/core/world.h"

#include <map>

namespace jovra {

/// Advances the playing sources and gives the loudest of their sounds to the device.
class AudioSystem : public System {
public:
    /// Null runs silent. The program sets `Use<AudioSystem>().device = SoundDevice::Open()`.
    std::unique_ptr<SoundDevice> device;

    AudioSystem() : System(Stage::Sound) {}

    void Run() override;

    /// How often a clip has been started in this world, whether or not it got a voice.
    std::size_t TimesPlayed(std::string_view clipName) const;

private:
    friend class AudioSource;

    std::shared_ptr<const SoundTake> NextTake(const SoundClip& clip);
    void Hear(const AudioSource& source, Vec3 listener);
    void KeepLoudest();

    WorkList<AudioSource> sources_;
    std::vector<AudibleSound> audible_;
    std::map<std::string, std::size_t, std::less<>> timesPlayed_;
    std::uint64_t soundsStarted_ = 0;
};

} // namespace jovra
