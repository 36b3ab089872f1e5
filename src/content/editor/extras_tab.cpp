/*
 * Builds the tool tab where further behaviours can be tried out, along with the windows behind it.
 * The tab's list holds one entry per available script, and an entry carries the blueprint of its
 * settings card. The card for breakables carries in turn the blueprint of the effect window, where
 * a break effect is stepped through, tinted and watched through a camera of its own. Within a
 * window the widgets hold no logic: their events are bound to the component that owns the state,
 * which has references to the widgets it must update.
 */
#include "content/editor/editor_parts.h"
#include "content/editor/tab_controls.h"
#include "content/shell/dialogs.h"
#include "content/workshop/effect_layers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "mods/editor/settings/behaviour_list.h"
#include "mods/editor/settings/breakable_settings.h"
#include "shell/layout_helpers.h"
#include "shell/settings_widgets.h"
#include "shell/tweens.h"
#include "world/objects/breakable.h"

namespace jovra {

namespace {

// Far beyond the few units that the preview camera takes in, so that an effect played here and the
// things near the origin stay out of each other's picture.
constexpr Vec2 kOffStage{500, 500};
// Side of the square texture and of the image that shows it. With one number for both, a pixel of
// the texture covers one unit of the layout.
constexpr int kPreviewPixels = 480;

// Hands back the effect it was given, so that a blueprint can name it, make it tintable and return
// it in one expression.
Object& Tintable(Object& effect, std::string name) {
    effect.name = std::move(name);
    MakeTintable(effect);
    return effect;
}

Object& Chips() {
    return Tintable(DebrisBurst(), "Chips");
}

// Named without going through Tintable, unlike the other three effects.
Object& Drops() {
    return ui::Named(JuiceBurst(), "Drops");
}

// The puffs grow over their life while their alpha falls to 0, so they thin out instead of
// vanishing at full strength.
Object& Smoke() {
    return Tintable(NewEffect({}, {.sprites = Puffs(),
                                   .burst = 9,
                                   .shape = {.radius = 0.2f},
                                   .life = {0.6f, 1},
                                   .speed = {0.5f, 1.8f},
                                   .size = {0.4f, 0.7f},
                                   .angle = {0, 360},
                                   .drag = 3,
                                   .sizeOverLife = {0.5f, 1.2f, 1.5f},
                                   .alphaOverLife = {1, 0.6f, 0}}),
                    "Smoke");
}

Object& Streaks() {
    return Tintable(NewEffect({}, Sparks(40, {2, 6}, 360)), "Sparks");
}

// Sets up the preview camera and the image that shows its picture. It has to run before
// AddEffectControls, which reads the camera's size for its slider.
void AddEffectPreview(Object& parent, EffectSelect& select) {
    Object& set = select.Owner().AddChild("Effect Stage");
    // The stage is a child of the window and so belongs to it, but it must not follow the window's
    // place or scale. Without this, kOffStage would count from the window and not from the world's
    // origin.
    set.SetIgnoresParentPose(true);
    set.SetLocalPosition(kOffStage);
    auto& camera = set.Add<Camera>();
    camera.size = 1.5f;
    camera.background = Color::Hex(0x0d1017);
    // The camera draws into this texture, and the image below is made from the same one, which is
    // how the effect comes to show inside the window.
    camera.target = std::make_shared<Texture>(kPreviewPixels, kPreviewPixels);
    select.previewCamera = camera;
    select.effectTransform = set;

    ui::Image& view =
        ui::AddImage(parent, "Preview", MakeSprite(camera.target, {.smooth = true}), Vec2(kPreviewPixels));
    select.noEffectsText = ui::Sized(ui::AddCaption(view, "No effect", ui::Align::Centre), 0).Owner();
    view.Owner().Add<ChangeChildrenWidth>();
}

void AddEffectControls(Object& column, EffectSelect& select) {
    Object& chooser = ui::AddRow(column);
    ui::AddIconButton(chooser, "Previous", "chevron-left").onClick.Bind(select, &EffectSelect::PreviousEffect);
    select.effectName = ui::Flex(ui::AddLabel(chooser, "", {.bold = true, .align = ui::Align::Centre}));
    ui::AddIconButton(chooser, "Next", "chevron-right").onClick.Bind(select, &EffectSelect::NextEffect);

    const auto [button, swatch] = AddColorButton(column, "Effect colour");
    select.colorPickerObject = Shared(ColorPopup);
    select.previewColor = swatch;
    button.onClick.Bind(select, &EffectSelect::OpenColorPicker);

    Object& zoom = ui::AddLabelledRow(column, "View", 100);
    // Starts at the camera's present size, 1.5, so that the handle agrees with the picture before
    // it is first moved. A larger size takes in more of the stage, and the effect looks smaller.
    select.slider = ui::Flex(ui::AddSlider(zoom, "View size", 0.5f, 4, select.previewCamera->size));
    select.slider->onChange.Bind(select, &EffectSelect::ChangeCameraSize);
    ui::Sized(ui::AddCaption(zoom, "", ui::Align::End), 70).Owner().Add<TextApplier>().slider = select.slider;
}

Object& EffectWindow() {
    const Popup popup = NewPopup("Effects", "Break effect", 1200);
    auto& select = popup.root.Add<EffectSelect>();
    // The null entry comes first and stands for having no effect, so the arrows step through five
    // entries for four effects. Code that goes through this list must expect the null.
    select.effects = {nullptr, Shared(Chips), Shared(Drops), Shared(Streaks), Shared(Smoke)};

    Object& body = ui::AddRow(popup.window, {.spacing = 32});
    AddEffectPreview(body, select);
    ui::Sized(ui::AddDivider(body), ui::kKeep, 0).Owner().Add<UseParentScale>();
    AddEffectControls(ui::Flex(ui::AddColumn(body, {.spacing = 32})), select);

    Object& answers = ui::AddRow(popup.window);
    popup.CloseWith(ui::Flex(ui::AddButton(answers, "Cancel")));
    ui::Button& apply = ui::Flex(ui::AddButton(answers, "Apply", {.tone = ui::Tone::Accent}));
    // Both buttons close the window, but only this one also calls Apply, which is bound ahead of
    // the closing. Cancel leaves the choice unapplied.
    apply.onClick.Bind(select, &EffectSelect::Apply);
    popup.CloseWith(apply);
    return popup.root;
}

Object& BreakableWindow() {
    Object& card = ui::Sized(ui::AddCard(ui::kTemplate, "Breakable Settings"), ui::kKeep, ui::kFit).Owner();
    ui::MakeColumn(card, {.spacing = kTabGap, .padding = 16});
    ui::AddLabel(card, "Breakable", {.bold = true});
    auto& settings = card.Add<BreakableScriptSettings>();
    settings.effectSelect = Shared(EffectWindow);
    settings.effectColor = ui::theme::kAccent;

    Object& numbers = ui::AddRow(card, {.spacing = kTabGap});
    settings.breakForceInputField = AddNumberField(numbers, "Break force");
    settings.healthInputField = AddNumberField(numbers, "Health");

    ui::Button& effect = ui::AddButton(card, "Break effect", {.align = ui::Align::Start});
    settings.effectName = ui::Flex(ui::AddCaption(effect, "", ui::Align::End));
    effect.onClick.Bind(settings, &BreakableScriptSettings::OpenEffectSelect);

    auto& sound = card.Add<PlayPreviewSound>();
    // A spatial blend of 0 plays the sound flat, since the card has no meaningful place in the
    // world.
    sound.source = card.Add<AudioSource>(AudioSettings{.clip = "breaks/wood", .spatialBlend = 0});
    ui::AddButton(card, "Hear it break", {.icon = "volume-high"}).onClick.Bind(sound, &PlayPreviewSound::Play);
    return card;
}

Object& AddBehaviourButton() {
    ui::Button& button = ui::AddButton(ui::kTemplate, "Behaviour", {.icon = "plus", .align = ui::Align::Start});
    // The component sits on the button it serves, so a button made from this template brings its
    // own AddScriptButton.
    button.onClick.Bind(button.Owner().Add<AddScriptButton>(), &AddScriptButton::AddScript);
    return button.Owner();
}

} // namespace

Object& editor_tabs::Extras() {
    const auto [root, column] = NewToolTab("Extras");
    AddHint(column, "Try out further behaviours here. They are not saved with the mod.");
    auto& list = root.Add<GetScritpsInObject>();
    // A further behaviour needs an entry here with its title, the blueprint of its settings card
    // and its kind.
    list.availableScriptButtons = {{"Breakable", Shared(BreakableWindow), AvailableScript::KindOf<Breakable>()}};
    list.availableScriptButton = Shared(AddBehaviourButton);
    list.buttonsTransform = ui::AddColumn(column, {.spacing = kTabGap}, "Behaviours");

    // The settings rise from the foot of the tab, and leave the list a tenth of its room.
    const ui::ScrollView& windows = ui::AddScrollColumn(root, "Windows", {.spacing = kTabGap, .padding = {20, 0}});
    // With no height of its own the view stays folded away, until the layout below gives it room.
    ui::Sized(windows, ui::kKeep, 0);
    auto& rise = root.Add<UISmoothLayout>();
    rise.element = windows.Get<ui::LayoutElement>();
    rise.targetPos = {0, 9};
    list.settingsTransform = windows.content->Owner();
    // The list's close event is the cue for the settings to open, so the one gives way as the
    // other rises.
    list.closeEvent.Bind(rise, &UISmoothLayout::Open);
    return root;
}

} // namespace jovra
