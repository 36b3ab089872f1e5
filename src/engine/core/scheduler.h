#pragma once

#include "engine/core/task.h"

#include <functional>
#include <vector>

namespace jovra {

class Component;

/// What tasks and timers share: they end with their owner, or when told to.
struct Job {
    Ref<Component> owner;
    const std::uint32_t* ownerEpoch = nullptr; ///< The owner raises this to stop all its jobs of one kind.
    std::uint32_t epoch = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || !owner || *ownerEpoch != epoch; }
};

/// Resumes tasks and fires timers, each in the order in which they were started.
class Scheduler {
public:
    Routine Start(Job job, Task task);

    /// A `period` of 0 fires once.
    Routine Start(Job job, float delay, float period, std::function<void()> call);

    void Suspend(std::coroutine_handle<> waiter, Wait wait);

    void ResumeStepWaits();
    void RunTimersAndTimedWaits();
    void ResumeEndOfFrameWaits();

    /// Frees the jobs that are over.
    void Sweep();

private:
    struct TaskJob : Job {
        TaskJob(Job job, Task started) : Job(std::move(job)), task(std::move(started)) {}

        Task task;
        std::coroutine_handle<> waiter;
        Wait::Kind waitsFor = Wait::Kind::Frame;
        double due = 0;
        std::uint64_t sinceFrame = 0;
    };

    struct TimerJob : Job {
        double due = 0;
        float period = 0;
        std::function<void()> call;
    };

    void Resume(TaskJob& job);
    void ResumeWhere(bool (*isDue)(const TaskJob&));
    static void Fire(TimerJob& timer);

    std::vector<std::shared_ptr<TaskJob>> tasks_;
    std::vector<std::shared_ptr<TimerJob>> timers_;
    TaskJob* running_ = nullptr;
};

} // namespace jovra
