// Platform layer: the SDL2 window, presentation with pacing, the keyboard
// and the audio device.
#include <SDL.h>

#include <cstdio>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
SDL_AudioDeviceID g_audio = 0;
Uint64 g_next_frame = 0;  // performance-counter time the next frame may start
std::vector<int16_t> g_mixbuf;

constexpr int32_t FRAME_SAMPLES = KIT_AUDIO_RATE / 60;
constexpr int32_t QUEUE_FRAMES = 3;  // video frames of sound kept queued ahead

// The game's scan codes (classic PC numbering) to SDL's.
SDL_Scancode to_sdl(int32_t code) {
  switch (code) {
    case 1: return SDL_SCANCODE_ESCAPE;
    case 20: return SDL_SCANCODE_T;
    case 44: return SDL_SCANCODE_Z;
    case 45: return SDL_SCANCODE_X;
    case 46: return SDL_SCANCODE_C;
    case 57: return SDL_SCANCODE_SPACE;
    case 200: return SDL_SCANCODE_UP;
    case 203: return SDL_SCANCODE_LEFT;
    case 205: return SDL_SCANCODE_RIGHT;
    case 208: return SDL_SCANCODE_DOWN;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

// Sleeps until the next 60 Hz slot when presenting returned early (no vsync,
// or a display faster than 60 Hz). Never busy-waits.
void pace() {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = freq / 60;
  Uint64 now = SDL_GetPerformanceCounter();
  if (g_next_frame == 0 || now > g_next_frame + period) g_next_frame = now;  // fell behind: restart
  if (now < g_next_frame) {
    const Uint64 wait_ms = (g_next_frame - now) * 1000 / freq;
    if (wait_ms > 0) SDL_Delay(static_cast<Uint32>(wait_ms));
  }
  g_next_frame += period;
}

}  // namespace

int32_t kit_sdl_init(const char* caption, char* error, int32_t error_size) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::snprintf(error, static_cast<size_t>(error_size), "cannot open a window: %s", SDL_GetError());
    return -1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  g_window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, KIT_WINDOW_W,
                              KIT_WINDOW_H, 0);
  if (!g_window) {
    std::snprintf(error, static_cast<size_t>(error_size), "cannot open a window: %s", SDL_GetError());
    SDL_Quit();
    return -1;
  }
  g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  if (g_renderer)
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  KIT_WINDOW_W, KIT_WINDOW_H);
  if (!g_renderer || !g_texture) {
    std::snprintf(error, static_cast<size_t>(error_size), "cannot draw to the window: %s",
                  SDL_GetError());
    kit_sdl_shutdown();
    return -1;
  }
  g_next_frame = 0;
  return 0;
}

int32_t kit_sdl_audio_open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;  // no sound card: play silently
  SDL_AudioSpec want{}, have{};
  want.freq = KIT_AUDIO_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  g_audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!g_audio) return -1;
  SDL_PauseAudioDevice(g_audio, 0);
  return 0;
}

void kit_sdl_audio_feed() {
  if (!g_audio) {
    kit_sound_advance_frame();
    return;
  }
  // Keep a few frames of sound queued: what the device has played since the
  // last frame is mixed anew, so play positions follow the device's clock.
  const Uint32 queued = SDL_GetQueuedAudioSize(g_audio) / 4;
  const Uint32 want = FRAME_SAMPLES * QUEUE_FRAMES;
  if (queued >= want) return;
  const Uint32 n = want - queued;
  g_mixbuf.resize(static_cast<size_t>(n) * 2);
  kit_mix(g_mixbuf.data(), static_cast<int32_t>(n));
  SDL_QueueAudio(g_audio, g_mixbuf.data(), n * 4);
}

void kit_sdl_shutdown() {
  if (g_audio) SDL_CloseAudioDevice(g_audio);
  g_audio = 0;
  if (g_texture) SDL_DestroyTexture(g_texture);
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  g_texture = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
  SDL_Quit();
}

void kit_sdl_present(const uint32_t* pixels, int32_t pitch_pixels) {
  if (!g_renderer) return;
  SDL_UpdateTexture(g_texture, nullptr, pixels, pitch_pixels * 4);
  SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
  SDL_RenderPresent(g_renderer);
  pace();
}

int32_t kit_sdl_pump() {
  SDL_Event e;
  int32_t closed = 0;
  while (SDL_PollEvent(&e))
    if (e.type == SDL_QUIT) closed = 1;
  return closed;
}

int32_t kit_sdl_key_down(int32_t scan_code) {
  SDL_Scancode sc = to_sdl(scan_code);
  if (sc == SDL_SCANCODE_UNKNOWN) return 0;
  int n = 0;
  const Uint8* state = SDL_GetKeyboardState(&n);
  return state && sc < n && state[sc] ? 1 : 0;
}
