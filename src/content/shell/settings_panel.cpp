/*
 * Builds the settings panel: a sliding window with a row of tabs, a stack of three pages and a
 * footer. Pages makes a page and its tab together and wires the tab to the switcher and to the
 * lights of all tabs. The page functions add sliders and switches and store them in SettingsData,
 * which is also told when they change. "Done" saves and closes the sheet.
 */
#include "content/shell/dialogs.h"
#include "content/shell/scene_frame.h"
#include "content/shell/sliding_window.h"
#include "shell/popups.h"
#include "shell/settings_data.h"
#include "shell/settings_widgets.h"
#include "shell/tweens.h"

namespace jovra {

namespace {

constexpr Vec2 kWindowSize{1180, 850};

// The defaults, 0 to 100 in whole steps, are what a volume slider gets by passing an empty range.
struct Range {
    float min = 0;
    float max = 100;
    float step = 1;
};

/// A slider with a field beside it that shows its value and takes a typed one.
ui::Slider& AddNumber(Object& page, const std::string& name, Range range) {
    Object& row = ui::AddLabelledRow(page, name, 330);
    ui::Slider& slider = ui::Flex(ui::AddSlider(row, name + " slider", range.min, range.max, range.min));
    slider.step = range.step;
    ui::TextField& field = ui::Sized(ui::AddField(row, name + " field"), 150);

    auto& toField = slider.Owner().Add<SliderToInputField>();
    toField.slider = slider;
    toField.inputField = field;
    // Rounds to two decimals for display, so a float such as 0.29999998 is shown as 0.3. The
    // slider keeps its own value.
    slider.onChange.Bind(toField,
                         [](SliderToInputField& shown, float value) { shown.Apply(Round(value * 100) / 100); });

    auto& toSlider = field.Owner().Add<InputFieldToSlider>();
    toSlider.slider = slider;
    toSlider.inputField = field;
    toSlider.minMax = {range.min, range.max};
    // The field holds no number of its own yet, so it must not drive the slider at the start.
    toSlider.applyOnStart = false;
    // Waits for the end of the edit; otherwise typing 45 would set the slider to 4 on the way.
    field.onEndEdit.Bind(toSlider, &InputFieldToSlider::Apply);
    return slider;
}

// Needed only while the panel is being built. The calls it binds refer to components and carry
// plain indices, never this object, so it may go out of scope afterwards.
class Pages {
public:
    Pages(Object& window, SettingsData& settings)
        : settings_(settings), tabs_(ui::AddRow(window, {}, "Tabs")), stack_(ui::Flex(ui::AddGroup(window, "Pages"))),
          switcher_(stack_.Add<ChangeSettingsWindow>()) {
        settings.changeSettingsWindow = switcher_;
    }

    Object& Add(const std::string& name, const std::string& icon) {
        // Taken before the page is added, so the pages get 0, 1 and 2 in the order of the calls.
        // The same number must be the page's place in `windows` and the tab's place in `lights_`,
        // so the stack may hold nothing but pages.
        const int index = stack_.ChildCount();
        Object& page = ui::Place(ui::AddColumn(stack_, {.padding = {8, 12}}, name + " page"), ui::kFill);
        switcher_.windows.emplace_back(page);

        ui::Button& tab = ui::Flex(ui::AddButton(tabs_, name, {.icon = icon}));
        tab.onClick.Bind(switcher_, &ChangeSettingsWindow::ChangeWindow, index);
        LightWhileShown(tab, index);
        return page;
    }

    // Tells the settings of every change at once. A slider that has to wait for the finger uses
    // AddNumber directly.
    ui::Slider& Number(Object& page, const std::string& name, Range range) {
        ui::Slider& slider = AddNumber(page, name, range);
        slider.onChange.Bind(settings_, &SettingsData::GetVolume);
        return slider;
    }

    ui::Slider& Volume(Object& page, const std::string& name, MixerGroup group) {
        ui::Slider& slider = Number(page, name, {});
        auto& volume = slider.Owner().Add<ChangeVolume>();
        volume.group = group;
        // Bound after the call to the settings, so each change reaches them first and the mixer
        // group second.
        slider.onChange.Bind(volume, &ChangeVolume::ChangeGroupVolume);
        return slider;
    }

    ui::Toggle& Switch(Object& page, const std::string& name) {
        ui::Toggle& toggle = ui::AddSwitch(page, name);
        toggle.onChange.Bind(settings_, &SettingsData::GetVolume);
        return toggle;
    }

private:
    /// Underlines the tab while its page is shown.
    void LightWhileShown(ui::Button& tab, int index) {
        ui::Image& line = AddTabLight(tab);
        // The first light starts at alpha 1 with a target of 0, the others at 0 with a target of
        // 1, because the panel begins on page 0.
        line.color.a = index == 0 ? 1 : 0;
        auto& fade = line.Owner().Add<UISmoothColor>();
        fade.targetColor = kWhite.WithAlpha(1 - line.color.a);
        lights_.emplace_back(&tab, &fade);

        // The first tab's light rests lit, so for that one "open" means dark.
        const auto wire = [this](std::size_t pressed, std::size_t light) {
            // Open moves a light to its target and Close takes it back to its start. Pressing tab
            // 1 opens light 1, which lights it, and opens light 0, which darkens it; pressing tab
            // 0 closes both, so light 0 is lit again and light 1 is dark.
            const bool open = (pressed == light) != (light == 0);
            lights_[pressed].first->onClick.Bind(*lights_[light].second, open ? &Tween::Open : &Tween::Close);
        };
        const std::size_t added = lights_.size() - 1;
        // Every tab has to act on every light, so a new one is wired both ways with each earlier
        // one and then to itself. The third tab adds 2 + 2 + 1 calls to the 4 already there, which
        // makes 9 for three tabs.
        for (std::size_t other = 0; other < added; ++other) {
            wire(added, other);
            wire(other, added);
        }
        wire(added, added);
    }

    // The order of these members matters. They are initialised as declared, so the tabs enter the
    // window ahead of the pages, and `switcher_` is added to a `stack_` that already exists.
    SettingsData& settings_;
    Object& tabs_;
    Object& stack_;
    ChangeSettingsWindow& switcher_;
    std::vector<std::pair<ui::Button*, UISmoothColor*>> lights_;
};

Object& TutorialsResetCard() {
    const Popup popup = NewPopup("Tutorials reset", "Tutorials reset");
    ui::AddParagraph(popup.window, "They will show again, one at a time, as you spawn things.");
    popup.CloseWith(ui::AddButton(popup.window, "OK", {.tone = ui::Tone::Accent}));
    return popup.root;
}

void AddSoundPage(Pages& pages, SettingsData& settings) {
    // This page has to be added first, since index 0 is the one whose tab starts lit.
    Object& page = pages.Add("Sound", "volume-high");
    settings.EffectsVolumeSlider = pages.Volume(page, "Effects", MixerGroup::Effects);
    settings.AmbientVolumeSlider = pages.Volume(page, "Ambience", MixerGroup::Ambient);
    settings.UIVolumeSlider = pages.Volume(page, "Interface", MixerGroup::UI);
    settings.MuteToggle = pages.Switch(page, "Mute");
}

void AddPicturePage(Pages& pages, SettingsData& settings) {
    Object& page = pages.Add("Picture", "monitor");

    // The slider is itself scaled by what it sets, so it would run from under the finger: it acts when let go.
    ui::Slider& size = AddNumber(page, "Interface size", {30, 65, 1});
    ui::EventsOf(size).onUp.Bind(settings, &SettingsData::GetVolume);
    // Covers changes made without a finger on the slider, such as a number typed into the field.
    // While the slider is held, the call is left to onUp.
    size.onChange.Bind(settings, [slider = Ref<ui::Slider>(size)](SettingsData& data) {
        if (!slider->IsPressed()) data.GetVolume();
    });
    settings.UIScaleSlider = size;

    settings.BloomToggle = pages.Switch(page, "Bloom");
    settings.VignetteToggle = pages.Switch(page, "Vignette");
    settings.CameraShakeToggle = pages.Switch(page, "Camera shake");
}

void AddGamePage(Pages& pages, SettingsData& settings) {
    Object& page = pages.Add("Game", "gamepad-variant");
    // The range starts at 0.01, so this slider cannot give a factor of 0. Its step matches the two
    // decimals that the field shows.
    settings.SlowMotionSlider = pages.Number(page, "Slow motion", {0.01f, 0.9f, 0.01f});
    settings.ZoomSensitivitySlider = pages.Number(page, "Zoom speed", {1, 10, 0.5f});
    settings.GoreToggle = pages.Switch(page, "Gore");
    settings.ExplosionChainReactionToggle = pages.Switch(page, "Explosions set off explosives");
}

void AddFooter(const SlidingWindow& sheet, SettingsData& settings) {
    Object& footer = ui::AddRow(sheet.window);
    ui::Button& reset = ui::AddButton(footer, "Reset tutorials", {.icon = "help-circle"});
    auto& info = reset.Owner().Add<ShowInfo>();
    info.infoTutorial = Shared(TutorialsResetCard);
    info.firstChild = true;
    // The reset is bound before the card that announces it.
    reset.onClick.Bind(settings, &SettingsData::ResetTutorial);
    reset.onClick.Bind(info, &ShowInfo::Open);

    ui::AddSpacer(footer);
    ui::Button& done = ui::Sized(ui::AddButton(footer, "Done", {.tone = ui::Tone::Accent}), 280);
    // Saves on the press itself, before the window starts to slide away.
    done.onClick.Bind(settings, &SettingsData::SaveVolume);
    sheet.CloseWith(done);
}

} // namespace

void AddSettingsPanel(const SceneFrame& frame, ui::Button& opener) {
    const SlidingWindow sheet = AddSlidingWindow(frame.canvas, "Settings panel", "Settings", kWindowSize, opener);
    // The window is a column, so the order here is the order on screen: tabs and pages from the
    // constructor, then the footer.
    Pages pages(sheet.window, frame.settings);
    AddSoundPage(pages, frame.settings);
    AddPicturePage(pages, frame.settings);
    AddGamePage(pages, frame.settings);
    AddFooter(sheet, frame.settings);
}

} // namespace jovra
