/*
 * Runs playtest scripts against a real game and checks what they leave behind, the error that
 * stops them and the frame time that a dump reports. `Run` turns the exception of a bad line into
 * a string, so that success and failure are compared in the same way. The game belongs to the
 * fixture, so named objects and fingers held down carry over from one `Run` to the next within a
 * test.
 */
#include "devices/mechanic.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/text_field.h"
#include "playtest/playtest.h"
#include "playtest/script.h"
#include "shell/global_setting.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>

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
    const Path dump = folder / "dump.json", shot = folder / "shot.png";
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
                  "spawn Crate 28,1 as box\n"
                  "wait 1\n"
                  "double-tap @box\n"
                  "tap SaveContext\n"
                  "tap Name\n"
                  "type \"A beam\" of steel\n"
                  "shot " +
                  shot.string() + "\ndump " + dump.string() + "\n"),
              "");
    EXPECT_EQ(game.Lookup("jet").Get<Mechanic>()->activationInput, 1);
    // The script's name for the object is kept apart from the object's own, which stays that of
    // the item.
    EXPECT_EQ(game.Lookup("beam").name, "Steel Beam(Clone)");
    EXPECT_EQ(GlobalSetting::mainCamera->size, 6);
    ASSERT_TRUE(Use<ui::Interface>().FocusedField());
    // The quotes do not reach the field, but the words after them do.
    EXPECT_EQ(Use<ui::Interface>().FocusedField()->Text(), "A beam of steel");
    const std::optional<Bytes> picture = ReadBytes(shot);
    ASSERT_TRUE(picture && picture->size() > 8);
    // P is no hexadecimal digit, so the escape ends after 89.
    EXPECT_EQ(std::string(picture->begin(), picture->begin() + 4), "\x89PNG");
    EXPECT_TRUE(FileExists(dump));
}

// A camera at 20,2 of size 6 shows 60 pixels a unit on the 720 pixels of the screen's height, so a point at 24,1 is
// at 880,300px.
TEST_F(Script, TapsAndDoubleTapsFindEveryKindOfPlace) {
    // Paused, so that the crate is still at 24,1 when the fixed places are tapped.
    ASSERT_EQ(Run("scene Sandbox Default\ncamera 20,2 6\ntap Pause"), "");
    // Three spellings of one place: 640 + 4 * 60 = 880 across, and 360 - 1 * 60 = 300 counted up
    // from the bottom edge.
    for (const char* place : {"@box", "24,1", "880,300px"}) {
        const Ref<Object> crate = game.Spawn("Crate", {24, 1}, "box");
        EXPECT_EQ(Run(fmt::format("double-tap {}\ntap Freeze", place)), "") << place;
        EXPECT_TRUE(crate && crate->Get<Body>()->IsStatic()) << place;
        // Ends on Move, so that the next round's double-tap does not meet the delete tool.
        EXPECT_EQ(Run(fmt::format("tap Tools\ntap Delete\ntap {}\ntap Tools\ntap Move", place)), "") << place;
        game.Frames(2);
        EXPECT_FALSE(crate) << place;
    }
}

TEST_F(Script, NamesTheLineAndTheReasonWhereItStops) {
    ASSERT_EQ(Run("scene Sandbox Default\nspawn Crate 20,1 as box\n"), "");
    // The rows share one game and run in order: the first `down 0 @box` succeeds, and the second
    // fails because that finger is still held.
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
    // Each row is a script of its own, so the number in its message is 1.
    for (const auto& [line, reason] : lines)
        EXPECT_EQ(Run(line), reason.empty() ? "" : fmt::format("line 1 ({}): {}", line, reason));
    EXPECT_EQ(Run("up 0\n\n# Counted as well.\nwiggle"), "line 4 (wiggle): there is no such command");
}

TEST_F(Script, ADumpTellsTheLongestFrameSinceThePreviousDump) {
    using namespace std::chrono_literals;
    struct Stall : Component {
        bool once = false;
        void OnFrame() override {
            // The flag is cleared as it is read, so that a single frame stalls.
            if (std::exchange(once, false)) std::this_thread::sleep_for(200ms);
        }
    };
    // Each call takes a dump and so begins a new span. A dump without the figure gives -1, which
    // fails the first check.
    const auto longest = [&] {
        const std::string dump = game.Dump();
        std::smatch figure;
        if (!std::regex_search(dump, figure, std::regex(R"("longestFrameMs": ?([-0-9.e+]+))"))) return -1.;
        return std::stod(figure[1]);
    };
    game.Frames(2);
    EXPECT_GT(longest(), 0);
    EXPECT_EQ(longest(), 0) << "no frame ran since the previous dump";

    NewObject("Stall").Add<Stall>().once = true;
    game.Frames(10);
    EXPECT_GE(longest(), 200) << "the one long frame, however many short ones came after it";
    game.Frames(1);
    EXPECT_LT(longest(), 200) << "forgotten at the dump that told of it";
}

} // namespace
} // namespace jovra
