/*
 * Turns bytes into text of two characters each, and such text back into bytes.
 */
#include "engine/io/nibble_text.h"

namespace jovra {

std::string ToNibbleText(std::span<const std::uint8_t> bytes, char zero) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // With `zero` as 'a', 0x2F becomes "cp": 'a' + 2, then 'a' + 15.
        text += static_cast<char>(zero + byte / 16);
        text += static_cast<char>(zero + byte % 16);
    }
    return text;
}

Bytes FromNibbleText(std::string_view text, char zero) {
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((text[2 * i] - zero) * 16 + (text[2 * i + 1] - zero));
    return bytes;
}

} // namespace jovra
