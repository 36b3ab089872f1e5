/*
 * Runs a script of commands, from a file or from standard input, against one playtest and turns
 * the outcome into an exit code. The options are parsed before the driver is built, because
 * building it already starts the game. An exception from the driver or the script ends in the
 * handler of main.
 */
#include "app/options.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) try {
    using namespace jovra;

    PlaytestOptions options{.renderer = true};
    std::string scriptName;

    CLI::App app("Plays Jovra from a script, without a display", "playtest");
    AddCommonOptions(app, options.folders, options.game, options.size);
    app.add_option("--seed", options.seed, "The seed of the random source")->type_name("N");
    bool asTheGame = false;
    app.add_flag("--frames-go-on", asTheGame,
                 "Frames go on while files are read beside them, as in the game; a run may then differ from the last");
    app.add_option("SCRIPT", scriptName, "A file of commands, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    std::ifstream file(scriptName);
    std::istream& script = scriptName == "-" ? std::cin : file;
    // Tests the chosen stream only, so with "-" it does not matter that no file was opened.
    if (!script) throw std::runtime_error("cannot read " + scriptName);

    options.waitForWorkers = !asTheGame;
    Playtest game(options);
    RunScript(game, script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
