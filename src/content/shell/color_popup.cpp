/*
 * Builds the template of the colour popup: a colour field on one side, and on the other a card, a
 * hex field and three channel sliders that edit the same colour. AddRgbEditor makes the second
 * side and hands its helper components the one ColorPreview that holds the sliders. Couple then
 * ties those sliders to the field in both directions. The two answers act on the ColorPicker of
 * the root, which is given the field's swatch.
 */
#include "content/shell/dialogs.h"
#include "engine/render/sprite.h"
#include "shell/color_picker.h"

namespace jovra {

namespace {

// Sliders run from 0 to 255 and colour channels from 0 to 1, so a slider at 51 stands for 0.2.
constexpr float kChannelMax = 255;

ui::Slider& AddChannel(Object& column, const std::string& name, Color fill) {
    ui::Slider& slider =
        ui::Flex(ui::AddSlider(ui::AddLabelledRow(column, name, 120), name, 0, kChannelMax, kChannelMax));
    slider.fillColor = fill;
    return slider;
}

/// Three sliders, a hexadecimal field and a card of ready colours.
ColorPreview& AddRgbEditor(Object& column) {
    Object& top = ui::AddRow(column);
    ui::Image& card = ui::AddImage(top, "Ready colours", LoadSprite("menu/ready_colours"), Vec2(300));
    Object& beside = ui::Flex(ui::AddColumn(top));
    Object& swatch = ui::AddShape(beside, "Preview", {.radius = ui::theme::kControlRadius}, Vec2(188)).Owner();
    ui::TextField& hex = ui::AddField(beside, "Hex", "RRGGBB");

    auto& preview = swatch.Add<ColorPreview>();
    preview.redSlider = AddChannel(column, "Red", Color::Hex(0xe0524d));
    preview.greenSlider = AddChannel(column, "Green", Color::Hex(0x56b96b));
    preview.blueSlider = AddChannel(column, "Blue", Color::Hex(0x4b8fe2));

    auto& toHex = hex.Owner().Add<ColorToHex>();
    toHex.colorPreview = preview;
    toHex.inputField = hex;

    auto& fromHex = hex.Owner().Add<HexToColor>();
    fromHex.colorPreview = preview;
    fromHex.colorToHex = toHex;
    fromHex.inputField = hex;
    hex.onEndEdit.Bind(fromHex, &HexToColor::Apply);

    auto& pointer = card.Owner().Add<GetPointerColor>();
    pointer.colorPreview = preview;
    pointer.colorToHex = toHex;
    ui::EventsOf(card).onDown.Bind(pointer, &GetPointerColor::GetColor);
    return preview;
}

/// Keeps the widget and the sliders at one colour.
void Couple(ui::ColorField& field, ColorPreview& editor) {
    // The sliders are set silently, since their own onChange would write the rounded byte values
    // back into the field.
    field.onChange.Bind(editor, [](ColorPreview& sliders, Color color) {
        const Rgba8 bytes = ToBytes(color);
        sliders.redSlider->SetValueSilently(bytes.r);
        sliders.greenSlider->SetValueSilently(bytes.g);
        sliders.blueSlider->SetValueSilently(bytes.b);
    });
    // Starts from the widget's present colour and replaces one channel, so the other two and the
    // alpha stay as they were. The member pointer bound below picks the channel.
    const auto setChannel = [](ui::ColorField& widget, float Color::*channel, float value) {
        Color color = widget.Value();
        color.*channel = value / kChannelMax;
        widget.SetValueSilently(color);
    };
    editor.redSlider->onChange.Bind(field, setChannel, &Color::r);
    editor.greenSlider->onChange.Bind(field, setChannel, &Color::g);
    editor.blueSlider->onChange.Bind(field, setChannel, &Color::b);
}

} // namespace

Object& ColorPopup() {
    Object& root = ui::AddGroup(ui::kTemplate, "Color Picker");
    auto& picker = root.Add<ColorPicker>();
    AddPopupBackdrop(root);

    Object& window = ui::AddWindow(root, "Colour", 1320);
    // Cancels the scale of an opened root: kOpenScale times 1 / kOpenScale is 1, so the window
    // then shows at its own size.
    window.SetLocalScale(Vec2(1 / ColorPicker::kOpenScale));
    Object& editors = ui::AddRow(window, {.spacing = 40});
    ui::ColorField& field = ui::AddColorField(editors, "Colour field", {620, 636});
    picker.image = field.swatch;
    // Couple follows the slider references in the preview, so AddRgbEditor must have filled them
    // first.
    Couple(field, AddRgbEditor(ui::Flex(ui::AddColumn(editors))));

    Object& answers = ui::AddRow(window);
    ui::Flex(ui::AddButton(answers, "Cancel")).onClick.Bind(picker, &ColorPicker::Close);
    ui::Flex(ui::AddButton(answers, "Apply", {.tone = ui::Tone::Accent})).onClick.Bind(picker, &ColorPicker::Apply);
    return root;
}

} // namespace jovra
