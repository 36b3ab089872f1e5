// How long the player waits for the menu and for a map, up to the first drawn frame. Drawings and sounds stay loaded
// for the life of a process, so every measurement runs in a process of its own.

#include "engine/platform/desktop.h"
#include "engine/render/renderer.h"
#include "measuring.h"
#include "scenes.h"
#include "shell/scene_change.h"

namespace jovra {
namespace {

constexpr double kMostMenuMilliseconds = 1000;
constexpr double kMostMapMilliseconds = 500;
constexpr int kCopiesInstalled = 10;

/// What it took to load the program and its libraries, which a forked process is spared.
const double kSecondsBeforeMain = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;

/// Fills a data folder with copies of the saves and mods of the tests: 40 saves and 30 mods.
void InstallSavesAndMods(const Path& data) {
    for (const char* kind : {"Saves", "Mods"}) {
        std::filesystem::create_directory(data / kind);
        for (const Path& file : ListFiles(Path(JOVRA_TEST_DATA) / kind))
            for (int copy = 0; copy < kCopiesInstalled; ++copy)
                std::filesystem::copy(file, data / kind / fmt::format("{}{}", copy, file.filename().string()));
    }
}

/// Through the same window, renderer and sound device as the game.
double SecondsToMenu(const Path& data) {
    Folders().data = data;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> taken{};
    PlayInWindow({.displayless = true}, [&] {
        StartGame({});
        World::Current().RunFrame(0);
        Renderer::Current()->Screenshot();
        taken = std::chrono::steady_clock::now() - start;
        Quit();
    });
    return kSecondsBeforeMain + taken.count();
}

double SecondsToMap(const Path& data, const std::string& map) {
    Playtest game({.folders = {.data = data}, .renderer = true});
    game.DrawCalls();
    ScenesTransitionVariables::mapName = map;
    LoadScene(scenes::Sandbox);
    return WallSecondsOf([&] {
        game.Frames(2);
        game.DrawCalls();
    });
}

/// The argument is whether saves and mods are installed.
void MeasureWait(benchmark::State& state, double mostMilliseconds, const std::function<double(const Path&)>& wait) {
    const TemporaryFolder data;
    if (state.range() != 0) InstallSavesAndMods(data.Root());
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        seconds.push_back(InNewProcess([&] { return wait(data.Root()); }));
        if (std::isnan(seconds.back())) return state.SkipWithError("the game did not start");
        state.SetIterationTime(seconds.back());
    }
    ReportAtMost(state, "median_ms", 1000 * Median(seconds), mostMilliseconds);
}

void Menu(benchmark::State& state) {
    MeasureWait(state, kMostMenuMilliseconds, SecondsToMenu);
}

void Map(benchmark::State& state, const char* map) {
    MeasureWait(state, kMostMapMilliseconds, [map](const Path& data) { return SecondsToMap(data, map); });
}

void EmptyAndInstalled(benchmark::internal::Benchmark* waits) {
    waits->ArgName("installed")->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Menu)->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Blade, "Blade")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Default, "Default")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Flatgrass, "Flatgrass")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Hills, "Hills")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Mountain, "Mountain")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Skate, "Skate")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Stairs, "Stairs")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Tiny, "Tiny")->Apply(EmptyAndInstalled);
BENCHMARK_CAPTURE(Map, Water, "Water")->Apply(EmptyAndInstalled);

} // namespace
} // namespace jovra
