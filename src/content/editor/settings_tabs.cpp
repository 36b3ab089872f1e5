/*
 * Builds the editor's tabs for physics, gripping and the face as templates, each of them a titled,
 * scrolling column of controls. The settings components sit on the tab's own objects, and the
 * controls are bound to their methods, so the behaviour lives in the components and only the
 * wiring is here. Helpers shared by several settings take the component's class as a template
 * parameter and rely on member names that those classes have in common. Popups, markers and
 * previews are passed as builder functions through `Shared`.
 */
#include "content/editor/editor_parts.h"
#include "content/editor/tab_controls.h"
#include "content/shell/dialogs.h"
#include "content/workshop/world_services.h"
#include "mods/editor/settings/head_settings.h"
#include "mods/editor/settings/object_settings.h"
#include "mods/editor/stage_aids.h"

namespace jovra {

namespace {

// `Setting` needs a `toggle` field and an `OnValueChanged` method that fits the switch's event.
// The component goes on the switch's own object, not on the column, and is returned so that the
// caller can fill in what else it needs, as the glow setting does with its picker.
template <class Setting>
Setting& AddSetting(Object& column, const std::string& text) {
    ui::Toggle& toggle = ui::AddSwitch(column, text);
    auto& setting = toggle.Owner().Add<Setting>();
    setting.toggle = toggle;
    toggle.onChange.Bind(setting, &Setting::OnValueChanged);
    return setting;
}

// `Panel` needs `colorPickerObject`, `previewColor` and `OpenColorPicker`. The panel may sit on
// another object than the column, as both do in the face tab.
template <class Panel>
void AddColorChoice(Panel& panel, Object& column, const std::string& text) {
    const auto [button, swatch] = AddColorButton(column, text);
    panel.colorPickerObject = Shared(ColorPopup);
    panel.previewColor = swatch;
    button.onClick.Bind(panel, &Panel::OpenColorPicker);
}

Object& EyePixelFrames() {
    constexpr int kOverTheBody = 90;
    auto& marks = NewTemplate("Eye Marks").Add<EyeMarks>();
    marks.sortingOrder = kOverTheBody;
    marks.material = MakeUnlitMaterial();
    marks.color = Color::Hex(0x3dffd0);
    return marks.Owner();
}

Object& GripHandle() {
    StageHandle& handle = AddHandle(ui::kTemplate, "Grip Handle", 64);
    // The disc that `AddHandle` makes is white and lies on a child, hence the search below the
    // handle. It is tinted before the icon is added, so the search cannot meet the icon instead.
    handle.Owner().GetBelow<ui::Image>()->color = ui::theme::kAccent;
    ui::AddIcon(handle, "crosshairs-gps", 44);
    handle.onDrag.Bind(handle.Owner().Add<GrabTransformPreview>(), &GrabTransformPreview::Drag);
    return handle.Owner();
}

// Both physics tabs come from here and differ only in the hint under the floating switch. An empty
// string adds no hint.
Object& NewPhysicsTab(const std::string& hintOnFloating) {
    const auto [root, column] = NewToolTab("Physics");
    AddSetting<CanBurn>(column, "Catches fire");
    AddSetting<CanFloat>(column, "Floats in water");
    if (!hintOnFloating.empty()) AddHint(column, hintOnFloating);
    auto& glow = AddSetting<AddGlowSettings>(column, "Glows when hot");

    AddHeading(column, "Glow mask");
    AddHint(column, "It glows only where the mask is solid. Draw the mask as large as the picture.");
    // The bindings below dereference this field, so the slot has to be made first.
    glow.imagePicker = AddPictureSlot(column, "Choose a mask", Vec2(250));
    // A mask is saved only while the switch is on.
    glow.imagePicker->OnImageChange.Bind(*glow.toggle, &ui::Toggle::SetOn, true);
    ui::AddButton(column, "Glow all over", {.icon = "auto-fix"})
        .onClick.Bind(*glow.imagePicker, &ImagePicker::TakeMainTexture);
    return root;
}

} // namespace

Object& editor_tabs::Physics() {
    return NewPhysicsTab("");
}

Object& editor_tabs::BodyPhysics() {
    return NewPhysicsTab("A new body floats as it is. To make this part sink, switch on and then off.");
}

Object& editor_tabs::Grip() {
    const auto [root, column] = NewToolTab("Grip");
    // This component answers to a switch and two number fields, and its handler has another name
    // than `AddSetting` expects, so it is wired by hand.
    auto& grip = column.Add<AddGrabTransform>();
    grip.grabTransformPreview = Shared(GripHandle);
    grip.grabTransform = Shared(GrabPoint);
    grip.toggle = ui::AddSwitch(column, "Humans can hold it");
    grip.toggle->onChange.Bind(grip, &AddGrabTransform::OnToggleChanged);

    AddHeading(column, "Grab point");
    AddHint(column, "Drag the marker to where the hand should go, or type its place.");
    Object& row = ui::AddRow(column, {.spacing = kTabGap});
    grip.inputFieldX = AddNumberField(row, "X");
    grip.inputFieldY = AddNumberField(row, "Y");
    // Bound to the end of an edit, so that a half-typed number such as "-" is not taken for a
    // place.
    grip.inputFieldX->onEndEdit.Bind(grip, &AddGrabTransform::SetPreviewPositon);
    grip.inputFieldY->onEndEdit.Bind(grip, &AddGrabTransform::SetPreviewPositon);
    return root;
}

Object& editor_tabs::Face() {
    const auto [root, column] = NewToolTab("Eyes and blood");
    auto& eyes = root.Add<BlinkScript>();
    eyes.marksPrefab = Shared(EyePixelFrames);
    eyes.toggle = ui::AddSwitch(column, "Blinks");
    eyes.toggle->onChange.Bind(eyes, &BlinkScript::OnToggleChanged);
    AddColorChoice(eyes, column, "Eyelid colour");
    ui::AddButton(column, "Pick eye pixels", {.icon = "eyedropper"})
        .onClick.Bind(eyes, &BlinkScript::GetSelectedPixels);
    AddHint(column, "In a blink, the picked pixels of the head take the eyelid's colour.");

    AddHeading(column, "Blood");
    AddColorChoice(root.Add<SetHumanBloodColor>(), column, "Blood colour");
    return root;
}

} // namespace jovra
