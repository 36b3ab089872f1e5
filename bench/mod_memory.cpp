// What eight large living mods cost: the wait for the menu, and the most memory that the game takes in the menu and in
// a sandbox where they are spawned. Each measurement runs in a process of its own, since a process keeps the
// most memory it ever took as its peak.

#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "measuring.h"
#include "mods/mod_loader.h"
#include "playtest/large_mods.h"
#include "scenes.h"
#include "shell/global_setting.h"
#include "shell/scene_change.h"
#include "world/spawn/spawn_buttons_list.h"

#include <fstream>

namespace jovra {
namespace {

constexpr int kLargeMods = 8;
constexpr double kMostMenuMilliseconds = 1000;
constexpr double kMostMegabytes = 1024;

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

class LargeMods {
public:
    LargeMods() {
        WriteLargeLivingMods(Path(JOVRA_TEST_DATA) / "Mods/Robot.jovmod", data_.Root() / "Mods", kLargeMods);
    }

    const Path& Data() const { return data_.Root(); }

private:
    TemporaryFolder data_;
};

/// Through the same window, renderer and sound device as the game.
void Menu(benchmark::State& state) {
    const LargeMods mods;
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

/// The argument is whether the player goes on into a sandbox and spawns two of one of them.
void Peak(benchmark::State& state) {
    const LargeMods mods;
    double megabytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        megabytes = InNewProcess([&] {
            Playtest game({.folders = {.data = mods.Data()}, .renderer = true});
            game.WaitUntil([] { return !IsLoadingMods(); }, 60);
            game.DrawCalls();
            if (state.range() != 0) {
                game.Scene(scenes::Sandbox, "Flatgrass");
                game.WaitUntil([] { return !IsLoadingMods(); }, 60);
                game.Camera({150, 2}, 4);
                for (const float x : {149.5f, 150.5f}) game.Spawn(SpawnButtonsList::modedObjects.at(0).name, {x, 1});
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

BENCHMARK(Menu)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Peak)->ArgName("sandbox")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime();

} // namespace
} // namespace jovra
