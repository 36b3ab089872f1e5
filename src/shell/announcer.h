#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace jovra {

/// On a toast: tells the player, by a line and a sound, how an action on files went.
class Announcer : public Component {
public:
    SoundClip failureSound;

    void Announce(std::string text, Color color, const SoundClip& sound);
    void Success(std::string text, const SoundClip& sound);
    /// The text goes to the log too.
    void Failure(std::string text);
};

} // namespace jovra
