#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Slider;
class TextField;
} // namespace ui

/// Shows a slider's value in a text field, cut to four characters.
class SliderToInputField : public Component {
public:
    Ref<ui::TextField> inputField;
    Ref<ui::Slider> slider;
    bool applyOnStart = true;

    void Apply();
    void Apply(float value);

    void OnStart() override;
};

/// Moves a slider to the number typed in a text field. Anything but a number changes nothing.
class InputFieldToSlider : public Component {
public:
    Ref<ui::TextField> inputField;
    Ref<ui::Slider> slider;
    Vec2 minMax;
    bool applyOnStart = true;

    void Apply();

    void OnStart() override;
};

/// Keeps the label on its object at a slider's value, to two decimals.
class TextApplier : public Component {
public:
    Ref<ui::Slider> slider;

    void SetValue(float value);

    void OnFrame() override;
};

/// Shows one of several windows.
class ChangeSettingsWindow : public Component {
public:
    std::vector<Ref<Object>> windows;

    void ChangeWindow(int index);
};

/// Scales the canvas on its object by the player's setting.
class UIScaler : public Component {
public:
    void OnFrame() override;
};

class ChangeVolume : public Component {
public:
    MixerGroup group = MixerGroup::Effects;

    /// From 0 to 100.
    void ChangeGroupVolume(float value);
};

/// Muffles the effects as the camera zooms out.
class CameraSoundEffect : public Component {
public:
    void OnFrame() override;
};

} // namespace jovra
