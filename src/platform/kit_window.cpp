// The window's factor and fullscreen, where the picture lies in what is
// shown, and screenshots. The SDL backend asks here and changes its window
// through kit_sdl_apply_window; the headless backend keeps the same state
// against a desktop size of its own, so tests see what the window would do.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/kit_settings.h"

namespace {
int32_t g_scale = 2;
int32_t g_fullscreen = 0;
int32_t g_desk_w = 1920, g_desk_h = 1080;    // headless desktop
char g_last_shot[1300] = "";
int32_t g_pause_unfocused = 1;

bool sdl_running() { return kit_is_initialised() && kit_backend() == KIT_BACKEND_SDL; }

// The desktop: the display's (SDL) or the headless one; usable is what a
// window may take (without panels), whole the fullscreen size.
void desktop(int32_t* usable_w, int32_t* usable_h, int32_t* whole_w, int32_t* whole_h) {
  *usable_w = *whole_w = g_desk_w;
  *usable_h = *whole_h = g_desk_h;
  if (sdl_running()) kit_sdl_desktop(usable_w, usable_h, whole_w, whole_h);
}

void apply() {
  if (sdl_running()) kit_sdl_apply_window(g_scale, g_fullscreen);
}
}  // namespace

int32_t kit_fit_factor(int32_t w, int32_t h) {
  const int32_t fw = w / KIT_SCREEN_W, fh = h / KIT_SCREEN_H;
  const int32_t f = fw < fh ? fw : fh;
  return f < 1 ? 1 : f;
}

KitRect kit_place_picture(int32_t out_w, int32_t out_h, int32_t factor) {
  const int32_t w = KIT_SCREEN_W * factor, h = KIT_SCREEN_H * factor;
  return KitRect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

int32_t kit_max_window_scale() {
  int32_t uw, uh, ww, wh;
  desktop(&uw, &uh, &ww, &wh);
  return kit_fit_factor(uw, uh);
}

void kit_set_window_scale(int32_t factor) {
  g_scale = factor < 1 ? 1 : factor;
  // Before the window exists the desktop is not known yet: kit_init clamps.
  if (kit_is_initialised() && g_scale > kit_max_window_scale()) g_scale = kit_max_window_scale();
  apply();
}
int32_t kit_window_scale() { return g_scale; }

void kit_set_fullscreen(int32_t on) {
  g_fullscreen = on ? 1 : 0;
  apply();
}
int32_t kit_fullscreen() { return g_fullscreen; }

void kit_step_window_scale() {
  g_scale = g_scale >= kit_max_window_scale() ? 1 : g_scale + 1;
  // Stepping the factor shows the window at it, out of fullscreen.
  g_fullscreen = 0;
  apply();
  kit_settings_note_window(g_scale, g_fullscreen);
}

void kit_toggle_fullscreen() {
  g_fullscreen = g_fullscreen ? 0 : 1;
  apply();
  kit_settings_note_window(g_scale, g_fullscreen);
}

void kit_window_started() {
  if (g_scale > kit_max_window_scale()) g_scale = kit_max_window_scale();
  apply();
}

void kit_output_size(int32_t* w, int32_t* h) {
  if (sdl_running() && kit_sdl_output_size(w, h) == 0) return;
  int32_t uw, uh, ww, wh;
  desktop(&uw, &uh, &ww, &wh);
  *w = g_fullscreen ? ww : KIT_SCREEN_W * g_scale;
  *h = g_fullscreen ? wh : KIT_SCREEN_H * g_scale;
}

KitRect kit_output_rect() {
  int32_t w = 0, h = 0;
  kit_output_size(&w, &h);
  return kit_place_picture(w, h, kit_fit_factor(w, h));
}

void kit_set_pause_unfocused(int32_t on) { g_pause_unfocused = on ? 1 : 0; }
int32_t kit_pause_unfocused() { return g_pause_unfocused; }

int32_t kit_output_pixels(uint32_t* out, int32_t max, int32_t* w, int32_t* h) {
  return sdl_running() && out && w && h ? kit_sdl_read_output(out, max, w, h) : -1;
}

void kit_headless_set_desktop(int32_t w, int32_t h) {
  g_desk_w = w;
  g_desk_h = h;
}

// ---- screenshots -------------------------------------------------------------
int32_t kit_take_screenshot() {
  char dir[1100], shots[1200], name[64];
  if (kit_data_dir(dir, sizeof dir) != 0) return -1;
  std::snprintf(shots, sizeof shots, "%s/Screenshots", dir);
  kit_make_folder(shots);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  if (const std::tm* t = std::localtime(&now)) local = *t;
#else
  localtime_r(&now, &local);
#endif
  std::strftime(name, sizeof name, "novareth-%Y%m%d-%H%M%S", &local);
  // Two shots in one second: the second is -2, then -3 ...
  char one[1300], two[1300];
  for (int32_t n = 1; n < 100; ++n) {
    char suffix[8] = "";
    if (n > 1) std::snprintf(suffix, sizeof suffix, "-%d", static_cast<int>(n));
    std::snprintf(one, sizeof one, "%s/%s%s.png", shots, name, suffix);
    std::snprintf(two, sizeof two, "%s/%s%s-2x.png", shots, name, suffix);
    FILE* probe = std::fopen(one, "rb");
    if (!probe) break;
    std::fclose(probe);
  }
  const uint32_t* frame = kit_headless_frame();
  static std::vector<uint32_t> doubled(static_cast<size_t>(KIT_WINDOW_W) * KIT_WINDOW_H);
  for (int32_t y = 0; y < KIT_WINDOW_H; ++y)
    for (int32_t x = 0; x < KIT_WINDOW_W; ++x)
      doubled[static_cast<size_t>(y) * KIT_WINDOW_W + x] = frame[(y / 2) * KIT_SCREEN_W + x / 2];
  // Each file appears whole under its name (written beside it, then
  // renamed), the 2x copy first: once the 1x shot is there, both are.
  char temp[1400];
  std::snprintf(temp, sizeof temp, "%s.part", two);
  if (kit_write_png(temp, doubled.data(), KIT_WINDOW_W, KIT_WINDOW_H) != 0 || kit_replace_file(temp, two) != 0) {
    std::remove(temp);
    return -1;
  }
  std::snprintf(temp, sizeof temp, "%s.part", one);
  if (kit_write_png(temp, frame, KIT_SCREEN_W, KIT_SCREEN_H) != 0 || kit_replace_file(temp, one) != 0) {
    std::remove(temp);
    return -1;
  }
  std::snprintf(g_last_shot, sizeof g_last_shot, "%s", one);
  return 0;
}

const char* kit_last_screenshot() { return g_last_shot; }

// ---- PNG -----------------------------------------------------------------------
// RGB, one row filter byte 0 each, deflated as stored blocks: no compression
// library is needed on any platform.
namespace {
uint32_t crc_table[256];

uint32_t crc(const uint8_t* p, size_t n, uint32_t c = 0xFFFFFFFFu) {
  if (!crc_table[1])
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t v = i;
      for (int k = 0; k < 8; ++k) v = v & 1 ? 0xEDB88320u ^ (v >> 1) : v >> 1;
      crc_table[i] = v;
    }
  for (size_t i = 0; i < n; ++i) c = crc_table[(c ^ p[i]) & 255] ^ (c >> 8);
  return c;
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x >> 24));
  v.push_back(static_cast<uint8_t>(x >> 16));
  v.push_back(static_cast<uint8_t>(x >> 8));
  v.push_back(static_cast<uint8_t>(x));
}

void chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data) {
  put32(file, static_cast<uint32_t>(data.size()));
  const size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  put32(file, crc(file.data() + start, file.size() - start) ^ 0xFFFFFFFFu);
}
}  // namespace

int32_t kit_write_png(const char* path, const uint32_t* pixels, int32_t w, int32_t h) {
  if (!path || !pixels || w <= 0 || h <= 0 || w > 8192 || h > 8192) return -1;
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(h) * (3 * static_cast<size_t>(w) + 1));
  for (int32_t y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
      raw.push_back(static_cast<uint8_t>(p >> 16));
      raw.push_back(static_cast<uint8_t>(p >> 8));
      raw.push_back(static_cast<uint8_t>(p));
    }
  }
  std::vector<uint8_t> z{0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  for (size_t at = 0; at < raw.size() || at == 0;) {
    const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
    if (n == 0) break;
  }
  put32(z, (b << 16) | a);
  std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> head;
  put32(head, static_cast<uint32_t>(w));
  put32(head, static_cast<uint32_t>(h));
  head.insert(head.end(), {8, 2, 0, 0, 0});
  chunk(file, "IHDR", head);
  chunk(file, "IDAT", z);
  chunk(file, "IEND", {});
  FILE* f = std::fopen(path, "wb");
  if (!f) return -1;
  const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  return std::fclose(f) == 0 && ok ? 0 : -1;
}
