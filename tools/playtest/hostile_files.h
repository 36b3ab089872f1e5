#pragma once

#include "engine/io/files.h"

#include <functional>

namespace jovra {

/// A file that a stranger might hand the game: broken, of the wrong shape, or built to cost as much as it can.
struct HostileFile {
    std::string name;  ///< The file's name, with its extension.
    std::string about; ///< What is wrong with it.
    std::string told;  ///< Words that the player must be shown of it.
    std::function<void(const Path& file)> write;
    bool isLarge = false; ///< Tens of megabytes or more: a second or so to write, and too long to search whole.
};

/// Mods and saves made from the committed models in `models` (the folder that holds Mods/ and Saves/). Each writes
/// itself into the file it is given.
std::vector<HostileFile> HostileMods(const Path& models);
std::vector<HostileFile> HostileSaves(const Path& models);

} // namespace jovra
