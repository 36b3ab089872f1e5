#pragma once

#include "engine/core/object.h"

namespace jovra {

class ChangeSettingsWindow;
namespace ui {
class Slider;
class Toggle;
} // namespace ui

/// The player's settings, kept in "setting.txt". Reach them through `GlobalSetting::settings`.
class SettingsData : public Component {
public:
    /// The settings panel: a scene has all of it or none.
    Ref<ChangeSettingsWindow> changeSettingsWindow;
    Ref<ui::Slider> UIVolumeSlider, AmbientVolumeSlider, EffectsVolumeSlider;
    Ref<ui::Slider> SlowMotionSlider, UIScaleSlider, ZoomSensitivitySlider;
    Ref<ui::Toggle> GoreToggle, BloomToggle, VignetteToggle, MuteToggle;
    Ref<ui::Toggle> ExplosionChainReactionToggle, CameraShakeToggle;

    int KillCount = 0;
    float DecalsLimit = 400; ///< Not stored.
    float UIVolume = 100;    ///< Volumes run from 0 to 100.
    float AmbientVolume = 100;
    float EffectsVolume = 100;
    float slowMotionScale = 0.1f;
    float UIScale = 50;
    float ZoomSensitivity = 2;
    bool Gore = true;
    bool Bloom = true;
    bool Vignette = true;
    bool Mute = false;
    bool ExplosionChainReaction = true;
    bool CameraShake = true;

    /// Whether each tutorial has been shown.
    bool contextTutorial = false;
    bool selectTutorial = false;
    bool weaponTutorial = false;
    bool rotationTutorial = false;

    /// Reads the file, or takes the defaults, then `SetVolume`.
    void LoadVolume();
    /// Pushes the values into the mixer and the panel.
    void SetVolume();
    /// Reads the panel back, and puts all values into effect.
    void GetVolume();
    /// `GetVolume`, then writes the file.
    void SaveVolume();
    void ResetTutorial();

    void OnStart() override;

private:
    struct SaveObject;

    template <class Visit>
    void ForEachStored(SaveObject& record, Visit visit);
    template <class OnSlider, class OnToggle>
    void ForEachControl(OnSlider onSlider, OnToggle onToggle);
    void AutoSave() { SaveVolume(); }
    void SetGroupVolumes() const;
    void SetAudioSettings() const;
    Task SetAudioSettingsAgain();
};

/// A volume of 0 to 100 as the mixer wants it.
constexpr float VolumeToDecibels(float volume) {
    return volume * 0.8f - 80;
}

} // namespace jovra
