// Platform layer: the SDL2 window, presentation with pacing, the keyboard
// and the audio device.
#include <SDL.h>
#include <sched.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_surface = nullptr;  // the window's own pixels, when no renderer is used
SDL_Texture* g_picture = nullptr;  // the game's 320×240 picture, scaled by the renderer
SDL_Texture* g_window_texture = nullptr;  // a full 640×480 back buffer, made when first shown
SDL_AudioDeviceID g_audio = 0;
int32_t g_vsync = 0;
int32_t g_software = 0;  // the renderer is SDL's software one
int64_t g_next_frame = 0;  // monotonic nanoseconds at which the next frame may start
char g_renderer_name[96] = "";

constexpr int64_t FRAME_NS = 1000000000LL / 60;
constexpr int64_t SPIN_NS = 50000;  // the last stretch of a wait is finished awake
constexpr int64_t CATCH_UP_NS = 900000;  // a late frame is made up by at most this a frame
constexpr int32_t DEVICE_FRAMES = 1024;  // sample frames per device buffer: 23 ms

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

int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Waits for the next 60 Hz slot: asleep until just before it, then awake for
// the last fraction of a millisecond, so frames come 1/60 s apart whether or
// not the display waits for its refresh (and never faster with it). A frame
// that comes late is made up at most 0.9 ms a frame, so no interval is ever
// much shorter than a frame; one a whole frame late restarts the schedule.
void pace() {
  const int64_t now = now_ns();
  if (g_next_frame == 0 || now > g_next_frame + FRAME_NS) g_next_frame = now;
  if (now < g_next_frame) {
    if (g_next_frame - now > SPIN_NS) {
      const int64_t wake = g_next_frame - SPIN_NS;
      timespec t{static_cast<time_t>(wake / 1000000000LL), static_cast<long>(wake % 1000000000LL)};
      while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
      }
    }
    while (now_ns() < g_next_frame) sched_yield();
  }
  const int64_t woke = now_ns();
  g_next_frame += FRAME_NS;
  if (g_next_frame < woke + FRAME_NS - CATCH_UP_NS) g_next_frame = woke + FRAME_NS - CATCH_UP_NS;
}

// True when an OpenGL renderer draws on the processor (llvmpipe, softpipe,
// swrast): SDL's own software renderer is then the cheaper way to the window.
bool gl_is_software(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const char* n = reinterpret_cast<const char*>(name);
  return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "swrast") ||
         std::strstr(n, "Software");
}

// Any GPU device node at all: without one, every OpenGL driver is software.
bool have_gpu() {
  struct stat st;
  return stat("/dev/dri", &st) == 0;
}

// The renderer: SDL's choice when the user named one (SDL_RENDER_DRIVER) or a
// GPU draws. nullptr when the only OpenGL draws on the processor: the window's
// own surface is then cheaper than any renderer.
SDL_Renderer* make_renderer(const char** why) {
  const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  SDL_Renderer* r = nullptr;
  if (forced && forced[0]) {
    *why = "asked for by SDL_RENDER_DRIVER";
    r = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_PRESENTVSYNC);
  } else if (!have_gpu()) {
    *why = "no GPU: OpenGL would draw on the processor";
  } else {
    r = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    *why = "drawn by the GPU";
    if (r && gl_is_software(r)) {
      SDL_DestroyRenderer(r);
      r = nullptr;
      *why = "the only OpenGL driver draws on the processor";
    }
  }
  return r;
}

// The window's own surface (shared memory with the X server, not an OpenGL
// texture) when its pixels are 32-bit RGB like the game's.
SDL_Surface* window_surface() {
  SDL_Surface* s = SDL_GetWindowSurface(g_window);
  if (!s || !s->format || s->w != KIT_WINDOW_W || s->h != KIT_WINDOW_H) return nullptr;
  const Uint32 f = s->format->format;
  return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888 ? s : nullptr;
}

// Pixels are 0x00RRGGBB: a format without alpha, copied, never blended.
SDL_Texture* make_texture(int32_t w, int32_t h) {
  SDL_Texture* t = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  return t;
}

void audio_callback(void*, Uint8* stream, int len) {
  kit_mix(reinterpret_cast<int16_t*>(stream), len / 4);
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
  const char* why = "";
  g_renderer = make_renderer(&why);
  if (g_renderer) {
    g_picture = make_texture(KIT_SCREEN_W, KIT_SCREEN_H);
  } else {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    g_surface = window_surface();
    if (!g_surface) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    if (g_renderer) g_picture = make_texture(KIT_SCREEN_W, KIT_SCREEN_H);
  }
  if (!g_surface && (!g_renderer || !g_picture)) {
    std::snprintf(error, static_cast<size_t>(error_size), "cannot draw to the window: %s",
                  SDL_GetError());
    kit_sdl_shutdown();
    return -1;
  }
  SDL_RendererInfo info{};
  if (g_renderer) SDL_GetRendererInfo(g_renderer, &info);
  // SDL's software renderer never waits for the display, whatever it reports.
  g_vsync = g_renderer && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  g_software = g_renderer && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  std::snprintf(g_renderer_name, sizeof g_renderer_name, "%s",
                g_surface ? "window surface" : (info.name ? info.name : ""));
  const char* log = std::getenv("NOVARETH_LOG_RENDERER");
  if (log && log[0] == '1')
    std::fprintf(stderr, "novareth: renderer %s%s (%s)\n", g_renderer_name, g_vsync ? " with vsync" : "", why);
  // Sleeps are woken as close to their time as the kernel can.
#ifdef __linux__
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
  g_next_frame = 0;
  return 0;
}

const char* kit_sdl_renderer_name() { return g_renderer_name; }

int32_t kit_sdl_audio_open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;  // no sound card: play silently
  SDL_AudioSpec want{}, have{};
  want.freq = KIT_AUDIO_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = DEVICE_FRAMES;
  want.callback = audio_callback;
  // SDL converts to whatever the device takes; the mixer always makes
  // 44.1 kHz 16-bit stereo.
  g_audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!g_audio) return -1;
  SDL_PauseAudioDevice(g_audio, 0);
  return 0;
}

void kit_sdl_audio_frame() {
  // With a device its callback mixes as it plays; without one the sounds
  // still move on by one frame of time.
  if (!g_audio) kit_sound_advance_frame();
}

int32_t kit_sdl_audio_device_open() { return g_audio != 0; }

void kit_sdl_shutdown() {
  if (g_audio) SDL_CloseAudioDevice(g_audio);
  g_audio = 0;
  if (g_picture) SDL_DestroyTexture(g_picture);
  if (g_window_texture) SDL_DestroyTexture(g_window_texture);
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  g_picture = nullptr;
  g_window_texture = nullptr;
  g_surface = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
  SDL_Quit();
}

// Draws the picture over the whole window (nearest neighbour) without
// presenting it.
namespace {
SDL_Texture* g_shown = nullptr;  // the texture last drawn to the window

void double_into(uint8_t* base, int32_t pitch, const uint32_t* pixels, int32_t pitch_pixels, int32_t w);

void draw_picture(const uint32_t* pixels, int32_t pitch_pixels, int32_t w, int32_t h) {
  if (g_software && w == KIT_SCREEN_W && h == KIT_SCREEN_H) {
    // SDL's software renderer scales on the processor too, more slowly than
    // a plain doubling: the picture is doubled into the window-size texture.
    if (!g_window_texture) g_window_texture = make_texture(KIT_WINDOW_W, KIT_WINDOW_H);
    void* out = nullptr;
    int pitch = 0;
    if (!g_window_texture || SDL_LockTexture(g_window_texture, nullptr, &out, &pitch) != 0) return;
    double_into(static_cast<uint8_t*>(out), pitch, pixels, pitch_pixels, w);
    SDL_UnlockTexture(g_window_texture);
    SDL_RenderCopy(g_renderer, g_window_texture, nullptr, nullptr);
    g_shown = g_window_texture;
    return;
  }
  SDL_Texture* tex = g_picture;
  if (w != KIT_SCREEN_W || h != KIT_SCREEN_H) {
    if (!g_window_texture) g_window_texture = make_texture(KIT_WINDOW_W, KIT_WINDOW_H);
    tex = g_window_texture;
    if (!tex || w != KIT_WINDOW_W || h != KIT_WINDOW_H) return;
  }
  SDL_UpdateTexture(tex, nullptr, pixels, pitch_pixels * 4);
  SDL_RenderCopy(g_renderer, tex, nullptr, nullptr);
  g_shown = tex;
}
}  // namespace

namespace {
// The picture doubled (or the back buffer copied) into 640×480 pixels.
void double_into(uint8_t* base, int32_t pitch, const uint32_t* pixels, int32_t pitch_pixels, int32_t w) {
  for (int32_t y = 0; y < KIT_WINDOW_H; ++y) {
    uint32_t* dst = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch);
    if (w == KIT_WINDOW_W) {
      std::memcpy(dst, pixels + static_cast<size_t>(y) * pitch_pixels, sizeof(uint32_t) * KIT_WINDOW_W);
    } else if (y & 1) {
      std::memcpy(dst, base + static_cast<size_t>(y - 1) * pitch, sizeof(uint32_t) * KIT_WINDOW_W);
    } else {
      const uint32_t* src = pixels + static_cast<size_t>(y / 2) * pitch_pixels;
      for (int32_t x = 0; x < KIT_SCREEN_W; ++x) {
        const uint64_t pair = src[x] | (static_cast<uint64_t>(src[x]) << 32);
        std::memcpy(dst + 2 * x, &pair, sizeof pair);
      }
    }
  }
}

// Without a renderer: the picture doubled straight into the window's pixels.
void copy_to_surface(const uint32_t* pixels, int32_t pitch_pixels, int32_t w, int32_t h) {
  SDL_Surface* s = window_surface();
  if (!s || (w != KIT_SCREEN_W && w != KIT_WINDOW_W) || (h != KIT_SCREEN_H && h != KIT_WINDOW_H)) return;
  g_surface = s;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  double_into(static_cast<uint8_t*>(s->pixels), s->pitch, pixels, pitch_pixels, w);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  SDL_UpdateWindowSurface(g_window);
}
}  // namespace

void kit_sdl_present(const uint32_t* pixels, int32_t pitch_pixels, int32_t w, int32_t h) {
  if (g_surface) {
    copy_to_surface(pixels, pitch_pixels, w, h);
  } else if (g_renderer) {
    draw_picture(pixels, pitch_pixels, w, h);
    SDL_RenderPresent(g_renderer);
  } else {
    return;
  }
  pace();
}

int32_t kit_sdl_read_window(uint32_t* out) {
  if (g_surface) {
    // The window's own pixels, as last shown.
    SDL_Surface* s = window_surface();
    if (!s) return -1;
    for (int32_t y = 0; y < KIT_WINDOW_H; ++y)
      std::memcpy(out + static_cast<size_t>(y) * KIT_WINDOW_W, static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                  sizeof(uint32_t) * KIT_WINDOW_W);
    return 0;
  }
  // Draws the last picture again and reads what the renderer made of it.
  if (!g_renderer || !g_shown) return -1;
  SDL_RenderCopy(g_renderer, g_shown, nullptr, nullptr);
  return SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out, KIT_WINDOW_W * 4) == 0 ? 0 : -1;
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
