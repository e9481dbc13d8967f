// Runs a few independent jobs at once on threads of their own: pictures to
// parse or rasterize, which take milliseconds each and share nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace zelvo {

// Calls job(i) for every i below count, on up to four threads, and returns when all are done.
template <class Job>
void sideBySide(std::size_t count, Job job) {
    constexpr std::size_t kThreads = 4;
    if (count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < std::min(kThreads, count); ++t)
        workers.emplace_back([&job, t, count] {
            for (std::size_t i = t; i < count; i += kThreads) job(i);
        });
    for (auto& w : workers) w.join();
}

}  // namespace zelvo
