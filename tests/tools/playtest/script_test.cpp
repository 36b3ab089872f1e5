#include "devices/mechanic.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>

namespace jovra {
namespace {

class Script : public testing::Test {
protected:
    /// Why the script stopped, or "" when it ran to its end.
    std::string Run(const std::string& script) {
        std::istringstream stream(script);
        try {
            RunScript(game, stream);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    TemporaryFolder folder;
    Playtest game;
};

TEST_F(Script, CarriesOutEveryKindOfLine) {
    const Path dump = folder / "dump.json";
    ASSERT_EQ(Run("scene Sandbox Default\n"
                  "\n"
                  "   # A comment.\n"
                  "camera 20,2 6   # And one after a command.\n"
                  "spawn Thruster 20,1 as jet\n"
                  "spawn \"Steel Beam\" 24,1 as beam\n"
                  "send @jet Active\n"
                  "wait 0.1\n"
                  "down 0 @beam\n"
                  "move 0 24,3 0.1\n"
                  "up 0\n"
                  "drag 20,300px 40,300px\n"
                  "dump " +
                  dump.string() + "\n"),
              "");
    EXPECT_EQ(game.Lookup("jet").Get<Mechanic>()->activationInput, 1);
    EXPECT_EQ(game.Lookup("beam").name, "Steel Beam(Clone)");
    EXPECT_TRUE(FileExists(dump));
}

TEST_F(Script, NamesTheLineAndTheReasonWhereItStops) {
    ASSERT_EQ(Run("scene Sandbox Default\nspawn Crate 20,1 as box\n"), "");
    const std::pair<std::string, std::string> lines[] = {
        {"wiggle", "there is no such command"},
        {"wait", "a word is missing"},
        {"wait soon", "expected a number"},
        {"wait 1 2", "there are too many words"},
        {"camera 20 6", "expected a point X,Y"},
        {"spawn Crate 20,1 like box", "expected \"as\""},
        {"spawn Anvil 20,1", "there is no spawn button \"Anvil\""},
        {"send box Active", "expected an @object"},
        {"send @nobody Active", "there is no object @nobody"},
        {"send @box/Lid Active", "there is no object @box/Lid"},
        {"down 0 @box", ""},
        {"down 0 @box", "finger 0 is down already"},
        {"scene Nowhere", "there is no scene \"Nowhere\""},
    };
    for (const auto& [line, reason] : lines)
        EXPECT_EQ(Run(line), reason.empty() ? "" : fmt::format("line 1 ({}): {}", line, reason));
    EXPECT_EQ(Run("up 0\n\n# Counted as well.\nwiggle"), "line 4 (wiggle): there is no such command");
}

} // namespace
} // namespace jovra
