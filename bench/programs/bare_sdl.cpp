// The yardstick: a bare SDL program that opens a 640×480 window and presents
// a 640×480 picture 60 times a second, as plainly as SDL allows (SDL's
// default renderer, or the one SDL_RENDER_DRIVER names; whole-millisecond
// sleeps). NOVARETH_QUIT_AFTER=N ends it after N frames, as it ends the game.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480) : nullptr;
  if (!t) return 1;
  std::vector<uint32_t> pixels(640 * 480);
  for (int i = 0; i < 640 * 480; ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) | 0xFF000000u;
  const char* quit = std::getenv("NOVARETH_QUIT_AFTER");
  const long frames = quit ? std::atol(quit) : 0;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 next = SDL_GetPerformanceCounter();
  for (long f = 0; frames == 0 || f < frames; ++f) {
    SDL_Event e;
    bool closed = false;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) closed = true;
    if (closed) break;
    SDL_UpdateTexture(t, nullptr, pixels.data(), 640 * 4);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    next += freq / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
    else next = now;
  }
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
