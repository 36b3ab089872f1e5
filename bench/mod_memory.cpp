// What large mods cost: eight large living mods, and one file of about 100 MB whose bulk is filler in a picture's text
// or in its icon. For each: the wait for the menu, the longest frame while the mods load, the wait for a sandbox and
// for the list of installed mods, and the most memory that the game takes. Each measurement runs in a process of its
// own, since a process keeps the most memory it ever took as its peak.

#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "measuring.h"
#include "mods/mod_loader.h"
#include "playtest/large_mods.h"
#include "scenes.h"
#include "shell/global_setting.h"
#include "shell/menu_backdrop.h"
#include "shell/scene_change.h"
#include "world/spawn/spawn_buttons_list.h"

#include <fstream>

namespace jovra {
namespace {

constexpr int kLargeMods = 8;
constexpr std::size_t kFillerBytes = 100'000'000;
constexpr double kMostMenuMilliseconds = 1000;
constexpr double kMostFrameMilliseconds = 250;
constexpr double kMostMapMilliseconds = 500;
constexpr double kMostListMilliseconds = 1000;
constexpr double kMostMegabytes = 1024;
constexpr double kMostSwitchingFrameMilliseconds = 100;
constexpr float kFrameSeconds = 1 / 60.f;
constexpr float kMostLoadingSeconds = 60;

/// The most resident memory that this process has had, in megabytes.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return std::nan("");
}

bool IsLoadingMods() {
    const Ref<ModLoader> loader = GlobalSetting::mainCamera->Get<ModLoader>();
    return loader && loader->IsLoading();
}

/// The argument of each benchmark: what is installed.
enum Installed { kEightLarge, kFillerInPicture, kFillerInIcon, kOneLarge };

class Mods {
public:
    explicit Mods(const benchmark::State& state) {
        const Path model = Path(JOVRA_TEST_DATA) / "Mods";
        const Path folder = data_.Root() / "Mods";
        std::filesystem::create_directories(folder);
        const auto installed = static_cast<Installed>(state.range(0));
        if (installed == kEightLarge || installed == kOneLarge)
            WriteLargeLivingMods(model / "Robot.jovmod", folder, installed == kOneLarge ? 1 : kLargeMods);
        else
            WriteFillerMod(model / "Anvil.jovmod", folder / "Filler.jovmod", kFillerBytes,
                           installed == kFillerInPicture ? Filler::PictureText : Filler::IconList);
    }

    const Path& Data() const { return data_.Root(); }

private:
    TemporaryFolder data_;
};

void WhatIsInstalled(benchmark::internal::Benchmark* bench) {
    bench->ArgName("mods");
    for (const Installed installed : {kEightLarge, kFillerInPicture, kFillerInIcon}) bench->Arg(installed);
}

/// Through the same window, renderer and sound device as the game.
void Menu(benchmark::State& state) {
    const Mods mods(state);
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        seconds.push_back(InNewProcess([&] {
            Folders().data = mods.Data();
            double taken = 0;
            PlayInWindow({.displayless = true}, [&] {
                taken = WallSecondsOf([] {
                    StartGame({});
                    World::Current().RunFrame(0);
                    Renderer::Current()->Screenshot();
                });
                Quit();
            });
            return taken;
        }));
        if (std::isnan(seconds.back())) return state.SkipWithError("the game did not start");
        state.SetIterationTime(seconds.back());
    }
    ReportAtMost(state, "median_ms", 1000 * Median(seconds), kMostMenuMilliseconds);
}

/// A frame as the game plays it: run, and drawn to the end. Without a display nothing else waits for the drawing, which
/// would pile up and be waited for all at once.
double FrameSeconds() {
    return WallSecondsOf([] {
        World::Current().RunFrame(kFrameSeconds);
        Renderer::Current()->Screenshot();
    });
}

/// The longest of the frames until the scene's mod loader has ended.
double LongestFrameWhileLoading() {
    double longest = 0;
    for (int left = static_cast<int>(kMostLoadingSeconds / kFrameSeconds); left > 0 && IsLoadingMods(); --left)
        longest = std::max(longest, FrameSeconds());
    return IsLoadingMods() ? std::nan("") : longest;
}

struct Waits {
    double longestFrame = 0; ///< After the first frame of the menu, and of the sandbox.
    double sandbox = 0;      ///< From the end of the transition to the sandbox drawn.
};

/// The menu from its first frame on, then a sandbox, each until its mods have loaded.
Waits WaitsOfMenuAndSandbox(const Path& data) {
    Folders().data = data;
    Waits waits;
    PlayInWindow({.displayless = true}, [&] {
        StartGame({});
        World::Current().RunFrame(0);
        Renderer::Current()->Screenshot();
        // Its changing scenes have stalls of their own, which the mods have no part in.
        if (const Ref<ChangeMenuSkins> backdrop = FindFirst<ChangeMenuSkins>()) Destroy(backdrop);
        waits.longestFrame = LongestFrameWhileLoading();

        ScenesTransitionVariables::mapName = "Flatgrass";
        LoadScene(scenes::Sandbox);
        waits.sandbox = FrameSeconds() + FrameSeconds();
        waits.longestFrame = std::max(waits.longestFrame, LongestFrameWhileLoading());
        Quit();
    });
    return waits;
}

void Loading(benchmark::State& state) {
    const Mods mods(state);
    std::vector<double> frames;
    std::vector<double> sandboxes;
    for ([[maybe_unused]] auto iteration : state) {
        const auto [frame, sandbox] = InNewProcess<2>([&] {
            const Waits waits = WaitsOfMenuAndSandbox(mods.Data());
            return std::array{waits.longestFrame, waits.sandbox};
        });
        if (std::isnan(frame)) return state.SkipWithError("the game did not start, or its mods did not load");
        frames.push_back(frame);
        sandboxes.push_back(sandbox);
        state.SetIterationTime(frame);
    }
    ReportAtMost(state, "sandbox_ms", 1000 * Median(sandboxes), kMostMapMilliseconds);
    ReportAtMost(state, "longest_frame_ms", 1000 * Median(frames), kMostFrameMilliseconds);
}

/// From the tap on the button until the list is drawn.
void ModsList(benchmark::State& state) {
    const Mods mods(state);
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        seconds.push_back(InNewProcess([&] {
            Playtest game({.folders = {.data = mods.Data()}, .renderer = true});
            if (!game.WaitUntil([] { return !IsLoadingMods(); }, kMostLoadingSeconds)) return std::nan("");
            game.DrawCalls();
            return WallSecondsOf([&] {
                game.Tap("Mods");
                game.DrawCalls();
            });
        }));
        if (std::isnan(seconds.back())) return state.SkipWithError("the game did not start, or its mods did not load");
        state.SetIterationTime(seconds.back());
    }
    ReportAtMost(state, "median_ms", 1000 * Median(seconds), kMostListMilliseconds);
}

/// The longest frame from the tap that opens the list, through a flip of the switch of its one large mod, until the
/// file is written again, with the frames going on beside the work as in the game. A tap is four frames, timed
/// together.
void Switching(benchmark::State& state) {
    const Mods mods(state);
    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        frames.push_back(InNewProcess([&] {
            Playtest game({.folders = {.data = mods.Data()}, .renderer = true, .waitForWorkers = false});
            // The virtual clock runs far ahead of the work beside the frames.
            for (double waited = 0; IsLoadingMods() && waited < kMostLoadingSeconds;)
                waited += WallSecondsOf([&] { game.Frames(1); });
            if (IsLoadingMods()) return std::nan("");
            game.DrawCalls();
            double longest = WallSecondsOf([&] { game.Tap("Mods"); });
            const auto settle = [&] {
                for (int frame = 0; frame < 10 * 60; ++frame)
                    longest = std::max(longest, WallSecondsOf([&] { game.Frames(1); }));
            };
            settle();
            longest = std::max(longest, WallSecondsOf([&] { game.Tap("Active"); }));
            settle();
            return longest;
        }));
        if (std::isnan(frames.back())) return state.SkipWithError("the game did not start, or its mods did not load");
        state.SetIterationTime(frames.back());
    }
    ReportAtMost(state, "longest_frame_ms", 1000 * Median(frames), kMostSwitchingFrameMilliseconds);
}

/// The second argument is whether the player goes on into a sandbox and spawns two of a mod that loaded, if any.
void Peak(benchmark::State& state) {
    const Mods mods(state);
    double megabytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        megabytes = InNewProcess([&] {
            Playtest game({.folders = {.data = mods.Data()}, .renderer = true});
            game.WaitUntil([] { return !IsLoadingMods(); }, kMostLoadingSeconds);
            game.DrawCalls();
            if (state.range(1) != 0) {
                game.Scene(scenes::Sandbox, "Flatgrass");
                game.WaitUntil([] { return !IsLoadingMods(); }, kMostLoadingSeconds);
                game.Camera({150, 2}, 4);
                if (!SpawnButtonsList::modedObjects.empty())
                    for (const float x : {149.5f, 150.5f})
                        game.Spawn(SpawnButtonsList::modedObjects.at(0).name, {x, 1});
                game.Wait(1);
                game.DrawCalls();
            }
            return PeakMegabytes();
        });
        if (std::isnan(megabytes)) return state.SkipWithError("the game did not start");
        state.SetIterationTime(1);
    }
    ReportAtMost(state, "peak_mb", megabytes, kMostMegabytes);
}

void WhatIsInstalledAndWhere(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"mods", "sandbox"});
    for (const Installed installed : {kEightLarge, kFillerInPicture, kFillerInIcon})
        for (const int sandbox : {0, 1}) bench->Args({installed, sandbox});
}

BENCHMARK(Menu)->Apply(WhatIsInstalled)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Loading)->Apply(WhatIsInstalled)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ModsList)->Apply(WhatIsInstalled)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Switching)->Arg(kOneLarge)->ArgName("mods")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Peak)->Apply(WhatIsInstalledAndWhere)->Iterations(1)->UseManualTime();

} // namespace
} // namespace jovra
