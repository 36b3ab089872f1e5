#include "shell/popups.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "shell/global_setting.h"
#include "shell/tweens.h"

namespace jovra {

namespace {

constexpr float kToastSeconds = 4;
constexpr std::size_t kLongestName = 20;

struct LastClick {
    std::optional<std::uint64_t> frame;
};

Object& OpenPopup(const Ref<Object>& popup, bool onCanvasItself) {
    Object& canvas = GlobalSetting::ScreenCanvas();
    return Clone(popup, onCanvasItself ? canvas : *canvas.Child(0));
}

std::string FilteredName(std::string name) {
    std::erase_if(name, [](char c) {
        return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ');
    });
    return name.substr(0, kLongestName);
}

} // namespace

void PlayClick() {
    // A button that closes a popup asks twice, and should not be twice as loud.
    if (std::exchange(Use<LastClick>().frame, Time().frame) == Time().frame) return;
    if (const Ref<AudioSource> source = GlobalSetting::UISoundSource) source->PlayOneShot(source->clip);
}

void ScalingPopup::Close() {
    if (std::exchange(isClosing_, true)) return;
    PlayClick();
    timeStartedLerping_ = Time().realNow;
    startScale_ = Owner().LocalScale();
    targetScale_ = Vec3(0);
}

void ScalingPopup::OnStart() {
    timeStartedLerping_ = Time().realNow;
    Owner().SetLocalScale(Vec3(0));
}

void ScalingPopup::OnFrame() {
    const float progress = static_cast<float>(Time().realNow - timeStartedLerping_) / lerpTime;
    Owner().SetLocalScale(Lerp(startScale_, targetScale_, SmoothStep(progress)));
    if (isClosing_ && Same(Owner().LocalScale(), Vec3(0))) Destroy(Owner());
}

void ShowInfo::Open() {
    OpenPopup(infoTutorial, firstChild);
}

Object& OpenConfirmation::Open() {
    Object& dialog = OpenPopup(confirmationObject, static_cast<bool>(confirmationContainer));
    const ConfirmationWindowLinks& links = *dialog.GetBelow<ConfirmationWindowLinks>();
    links.confirmationButton->onClick.Subscribe(*this, [this] { confirmEvent.Raise(); });
    links.noConfirmationButton->onClick.Subscribe(*this, [this] { closeConfirmEvent.Raise(); });
    if (!confirmationText.empty()) links.confirmationText->text = confirmationText;
    return dialog;
}

void ShowDebugText::Log(std::string text) {
    Log(std::move(text), defaultColor_);
}

void ShowDebugText::Log(std::string text, Color color) {
    ui::Label& label = *Get<ui::Label>();
    label.text = std::move(text);
    label.color = color;
    Get<UISmoothSlide>()->Open();
    Run(CloseLater());
}

void ShowDebugText::OnStart() {
    defaultColor_ = Get<ui::Label>()->color;
}

Task ShowDebugText::CloseLater() {
    co_await RealSeconds(kToastSeconds);
    Get<UISmoothSlide>()->Close();
}

void InputFieldFoolTest::Set() {
    ui::TextField& field = *Get<ui::TextField>();
    field.SetText(FilteredName(field.Text()));
}

void InputFieldFoolTest::EndSet() {
    ui::TextField& field = *Get<ui::TextField>();
    const std::string name = FilteredName(field.Text());
    field.SetText(name.empty() ? defaultText.substr(0, kLongestName) : name);
}

} // namespace jovra
