// Runs a few independent jobs at once on threads of their own: pictures to
// parse or rasterize, which take milliseconds each and share nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/events/Background.h"

namespace zelvo {

// Calls job(i) for every i below count, on up to four threads, and returns when all are done.
// A thread that cannot be started leaves its share to the calling thread; those started are
// joined all the same.
template <class Job>
void sideBySide(std::size_t count, Job job, ThreadStarter start = startThread) {
    constexpr std::size_t kThreads = 4;
    if (count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    const std::size_t threads = std::min(kThreads, count);
    std::vector<Background> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back(
            [&job, t, count] {
                for (std::size_t i = t; i < count; i += kThreads) job(i);
            },
            start);
    for (Background& w : workers) w.join();
}

}  // namespace zelvo
