// tovin-bare-window: the yardstick that the game is measured against. A window that shows two pictures the size of
// the window, one over the other, sixty times a second, through SDL's OpenGL renderer and nothing else.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr Uint32 kFrameMs = 1000 / 60;

// A gradient, so that the renderer has real pixels to sample. Bright everywhere, so a watcher can tell it is drawn.
SDL_Texture* makePicture(SDL_Renderer* renderer, int width, int height, Uint32 tint) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto red = static_cast<Uint32>(128 + x * 127 / width);
            const auto green = static_cast<Uint32>(128 + y * 127 / height);
            pixels[static_cast<std::size_t>(y) * width + x] = 0xC0000000U | red << 16 | green << 8 | tint;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1e9;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "tovin-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* back = renderer ? makePicture(renderer, kWidth, kHeight, 0x40) : nullptr;
    SDL_Texture* front = renderer ? makePicture(renderer, kWidth, kHeight, 0xC0) : nullptr;
    if (!back || !front) {
        std::fprintf(stderr, "tovin-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    for (bool open = true; open && SDL_GetTicks64() < end;) {
        const Uint64 start = SDL_GetTicks64();
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, back, nullptr, nullptr);
        SDL_RenderCopy(renderer, front, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
    }
    SDL_Quit();
}
