#pragma once

#include <string>

namespace jovra {

/// Only A to Z change, whatever the locale.
inline std::string LowerCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return text;
}

} // namespace jovra
