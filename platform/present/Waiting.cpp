/*
 * Polls in 10 ms steps between a completion check and SDL's event queue, with DetachedWork
 * supplying that check from the future its task fulfils.
 */
#include "platform/present/Waiting.h"

#include <SDL.h>

#include <memory>

#include "platform/events/Background.h"

namespace zelvo {

namespace {
constexpr std::chrono::milliseconds kWaitStep{10};  // how soon a request to end is seen
}

Waited waitAnswering(const std::function<bool(std::chrono::milliseconds)>& finishedWithin, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (!finishedWithin(kWaitStep)) {
        SDL_PumpEvents();
        SDL_Event e;
        // Only quit events are taken here, so clicks and keys stay queued for whoever polls next.
        if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) return Waited::AskedToEnd;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
            return Waited::TooLong;
    }
    return Waited::Done;
}

DetachedWork::DetachedWork(std::function<void()> work) {
    // A packaged_task can only be moved; the shared pointer lets the closure holding it be copied
    // and keeps the task alive until it has run.
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    done_ = task->get_future().share();
    detachOrRunHere([task] { (*task)(); });
}

Waited DetachedWork::wait(double seconds) const {
    const Waited waited = waitAnswering([this](std::chrono::milliseconds ms) { return doneWithin(ms.count() / 1e3); },
                                        seconds);
    if (waited == Waited::Done) done_.get();
    return waited;
}

bool DetachedWork::doneWithin(double seconds) const {
    return done_.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
}

}  // namespace zelvo
