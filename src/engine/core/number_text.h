#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jovra {

/// The shortest text that reads back as the same number, with '.' in every locale.
std::string NumberText(float value);

/// None for anything but one finite number. Spaces round it and a leading '+' are allowed.
std::optional<float> ParseNumber(std::string_view text);

} // namespace jovra
