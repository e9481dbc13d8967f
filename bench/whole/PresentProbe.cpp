// Preloaded into a program under measurement: writes to $PRESENT_PROBE_LOG the
// monotonic time of its first present, of every left-button release it reads,
// and of the first present after a release whose pixel at $PRESENT_PROBE_AT
// ("x y rrggbb") matches. Times are CLOCK_MONOTONIC nanoseconds.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

FILE* out;
int presented, watching, px = -1, py;
unsigned want;

long long now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

void note(const char* what) {
    if (!out) {
        const char* path = getenv("PRESENT_PROBE_LOG");
        out = fopen(path ? path : "/dev/null", "a");
        const char* at = getenv("PRESENT_PROBE_AT");
        if (at && sscanf(at, "%d %d %x", &px, &py, &want) != 3) px = -1;
    }
    if (out) {
        fprintf(out, "%s %lld\n", what, now());
        fflush(out);
    }
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* e) {
    static auto real = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    const int got = real(e);
    if (got && e && e->type == SDL_MOUSEBUTTONUP && e->button.button == SDL_BUTTON_LEFT) {
        note("release");
        watching = 1;
    }
    return got;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
    static auto real = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    int matched = 0;
    if (watching && px >= 0) {
        Uint32 pixel = 0;
        SDL_Rect at = {px, py, 1, 1};
        if (SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGB888, &pixel, 4) == 0) {
            int d = 0;
            for (int s = 0; s < 24; s += 8)
                d += std::abs(static_cast<int>((pixel >> s) & 0xff) - static_cast<int>((want >> s) & 0xff));
            matched = d <= 24;
        }
    }
    real(r);
    if (!presented) note("first-present");
    presented = 1;
    if (matched) {
        note("probe-match");
        watching = 0;
    }
}
