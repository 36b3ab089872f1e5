#pragma once

#include "allocations.h"
#include "engine/core/processor_time.h"
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace jovra {

/// A scene at rest may allocate now and then, but with even one object that did so in every frame it would pass this.
constexpr double kMostAllocationsAtRest = 0.9;

/// Runs `work`, and with `valgrind --tool=callgrind --collect-atstart=no` counts its instructions alone, so that a
/// crowd's spawning and settling stay out of the count.
template <class Work>
double MeasuredSecondsOf(Work&& work) {
    CALLGRIND_TOGGLE_COLLECT;
    const double seconds = ProcessorSecondsOf(work);
    CALLGRIND_TOGGLE_COLLECT;
    return seconds;
}

/// For waits that other threads or the disk have a part in.
template <class Work>
double WallSecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs `measure` in a forked process, whose peak of memory and loaded drawings are its own. Not numbers when the
/// process fails.
template <std::size_t N>
std::array<double, N> InNewProcess(const std::function<std::array<double, N>()>& measure) {
    std::array<int, 2> ends{};
    std::array<double, N> results;
    results.fill(std::nan(""));
    if (pipe(ends.data()) != 0) return results;
    const pid_t child = fork();
    if (child == 0) {
        results = measure();
        _exit(write(ends[1], results.data(), sizeof results) != sizeof results);
    }
    close(ends[1]);
    if (read(ends[0], results.data(), sizeof results) != sizeof results) results.fill(std::nan(""));
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return results;
}

inline double InNewProcess(const std::function<double()>& measure) {
    return InNewProcess<1>([&] { return std::array{measure()}; })[0];
}

inline double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Reports a figure, and says so when it is over its limit.
inline void ReportAtMost(benchmark::State& state, const std::string& name, double value, double limit) {
    state.counters[name] = value;
    if (!(value <= limit)) state.SetLabel(fmt::format("MISSED: {} is over {}", name, limit));
}

struct FrameCosts {
    double timesBox2d = 0; ///< The processor time of the frames over the share of it that Box2D's own step took.
    double allocationsPerFrame = 0;
    double worstSeconds = 0;
};

/// Runs `frame` for each iteration, and reports what the frames cost.
template <class Frame>
FrameCosts MeasureFrames(benchmark::State& state, Frame&& frame) {
    FrameCosts costs;
    const double solverBefore = GetPhysicsStats().solverSeconds;
    double total = 0;
    std::size_t allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = allocations;
        const double seconds = MeasuredSecondsOf(frame);
        allocated += allocations - before;
        total += seconds;
        costs.worstSeconds = std::max(costs.worstSeconds, seconds);
    }
    costs.timesBox2d = total / (GetPhysicsStats().solverSeconds - solverBefore);
    costs.allocationsPerFrame = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["times_box2d"] = costs.timesBox2d;
    state.counters["allocations_per_frame"] = costs.allocationsPerFrame;
    return costs;
}

} // namespace jovra
