#include "engine/core/worker.h"
#include "engine/core/world.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <semaphore>
#include <system_error>

namespace jovra {
namespace {

std::binary_semaphore letGo{0};
std::atomic<bool> stopped = false; ///< Out of the component, which is gone when it is read.

/// Hands work to a worker, and takes its result in the frame in which it is done.
struct Waiter : Component {
    std::vector<std::string> results;
    std::vector<std::uint64_t> framesTaken;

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
        co_await work.Finished();
        results.push_back(work.Take());

        Worker<int> failing([](std::stop_token) -> int { throw std::runtime_error("failed"); });
        co_await failing.Finished();
        try {
            failing.Take();
        } catch (const std::runtime_error& fault) {
            results.emplace_back(fault.what());
        }
    }

    /// Starts work once `first` is over, and sees it done before it first looks.
    Task AwaitQuickWork(std::optional<Wait> first) {
        if (first) co_await *first;
        const std::uint64_t begun = Time().frame;
        Worker<int> quick([](std::stop_token) { return 1; });
        WaitForWorkers();
        co_await quick.Finished();
        framesTaken.push_back(Time().frame - begun);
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

TEST_F(Working, WorkDoneAtOnceIsTakenInTheNextFrameWhereverItBegan) {
    world.RunFrame(kStepSeconds);
    waiter.Run(waiter.AwaitQuickWork(std::nullopt)); // begins between frames
    waiter.Run(waiter.AwaitQuickWork(NextFrame()));  // begins among the frame callbacks
    waiter.Run(waiter.AwaitQuickWork(EndOfFrame())); // begins at the end of the frame
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(kStepSeconds);
    EXPECT_THAT(waiter.framesTaken, testing::ElementsAre(1, 1, 1));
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

TEST_F(Working, ItsResultIsTakenOnceItIsDoneAndOnlyOnce) {
    std::binary_semaphore finish{0};
    Worker<std::string> work([&finish](std::stop_token) {
        finish.acquire();
        return std::string("done");
    });
    EXPECT_THROW(work.Take(), std::logic_error);
    finish.release();
    WaitForWorkers();
    EXPECT_EQ(work.Take(), "done");
    EXPECT_THROW(work.Take(), std::logic_error);
}

/// Threads that no machine has the memory to start.
class ThreadsCannotStart {
public:
    ThreadsCannotStart() {
        pthread_getattr_default_np(&kept_);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~ThreadsCannotStart() {
        pthread_setattr_default_np(&kept_);
        pthread_attr_destroy(&kept_);
    }

private:
    pthread_attr_t kept_;
};

TEST_F(Working, AThreadThatCannotStartLeavesItDoneWithThatFailure) {
    std::optional<Worker<int>> work;
    {
        const ThreadsCannotStart cannot;
        ASSERT_NO_THROW(work.emplace([](std::stop_token) { return 1; }));
    }
    EXPECT_TRUE(work->IsDone());
    EXPECT_THROW(work->Take(), std::system_error);
    WaitForWorkers(); // It is not counted as at work.
}

} // namespace
} // namespace jovra
