#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/component.h"

namespace jovra {

/// The sounds of a body part.
class HumanAudio : public Component {
public:
    std::vector<SoundClip> breakSounds;
    std::vector<SoundClip> splatSounds; ///< Tearing and bursting.
};

} // namespace jovra
