#include "shell/popups.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "shell/global_setting.h"
#include "shell/tweens.h"

#include <clocale>
#include <cwctype>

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

/// Letters of every script count, so that a name can be written in the player's own language.
bool IsKeptInNames(char32_t character) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (character == U' ' || (character >= U'0' && character <= U'9')) return true;
    if (!unicode) return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
    return iswalpha_l(static_cast<wint_t>(character), unicode) != 0;
}

/// Spaces at the ends would give names that look alike and are not: " Copy" beside the clipboard's "Copy". Those at the
/// start go at once, so that they take no room; those at the end once the edit ends, since the next word may follow.
std::string FilteredName(std::string_view name) {
    std::string kept;
    for (std::size_t characters = 0; !name.empty() && characters < kLongestName;) {
        const std::string_view rest = name;
        const char32_t character = PopCharacter(name);
        if (!IsKeptInNames(character) || (kept.empty() && character == U' ')) continue;
        kept += rest.substr(0, rest.size() - name.size());
        ++characters;
    }
    return kept;
}

} // namespace

std::string FinishedName(std::string_view typed, std::string_view fallback) {
    std::string name = FilteredName(typed);
    name.erase(name.find_last_not_of(' ') + 1);
    return name.empty() ? std::string(fallback.substr(0, kLongestName)) : name;
}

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
    field.SetText(FinishedName(field.Text(), defaultText));
}

} // namespace jovra
