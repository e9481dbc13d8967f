// Waiting for work on another thread without leaving the player unanswered.
#pragma once

#include <chrono>
#include <cmath>
#include <functional>

namespace zelvo {

// How a wait ended.
enum class Waited { Done, AskedToEnd, TooLong };

// Waits until finishedWithin(a few milliseconds) says the work is done, answering
// meanwhile a request to end the game (SIGTERM, SIGINT, the window closed), which
// SDL turns into an event once its video has started; that request is taken. After
// seconds, gives up.
Waited waitAnswering(const std::function<bool(std::chrono::milliseconds)>& finishedWithin,
                     double seconds = HUGE_VAL);

}  // namespace zelvo
