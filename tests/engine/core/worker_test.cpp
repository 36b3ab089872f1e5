#include "engine/core/worker.h"
#include "engine/core/world.h"

#include <gmock/gmock.h>

#include <semaphore>

namespace jovra {
namespace {

std::binary_semaphore letGo{0};
std::atomic<bool> stopped = false; ///< Out of the component, which is gone when it is read.

/// Hands work to a worker, and takes its result in the frame in which it is done.
struct Waiter : Component {
    std::vector<std::string> results;

    Task Await(bool untilStopped) {
        Worker<std::string> work([untilStopped](std::stop_token stop) {
            if (untilStopped) {
                while (!stop.stop_requested()) std::this_thread::yield();
                stopped = true;
                return std::string("stopped");
            }
            letGo.acquire();
            return std::string("done");
        });
        while (!work.IsDone()) co_await EndOfFrame();
        results.push_back(work.Take());

        Worker<int> failing([](std::stop_token) -> int { throw std::runtime_error("failed"); });
        while (!failing.IsDone()) co_await EndOfFrame();
        try {
            failing.Take();
        } catch (const std::runtime_error& fault) {
            results.emplace_back(fault.what());
        }
    }
};

struct Working : testing::Test {
    World world;
    Waiter& waiter = NewObject("waiter").Add<Waiter>();
};

TEST_F(Working, FramesGoOnWhileItWorksAndTheTaskTakesItsResultOrFault) {
    waiter.Run(waiter.Await(false));
    for (int frame = 0; frame < 10; ++frame) world.RunFrame(kStepSeconds);
    EXPECT_TRUE(waiter.results.empty());

    letGo.release();
    WaitForWorkers();
    world.RunFrame(kStepSeconds);
    ASSERT_THAT(waiter.results, testing::ElementsAre("done"));
    WaitForWorkers();
    world.RunFrame(kStepSeconds);
    EXPECT_THAT(waiter.results, testing::ElementsAre("done", "failed"));
}

TEST_F(Working, ItIsAskedToStopAndWaitedForWhenItsTaskEnds) {
    const Routine awaiting = waiter.Run(waiter.Await(true));
    world.RunFrame(kStepSeconds);
    Destroy(waiter.Owner());
    world.RunFrame(kStepSeconds);
    EXPECT_FALSE(awaiting.IsRunning());
    EXPECT_TRUE(stopped);
    WaitForWorkers(); // None is left at work.
}

} // namespace
} // namespace jovra
