#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace jovra {

/// Work that touches no game state, such as reading and decoding a file, done on a thread of its own beside the frames.
/// A task starts it and waits for it a frame at a time, and its frame takes the result:
///
///     Worker<Bytes> reading([file](std::stop_token) { return ReadBytes(file).value_or(Bytes()); });
///     while (!reading.IsDone()) co_await EndOfFrame();
///     const Bytes bytes = reading.Take();
///
/// The work gets everything it uses by value, or from what outlives the worker. Destroying the worker, as a task does
/// when its component goes, asks the work to stop through its token and waits for it to end.
/// Waits until no worker is at work. A driver that plays on a virtual clock calls this before each frame, so that work
/// beside the frames takes the same frames in every run.
void WaitForWorkers();

namespace detail {
/// Counts the workers at work, for `WaitForWorkers`.
void BeginWork();
void EndWork();
} // namespace detail

template <class Result>
class Worker {
public:
    template <std::invocable<std::stop_token> Work>
    explicit Worker(Work work)
        : thread_((detail::BeginWork(), [this, work = std::move(work)](std::stop_token stop) mutable {
              try {
                  result_.emplace(work(stop));
              } catch (...) {
                  failure_ = std::current_exception();
              }
              done_.store(true, std::memory_order_release);
              detail::EndWork();
          })) {}

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    bool IsDone() const { return done_.load(std::memory_order_acquire); }

    /// Once it is done: the result, or what the work threw.
    Result Take() {
        if (failure_) std::rethrow_exception(failure_);
        return std::move(*result_);
    }

private:
    std::optional<Result> result_;
    std::exception_ptr failure_;
    std::atomic<bool> done_ = false;
    std::jthread thread_; ///< The last, so that it is stopped and joined before the rest goes.
};

} // namespace jovra
