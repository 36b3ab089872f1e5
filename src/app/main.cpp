/*
 * Fills the options from the command line, then starts the game in a window; the try around main's
 * body turns a std::exception into a message and a failing exit code.
 */
#include "app/options.h"
#include "engine/platform/desktop.h"

#include <cstdio>

int main(int argc, char** argv) try {
    using namespace jovra;

    GameOptions game;
    WindowOptions window{.title = "Jovra", .icon = Folders().assets / "sprites/menu/icon.png"};

    CLI::App app("Jovra, a 2D physics sandbox", "jovra");
    AddCommonOptions(app, Folders(), game, window.size);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.set_version_flag("--version", "Jovra " JOVRA_VERSION);
    // Returns from main on a bad option, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    PlayInWindow(window, [&game] { StartGame(game); });
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "jovra: %s\n", error.what());
    return EXIT_FAILURE;
}
