// Waiting for work on another thread without leaving the player unanswered.
#pragma once

#include <chrono>
#include <cmath>
#include <functional>
#include <future>

namespace zelvo {

// How a wait ended.
enum class Waited { Done, AskedToEnd, TooLong };

// Waits until finishedWithin(a few milliseconds) says the work is done, answering
// meanwhile a request to end the game (SIGTERM, SIGINT, the window closed), which
// SDL turns into an event once its video has started; that request is taken. After
// seconds, gives up.
Waited waitAnswering(const std::function<bool(std::chrono::milliseconds)>& finishedWithin,
                     double seconds = HUGE_VAL);

// Work that may take as long as it likes (librsvg on a picture, fontconfig on a font
// folder): it runs on a thread nobody joins, or here and now when none can be started,
// and the game may end without it. What it captures must outlive it, or the process
// must end without destroying it.
class DetachedWork {
public:
    explicit DetachedWork(std::function<void()> work);
    // Waits for the work as waitAnswering does; once it is done, what it threw is thrown here.
    Waited wait(double seconds = HUGE_VAL) const;
    // Whether the work is done, waiting at most seconds and answering nothing meanwhile.
    bool doneWithin(double seconds = 0) const;

private:
    std::shared_future<void> done_;
};

}  // namespace zelvo
