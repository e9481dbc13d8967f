#include "platform/present/Waiting.h"

#include <SDL.h>

namespace zelvo {

namespace {
constexpr std::chrono::milliseconds kWaitStep{10};  // how soon a request to end is seen
}

Waited waitAnswering(const std::function<bool(std::chrono::milliseconds)>& finishedWithin, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (!finishedWithin(kWaitStep)) {
        SDL_PumpEvents();
        SDL_Event e;
        if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) return Waited::AskedToEnd;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
            return Waited::TooLong;
    }
    return Waited::Done;
}

}  // namespace zelvo
