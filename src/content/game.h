#pragma once

#include <string>

namespace jovra {

struct GameOptions {
    std::string adUnit{}; ///< Without one, no advert is shown.
    std::string link{};   ///< Without one, the main menu has no link button.
};

/// Defines the game's scenes in the current world, and opens the main menu.
void StartGame(const GameOptions& options = {});

} // namespace jovra
