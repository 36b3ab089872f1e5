#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Label;
}

class AudioSource;

/// Ten keys with rising tones. A wrong entry is cleared, and the right one stays.
class Numpad : public Component {
public:
    Ref<AudioSource> audioSource;      ///< Found on its own object.
    Ref<AudioSource> audioSourceError; ///< Found on its first child.
    std::string rightCode;
    std::string code; ///< The digits so far.
    Ref<ui::Label> display;
    Ref<Object> reward; ///< Switched on by the right code.

    void one() { Press(1); }
    void two() { Press(2); }
    void three() { Press(3); }
    void four() { Press(4); }
    void five() { Press(5); }
    void six() { Press(6); }
    void seven() { Press(7); }
    void eight() { Press(8); }
    void nine() { Press(9); }
    void zero() { Press(0); }

    void OnStart() override;
    void OnFrame() override;

private:
    void Press(int digit);
    void ShowCode() const;
};

/// Reads short and long presses of one button, and answers the patterns it knows. In a pattern, 'p' is a short press
/// and 'l' a long one.
class MorzeReader : public Component {
public:
    Ref<AudioSource> source;
    SoundClip csaClip; ///< For `code`.
    SoundClip iduClip; ///< For anything else as long as that.
    SoundClip sosClip; ///< For the distress call.
    SoundClip updClip; ///< For `secondCode`.
    float ticker = 0;  ///< Physics steps that the button has been held.
    std::string localCode;
    bool pressed = false;
    std::string code;
    std::string secondCode;
    Ref<ui::Label> tape; ///< Shows the latest presses as dots and dashes.

    void OnDown() { pressed = true; }
    void OnUp() { pressed = false; }

    void OnStep() override;

private:
    void Answer(const SoundClip& clip);
    void ShowPattern() const;
};

/// Keeps an object switched on for as long as a source plays.
class ShownWhilePlaying : public Component {
public:
    Ref<AudioSource> source;
    Ref<Object> shown;

    void OnFrame() override;
};

} // namespace jovra
