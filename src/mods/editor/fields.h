#pragma once

#include "engine/ui/text_field.h"

#include <optional>

namespace jovra {

/// Rounds a length to what is worth showing or storing, which drops the noise of converting between spaces.
float Tidy(float length);
Vec2 Tidy(Vec2 point);

/// These raise no event.
void ShowNumber(ui::TextField& field, float value);
void ShowPoint(ui::TextField& x, ui::TextField& y, Vec2 point);

/// An empty field reads as 0; none for a text that is no finite number.
std::optional<float> ReadNumber(const ui::TextField& field);
std::optional<Vec2> ReadPoint(const ui::TextField& x, const ui::TextField& y);

/// Opens a colour popup over the editor, and returns the event of its apply button.
Event<Color>& OpenColorPopup(const Ref<Object>& colorPickerObject, Color start);

} // namespace jovra
