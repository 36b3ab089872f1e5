/*
 * Puts together ready-made controls. Each builder starts from one object that carries both a shape
 * and the control, then adds icons and labels as its children. Starting values go in by the silent
 * setters, so building raises no change events. What a setter reads or writes, such as a slider's
 * limits or a dropdown's caption, has to be in place before it is called.
 */
#include "engine/render/material.h"
#include "engine/ui/builders.h"

namespace jovra::ui {
namespace {

constexpr Vec2 kSquare(theme::kControlSize);
constexpr Vec2 kWide(theme::kControlWidth, theme::kControlSize);
constexpr float kButtonPadding = 32;
constexpr float kInlineIconSize = 46;

Shape ShapeOf(Tone tone) {
    switch (tone) {
    case Tone::Plain: return {theme::kControl, theme::kControlRadius, theme::kOutlineWidth, theme::kOutline};
    case Tone::Accent: return {theme::kAccent, theme::kControlRadius};
    case Tone::Danger: return {theme::kDanger, theme::kControlRadius};
    case Tone::Bare: break;
    }
    // Nothing is drawn, but the radius still counts: `Control::CornerRadius` reads it from the
    // image, so the press glow on a bare control has rounded corners.
    return {kClear, theme::kControlRadius};
}

// The control goes on the very object that holds the shape, which is where `Control` looks for its
// image.
template <class T>
T& AddControl(Node parent, std::string name, const Shape& shape, Vec2 size) {
    return AddShape(parent, std::move(name), shape, size).Owner().Add<T>();
}

} // namespace

Button& AddBlankButton(Node parent, std::string name, Vec2 size, Tone tone) {
    return AddControl<Button>(parent, std::move(name), ShapeOf(tone), size);
}

// The text is also the object's name. The label is bold in all tones but `Bare`.
Button& AddButton(Node parent, const std::string& text, const ButtonStyle& style) {
    Button& button = AddBlankButton(parent, text, {kFit, theme::kControlSize}, style.tone);
    MakeRow(button, {.padding = {kButtonPadding, 0}, .along = style.align});
    // Added before the label, so it comes first among the row's children. An empty icon name adds
    // none.
    if (!style.icon.empty()) AddIcon(button, style.icon, kInlineIconSize);
    AddLabel(button, text, {.bold = style.tone != Tone::Bare, .align = style.align});
    return button;
}

Button& AddIconButton(Node parent, std::string name, std::string glyph, Tone tone) {
    Button& button = AddBlankButton(parent, std::move(name), kSquare, tone);
    AddIcon(button, std::move(glyph));
    return button;
}

Toggle& AddSwitch(Node parent, const std::string& text, bool on) {
    const Shape shape{theme::kCard, theme::kControlRadius};
    auto& toggle = AddControl<Toggle>(parent, text, shape, {kFit, theme::kControlSize});
    // `Toggle::Paint` draws the switch itself and it is no child of the row, so the padding has to
    // keep room for it: its width of 104, the margin beyond it and a gap between it and the text.
    MakeRow(toggle, {.padding = {theme::kMargin, Toggle::kSwitchSize.x + theme::kMargin + theme::kGap, 0, 0}});
    AddLabel(toggle, text);
    toggle.SetOnSilently(on);
    return toggle;
}

Toggle& AddIconToggle(Node parent, std::string name, std::string glyph, bool on) {
    auto& toggle = AddControl<Toggle>(parent, std::move(name), ShapeOf(Tone::Plain), kSquare);
    // The accent colour is painted by the toggle and the icon is a child, so the icon stays
    // visible on top of it.
    toggle.look = ToggleLook::Highlight;
    toggle.SetOnSilently(on);
    AddIcon(toggle, std::move(glyph));
    return toggle;
}

Slider& AddSlider(Node parent, std::string name, float min, float max, float value) {
    auto& slider = AddControl<Slider>(parent, std::move(name), ShapeOf(Tone::Bare), kWide);
    slider.min = min;
    slider.max = max;
    // The limits must be set first, because the value is clamped to them at once: 5 on a slider
    // from 0 to 10 would become 1 under the default range of 0 to 1.
    slider.SetValueSilently(value);
    return slider;
}

TextField& AddField(Node parent, std::string name, std::string placeholder, std::string text) {
    const Shape well{theme::kWell, theme::kControlRadius, theme::kOutlineWidth, theme::kTrack};
    auto& field = AddControl<TextField>(parent, std::move(name), well, kWide);
    field.label = Place(AddLabel(field, "", {.shrink = false}), kFill, {theme::kMargin, 0});
    field.placeholder = std::move(placeholder);
    field.SetTextSilently(std::move(text));
    return field;
}

Dropdown& AddDropdown(Node parent, std::string name, std::vector<std::string> options) {
    auto& dropdown = AddControl<Dropdown>(parent, std::move(name), ShapeOf(Tone::Plain), kWide);
    MakeRow(dropdown, {.spacing = 0, .padding = {theme::kMargin, theme::kGap, 0, 0}});
    // Must be set before `SetOptions`, which writes the first option into the caption only if
    // there is one.
    dropdown.caption = Flex(AddLabel(dropdown, ""));
    AddIcon(dropdown, "chevron-down", kInlineIconSize, theme::kMutedText);
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

ColorField& AddColorField(Node parent, std::string name, Vec2 size) {
    auto& field = AddControl<ColorField>(parent, std::move(name), {kClear}, size);
    // The radius is a quarter of the swatch's height: a field 400 high has a swatch of 56 with
    // corners of 14. The size of 0 is only a start, since the swatch is placed by its anchors
    // below.
    Image& swatch = AddShape(field, "Swatch", {.radius = size.y * ColorField::kSwatchShare / 4}, Vec2(0));
    swatch.material = MakeUnlitMaterial();
    // Anchored to the same share of the height that `Regions` leaves free at the bottom, so the
    // swatch and the painted field do not overlap.
    field.swatch = Place(swatch, {{0, 0}, {1, ColorField::kSwatchShare}});
    return field;
}

} // namespace jovra::ui
