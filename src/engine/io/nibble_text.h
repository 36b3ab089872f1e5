#pragma once

#include "engine/io/files.h"

namespace jovra {

/// Two characters for each byte: `zero` plus its high four bits, then `zero` plus its low four.
std::string ToNibbleText(std::span<const std::uint8_t> bytes, char zero);

/// Any characters are accepted, and an odd last one is ignored.
Bytes FromNibbleText(std::string_view text, char zero);

} // namespace jovra
