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
    app.add_option("SCRIPT", scriptName, "A file of commands, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    std::ifstream file(scriptName);
    std::istream& script = scriptName == "-" ? std::cin : file;
    if (!script) throw std::runtime_error("cannot read " + scriptName);

    Playtest game(options);
    RunScript(game, script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
