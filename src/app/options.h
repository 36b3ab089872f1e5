/*
 * Binds command-line options straight to the caller's variables, which must therefore outlive the
 * parse; an option that is not given leaves its variable as it was.
 */
#pragma once

#include "content/game.h"
#include "engine/core/math.h"
#include "engine/io/folders.h"

#include <CLI/CLI.hpp>

namespace jovra {

/// The options that the game and its playtest driver share.
inline void AddCommonOptions(CLI::App& app, FolderSet& folders, GameOptions& game, Vec2i& size) {
    app.add_option("--data-dir", folders.data, "Where settings, saves and mods are kept")->type_name("DIR");
    app.add_option("--downloads-dir", folders.downloads, "The file manager's Download folder")->type_name("DIR");
    app.add_option("--pictures-dir", folders.pictures, "The pictures that the mod editor offers")->type_name("DIR");
    app.add_option("--ad-unit", game.adUnit, "Show adverts for this ad unit")->type_name("ID");
    app.add_option("--link", game.link, "Give the main menu a button that opens this address")->type_name("URL");
    // The text is split at the x, so 800x600 arrives as {800, 600}. Each side is checked on its
    // own against 100 to 8192, and the blank description keeps that range out of the help.
    app.add_option_function<std::pair<int, int>>(
           "--size",
           [&size](const std::pair<int, int>& sides) {
               size = {sides.first, sides.second};
           },
           "The size of the window (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(100, 8192).description(""))
        ->type_name("WxH");
}

} // namespace jovra
