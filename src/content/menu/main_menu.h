#pragma once

#include <string>

namespace jovra {

/// Builds the scene "MainMenu". With a `link`, it has a button that opens that address.
void BuildMainMenu(const std::string& link);

} // namespace jovra
