/*
 * Counts the workers at work under one mutex, so that WaitForWorkers can block until none is left.
 */
#include "engine/core/worker.h"

#include <condition_variable>
#include <mutex>

namespace jovra {
namespace {

std::mutex mutex;
std::condition_variable ended;
int atWork = 0;

} // namespace

void WaitForWorkers() {
    std::unique_lock lock(mutex);
    ended.wait(lock, [] { return atWork == 0; });
}

void detail::BeginWork() {
    const std::scoped_lock lock(mutex);
    ++atWork;
}

void detail::EndWork() {
    {
        const std::scoped_lock lock(mutex);
        --atWork;
    }
    // Notifies after unlocking, so a woken waiter need not wait for the mutex here.
    ended.notify_all();
}

} // namespace jovra
