// Crowds that stand in the real sandbox. An iteration is a frame at 60 a second, without drawing, unless it says
// otherwise.

#include "living/human_controller.h"
#include "measuring.h"
#include "scenes.h"

#include <unistd.h>

#include <fstream>

namespace jovra {
namespace {

constexpr double kMostTimesBox2d = 2.5;
/// How much faster than Box2D's own step the game's share of a sunk crowd's first frames, which Box2D's contacts
/// dominate, may grow in processor time with the crowd. A standing crowd's growth in processor time hangs on what else
/// fills the processor's cache, so bench/run.sh limits it in instructions.
constexpr double kMostSunkGrowthOverBox2d = 1.3;
constexpr double kMostMegabytes = 100;
constexpr int kMostDrawCalls = 60; ///< With the interface.
constexpr float kSettlingSeconds = 2;

double ResidentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / 1e6;
}

/// With all of them drawn. It comes first, while the process has no freed memory to use again.
void MemoryOf100Humans(benchmark::State& state) {
    Field field;
    field.Camera({Field::kMiddle, 4}, 20);
    field.DrawCalls();
    const double before = ResidentMegabytes();
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        field.SpawnHumans(100, 0.6f);
        field.Wait(kSettlingSeconds);
        drawCalls = field.DrawCalls();
    }
    ReportAtMost(state, "draw_calls", drawCalls, kMostDrawCalls);
    ReportAtMost(state, "megabytes", ResidentMegabytes() - before, kMostMegabytes);
}
BENCHMARK(MemoryOf100Humans)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The limit is that of a hundred; two hundred are there to be counted in instructions against them.
void StandingHumans(benchmark::State& state) {
    Field field;
    field.SpawnHumans(static_cast<int>(state.range()));
    field.Wait(kSettlingSeconds);
    const FrameCosts costs = MeasureFrames(state, [&] { field.Frames(1); });
    if (state.range() == 100) ReportAtMost(state, "times_box2d", costs.timesBox2d, kMostTimesBox2d);
    ReportAtMost(state, "allocations_per_frame", costs.allocationsPerFrame, kMostAllocationsAtRest);

    for (const auto& part : FindAll<HumanController>())
        if (part->isHead && part->Owner().Position().y < 1.5f) return state.SkipWithError("a human fell over");
}
BENCHMARK(StandingHumans)->Arg(100)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The median processor time of a crowd's frames, of Box2D's own step in them, and of the rest: the game's share.
struct CrowdSeconds {
    double frames = 0;
    double box2d = 0;
    double game = 0;
};

/// Takes `samples` of six frames, which hold five physics steps.
CrowdSeconds MeasureCrowd(Field& field, int samples) {
    std::vector<double> frames;
    std::vector<double> box2d;
    std::vector<double> game;
    for (int i = 0; i < samples; ++i) {
        const double solverBefore = GetPhysicsStats().solverSeconds;
        frames.push_back(MeasuredSecondsOf([&] { field.Frames(6); }));
        box2d.push_back(GetPhysicsStats().solverSeconds - solverBefore);
        game.push_back(frames.back() - box2d.back());
    }
    return {Median(frames), Median(box2d), Median(game)};
}

CrowdSeconds SecondsForCrowd(int count) {
    Field field;
    field.SpawnHumans(count);
    field.Wait(kSettlingSeconds);
    return MeasureCrowd(field, 30);
}

/// What a crowd twice as large costs, and beside it how much more Box2D's own step takes for it. An iteration is one
/// crowd of each size, so that a change in the machine's speed falls on both. Returns the growth of the game's share
/// over that of Box2D's step in the same iteration.
double ReportDoubling(benchmark::State& state, const std::string& name, int fewer,
                      CrowdSeconds (*secondsFor)(int count)) {
    std::vector<double> ratios;
    std::vector<double> box2dRatios;
    std::vector<double> gameRatios;
    std::vector<double> gameOverBox2d;
    for ([[maybe_unused]] auto iteration : state) {
        const CrowdSeconds before = secondsFor(fewer);
        const CrowdSeconds after = secondsFor(2 * fewer);
        ratios.push_back(after.frames / before.frames);
        box2dRatios.push_back(after.box2d / before.box2d);
        gameRatios.push_back(after.game / before.game);
        gameOverBox2d.push_back(gameRatios.back() / box2dRatios.back());
    }
    state.counters[name] = Median(ratios);
    state.counters["box2d_alone"] = Median(box2dRatios);
    state.counters["game_alone"] = Median(gameRatios);
    state.counters["game_over_box2d"] = Median(gameOverBox2d);
    return Median(gameOverBox2d);
}

void TwiceTheHumans(benchmark::State& state) {
    ReportDoubling(state, "200_over_100", 100, SecondsForCrowd);
}
BENCHMARK(TwiceTheHumans)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The first frames after a crowd is dropped half into the ground, while the ground pushes it out.
CrowdSeconds SecondsForSunkCrowd(int count) {
    Field field;
    for (const Ref<Object>& human : field.SpawnHumans(count, 0.5f))
        human->SetPosition(human->Position() - Vec2(0, 1.5f));
    return MeasureCrowd(field, 10);
}

void TwiceTheSunkHumans(benchmark::State& state) {
    ReportAtMost(state, "game_over_box2d", ReportDoubling(state, "400_over_200", 200, SecondsForSunkCrowd),
                 kMostSunkGrowthOverBox2d);
}
BENCHMARK(TwiceTheSunkHumans)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jovra
