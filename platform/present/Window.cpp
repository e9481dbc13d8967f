#include "platform/present/Window.h"

#include <strings.h>

#include <memory>

#include "platform/events/TickClock.h"
#include "platform/present/Renderer.h"
#include "platform/text/TextField.h"

namespace zelvo {

namespace {
constexpr int kMaxCatchUpTicks = 3;    // after a stall, run a few ticks, then drop the rest
constexpr std::size_t kMaxMessage = 400;  // characters of a message; no input floods the window
constexpr Uint32 kMessageRedrawMs = 30;  // a start-up message only waits for a click: no ticks run
constexpr int kMaxEventsAtOnce = 64;     // then the clock is looked at: no flood of events holds up a tick

// SDL falls back to drawing nowhere when it finds no display; only a run that asks
// for such a driver (the tests) may have one.
bool drawsNowhere(const char* driver) {
    if (!driver || (strcasecmp(driver, "offscreen") != 0 && strcasecmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || strcasecmp(asked, driver) != 0;
}

std::string fontProblem(const std::string& family) {
    const std::string file = Renderer::fontFileFor(family, true);
    if (file.empty()) return "no font for \"" + family + "\" or a look-alike is installed";
    std::string bytes, why;
    TTF_Font* f = Renderer::openFont(file, 16, bytes, why);
    if (!f) return "the font " + file + " for \"" + family + "\" cannot be opened: " + why;
    TTF_CloseFont(f);
    return {};
}

// fontProblem on a thread of its own, started before the display so that the two overlap:
// fontconfig blocks for good on a FIFO in a font folder, and the thread is then left behind.
// With no thread to be had, the lookup is done at once.
class FontLookup {
public:
    explicit FontLookup(const std::string& family)
        : family_(family), lookup_([problem = problem_, family] { *problem = fontProblem(family); }) {}
    // Nothing of it runs on once the window has failed for another reason.
    ~FontLookup() {
        if (!answered_) lookup_.doneWithin(kFontLookupSeconds);
    }
    // "" when the font is there; a request to end is answered meanwhile.
    std::string problem() {
        answered_ = true;
        const Waited waited = lookup_.wait(kFontLookupSeconds);
        if (waited == Waited::AskedToEnd) return "asked to end while looking for a font for \"" + family_ + "\"";
        if (waited == Waited::TooLong)
            return "no font for \"" + family_ + "\" was found: the search took longer than " +
                   std::to_string(static_cast<int>(kFontLookupSeconds)) +
                   " s (does a font folder hold something unreadable?)";
        return *problem_;
    }

private:
    std::string family_;
    std::shared_ptr<std::string> problem_ = std::make_shared<std::string>();  // the lookup's answer
    DetachedWork lookup_;
    bool answered_ = false;
};
}  // namespace

Window::Opened Window::open(const std::string& title, int width, int height, const std::string& fontFamily) {
    // Without this SDL presents the software-drawn window through an OpenGL
    // texture, which Mesa may rasterize on a dozen threads of its own.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (!TTF_WasInit() && TTF_Init() != 0)
        return {nullptr, std::string("cannot start the text renderer: ") + TTF_GetError()};
    FontLookup font(fontFamily);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {nullptr, std::string("cannot start the display: ") + SDL_GetError()};
    if (drawsNowhere(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return {nullptr, "there is no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set?)"};
    }
    if (std::string why = font.problem(); !why.empty()) return {nullptr, why};
    std::unique_ptr<Window> w(new Window);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_SHOWN);
    if (!w->window_) return {nullptr, std::string("cannot open the window: ") + SDL_GetError()};
    w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdlRenderer_) return {nullptr, std::string("cannot draw in the window: ") + SDL_GetError()};
    w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_, SDL_GetWindowPixelFormat(w->window_));
    return {std::move(w), {}};
}

bool Window::leftWorkBehind() const { return renderer_->leftWorkBehind(); }

Window::~Window() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::drawOnce(Stage& stage) {
    renderer_->draw(stage);
    SDL_RenderPresent(sdlRenderer_);
}

namespace {
// What an event asks of the stage; true when it may change what is shown.
bool handle(Stage& stage, const SDL_Event& e, Uint32 workCame, Renderer& renderer) {
    if (e.type == SDL_QUIT) {
        stage.exit(0);
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        stage.pointerDown(e.button.x, e.button.y);
        return true;
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
        stage.pointerUp(e.button.x, e.button.y);
        return true;
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        renderer.forgetLastFrame();  // what was shown is gone
    } else if (e.type == workCame) {
        return stage.runCompletions() > 0;
    }
    return false;
}
}  // namespace

int Window::run(Stage& stage, const std::function<void()>& firstFrameShown) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    TickClock clock(frequency, SDL_GetPerformanceCounter());
    // Work finished on another thread wakes the loop; it is then run here.
    const Uint32 workCame = SDL_RegisterEvents(1);
    if (workCame != static_cast<Uint32>(-1))
        stage.completions().onPost([workCame] {
            SDL_Event e{};
            e.type = workCame;
            SDL_PushEvent(&e);
        });
    struct StopWaking {
        CompletionQueue& queue;
        ~StopWaking() { queue.onPost({}); }
    } stopWaking{stage.completions()};
    bool answer = false;  // a click or a completion has changed the stage since it was drawn
    bool shown = false;   // a frame has been presented
    while (!stage.exitCode()) {
        // A flood of events is read a batch at a time, the clock looked at between batches.
        SDL_Event e;
        for (int n = 0; n < kMaxEventsAtOnce && SDL_PollEvent(&e); ++n)
            answer = handle(stage, e, workCame, *renderer_) || answer;
        if (stage.exitCode()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (const int due = clock.due(now, kMaxCatchUpTicks); due > 0) {
            for (int i = 0; i < due && !stage.exitCode(); ++i) {
                stage.runCompletions();
                stage.tick();
            }
        } else if (!answer) {
            // Asleep until an event comes or the tick is due, rounded up to whole
            // milliseconds: waking early only to sleep again costs more than a tick
            // a millisecond late, and the late one does not shift the ticks after it.
            const Uint64 ms = (clock.untilNext(now) * 1000 + frequency - 1) / frequency;
            SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
            continue;
        }
        // An answer is drawn at once; the tick it came between keeps its time.
        answer = false;
        if (renderer_->drawIfChanged(stage)) {
            SDL_RenderPresent(sdlRenderer_);
            if (!shown && firstFrameShown) firstFrameShown();
            shown = true;
        }
    }
    return *stage.exitCode();
}

std::shared_ptr<DisplayObject> addMessage(Stage& stage, const std::string& message) {
    auto t = std::make_shared<TextField>();
    t->multiline = true;
    t->width = stage.stageWidth - 100;
    t->height = 200;
    t->x = 50;
    t->y = stage.stageHeight / 2 - 60;
    t->text = excerpt(message, kMaxMessage);
    t->defaultTextFormat.font = kGameFont;
    t->defaultTextFormat.size = 20;
    t->defaultTextFormat.bold = true;
    t->defaultTextFormat.color = 0xffe0a0;
    t->defaultTextFormat.align = "left";
    stage.addChild(t);
    return t;
}

void Window::showMessageAndWait(Stage& stage, const std::string& message, double seconds) {
    addMessage(stage, message);
    // Nobody can read a window without a display.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "dummy") return;
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (SDL_GetTicks64() < until) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_KEYDOWN) return;
        drawOnce(stage);
        SDL_Delay(kMessageRedrawMs);
    }
}

}  // namespace zelvo
