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
#include "platform/kit_settings.h"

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
constexpr int32_t MAX_PADS = 4;
constexpr int32_t STICK_DEAD_ZONE = 16000;  // of 32767: a stick pushed about half way is a direction
SDL_GameController* g_pads[MAX_PADS] = {};

static_assert(int{SDL_CONTROLLER_BUTTON_A} == int{KIT_PAD_SOUTH} && int{SDL_CONTROLLER_BUTTON_Y} == int{KIT_PAD_NORTH} &&
                  int{SDL_CONTROLLER_BUTTON_START} == int{KIT_PAD_START} &&
                  int{SDL_CONTROLLER_BUTTON_DPAD_RIGHT} == int{KIT_PAD_DPRIGHT},
              "gamepad inputs are numbered as SDL's buttons");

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
  if (!s || !s->format || s->w < 1 || s->h < 1) return nullptr;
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
  // Gamepads are a comfort: without the subsystem the keyboard still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  g_window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              KIT_SCREEN_W * kit_window_scale(), KIT_SCREEN_H * kit_window_scale(), 0);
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
  for (SDL_GameController*& pad : g_pads) {
    if (pad) SDL_GameControllerClose(pad);
    pad = nullptr;
  }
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

// Presentation: the picture at the largest whole factor that fits what is
// shown (the window at its factor, or the desktop), centred on black,
// nearest neighbour.
namespace {
SDL_Texture* g_shown = nullptr;  // the texture last drawn to the window
KitRect g_shown_rect{0, 0, KIT_WINDOW_W, KIT_WINDOW_H};

KitRect picture_rect(int32_t out_w, int32_t out_h) {
  return kit_place_picture(out_w, out_h, kit_fit_factor(out_w, out_h));
}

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

// The picture (w×h) scaled into rect r of an out_w×out_h output, the rest
// black. Each output row repeats its source row's pixels by a column table;
// a row that repeats the one above is a plain copy.
void scale_into(uint8_t* base, int32_t pitch, int32_t out_w, int32_t out_h, KitRect r, const uint32_t* pixels,
                int32_t pitch_pixels, int32_t w, int32_t h) {
  if (out_w == KIT_WINDOW_W && out_h == KIT_WINDOW_H && r.w == KIT_WINDOW_W && r.h == KIT_WINDOW_H) {
    double_into(base, pitch, pixels, pitch_pixels, w);
    return;
  }
  static int32_t column[8192];
  const int32_t x0 = r.x < 0 ? 0 : r.x, x1 = r.x + r.w > out_w ? out_w : r.x + r.w;
  if (x1 - x0 > 8192) return;
  for (int32_t x = x0; x < x1; ++x) column[x - x0] = static_cast<int32_t>(static_cast<int64_t>(x - r.x) * w / r.w);
  int32_t last = -1;
  for (int32_t y = 0; y < out_h; ++y) {
    uint32_t* dst = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch);
    if (y < r.y || y >= r.y + r.h || x0 >= x1) {
      std::memset(dst, 0, sizeof(uint32_t) * static_cast<size_t>(out_w));
      last = -1;
      continue;
    }
    const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y - r.y) * h / r.h);
    if (sy == last) {
      std::memcpy(dst, base + static_cast<size_t>(y - 1) * pitch, sizeof(uint32_t) * static_cast<size_t>(out_w));
      continue;
    }
    last = sy;
    std::memset(dst, 0, sizeof(uint32_t) * static_cast<size_t>(x0));
    std::memset(dst + x1, 0, sizeof(uint32_t) * static_cast<size_t>(out_w - x1));
    const uint32_t* src = pixels + static_cast<size_t>(sy) * pitch_pixels;
    for (int32_t x = x0; x < x1; ++x) dst[x] = src[column[x - x0]];
  }
}

void draw_picture(const uint32_t* pixels, int32_t pitch_pixels, int32_t w, int32_t h) {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(g_renderer, &ow, &oh) != 0) return;
  const KitRect r = picture_rect(ow, oh);
  const SDL_Rect dst{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  SDL_Texture* tex = g_picture;
  if (w != KIT_SCREEN_W || h != KIT_SCREEN_H || (g_software && r.w == KIT_WINDOW_W)) {
    if (!g_window_texture) g_window_texture = make_texture(KIT_WINDOW_W, KIT_WINDOW_H);
    tex = g_window_texture;
    if (!tex || (w != KIT_SCREEN_W && w != KIT_WINDOW_W)) return;
  }
  if (tex == g_window_texture && w == KIT_SCREEN_W) {
    // SDL's software renderer scales on the processor too, more slowly than
    // a plain doubling: at 2× the picture is doubled into a window-size texture.
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &out, &pitch) != 0) return;
    double_into(static_cast<uint8_t*>(out), pitch, pixels, pitch_pixels, w);
    SDL_UnlockTexture(tex);
  } else {
    SDL_UpdateTexture(tex, nullptr, pixels, pitch_pixels * 4);
  }
  SDL_RenderCopy(g_renderer, tex, nullptr, &dst);
  g_shown = tex;
  g_shown_rect = r;
}

// Without a renderer: the picture scaled straight into the window's pixels.
void copy_to_surface(const uint32_t* pixels, int32_t pitch_pixels, int32_t w, int32_t h) {
  SDL_Surface* s = window_surface();
  if (!s || (w != KIT_SCREEN_W && w != KIT_WINDOW_W) || (h != KIT_SCREEN_H && h != KIT_WINDOW_H)) return;
  g_surface = s;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  g_shown_rect = picture_rect(s->w, s->h);
  scale_into(static_cast<uint8_t*>(s->pixels), s->pitch, s->w, s->h, g_shown_rect, pixels, pitch_pixels, w, h);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  SDL_UpdateWindowSurface(g_window);
}

// Shows the last picture again (the window uncovered while paused).
void show_again() {
  if (g_surface) {
    SDL_UpdateWindowSurface(g_window);
  } else if (g_renderer && g_shown) {
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    const SDL_Rect dst{g_shown_rect.x, g_shown_rect.y, g_shown_rect.w, g_shown_rect.h};
    SDL_RenderCopy(g_renderer, g_shown, nullptr, &dst);
    SDL_RenderPresent(g_renderer);
  }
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
  // The 640×480 the picture takes at 2×, as last shown.
  if (g_shown_rect.w != KIT_WINDOW_W || g_shown_rect.h != KIT_WINDOW_H || g_shown_rect.x < 0 || g_shown_rect.y < 0)
    return -1;
  if (g_surface) {
    SDL_Surface* s = window_surface();
    if (!s || g_shown_rect.x + KIT_WINDOW_W > s->w || g_shown_rect.y + KIT_WINDOW_H > s->h) return -1;
    for (int32_t y = 0; y < KIT_WINDOW_H; ++y)
      std::memcpy(out + static_cast<size_t>(y) * KIT_WINDOW_W,
                  static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y + g_shown_rect.y) * s->pitch +
                      sizeof(uint32_t) * static_cast<size_t>(g_shown_rect.x),
                  sizeof(uint32_t) * KIT_WINDOW_W);
    return 0;
  }
  // Draws the last picture again and reads what the renderer made of it.
  if (!g_renderer || !g_shown) return -1;
  const SDL_Rect dst{g_shown_rect.x, g_shown_rect.y, g_shown_rect.w, g_shown_rect.h};
  SDL_RenderCopy(g_renderer, g_shown, nullptr, &dst);
  return SDL_RenderReadPixels(g_renderer, &dst, SDL_PIXELFORMAT_ARGB8888, out, KIT_WINDOW_W * 4) == 0 ? 0 : -1;
}

int32_t kit_sdl_read_output(uint32_t* out, int32_t max, int32_t* w, int32_t* h) {
  int ow = 0, oh = 0;
  if (kit_sdl_output_size(&ow, &oh) != 0 || static_cast<int64_t>(ow) * oh > max) return -1;
  *w = ow;
  *h = oh;
  if (g_surface) {
    SDL_Surface* s = window_surface();
    if (!s || s->w != ow || s->h != oh) return -1;
    for (int32_t y = 0; y < oh; ++y)
      std::memcpy(out + static_cast<size_t>(y) * ow, static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                  sizeof(uint32_t) * static_cast<size_t>(ow));
    return 0;
  }
  if (!g_renderer || !g_shown) return -1;
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  const SDL_Rect dst{g_shown_rect.x, g_shown_rect.y, g_shown_rect.w, g_shown_rect.h};
  SDL_RenderCopy(g_renderer, g_shown, nullptr, &dst);
  return SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out, ow * 4) == 0 ? 0 : -1;
}

// ---- the window's size --------------------------------------------------------
void kit_sdl_desktop(int32_t* usable_w, int32_t* usable_h, int32_t* whole_w, int32_t* whole_h) {
  const int display = g_window ? SDL_GetWindowDisplayIndex(g_window) : 0;
  SDL_Rect usable{};
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    *whole_w = mode.w;
    *whole_h = mode.h;
  }
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    *usable_w = usable.w;
    *usable_h = usable.h;
  } else {
    *usable_w = *whole_w;
    *usable_h = *whole_h;
  }
}

void kit_sdl_apply_window(int32_t scale, int32_t fullscreen) {
  if (!g_window) return;
  if (fullscreen) {
    SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(g_window, 0);
    SDL_SetWindowSize(g_window, KIT_SCREEN_W * scale, KIT_SCREEN_H * scale);
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  g_next_frame = 0;  // the change may take a while: the pacing starts again
}

int32_t kit_sdl_output_size(int32_t* w, int32_t* h) {
  int ow = 0, oh = 0;
  if (g_renderer) {
    if (SDL_GetRendererOutputSize(g_renderer, &ow, &oh) != 0) return -1;
  } else if (g_window) {
    SDL_GetWindowSize(g_window, &ow, &oh);
  } else {
    return -1;
  }
  *w = ow;
  *h = oh;
  return 0;
}

// ---- events, gamepads, keys ---------------------------------------------------
namespace {
void open_pad(int device) {
  for (SDL_GameController*& pad : g_pads)
    if (!pad) {
      pad = SDL_GameControllerOpen(device);
      return;
    }
}

void close_pad(SDL_JoystickID id) {
  for (SDL_GameController*& pad : g_pads)
    if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) {
      SDL_GameControllerClose(pad);
      pad = nullptr;
    }
}

bool pad_held(int32_t input) {
  for (SDL_GameController* pad : g_pads) {
    if (!pad) continue;
    if (input < KIT_PAD_STICK_LEFT) {
      if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(input))) return true;
      continue;
    }
    const bool across = input == KIT_PAD_STICK_LEFT || input == KIT_PAD_STICK_RIGHT;
    const int32_t v = SDL_GameControllerGetAxis(pad, across ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY);
    const bool negative = input == KIT_PAD_STICK_LEFT || input == KIT_PAD_STICK_UP;
    if (negative ? v < -STICK_DEAD_ZONE : v > STICK_DEAD_ZONE) return true;
  }
  return false;
}

// One event: 1 when it closes the window. The keys outside the game's ten
// act here, so no game code ever sees them.
int32_t handle(const SDL_Event& e);

// The window went into the background: nothing moves until it is back.
int32_t wait_for_focus() {
  if (g_audio) SDL_PauseAudioDevice(g_audio, 1);
  int32_t closed = 0;
  SDL_Event e;
  for (;;) {
    if (!SDL_WaitEventTimeout(&e, 100)) continue;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) continue;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) show_again();
    if (handle(e)) {
      closed = 1;
      break;
    }
  }
  if (g_audio) SDL_PauseAudioDevice(g_audio, 0);
  g_next_frame = 0;
  return closed;
}

int32_t handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return 1;
    case SDL_KEYDOWN:
      if (e.key.repeat) return 0;
      if (e.key.keysym.scancode == SDL_SCANCODE_F4 ||
          ((e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
           (e.key.keysym.mod & KMOD_ALT)))
        kit_toggle_fullscreen();
      else if (e.key.keysym.scancode == SDL_SCANCODE_F5)
        kit_step_window_scale();
      else if (e.key.keysym.scancode == SDL_SCANCODE_F12)
        kit_take_screenshot();
      return 0;
    case SDL_CONTROLLERDEVICEADDED:
      open_pad(e.cdevice.which);
      return 0;
    case SDL_CONTROLLERDEVICEREMOVED:
      close_pad(e.cdevice.which);
      return 0;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && kit_pause_unfocused()) return wait_for_focus();
      return 0;
    default:
      return 0;
  }
}
}  // namespace

int32_t kit_sdl_pump() {
  SDL_Event e;
  int32_t closed = 0;
  while (SDL_PollEvent(&e))
    if (handle(e)) closed = 1;
  return closed;
}

int32_t kit_sdl_key_down(int32_t scan_code) {
  int32_t slot = -1;
  for (int32_t k = 0; k < KIT_GAME_KEYS; ++k)
    if (KIT_GAME_KEY_CODES[k] == scan_code) slot = k;
  if (slot < 0) return 0;
  const KitSettings& s = kit_active_settings();
  int n = 0;
  const Uint8* state = SDL_GetKeyboardState(&n);
  for (int32_t b = 0; b < KIT_BINDINGS; ++b) {
    const int32_t code = s.keys[slot][b];
    if (state && code > 0 && code < n && state[code]) return 1;
  }
  for (int32_t b = 0; b < KIT_BINDINGS; ++b) {
    const int32_t* chord = s.pads[slot][b];
    if (chord[0] && pad_held(chord[0] - 1) && (!chord[1] || pad_held(chord[1] - 1))) return 1;
  }
  return 0;
}
