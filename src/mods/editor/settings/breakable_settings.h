#pragma once

#include "engine/ui/builders.h"

namespace jovra {

class AudioSource;
class Camera;

/// The window in which a break effect and its colour are chosen, with a looping preview.
class EffectSelect : public Component {
public:
    using EffectDelegate = Event<Ref<Object>, Color>;

    EffectDelegate OnApply;
    std::vector<Ref<Object>> effects; ///< Templates that remove themselves. Entry 0 is none.
    Ref<Object> noEffectsText;
    Ref<ui::Label> effectName;
    Ref<Object> colorPickerObject;
    Ref<Object> effectTransform; ///< Off stage, in front of `previewCamera`.
    Ref<Camera> previewCamera;
    Ref<ui::Slider> slider;
    Ref<ui::Image> previewColor;
    Color color;
    Ref<Object> thisEffect;
    float ticker = 0; ///< Seconds until the preview may play again.
    int index = 0;

    /// Selects that effect, or entry 0.
    void FindEffectIndex(const Ref<Object>& effect);
    void NextEffect() { Step(1); }
    void PreviousEffect() { Step(-1); }
    void ChangeCameraSize();
    void OpenColorPicker();
    void GetColor(Color pickerColor);
    void Apply();

    void OnStart() override { GetColor(color); }
    void OnFrame() override;

private:
    const Ref<Object>& Selected() const { return effects.at(static_cast<std::size_t>(index)); }
    void Step(int by);
};

/// The settings window of a `Breakable`. Mod files have no place for these choices, so they live only here.
class BreakableScriptSettings : public Component {
public:
    Ref<Object> effectSelect;
    Ref<Object> selectedEffect;
    Color effectColor = kClear;
    Ref<Object> loaclEffectSelect;
    Ref<ui::Label> effectName;
    Ref<ui::TextField> breakForceInputField;
    Ref<ui::TextField> healthInputField;

    void OpenEffectSelect();
    void GetEffect(const Ref<Object>& effect, Color color);

    void OnStart() override;
};

/// Plays its source's clip, but not in a rattle however fast it is pressed.
class PlayPreviewSound : public Component {
public:
    Ref<AudioSource> source;
    float ticker = 0;

    void Play();

    void OnFrame() override;
};

} // namespace jovra
