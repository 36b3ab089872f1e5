#pragma once

#include "engine/core/clock.h"
#include "engine/core/task.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <utility>

namespace jovra {

/// Waits until no worker is at work. A driver that plays on a virtual clock calls this before each frame, so that work
/// beside the frames takes the same frames in every run.
void WaitForWorkers();

namespace detail {
/// Counts the workers at work, for `WaitForWorkers`.
void BeginWork();
void EndWork();
} // namespace detail

/// Work that touches no game state, such as reading and decoding a file, done on a thread of its own beside the frames.
/// A task starts it and waits for it, and its frame takes the result:
///
///     Worker<Bytes> reading([file](std::stop_token) { return ReadBytes(file).value_or(Bytes()); });
///     co_await reading.Finished();
///     const Bytes bytes = reading.Take();
///
/// The work gets everything it uses by value, or from what outlives the worker. Destroying the worker, as a task does
/// when its component goes, asks the work to stop through its token and waits for it to end.
template <class Result>
class Worker {
public:
    /// A thread that cannot be started leaves the worker done, with that failure to take.
    template <std::invocable<std::stop_token> Work>
    explicit Worker(Work work) {
        detail::BeginWork();
        try {
            thread_ = std::jthread([this, work = std::move(work)](std::stop_token stop) mutable {
                try {
                    result_.emplace(work(stop));
                } catch (...) {
                    failure_ = std::current_exception();
                }
                Finish();
            });
        } catch (...) {
            failure_ = std::current_exception();
            Finish();
        }
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool IsDone() const { return done_.load(std::memory_order_acquire); }

    /// Until it is done, looked at from the end of the frame after the one that started it. Work that a driver waits
    /// for between frames is then taken in the same frame in every run, however quickly it ends; looked at in its own
    /// frame, it would be taken there or a frame later as the threads happened to run.
    Task Finished() const {
        while (Time().frame == startedIn_ || !IsDone()) co_await EndOfFrame();
    }

    /// Once it is done, and only once: the result, or what the work threw.
    Result Take() {
        if (!IsDone()) throw std::logic_error("took the result of work that is not done");
        if (std::exchange(taken_, true)) throw std::logic_error("took the result of work twice");
        if (failure_) std::rethrow_exception(failure_);
        return std::move(*result_);
    }

private:
    void Finish() {
        done_.store(true, std::memory_order_release);
        detail::EndWork();
    }

    std::optional<Result> result_;
    std::exception_ptr failure_;
    std::atomic<bool> done_ = false;
    bool taken_ = false;
    std::uint64_t startedIn_ = Time().frame;
    std::jthread thread_; ///< The last, so that it is stopped and joined before the rest goes.
};

} // namespace jovra
