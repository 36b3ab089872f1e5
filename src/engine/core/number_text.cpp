/*
 * Converts floats to text and back, independent of the locale.
 */
#include "engine/core/number_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace jovra {

std::string NumberText(float value) {
    // Negative zero equals 0 too, so it is written as "0", not "-0".
    return fmt::format("{}", value == 0 ? 0.f : value);
}

std::optional<float> ParseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // `from_chars` takes no leading '+'. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    float value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses leftovers, as in "1.5x", and the "inf" and "nan" that `from_chars` accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace jovra
