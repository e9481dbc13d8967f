// The window loop on SDL's headless driver: a click, or work finished on another
// thread, is drawn before the next tick, and neither adds nor moves a tick.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/events/TickClock.h"
#include "platform/present/Window.h"
#include "platform/scene/MovieClip.h"
#include "platform/scene/Stage.h"
#include "platform/text/TextField.h"

namespace zelvo::test {
namespace {

constexpr std::uint32_t kGround = 0x0000ff, kBlock = 0xff0000;
constexpr int kBlockX = 100, kBlockY = 100;  // a 40 x 40 block's top-left pixel
constexpr int kGiveUpTicks = 150;            // a loop that never gets there has failed

std::shared_ptr<const SymbolLibrary> pictures() {
    static std::shared_ptr<const SymbolLibrary> lib = [] {
        const std::string dir = ::testing::TempDir() + "zelvo-window-loop-" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        auto rect = [](int w, int h, const char* fill) {
            return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                   std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) +
                   "' fill='" + fill + "'/></svg>";
        };
        std::ofstream(dir + "/ground.svg") << rect(800, 480, "#0000ff");
        std::ofstream(dir + "/block.svg") << rect(40, 40, "#ff0000");
        auto loaded = SymbolLibrary::parse(dir, "symbols.txt",
                                           "symbol ground 0 0 800 480\nframes 1 ground.svg\n"
                                           "symbol block 0 0 40 40\nframes 1 block.svg\n");
        EXPECT_TRUE(loaded.library) << loaded.error;
        return loaded.library;
    }();
    return lib;
}

// The ground with a block on it, in a window of its own.
struct Scene {
    Scene() {
        stage.addChild(MovieClip::create(pictures(), "ground"));
        block = MovieClip::create(pictures(), "block");
        block->x = kBlockX;
        block->y = kBlockY;
        stage.addChild(block);
        auto opened = Window::open("window loop", kStageWidth, kStageHeight, kGameFont);
        window = std::move(opened.window);
        if (!window) ADD_FAILURE() << opened.error;
    }
    // What the window shows where the block is.
    static std::uint32_t shownAtBlock() {
        SDL_Window* newest = nullptr;
        for (Uint32 id = 1; id < 1000; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) newest = w;
        SDL_Renderer* r = newest ? SDL_GetRenderer(newest) : nullptr;
        Uint32 pixel = 0;
        SDL_Rect at{kBlockX + 20, kBlockY + 20, 1, 1};
        if (!r || SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGB888, &pixel, 4) != 0) return 0xdeadbeef;
        return pixel & 0xffffff;
    }
    Stage stage;
    std::shared_ptr<MovieClip> block;
    std::unique_ptr<Window> window;
};

void pushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST(WindowLoop, AClickAndWorkFinishedElsewhereAreDrawnBeforeTheNextTick) {
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "a click on the block" : "a completion posted from another thread");
        Scene s;
        if (!s.window) return;
        int ticks = 0, goneAfter = 0;  // goneAfter: the tick before which the block went
        std::uint32_t shownNext = 0;
        auto removeBlock = [&] {
            s.stage.removeChild(s.block.get());
            goneAfter = ticks;
        };
        s.block->listen(EventType::Click, &s, "remove", [&](const Event&) { removeBlock(); });
        auto reg = s.stage.onTick([&](const Event&) {
            ++ticks;
            if (ticks == 3 && byClick) {
                // As if the player clicked just after this tick.
                pushButton(SDL_MOUSEBUTTONDOWN, kBlockX + 20, kBlockY + 20);
                pushButton(SDL_MOUSEBUTTONUP, kBlockX + 20, kBlockY + 20);
            } else if (ticks == 3) {
                std::thread([&] { s.stage.completions().post(removeBlock); }).join();
            }
            if (goneAfter && ticks == goneAfter + 1) {
                shownNext = Scene::shownAtBlock();
                s.stage.exit(0);
            }
            if (ticks == kGiveUpTicks) s.stage.exit(1);
        });
        EXPECT_EQ(s.window->run(s.stage), 0) << "the block never went";
        EXPECT_EQ(goneAfter, 3) << "it went between the third tick and the fourth";
        EXPECT_EQ(shownNext, kGround) << "the fourth tick found the block still shown";
    }
}

TEST(WindowLoop, SaysOnceThatTheFirstFrameIsShownWhenItIs) {
    Scene s;
    if (!s.window) return;
    int ticks = 0, calls = 0, ticksAtCall = 0;
    std::uint32_t shownAtCall = 0;
    auto reg = s.stage.onTick([&](const Event&) {
        if (++ticks == 3) s.stage.removeChild(s.block.get());  // another frame to show
        if (ticks == 5) s.stage.exit(0);
    });
    s.window->run(s.stage, [&] {
        ++calls;
        ticksAtCall = ticks;
        shownAtCall = Scene::shownAtBlock();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ticksAtCall, 1) << "the first frame follows the first tick";
    EXPECT_EQ(shownAtCall, kBlock) << "called before the frame was drawn";
}

TEST(WindowLoop, AFloodOfEventsAndClicksNeitherHoldsUpNorAddsTicks) {
    Scene s;
    if (!s.window) return;
    constexpr int kTicks = 31;  // a second's worth after the first
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    std::vector<Uint64> tickedAt;
    std::atomic<bool> done{false};
    auto reg = s.stage.onTick([&](const Event&) {
        tickedAt.push_back(SDL_GetPerformanceCounter());
        if (tickedAt.size() == kTicks) s.stage.exit(0);
    });
    const Uint64 start = SDL_GetPerformanceCounter();
    // Pointer movement as fast as it can be made, and a click on the ground now and then.
    std::thread flood([&] {
        const Uint64 until = start + 10 * frequency;
        for (int n = 0; !done && SDL_GetPerformanceCounter() < until; ++n) {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = n % 800;
            e.motion.y = 400;
            SDL_PushEvent(&e);
            if (n % 100 == 0) {
                pushButton(SDL_MOUSEBUTTONDOWN, 700, 400);
                pushButton(SDL_MOUSEBUTTONUP, 700, 400);
            }
        }
        SDL_TLSCleanup();  // a full queue leaves its error message with this thread
    });
    const int code = s.window->run(s.stage);
    const bool floodEndedFirst = SDL_GetPerformanceCounter() >= start + 10 * frequency;
    done = true;
    flood.join();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(floodEndedFirst) << "the ticks waited for the flood to end";
    ASSERT_EQ(tickedAt.size(), static_cast<std::size_t>(kTicks));
    // Tick k (from 0) is due k / 30 s after the loop's start, never sooner.
    for (std::size_t k = 0; k < tickedAt.size(); ++k)
        EXPECT_GE(tickedAt[k] - start, k * frequency / kTicksPerSecond) << "tick " << k << " came early";
}

}  // namespace
}  // namespace zelvo::test
