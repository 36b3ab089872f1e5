#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace jovra {

/// Work spread over time: a coroutine that a component starts with `Run`, or that another task awaits.
///
///     Task Blink() { Hide(); co_await Seconds(0.1f); Show(); }
///
/// Take parameters by value, hold `Ref`s across a wait, and never make a task of a lambda that captures.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a task can await besides another task.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Step, GameTime, RealTime };

    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

/// Until after the next frame's frame callbacks, paused or not.
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

/// Until just before this frame's destruction; begun there, until the next frame's.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Until the next physics step has been solved and has reported its contacts.
inline Wait NextStep() {
    return {Wait::Kind::Step};
}

/// Timed waits last at least a frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

struct Job;

/// A handle to a running task or timer. Dropping it stops nothing, and a clone's is empty.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<Job> job) : job_(std::move(job)) {}
    Routine(const Routine& other) : job_(detail::cloning ? std::weak_ptr<Job>() : other.job_) {}
    Routine& operator=(const Routine&) = default;

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Job> job_;
};

} // namespace jovra
