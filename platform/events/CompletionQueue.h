// Work finished in the background is handed to the main thread through this
// queue and run between ticks, so the game itself stays single-threaded.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace zelvo {

class CompletionQueue {
public:
    void post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(fn));
        if (wake_) wake_();
    }
    // Called from the posting thread after each post, so a loop asleep until
    // its next tick learns that work has come; empty to stop. Under the queue's
    // lock: once this returns, the wake set before is never called again.
    void onPost(std::function<void()> wake) {
        std::lock_guard lock(mutex_);
        wake_ = std::move(wake);
    }
    // Runs what has arrived; returns how many ran. Main thread only.
    std::size_t runPending() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(pending_);
        }
        for (auto& fn : now) fn();
        return now.size();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return pending_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::function<void()> wake_;
};

}  // namespace zelvo
