// The floor the game is measured against: an 800 x 480 window with SDL's
// software renderer, cleared and presented 30 times a second, nothing else but
// a left click answered at once (the clear colour changes), so the time from a
// click to the screen has a floor too.
#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 2;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 origin = SDL_GetPerformanceCounter();
    Uint64 frames = 0;  // each frame is due at origin + frames / 30 s, so 30 a second are exactly 30
    Uint8 shade = 0;
    for (bool running = true; running;) {
        bool clicked = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
                shade ^= 0x60;
                clicked = true;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const Uint64 due = origin + frames * frequency / 30;
        if (now >= due || clicked) {
            if (now >= due) frames = (now - origin) * 30 / frequency + 1;
            SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            continue;
        }
        SDL_WaitEventTimeout(nullptr, static_cast<int>(((due - now) * 1000 + frequency - 1) / frequency));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
