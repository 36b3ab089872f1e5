/*
 * Runs a world for set times and checks when steps, frames, timers and tasks get their turn. A
 * worker component counts steps and frames, and its coroutines write down a note once their wait
 * is over, so the order of the notes shows the phase in which a wait resumed.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

using testing::ElementsAre;

struct Worker : Component {
    std::vector<std::string> calls;
    int steps = 0;
    int frames = 0;

    void OnStep() override { ++steps; }
    void OnFrame() override { ++frames; }

    // Both parameters are taken by value and so copied into the coroutine; references could dangle
    // once the caller has gone on.
    Task Await(Wait wait, std::string note) {
        co_await wait;
        calls.push_back(note);
    }

    Task TwiceToTheEnd() {
        co_await Await(EndOfFrame(), "end");
        co_await Await(EndOfFrame(), "next end");
    }

    Task Fail() {
        co_await NextFrame();
        Ref<Object>()->SetActive(false);
    }
};

struct Timing : testing::Test {
    World world;
    Worker& worker = NewObject("worker").Add<Worker>();
};

TEST_F(Timing, StepsAndTimersFollowGameTimeAndFramesDoNot) {
    int ticks = 0;
    worker.Every(0.01f, 0.01f, [&ticks] { ++ticks; });
    world.RunFor(1);
    EXPECT_EQ(worker.steps, 50);
    EXPECT_EQ(ticks, 100);

    SetTimeScale(0);
    // With game time stopped, even a wait of 0 s does not end.
    worker.Run(worker.Await(Seconds(0), "game"));
    worker.Run(worker.Await(RealSeconds(0.5f), "real"));
    world.RunFor(1);
    EXPECT_EQ(worker.steps, 50);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(worker.frames, 120);
    EXPECT_THAT(worker.calls, ElementsAre("real"));
}

TEST_F(Timing, WaitsResumeInTheirPhases) {
    worker.Run(worker.TwiceToTheEnd());
    worker.Run(worker.Await(NextFrame(), "frame"));
    worker.Run(worker.Await(NextStep(), "step"));
    world.RunFrame(kStepSeconds);
    // The tasks were started in the reverse of this order, so the phases decide it. A wait for the
    // end of the frame that begins at that very point lasts until the end of the next frame.
    EXPECT_THAT(worker.calls, ElementsAre("step", "frame", "end"));
    world.RunFrame(kStepSeconds);
    EXPECT_EQ(worker.calls.back(), "next end");
}

TEST_F(Timing, TasksEndWhenStoppedSwitchedOffOrFaulty) {
    worker.Run(worker.Await(NextFrame(), "stopped")).Stop();
    const Routine faulty = worker.Run(worker.Fail());
    world.RunFor(0.1f);
    EXPECT_FALSE(faulty.IsRunning());
    EXPECT_EQ(TakeFaults().size(), 1u);

    worker.Run(worker.Await(NextFrame(), "switched off"));
    worker.Owner().SetActive(false);
    // It is on again before the next frame, yet the task does not come back.
    worker.Owner().SetActive(true);
    world.RunFor(0.1f);
    EXPECT_TRUE(worker.calls.empty());
}

TEST_F(Timing, DrawingMovesEvenlyBetweenSteps) {
    struct Mover : Component {
        void OnStep() override { Owner().SetSimulatedPose(Owner().Position() + Vec2(1, 0), 0, {1, 0}); }
    };
    Object& body = NewObject("body");
    body.SetSimulated(true);
    body.Add<Mover>();
    const Object& rider = body.AddChild("rider");
    world.RunFrame(kStepSeconds);
    for (int quarter = 1; quarter <= 8; ++quarter) {
        world.RunFrame(kStepSeconds / 4);
        // Drawing trails the steps by one: the body already stands at 1 when the first quarter
        // draws it at 0.25, and it is drawn at 1 only when the second step has taken it to 2.
        EXPECT_NEAR(rider.DrawnPose().position.x, quarter / 4.0, 1e-3);
    }
}

} // namespace
} // namespace jovra
