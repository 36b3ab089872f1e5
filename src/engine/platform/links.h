#pragma once

#include <functional>
#include <string>

namespace jovra {

/// Opens addresses outside the program: `Use<Links>()`.
struct Links {
    /// Empty where there is nothing to open them with, as in a run without a display.
    std::function<bool(const std::string& url)> opener;

    /// A failure is logged.
    void Open(const std::string& url) const;
};

} // namespace jovra
