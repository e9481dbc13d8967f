// The window's loop as the player's desktop drives it: what the desktop has
// drawn over is drawn again even when nothing in the scene has changed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/present/Window.h"
#include "platform/text/TextField.h"

namespace zelvo {
namespace {

// The window opened last: SDL numbers its windows upwards.
SDL_Window* newestWindow() {
    SDL_Window* newest = nullptr;
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) newest = w;
    return newest;
}

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

TEST(Window, AScreenAtRestThatIsExposedIsDrawnAgain) {
    auto opened = Window::open("exposed", kStageWidth, kStageHeight, kGameFont);
    ASSERT_TRUE(opened.window) << opened.error;
    SDL_Window* sdl = newestWindow();
    ASSERT_NE(sdl, nullptr);
    SDL_Surface* shown = SDL_GetWindowSurface(sdl);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->format->BytesPerPixel, 4);

    Stage stage;
    const Uint32 scribble = SDL_MapRGB(shown->format, 255, 0, 255);
    Uint32 drawn = 0;
    int ticks = 0;
    const auto on = stage.onTick([&](const Event&) {
        ++ticks;
        if (ticks == 5) {
            // The scene has not changed since its first frame: another window's
            // pixels lie over it, and the desktop says so.
            drawn = pixelAt(shown, 400, 240);
            SDL_FillRect(shown, nullptr, scribble);
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_EXPOSED;
            e.window.windowID = SDL_GetWindowID(sdl);
            SDL_PushEvent(&e);
        }
        if (ticks == 10) stage.exit(0);
    });
    EXPECT_EQ(opened.window->run(stage), 0);
    ASSERT_NE(drawn, scribble);
    EXPECT_EQ(pixelAt(shown, 400, 240), drawn);
    EXPECT_EQ(pixelAt(shown, 5, 5), drawn);
}

// Work awaited while the window cannot answer (fontconfig's scan, a slow picture): a request to end is
// answered within a step, and work that never ends is given up after its time.
TEST(Window, AWaitForWorkThatNeverEndsEndsWhenAskedOrWhenItsTimeIsUp) {
    auto opened = Window::open("waiting", kStageWidth, kStageHeight, kGameFont);
    ASSERT_TRUE(opened.window) << opened.error;
    int looks = 0;
    const auto never = [&looks](std::chrono::milliseconds ms) {
        ++looks;
        std::this_thread::sleep_for(ms);
        return false;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(waitAnswering(never), Waited::AskedToEnd);
    EXPECT_EQ(looks, 1);
    EXPECT_EQ(SDL_PeepEvents(&quit, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 0) << "the request is taken";
    EXPECT_EQ(waitAnswering(never, 0.1), Waited::TooLong);
    EXPECT_GE(looks, 5);
    EXPECT_EQ(waitAnswering([](std::chrono::milliseconds) { return true; }, 0), Waited::Done);
}

}  // namespace
}  // namespace zelvo
