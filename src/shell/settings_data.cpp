/*
 * Holds the player's settings in fields that sit between a JSON file, the audio mixer and an
 * optional settings panel. On start the file fills the fields, and the fields fill the mixer and
 * the panel. A save runs the other way, reading the panel into the fields before writing them out.
 * Loading has to come before the first save, which would otherwise write the panel's values over
 * the stored ones.
 */
#include "shell/settings_data.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/ui/controls.h"
#include "shell/global_setting.h"
#include "shell/settings_widgets.h"
#include "world/controls/camera_movement_for_phone.h"

namespace jovra {

/// The file. A key that it lacks reads as 0 or false.
struct SettingsData::SaveObject {
    float UIVolume{}, AmbientVolume{}, EffectsVolume{}, slowMotionScale{}, UIScale{}, ZoomSensitivity{};
    bool Gore{}, Bloom{}, Vignette{}, Mute{}, ExplosionChainReaction{}, CameraShake{};
    bool ContextTutorial{}, SelectTutorial{}, WeaponTutorial{}, RotationTutorial{};
    int KillCount{};

    // These names are the keys in the file, so renaming a member makes its value in existing files
    // read as 0 or false.
    JSON_FIELDS(UIVolume, AmbientVolume, EffectsVolume, slowMotionScale, UIScale, ZoomSensitivity, Gore, Bloom,
                Vignette, Mute, ExplosionChainReaction, CameraShake, ContextTutorial, SelectTutorial, WeaponTutorial,
                RotationTutorial, KillCount)

    static SaveObject FirstRun() {
        // Used only when no record could be read. What is not named here stays 0 or false: Mute is
        // off, and no tutorial counts as shown.
        return {.UIVolume = 100,
                .AmbientVolume = 100,
                .EffectsVolume = 100,
                .slowMotionScale = 0.1f,
                .UIScale = 50,
                .ZoomSensitivity = 4,
                .Gore = true,
                .Bloom = true,
                .Vignette = true,
                .ExplosionChainReaction = true,
                .CameraShake = true};
    }
};

namespace {

constexpr float kAutoSaveSeconds = 60;

Path SettingsFile() {
    return Folders().data / "setting.txt";
}

} // namespace

// Pairs each stored field with its place in the record, field first; the visitor's parameter types
// decide which side is written. A new stored setting needs a line here as well as a member and a
// key in SaveObject.
template <class Visit>
void SettingsData::ForEachStored(SaveObject& record, Visit visit) {
    visit(UIVolume, record.UIVolume);
    visit(AmbientVolume, record.AmbientVolume);
    visit(EffectsVolume, record.EffectsVolume);
    visit(slowMotionScale, record.slowMotionScale);
    visit(UIScale, record.UIScale);
    visit(ZoomSensitivity, record.ZoomSensitivity);
    visit(Gore, record.Gore);
    visit(Bloom, record.Bloom);
    visit(Vignette, record.Vignette);
    visit(Mute, record.Mute);
    visit(ExplosionChainReaction, record.ExplosionChainReaction);
    visit(CameraShake, record.CameraShake);
    visit(contextTutorial, record.ContextTutorial);
    visit(selectTutorial, record.SelectTutorial);
    visit(weaponTutorial, record.WeaponTutorial);
    visit(rotationTutorial, record.RotationTutorial);
    visit(KillCount, record.KillCount);
}

template <class OnSlider, class OnToggle>
void SettingsData::ForEachControl(OnSlider onSlider, OnToggle onToggle) {
    onSlider(*UIVolumeSlider, UIVolume);
    onSlider(*AmbientVolumeSlider, AmbientVolume);
    onSlider(*EffectsVolumeSlider, EffectsVolume);
    onSlider(*SlowMotionSlider, slowMotionScale);
    onSlider(*UIScaleSlider, UIScale);
    onSlider(*ZoomSensitivitySlider, ZoomSensitivity);
    onToggle(*GoreToggle, Gore);
    onToggle(*BloomToggle, Bloom);
    onToggle(*VignetteToggle, Vignette);
    onToggle(*MuteToggle, Mute);
    onToggle(*ExplosionChainReactionToggle, ExplosionChainReaction);
    onToggle(*CameraShakeToggle, CameraShake);
}

void SettingsData::LoadVolume() {
    RemoveUnfinishedWrites(Folders().data);
    const Path file = SettingsFile();
    std::optional<SaveObject> stored = ReadRecord<SaveObject>(file);
    // No file at all is a first run and passes quietly. One that is there but gives no record is
    // moved to setting.txt.bad, so that the next save does not write over it.
    if (!stored && FileExists(file)) {
        const Outcome keptAside = MoveFile(file, Path(file) += ".bad");
        Log("The settings file is damaged, so the defaults are used. {}", keptAside.error);
    }
    SaveObject record = stored.value_or(SaveObject::FirstRun());
    ForEachStored(record, [](auto& field, auto value) { field = value; });
    SetVolume();
}

void SettingsData::SetVolume() {
    SetGroupVolumes();
    // This one slider stands for the whole panel. Without it the mixer is already set and there is
    // nothing to show.
    if (!UIVolumeSlider) return;
    ForEachControl(
        [](ui::Slider& slider, float value) {
            slider.SetValueSilently(value);
            slider.Owner().GetBelow<SliderToInputField>(Search::All)->Apply(slider.Value());
        },
        [](ui::Toggle& toggle, bool on) { toggle.SetOnSilently(on); });
}

void SettingsData::GetVolume() {
    // Without a panel the fields stand as they are, and a save writes those.
    if (UIVolumeSlider) {
        ForEachControl([](const ui::Slider& slider, float& value) { value = slider.Value(); },
                       [](const ui::Toggle& toggle, bool& on) { on = toggle.IsOn(); });
        if (GlobalSetting::volume) {
            for (PostEffect& effect : GlobalSetting::volume->effects) {
                if (effect.name.find(PostVolume::kBloom) != std::string::npos) effect.enabled = Bloom;
                if (effect.name.find(PostVolume::kVignette) != std::string::npos) effect.enabled = Vignette;
            }
        }
        if (const auto touch = GlobalSetting::mainCamera->Get<CameraMovementForPhone>()) touch->SetScrollSensitivity();
    }
    SetAudioSettings();
}

void SettingsData::SaveVolume() {
    // The panel wins: a value set straight into a field that has a control is overwritten here
    // when the scene has a panel.
    GetVolume();
    SaveObject record;
    ForEachStored(record, [](auto field, auto& value) { value = field; });
    if (const Outcome written = WriteRecord(SettingsFile(), record); !written)
        Log("Could not save the settings: {}", written.error);
}

void SettingsData::ResetTutorial() {
    contextTutorial = selectTutorial = weaponTutorial = rotationTutorial = false;
    SaveVolume();
}

void SettingsData::OnStart() {
    LoadVolume();
    if (changeSettingsWindow) changeSettingsWindow->ChangeWindow(0);
    Every(kAutoSaveSeconds, 0, [this] { AutoSave(); });
    // LoadVolume sets only the three group levels; Mute reaches the mixer from here.
    SetAudioSettings();
    Run(SetAudioSettingsAgain());
}

void SettingsData::SetGroupVolumes() const {
    auto& mixer = Use<AudioMixer>();
    // VolumeToDecibels maps 0 to -80, 50 to -40 and 100 to 0.
    mixer.Set("UIVolume", VolumeToDecibels(UIVolume));
    mixer.Set("AmbientVolume", VolumeToDecibels(AmbientVolume));
    mixer.Set("EffectsVolume", VolumeToDecibels(EffectsVolume));
}

void SettingsData::SetAudioSettings() const {
    // Mute acts on the master level alone, so the group levels keep following their own settings
    // while it is on.
    Use<AudioMixer>().Set("MasterVolume", Mute ? AudioMixer::kSilenceDecibels : 0);
    SetGroupVolumes();
}

Task SettingsData::SetAudioSettingsAgain() {
    co_await RealSeconds(0.1f);
    SetAudioSettings();
}

} // namespace jovra
