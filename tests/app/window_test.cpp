/*
 * Plays the built game through its window with `xdotool`, on an `Xvfb` display of its own, while a
 * twin in this process makes the same moves. The twin knows the layout, so it is asked where to
 * click; the real game is judged by its exit code, its error output and the files it writes. The
 * two must stay in step, so a click or drag goes to the real window first, then to the twin, and
 * then waits for both. `Start` comes before any helper that uses the twin; `Launch` alone serves a
 * game that is expected to fail.
 */
#include "playtest/playtest.h"
#include "shell/names.h"
#include "storage/save_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

// These tests start the real program in a real window, on a virtual display, and work it with the mouse.

namespace jovra {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

bool Eventually(const std::function<bool()>& holds) {
    // Makes 600 checks at most, 50 ms apart.
    for (auto waited = 0ms; waited < 30s; waited += 50ms) {
        if (holds()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

/// A shell command that runs beside the test, and ends with it at the latest.
class Process {
public:
    explicit Process(const std::string& command) {
        // `exec` puts the program in the shell's place, so the signal and the exit code are its
        // own; `env` lets a command begin with assignments or with `-u`.
        std::string shell = "sh", flag = "-c", line = "exec env " + command;
        char* arguments[] = {shell.data(), flag.data(), line.data(), nullptr};
        if (posix_spawnp(&id_, "sh", nullptr, nullptr, arguments, environ) != 0) throw std::runtime_error(command);
    }
    Process(const Process&) = delete;
    ~Process() {
        // Waits after the signal, so that no zombie is left and nothing declared earlier goes
        // while the program still runs.
        if (!HasEnded() && kill(id_, SIGTERM) == 0) waitpid(id_, nullptr, 0);
    }

    /// -1 when it crashed or will not end.
    int ExitCode() {
        return Eventually([this] { return HasEnded(); }) && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }

private:
    bool HasEnded() {
        // A process can be reaped only once, so its status is kept and later calls do not wait for
        // it again.
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    }

    pid_t id_ = 0;
    std::optional<int> status_;
};

Path BuildFolder() {
    // Two levels up from the test program: /b/tests/window_test gives /b.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

struct RealWindow : testing::Test {
    static constexpr Vec2i kSize{640, 360};

    TemporaryFolder folder;
    // The order of the members matters: the folder must exist before the display writes its number
    // there, and the game, declared later, is ended before its display. `-noreset` keeps the
    // server from resetting when its last client, such as `xdotool`, leaves.
    Process display{fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 >{}", kSize.x, kSize.y, At("display"))};
    std::string environment;
    Path program = BuildFolder() / "jovra";
    std::optional<Process> game;

    /// The same game without a display goes through the same moves, and tells where each control is.
    std::optional<Playtest> twin;

    std::string At(const Path& inside) const { return (folder / inside).string(); }

    void SetUp() override {
        // The number counts only once its line has ended; a half-written one would name another
        // display.
        ASSERT_TRUE(Eventually([this] { return ReadText(At("display")).value_or("").ends_with('\n'); }));
        environment = fmt::format("DISPLAY=:{} ALSOFT_DRIVERS=null", std::stoi(*ReadText(At("display"))));
    }

    void Launch() {
        game.emplace(fmt::format("{} {} --data-dir {} --size {}x{} 2>{}", environment, program.string(), At("data"),
                                 kSize.x, kSize.y, At("errors")));
    }

    void Start() {
        twin.emplace(PlaytestOptions{.folders = {.data = At("twin")}, .size = kSize, .renderer = true});
        // A settings file left by an earlier run would end the wait below at once.
        std::filesystem::remove(At("data/setting.txt"));
        std::filesystem::remove(At("twin/setting.txt"));
        Launch();
        // The main menu writes the settings file as it starts.
        ASSERT_TRUE(Eventually([this] { return FileExists(At("data/setting.txt")); }));
        Wait(1.5f);
    }

    void Wait(float seconds) {
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        twin->Wait(seconds);
    }

    // A failed assertion only leaves this helper; the test goes on.
    void Xdotool(const std::string& moves) { ASSERT_EQ(Process(environment + " xdotool " + moves).ExitCode(), 0); }

    static std::string MoveTo(Vec2 pixel) {
        // The game counts pixels from the bottom and the display from the top: a y of 125 becomes
        // 360 - 125 = 235.
        return fmt::format(" mousemove {:.0f} {:.0f} sleep 0.05", pixel.x, kSize.y - pixel.y);
    }

    void Click(const Place& place) {
        Xdotool(MoveTo(twin->PixelOf(place)) + " click 1");
        twin->Tap(place);
        Wait(0.8f);
    }

    /// Rests before it lets go, so that nothing is flung.
    void Drag(const Place& from, const Place& to) {
        // Twelve moves of 0.05 s make the 0.6 s that the twin's move takes.
        constexpr int kSteps = 12;
        const Vec2 start = twin->PixelOf(from), end = twin->PixelOf(to);
        std::string moves = MoveTo(start) + " mousedown 1 sleep 0.1";
        for (int step = 1; step <= kSteps; ++step) moves += MoveTo(glm::mix(start, end, 1.f * step / kSteps));
        Xdotool(moves + " sleep 0.6 mouseup 1");

        twin->Down(0, Pixels{start});
        twin->Move(0, Pixels{end}, 0.6f);
        twin->Wait(0.6f);
        twin->Up(0);
        Wait(0.5f);
    }

    /// Paused, so that what the mouse puts down stays where the twin has it, however the frames of the real game fall.
    void OpenMap() {
        Click("Default");
        Wait(2);
        Click("Pause");
        Wait(1);
    }

    Object& DropFromMenu(const std::string& item) {
        Drag(item, Pixels{{330, 125}});
        Click("Got it");
        return *FindObject("UpperBody");
    }

    /// Through the context menu, whose row for it has to be scrolled into view.
    void SaveAs(Object& object, const std::string& name) {
        Xdotool(MoveTo(twin->PixelOf(object)) + " click --repeat 2 --delay 80 1");
        twin->DoubleTap(object);
        Wait(0.8f);

        Object& menu = *FindTagged(tags::ContextMenu).at(0);
        const Vec2 grip = menu.Position();
        // With the grip at 200 and the row at 50, dragging up by 150 brings the row to where the
        // grip was.
        Drag(Pixels{grip}, Pixels{grip + Vec2(0, grip.y - menu.Find("SaveContext")->Position().y)});
        Click("SaveContext");
        Click("Name");
        // Selects what the field holds first, so that the name replaces it.
        Xdotool("key ctrl+a type " + name);
        twin->Type(name);
        Click("Save");
        // The real game may lag its twin, most of all under the sanitizers.
        ASSERT_TRUE(Eventually([&] { return FileExists(At("data/Saves/" + name + kSaveExtension)); })) << name;
    }

    void LeaveMap() {
        Click("Exit");
        Click("Leave");
        Wait(2);
    }

    void Quit() {
        Click("Quit");
        EXPECT_EQ(game->ExitCode(), 0);
        // The pattern must match the whole output, so any other line on the error stream fails the
        // test.
        EXPECT_THAT(ReadText(At("errors")).value_or(""), testing::MatchesRegex("(No ad unit is set\n)*Exit\n"));
    }

    void ExpectOneLineOfRefusal(const std::string& reason) {
        Launch();
        EXPECT_EQ(game->ExitCode(), 1);
        const std::string errors = ReadText(At("errors")).value_or("");
        EXPECT_THAT(errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    std::string SavesListed() const {
        std::string listed = "saves:";
        std::error_code error;
        // With the error code, a missing folder lists nothing instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(At("data/Saves"), error))
            listed += " " + entry.path().filename().string();
        return listed + "\nerrors: " + ReadText(At("errors")).value_or("");
    }

    void Install() {
        const std::string command = fmt::format("cmake --install {} --prefix {}", BuildFolder().string(), At("prefix"));
        ASSERT_EQ(Process(command + " >/dev/null").ExitCode(), 0);
        // From here `Launch` starts the installed copy, whose files a test can remove without
        // touching the build.
        program = At("prefix/bin/jovra");
    }
};

TEST_F(RealWindow, TheInstalledGameAnswersClicksAndQuitsCleanly) {
    Install();
    Start();
    Click("Settings");
    Click("Mute");
    Click("Done");
    Quit();
    EXPECT_THAT(ReadText(At("data/setting.txt")).value_or(""), HasSubstr(R"("Mute":true)"));
}

TEST_F(RealWindow, AHumanIsDraggedSavedAndSpawnedAgainAfterARestart) {
    const auto saved = [this](const std::string& name) {
        return ReadText(At("data/Saves/" + name + kSaveExtension)).value_or("");
    };

    Start();
    OpenMap();
    Object& chest = DropFromMenu("Human");
    Drag(chest, Pixels{twin->PixelOf(chest) + Vec2(80, 0)});
    SaveAs(chest, "Ann");
    LeaveMap();
    Quit();
    ASSERT_THAT(saved("Ann"), HasSubstr("UpperBody")) << SavesListed();

    // `chest` belonged to the first twin, which this replaces.
    Start();
    OpenMap();
    Click("Saves");
    SaveAs(DropFromMenu("Ann"), "Bea");
    EXPECT_THAT(saved("Bea"), HasSubstr("UpperBody"));
}

TEST_F(RealWindow, AMissingAssetOrDisplayIsOneLineAndAFailure) {
    Install();
    std::filesystem::remove(At("prefix/share/jovra/sprites/menu/title.png"));
    ExpectOneLineOfRefusal("menu/title");

    // The title is still missing here, so this passes only if the display is tried before that
    // asset is missed.
    environment = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + At("");
    ExpectOneLineOfRefusal("Cannot open the display");
}

} // namespace
} // namespace jovra
