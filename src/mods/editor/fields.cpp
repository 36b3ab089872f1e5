/*
 * Moves numbers between text fields and code: they are rounded on the way out, and parsed on the
 * way in, with none for text that cannot be read. It also opens the colour popup.
 */
#include "mods/editor/fields.h"

#include "engine/core/number_text.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "shell/color_picker.h"

namespace jovra {

namespace {

constexpr double kStepsPerUnit = 10000;

} // namespace

float Tidy(float length) {
    // Keeps four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346.
    return static_cast<float>(std::round(length * kStepsPerUnit) / kStepsPerUnit);
}

Vec2 Tidy(Vec2 point) {
    return {Tidy(point.x), Tidy(point.y)};
}

void ShowNumber(ui::TextField& field, float value) {
    field.SetTextSilently(NumberText(Tidy(value)));
}

void ShowPoint(ui::TextField& x, ui::TextField& y, Vec2 point) {
    ShowNumber(x, point.x);
    ShowNumber(y, point.y);
}

std::optional<float> ReadNumber(const ui::TextField& field) {
    return field.Text().empty() ? 0.f : ParseNumber(field.Text());
}

std::optional<Vec2> ReadPoint(const ui::TextField& x, const ui::TextField& y) {
    const std::optional<float> first = ReadNumber(x);
    const std::optional<float> second = ReadNumber(y);
    // One unreadable coordinate discards both, so a caller never gets half a point.
    if (!first || !second) return std::nullopt;
    return Vec2(*first, *second);
}

Event<Color>& OpenColorPopup(const Ref<Object>& colorPickerObject, Color start) {
    // Each call clones a new popup, so a caller has to subscribe to the event that this call
    // returns.
    ColorPicker& picker = *Clone(colorPickerObject, ModEditor::mainCanvas).Get<ColorPicker>();
    picker.SetColor(start.WithAlpha(1)); // The popup has no control that could make a clear colour show.
    return picker.onApply;
}

} // namespace jovra
