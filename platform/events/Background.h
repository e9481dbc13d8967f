// Work that may run on a thread of its own: when no thread can be started (a
// process limit, a sandbox, no memory for a stack), it is done at once on the
// calling thread instead, so the game never ends for want of a thread. Every
// thread the game starts keeps this rule: Background for work that is waited
// for, detachOrRunHere for work the game may leave behind when it ends.
#pragma once

#include <exception>
#include <functional>
#include <thread>

namespace zelvo {

// How a thread is started: std::thread's way, or in a test one that is refused.
using ThreadStarter = std::thread (*)(const std::function<void()>& job);
inline std::thread startThread(const std::function<void()>& job) { return std::thread(job); }

// Runs job on a thread of its own, or here and now when none can be started.
// The thread is joined by join(), or at the latest when this is destroyed.
class Background {
public:
    explicit Background(std::function<void()> job, ThreadStarter start = startThread) {
        try {
            thread_ = start(job);  // copies the job, so it is still here if the start is refused
            return;
        } catch (const std::exception&) {
            // std::system_error when the thread is refused, std::bad_alloc when its state cannot be made.
        }
        job();
    }
    ~Background() { join(); }
    Background(Background&&) noexcept = default;
    Background& operator=(Background&&) = delete;

    void join() {
        if (thread_.joinable()) thread_.join();
    }
    // Whether the job runs (or ran) on a thread of its own.
    bool started() const { return thread_.joinable(); }

private:
    std::thread thread_;
};

// Runs job on a thread nobody joins (a load, pictures being made, a font lookup that
// may never end), or here and now when none can be started.
inline void detachOrRunHere(const std::function<void()>& job, ThreadStarter start = startThread) {
    try {
        start(job).detach();
        return;
    } catch (const std::exception&) {
    }
    job();
}

}  // namespace zelvo
