#pragma once

#include <ctime>

namespace jovra {

/// The processor time that the calling thread spends on `work`, which other programs' turns do not add to.
template <class Work>
double ProcessorSecondsOf(Work&& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double start = now();
    work();
    return now() - start;
}

} // namespace jovra
