// Runs a few independent jobs at once on threads of their own: pictures to
// parse or rasterize, which take milliseconds each and share nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace zelvo {

// Calls job(i) for every i below count, on up to four threads, and returns when
// all are done. A share no thread can be started for is done on the calling thread.
template <class Job>
void sideBySide(std::size_t count, Job job) {
    constexpr std::size_t kThreads = 4;
    if (count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    auto share = [&job, count](std::size_t t) {
        for (std::size_t i = t; i < count; i += kThreads) job(i);
    };
    const std::size_t shares = std::min(kThreads, count);
    std::vector<std::thread> workers;
    std::size_t t = 0;
    try {
        for (; t < shares; ++t) workers.emplace_back(share, t);
    } catch (const std::system_error&) {
    }
    for (; t < shares; ++t) share(t);
    for (auto& w : workers) w.join();
}

}  // namespace zelvo
