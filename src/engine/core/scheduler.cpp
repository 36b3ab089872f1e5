/*
 * Runs coroutine tasks and timers for their owners. Start runs a task at once up to its first
 * wait; Suspend then notes on the running job what it waits for, and the Resume... passes continue
 * it when that is due. Stopping a job only marks it, and Sweep frees it later. Sweep must not run
 * inside a pass, since it shifts the lists being indexed and destroys coroutines.
 */
#include "engine/core/scheduler.h"

#include "engine/core/world.h"

namespace jovra {

namespace {

/// Durations are floats and the clock adds up floats, so a wait of whole frames may fall short by a rounding error.
constexpr double kSlackSeconds = 1e-6;

bool HasPassed(double due, double now) {
    return due <= now + kSlackSeconds;
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Use<Scheduler>().Suspend(waiter, *this);
}

bool Routine::IsRunning() const {
    const auto job = job_.lock();
    return job && !job->IsOver();
}

void Routine::Stop() {
    if (const auto job = job_.lock()) job->stopped = true;
}

Routine Scheduler::Start(Job job, Task task) {
    const auto started = std::make_shared<TaskJob>(std::move(job), std::move(task));
    started->waiter = started->task.handle_;
    tasks_.push_back(started);
    Resume(*started);
    return Routine(started);
}

Routine Scheduler::Start(Job job, float delay, float period, std::function<void()> call) {
    timers_.push_back(
        std::make_shared<TimerJob>(TimerJob{std::move(job), Time().now + delay, period, std::move(call)}));
    return Routine(timers_.back());
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, Wait wait) {
    // The waiter may be a task nested inside the job's own, so resuming continues at the innermost
    // wait. This relies on running_, which Resume sets.
    running_->waiter = waiter;
    running_->waitsFor = wait.kind;
    running_->due = (wait.kind == Wait::Kind::RealTime ? Time().realNow : Time().now) + wait.seconds;
    running_->sinceFrame = Time().frame;
}

void Scheduler::ResumeStepWaits() {
    ResumeWhere([](const TaskJob& job) { return job.waitsFor == Wait::Kind::Step; });
}

void Scheduler::RunTimersAndTimedWaits() {
    if (Time().dt > 0)
        for (std::size_t i = 0, count = timers_.size(); i < count; ++i) Fire(*timers_[i]);

    ResumeWhere([](const TaskJob& job) {
        // A wait begun in this frame is passed over, even one of zero seconds.
        if (job.sinceFrame == Time().frame) return false;
        switch (job.waitsFor) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return Time().dt > 0 && HasPassed(job.due, Time().now);
        case Wait::Kind::RealTime: return HasPassed(job.due, Time().realNow);
        default: return false;
        }
    });
}

void Scheduler::ResumeEndOfFrameWaits() {
    ResumeWhere([](const TaskJob& job) { return job.waitsFor == Wait::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
    const auto isOver = [](const auto& job) { return job->IsOver(); };
    std::erase_if(tasks_, isOver);
    std::erase_if(timers_, isOver);
}

void Scheduler::Resume(TaskJob& job) {
    // A task may start another while it runs, so the outer job is put back afterwards.
    TaskJob* const outer = std::exchange(running_, &job);
    job.waiter.resume();
    running_ = outer;
    if (!job.task.handle_.done()) return;
    job.stopped = true;
    // Rethrows what the finished task threw, so that a logic error is logged against its owner.
    Guarded(job.owner.Get(), [&] { job.task.await_resume(); });
}

void Scheduler::ResumeWhere(bool (*isDue)(const TaskJob&)) {
    // The count is fixed beforehand, so jobs started during the pass are left out of it. Growing
    // the list does not move the jobs, which are held by pointer.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        TaskJob& job = *tasks_[i];
        if (isDue(job) && !job.IsOver()) Resume(job);
    }
}

void Scheduler::Fire(TimerJob& timer) {
    // Catches up on missed periods: due at 1.0 with a period of 0.5, a timer reached at 2.1 fires
    // three times and is next due at 2.5.
    while (HasPassed(timer.due, Time().now) && !timer.IsOver()) {
        timer.due += timer.period;
        // Set before the call, so that a Stop made inside it is not overwritten.
        timer.stopped = timer.period <= 0;
        Guarded(timer.owner.Get(), timer.call);
    }
}

} // namespace jovra
