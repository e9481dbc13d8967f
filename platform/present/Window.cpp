#include "platform/present/Window.h"

#include <malloc.h>

#include "platform/present/Renderer.h"
#include "platform/text/TextField.h"

namespace zelvo {

namespace {
constexpr Uint64 kTickMs = 1000 / 30;  // 30 ticks a second
constexpr int kMaxCatchUpTicks = 3;    // after a stall, run a few ticks, then drop the rest
}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string& error) {
    // Pictures pass through large buffers that live briefly (rasterized, then
    // handed to a texture). Left to itself, malloc raises its threshold for
    // mapping such buffers after the first is freed and then keeps freed ones
    // in the heap; a fixed threshold gives every one back to the system.
    constexpr int kMapAtLeastBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMapAtLeastBytes);
    // Without this SDL presents the software-drawn window through an OpenGL
    // texture, which Mesa may rasterize on a dozen threads of its own.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_SHOWN);
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdlRenderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_, SDL_GetWindowPixelFormat(w->window_));
    return w;
}

Window::~Window() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::drawOnce(Stage& stage) {
    renderer_->draw(stage);
    SDL_RenderPresent(sdlRenderer_);
}

int Window::run(Stage& stage) {
    Uint64 next = SDL_GetTicks64();
    while (!stage.exitCode()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) stage.exit(0);
            else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
                stage.pointerDown(e.button.x, e.button.y);
            else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
                stage.pointerUp(e.button.x, e.button.y);
            else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
                renderer_->forgetLastFrame();  // what was shown is gone
        }
        const Uint64 now = SDL_GetTicks64();
        if (now < next) {
            SDL_Delay(static_cast<Uint32>(std::min<Uint64>(next - now, 5)));
            continue;
        }
        int ran = 0;
        while (now >= next && ran < kMaxCatchUpTicks && !stage.exitCode()) {
            stage.runCompletions();
            stage.tick();
            next += kTickMs;
            ++ran;
        }
        if (now >= next) next = now + kTickMs;
        if (renderer_->drawIfChanged(stage)) SDL_RenderPresent(sdlRenderer_);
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
    t->text = message;
    t->defaultTextFormat.font = "Comic Sans MS";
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
        SDL_Delay(30);
    }
}

}  // namespace zelvo
