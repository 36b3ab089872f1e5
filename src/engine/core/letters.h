#pragma once

#include <string>
#include <string_view>

namespace jovra {

/// Only A to Z change, whatever the locale.
inline std::string LowerCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return text;
}

/// At most `characters` characters of UTF-8 text, the last of them an ellipsis when some are left out. A text from a
/// file is cut so before it is laid out, to what its place can show at most, since laying it out takes as long as it
/// is.
inline std::string CutToCharacters(std::string_view text, std::size_t characters) {
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    std::size_t seen = 0;
    std::size_t end = 0; // Of the characters kept should it be cut.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!startsCharacter(text[i])) continue;
        if (++seen == characters) end = i;
        if (seen > characters) return std::string(text.substr(0, end)) + "…";
    }
    return std::string(text);
}

} // namespace jovra
