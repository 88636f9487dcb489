// The yardstick for the game's start and memory: a program that opens the window the game opens,
// with the same renderer, draws one frame of a plain colour, shows it and exits. It uses SDL alone.
//
//     zilun-bare [WIDTHxHEIGHT]     (1080x1920 by default, shrunk to the monitor as the game does)
//
// With ZILUN_BARE_VERBOSE set it says on standard error when its frame is shown.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    int width = 1080, height = 1920;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "zilun-bare: the size is WIDTHxHEIGHT, not %s\n", argv[1]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zilun-bare: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const float fit = std::min(
        {1.0f, 0.92f * float(usable.w) / float(width), 0.92f * float(usable.h) / float(height)});
    width = std::max(int(float(width) * fit + 0.5f), 64);
    height = std::max(int(float(height) * fit + 0.5f), 64);

    SDL_Window* window = SDL_CreateWindow(
        "zilun-bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        std::fprintf(stderr, "zilun-bare: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::fprintf(stderr, "zilun-bare: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_ShowWindow(window);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0xF7, 0xEE, 0xDC, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // scripts/bench.sh times the start to this line, as it does the game's last frame drawn.
    SDL_RendererInfo info;
    if (SDL_getenv("ZILUN_BARE_VERBOSE") && SDL_GetRendererInfo(renderer, &info) == 0) {
        std::fprintf(stderr, "zilun-bare: frame shown, %dx%d with %s\n", width, height, info.name);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
