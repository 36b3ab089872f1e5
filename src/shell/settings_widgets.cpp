/*
 * Connects sliders, text fields and labels, and turns settings into canvas scale and mixer levels.
 * The slider and field pair copies in opposite directions when Apply runs. The label, the canvas
 * and the effects filter are instead recomputed every frame.
 */
#include "shell/settings_widgets.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "shell/global_setting.h"
#include "shell/settings_data.h"

namespace jovra {

void SliderToInputField::Apply() {
    Apply(slider->Value());
}

void SliderToInputField::Apply(float value) {
    inputField->SetText(NumberText(value).substr(0, 4));
}

void SliderToInputField::OnStart() {
    if (applyOnStart) Apply();
}

void InputFieldToSlider::Apply() {
    const std::optional<float> typed = ParseNumber(inputField->Text());
    if (!typed) return;
    // With limits 0 to 100, a typed 250 puts 100 in both the field and the slider.
    const float value = Clamp(*typed, minMax.x, minMax.y);
    inputField->SetText(NumberText(value));
    slider->SetValue(value);
}

void InputFieldToSlider::OnStart() {
    if (applyOnStart) Apply();
}

void TextApplier::SetValue(float value) {
    Get<ui::Label>()->text = NumberText(Round(value * 100) / 100);
}

void TextApplier::OnFrame() {
    SetValue(slider->Value());
}

void ChangeSettingsWindow::ChangeWindow(int index) {
    for (const Ref<Object>& window : windows) window->SetActive(false);
    if (index >= 0 && index < std::ssize(windows))
        windows[static_cast<std::size_t>(index)]->SetActive(true);
    else
        Log("There is no settings window {}", index);
}

void UIScaler::OnFrame() {
    constexpr float kDefResolusion = 170;
    // A UIScale of 50 gives 16 by 9 times 120, or 1920 by 1080; the floor of 1 keeps the
    // resolution positive.
    Get<ui::Canvas>()->referenceResolution =
        Vec2(16, 9) * std::max(kDefResolusion - GlobalSetting::settings->UIScale, 1.f);
}

void ChangeVolume::ChangeGroupVolume(float value) {
    Use<AudioMixer>().Set(fmt::format("{}Volume", NameOf(group)), VolumeToDecibels(value));
}

void CameraSoundEffect::OnFrame() {
    // Size 1 leaves the filter fully open; size 4 lowers it to a quarter.
    Use<AudioMixer>().Set("EffectsLowpass", Clamp01(1 / GlobalSetting::mainCamera->size) * AudioMixer::kOpenHertz);
}

} // namespace jovra
