// Platform layer: settings, images, BMP loading, software drawing, logs and
// the headless backend. The SDL window and audio device live in kit_sdl.cpp,
// the sounds and the mixer in kit_sound.cpp.
#include "platform/kit.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/kit_archive.h"
#include "platform/kit_internal.h"

namespace {

struct KitState {
  int32_t backend = KIT_BACKEND_SDL;
  char caption[128] = "";
  int32_t windowed = 1;
  int32_t log_file = 0;
  int32_t archive_use = 0;
  char archive_ext[16] = "";
  char archive_key[32] = "";
  int32_t initialised = 0;
  char error[256] = "";
  char base_dir[1024] = "";
  int32_t draw_mode = 0;
  int32_t key_set = 0;
  uint32_t key_rgb = 0;
  int32_t target = KIT_BACK_BUFFER;
  int32_t closed = 0;
  int64_t frames = 0;
  KitFrameHook hook = nullptr;
  void* hook_user = nullptr;
  uint8_t headless_keys[256] = {};
  int32_t doubling = 0;
  int64_t quit_after = 0;
  int32_t scripted_keys = 0;  // SDL: keys come from kit_headless_set_key (measurement drivers)  // SDL: the window reports closed after this many frames (0 never)  // headless: also double each presented picture into the back buffer
  int32_t logging = 0;
};

KitState g;
KitImage g_images[KIT_MAX_IMAGES];
// Pictures live until kit_shutdown, so their pixels are taken one after
// another from one region in large pages: the sheets loaded at start-up then
// cost a few page faults instead of thousands. Reserved, not committed; only
// what is used becomes resident.
constexpr size_t ARENA_BYTES = size_t{96} << 20;
constexpr size_t LARGE_PAGE = size_t{2} << 20;
uint8_t* g_arena_map = nullptr;  // the mapping, and its 2 MB-aligned start
uint8_t* g_arena = nullptr;
size_t g_arena_used = 0;

void arena_open() {
  if (g_arena_map) return;
#ifdef _WIN32
  void* m = VirtualAlloc(nullptr, ARENA_BYTES + LARGE_PAGE, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (!m) return;
#else
  void* m = mmap(nullptr, ARENA_BYTES + LARGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (m == MAP_FAILED) return;
#endif
  g_arena_map = static_cast<uint8_t*>(m);
  const uintptr_t at = (reinterpret_cast<uintptr_t>(m) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
  g_arena = reinterpret_cast<uint8_t*>(at);
#ifndef _WIN32
  madvise(g_arena, ARENA_BYTES, MADV_HUGEPAGE);
#endif
  g_arena_used = 0;
}

void arena_close() {
#ifdef _WIN32
  if (g_arena_map) VirtualFree(g_arena_map, 0, MEM_RELEASE);
#else
  if (g_arena_map) munmap(g_arena_map, ARENA_BYTES + LARGE_PAGE);
#endif
  g_arena_map = g_arena = nullptr;
  g_arena_used = 0;
}

uint32_t* arena_take(size_t pixels) {
  const size_t bytes = (pixels * sizeof(uint32_t) + 63) & ~size_t{63};
  if (!g_arena || bytes > ARENA_BYTES - g_arena_used) return nullptr;
  uint32_t* p = reinterpret_cast<uint32_t*>(g_arena + g_arena_used);
  g_arena_used += bytes;
  return p;
}

// Pixel storage of a root image: from the region, or the heap when it is
// full. A new one is not cleared: a decoded picture writes every pixel, and
// a drawable image is cleared by kit_make_image.
struct Pixels {
  uint32_t* p = nullptr;
  bool owned = false;
  uint32_t* data() { return p; }
  void allocate(size_t n) {
    clear();
    p = arena_take(n);
    if (!p) {
      p = new uint32_t[n];
      owned = true;
    }
  }
  void clear() {
    if (owned) delete[] p;
    p = nullptr;
    owned = false;
  }
  void shrink_to_fit() {}
};
Pixels g_pixels[KIT_MAX_IMAGES];  // storage of root images only
uint8_t g_drawn_into[KIT_MAX_IMAGES];  // 1 once a root has been a draw target
int32_t g_next_image = 1;                        // 0 is the back buffer
uint32_t g_frame[KIT_SCREEN_W * KIT_SCREEN_H];
int32_t g_frame_stale = 0;
std::vector<KitDrawRecord> g_draw_log;
std::vector<KitSoundRecord> g_sound_log;

void log_draw(int32_t op, int32_t handle, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              int32_t transparent, uint32_t color) {
  if (!g.logging) return;
  g_draw_log.push_back(KitDrawRecord{op, handle, g.target, x1, y1, x2, y2, transparent, color});
}

void copy_text(char* dst, size_t size, const char* src) {
  if (!src) src = "";
  std::snprintf(dst, size, "%s", src);
}

int32_t new_image_slot() {
  for (int32_t tries = 0; tries < KIT_MAX_IMAGES; ++tries) {
    int32_t h = g_next_image;
    g_next_image = g_next_image + 1 >= KIT_MAX_IMAGES ? 1 : g_next_image + 1;
    if (!g_images[h].used) return h;
  }
  return -1;
}

int32_t make_root(int32_t w, int32_t h) {
  int32_t handle = new_image_slot();
  if (handle < 0) return -1;
  g_pixels[handle].allocate(static_cast<size_t>(w) * h);
  g_images[handle] = KitImage{1, handle, 0, 0, w, h, 0, 0, -1};
  g_drawn_into[handle] = 0;
  return handle;
}

void find_base_dir() {
  char exe[1024];
#ifdef _WIN32
  const DWORD got = GetModuleFileNameA(nullptr, exe, sizeof exe);
  const long n = got < sizeof exe ? static_cast<long>(got) : 0;  // 0 also when cut short
#else
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
#endif
  if (n <= 0) {
    copy_text(g.base_dir, sizeof g.base_dir, ".");
    return;
  }
  exe[n] = 0;
  char* slash = std::strrchr(exe, '/');
#ifdef _WIN32
  char* back = std::strrchr(exe, '\\');
  if (back && (!slash || back > slash)) slash = back;
#endif
  if (slash) *slash = 0;
  copy_text(g.base_dir, sizeof g.base_dir, exe);
}

uint16_t rd16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t rd32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Clips a destination rectangle against the current target; returns 0 when
// nothing remains.
int32_t clip_to_target(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const KitImage* t) {
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 > t->w) x2 = t->w;
  if (y2 > t->h) y2 = t->h;
  return x1 < x2 && y1 < y2;
}

// True when a keyed picture has no pixel of its key colour, so drawing it
// with the key is a plain copy (the title picture). Found on its first keyed
// draw and kept, unless its sheet is ever drawn into.
bool opaque(KitImage* s) {
  if (g_drawn_into[s->root]) return false;
  if (s->opaque < 0) {
    s->opaque = 1;
    for (int32_t y = 0; y < s->h && s->opaque; ++y) {
      const uint32_t* row = kit_image_row(s, y);
      for (int32_t x = 0; x < s->w; ++x)
        if (row[x] == s->key) {
          s->opaque = 0;
          break;
        }
    }
  }
  return s->opaque == 1;
}

}  // namespace

// ---- internal helpers ----------------------------------------------------------
KitImage* kit_image_slot(int32_t handle) {
  if (handle < 0 || handle >= KIT_MAX_IMAGES || !g_images[handle].used) return nullptr;
  return &g_images[handle];
}

int32_t kit_root_stride(int32_t root) { return g_images[root].w; }

uint32_t* kit_image_row(const KitImage* img, int32_t y) {
  const KitImage& r = g_images[img->root];
  return g_pixels[img->root].data() + static_cast<size_t>(img->y0 + y) * r.w + img->x0;
}

// ---- settings -------------------------------------------------------------------
void kit_select_backend(int32_t backend) { g.backend = backend; }
int32_t kit_backend() { return g.backend; }
void kit_set_caption(const char* caption) { copy_text(g.caption, sizeof g.caption, caption); }
const char* kit_caption() { return g.caption; }
void kit_set_windowed(int32_t windowed) { g.windowed = windowed; }
void kit_set_log(int32_t on) { g.log_file = on; }
void kit_set_archive_use(int32_t on) { g.archive_use = on; }
void kit_set_archive_ext(const char* ext) { copy_text(g.archive_ext, sizeof g.archive_ext, ext); }
void kit_set_archive_key(const char* key) { copy_text(g.archive_key, sizeof g.archive_key, key); }
const char* kit_error() { return g.error; }
int32_t kit_archive_use() { return g.archive_use; }
const char* kit_archive_ext() { return g.archive_ext; }
const char* kit_archive_key_string() { return g.archive_key; }
int32_t kit_is_initialised() { return g.initialised; }

#ifndef __EMSCRIPTEN__
void kit_saves_written() {}  // the browser build's is in kit_web.cpp
#endif

int32_t kit_replace_file(const char* from, const char* to) {
#ifdef _WIN32
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : -1;
#else
  return std::rename(from, to) == 0 ? 0 : -1;
#endif
}

void kit_set_base_dir(const char* dir) { copy_text(g.base_dir, sizeof g.base_dir, dir); }
const char* kit_base_dir() {
  if (!g.base_dir[0]) find_base_dir();
  return g.base_dir;
}

int32_t kit_resolve_path(const char* rel, char* out, int32_t out_size) {
  if (!rel || !out || out_size <= 0) return -1;
  int n = rel[0] == '/' ? std::snprintf(out, static_cast<size_t>(out_size), "%s", rel)
                        : std::snprintf(out, static_cast<size_t>(out_size), "%s/%s",
                                        kit_base_dir(), rel);
  if (n < 0 || n >= out_size) {
    out[0] = 0;
    return -1;
  }
  return 0;
}

int32_t kit_init() {
  if (g.initialised) return 0;
  g.error[0] = 0;
  kit_base_dir();
  if (g.backend == KIT_BACKEND_SDL) {
    if (kit_sdl_init(g.caption, g.error, sizeof g.error) != 0) return -1;
    kit_sdl_audio_open();
    // Measurements run the real program for a set number of frames.
    const char* quit = std::getenv("NOVARETH_QUIT_AFTER");
    g.quit_after = quit ? std::atoll(quit) : 0;
  }
  for (auto& img : g_images) img = KitImage{};
  for (auto& p : g_pixels) p.clear();
  arena_close();
  arena_open();
  g_next_image = 1;
  g_pixels[0].allocate(static_cast<size_t>(KIT_WINDOW_W) * KIT_WINDOW_H);
  std::memset(g_pixels[0].data(), 0, sizeof(uint32_t) * KIT_WINDOW_W * KIT_WINDOW_H);
  g_images[0] = KitImage{1, 0, 0, 0, KIT_WINDOW_W, KIT_WINDOW_H, 0, 0, -1};
  g.doubling = 0;
  g.target = KIT_BACK_BUFFER;
  g.closed = 0;
  g.frames = 0;
  g.key_set = 0;
  std::memset(g.headless_keys, 0, sizeof g.headless_keys);
  std::memset(g_frame, 0, sizeof g_frame);
  g_frame_stale = 0;
  kit_sound_reset();
  g.initialised = 1;
  kit_window_started();
  return 0;
}

void kit_shutdown() {
  if (!g.initialised) return;
  kit_sound_reset();
  kit_close_archives();
  if (g.backend == KIT_BACKEND_SDL) kit_sdl_shutdown();
  for (auto& img : g_images) img = KitImage{};
  for (auto& p : g_pixels) {
    p.clear();
    p.shrink_to_fit();
  }
  arena_close();
  g.initialised = 0;
}

// ---- images ------------------------------------------------------------------------
void kit_set_draw_mode(int32_t mode) { g.draw_mode = mode; }

void kit_set_transparent_color(int32_t r, int32_t g_, int32_t b) {
  g.key_set = 1;
  g.key_rgb = (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g_ & 255) << 8) |
              static_cast<uint32_t>(b & 255);
}

int32_t kit_make_image(int32_t w, int32_t h) {
  if (!g.initialised || w <= 0 || h <= 0 || w > KIT_MAX_IMAGE_SIDE || h > KIT_MAX_IMAGE_SIDE) return -1;
  const int32_t handle = make_root(w, h);
  if (handle > 0) std::memset(g_pixels[handle].data(), 0, sizeof(uint32_t) * static_cast<size_t>(w) * h);
  return handle;
}

int32_t kit_load_image_memory(const uint8_t* d, int32_t size) {
  if (!g.initialised || !d || size < 54) return -1;
  if (d[0] != 'B' || d[1] != 'M') return -1;
  uint32_t data_off = rd32(d + 10);
  uint32_t info_size = rd32(d + 14);
  if (info_size < 40 || 14ull + info_size > static_cast<uint64_t>(size)) return -1;
  int32_t w = static_cast<int32_t>(rd32(d + 18));
  int32_t h_signed = static_cast<int32_t>(rd32(d + 22));
  uint16_t planes = rd16(d + 26);
  uint16_t bpp = rd16(d + 28);
  uint32_t compression = rd32(d + 30);
  if (planes != 1 || compression != 0 || (bpp != 24 && bpp != 8)) return -1;
  // Both sides are checked against the limit before any arithmetic: a
  // height of INT32_MIN has no positive counterpart.
  if (w <= 0 || w > KIT_MAX_IMAGE_SIDE || h_signed == 0 || h_signed < -KIT_MAX_IMAGE_SIDE ||
      h_signed > KIT_MAX_IMAGE_SIDE)
    return -1;
  bool top_down = h_signed < 0;
  int32_t h = top_down ? -h_signed : h_signed;
  uint32_t palette[256] = {};
  if (bpp == 8) {
    uint32_t colours = rd32(d + 46);
    if (colours == 0 || colours > 256) colours = 256;
    const uint32_t pal_off = 14u + info_size;  // inside the file: checked above
    if (static_cast<uint64_t>(pal_off) + colours * 4u > static_cast<uint64_t>(size)) return -1;
    for (uint32_t i = 0; i < colours; ++i) {
      const uint8_t* p = d + pal_off + i * 4u;
      palette[i] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
    }
  }
  uint64_t row_bytes = ((static_cast<uint64_t>(w) * bpp + 31u) / 32u) * 4u;
  if (data_off > static_cast<uint32_t>(size) ||
      static_cast<uint64_t>(data_off) + row_bytes * static_cast<uint64_t>(h) >
          static_cast<uint64_t>(size))
    return -1;
  int32_t handle = make_root(w, h);
  if (handle < 0) return -1;
  KitImage& img = g_images[handle];
  img.keyed = g.key_set;
  img.key = g.key_rgb;
  uint32_t* px = g_pixels[handle].data();
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* src = d + data_off + row_bytes * static_cast<uint64_t>(row);
    int32_t y = top_down ? row : h - 1 - row;
    uint32_t* dst = px + static_cast<size_t>(y) * w;
    if (bpp == 24) {
      for (int32_t x = 0; x < w; ++x, src += 3)
        dst[x] = (static_cast<uint32_t>(src[2]) << 16) | (static_cast<uint32_t>(src[1]) << 8) |
                 src[0];
    } else {
      for (int32_t x = 0; x < w; ++x) dst[x] = palette[src[x]];
    }
  }
  return handle;
}

int32_t kit_load_image(const char* rel_path) {
  // Every file is read whole, in one read, into one buffer kept for the next
  // (never cleared first); a picture in an archive comes through the same
  // reader.
  static std::unique_ptr<uint8_t[]> buf;
  static size_t capacity = 0;
  FILE* f = g.initialised ? kit_open_resource(rel_path, nullptr) : nullptr;
  if (!f) return -1;
  const long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
  bool ok = size > 0 && size < (256L << 20) && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok && static_cast<size_t>(size) > capacity) {
    buf.reset(new uint8_t[static_cast<size_t>(size)]);
    capacity = static_cast<size_t>(size);
  }
  ok = ok && std::fread(buf.get(), 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
  std::fclose(f);
  return ok ? kit_load_image_memory(buf.get(), static_cast<int32_t>(size)) : -1;
}

int32_t kit_sub_image(int32_t x, int32_t y, int32_t w, int32_t h, int32_t src) {
  KitImage* s = kit_image_slot(src);
  if (!s || src == KIT_BACK_BUFFER) return -1;
  // A rectangle reaching outside the source is cut to what lies inside it.
  int32_t x1 = x < 0 ? 0 : x, y1 = y < 0 ? 0 : y;
  int32_t x2 = x + w > s->w ? s->w : x + w, y2 = y + h > s->h ? s->h : y + h;
  if (x1 >= x2 || y1 >= y2) return -1;
  int32_t handle = new_image_slot();
  if (handle < 0) return -1;
  s = kit_image_slot(src);
  g_images[handle] = KitImage{1, s->root, s->x0 + x1, s->y0 + y1, x2 - x1, y2 - y1, s->keyed, s->key, -1};
  return handle;
}

int32_t kit_image_width(int32_t handle) {
  KitImage* i = kit_image_slot(handle);
  return i ? i->w : 0;
}
int32_t kit_image_height(int32_t handle) {
  KitImage* i = kit_image_slot(handle);
  return i ? i->h : 0;
}
int32_t kit_image_pixel(int32_t handle, int32_t x, int32_t y) {
  KitImage* i = kit_image_slot(handle);
  if (!i || x < 0 || y < 0 || x >= i->w || y >= i->h) return -1;
  return static_cast<int32_t>(kit_image_row(i, y)[x] & 0xFFFFFFu);
}

void kit_select_target(int32_t handle) {
  if (!kit_image_slot(handle)) return;
  g.target = handle;
  g_drawn_into[g_images[handle].root] = 1;
}
int32_t kit_target() { return g.target; }

uint32_t kit_color(int32_t r, int32_t g_, int32_t b) {
  return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g_ & 255) << 8) |
         static_cast<uint32_t>(b & 255);
}

void kit_clear() {
  KitImage* t = kit_image_slot(g.target);
  if (!t) return;
  log_draw(KIT_OP_CLEAR, 0, 0, 0, t->w, t->h, 0, 0);
  for (int32_t y = 0; y < t->h; ++y) std::memset(kit_image_row(t, y), 0, sizeof(uint32_t) * t->w);
}

void kit_draw_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, int32_t filled) {
  KitImage* t = kit_image_slot(g.target);
  if (!t) return;
  log_draw(KIT_OP_BOX, 0, x1, y1, x2, y2, 0, color);
  if (!filled) {
    kit_draw_box(x1, y1, x2, y1 + 1, color, 1);
    kit_draw_box(x1, y2 - 1, x2, y2, color, 1);
    kit_draw_box(x1, y1, x1 + 1, y2, color, 1);
    kit_draw_box(x2 - 1, y1, x2, y2, color, 1);
    return;
  }
  if (!clip_to_target(x1, y1, x2, y2, t)) return;
  for (int32_t y = y1; y < y2; ++y) {
    uint32_t* row = kit_image_row(t, y);
    for (int32_t x = x1; x < x2; ++x) row[x] = color;
  }
}

void kit_draw(int32_t x, int32_t y, int32_t handle, int32_t transparent) {
  // Handle 0 is the back buffer, which is never a picture to draw.
  KitImage* s = handle > 0 ? kit_image_slot(handle) : nullptr;
  KitImage* t = kit_image_slot(g.target);
  if (!s || !t || handle == g.target) return;
  log_draw(KIT_OP_DRAW, handle, x, y, x + s->w, y + s->h, transparent, 0);
  int32_t x1 = x, y1 = y, x2 = x + s->w, y2 = y + s->h;
  if (!clip_to_target(x1, y1, x2, y2, t)) return;
  const bool keyed = transparent && s->keyed && !opaque(s);
  for (int32_t dy = y1; dy < y2; ++dy) {
    const uint32_t* src = kit_image_row(s, dy - y) + (x1 - x);
    uint32_t* dst = kit_image_row(t, dy) + x1;
    int32_t n = x2 - x1;
    if (!keyed) {
      std::memcpy(dst, src, sizeof(uint32_t) * n);
    } else {
      const uint32_t key = s->key;
      for (int32_t i = 0; i < n; ++i)
        if (src[i] != key) dst[i] = src[i];
    }
  }
}

void kit_draw_stretched(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t handle,
                        int32_t transparent) {
  // Handle 0 is the back buffer, which is never a picture to draw.
  KitImage* s = handle > 0 ? kit_image_slot(handle) : nullptr;
  KitImage* t = kit_image_slot(g.target);
  if (!s || !t || handle == g.target) return;
  log_draw(KIT_OP_STRETCH, handle, x1, y1, x2, y2, transparent, 0);
  const int32_t dw = x2 - x1, dh = y2 - y1;
  if (dw <= 0 || dh <= 0) return;
  int32_t cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
  if (!clip_to_target(cx1, cy1, cx2, cy2, t)) return;
  const bool keyed = transparent && s->keyed;
  // Exact doubling (the window copy) goes row by row with each pixel twice.
  if (!keyed && dw == 2 * s->w && dh == 2 * s->h && cx1 == x1 && cx2 == x2) {
    for (int32_t dy = cy1; dy < cy2; ++dy) {
      const uint32_t* src = kit_image_row(s, (dy - y1) >> 1);
      uint32_t* dst = kit_image_row(t, dy) + x1;
      if (((dy - y1) & 1) && dy > cy1) {
        std::memcpy(dst, kit_image_row(t, dy - 1) + x1, sizeof(uint32_t) * dw);
        continue;
      }
      for (int32_t sx = 0; sx < s->w; ++sx) {
        const uint64_t pair = src[sx] | (static_cast<uint64_t>(src[sx]) << 32);
        std::memcpy(dst + 2 * sx, &pair, sizeof pair);
      }
    }
    return;
  }
  // Source column of every destination column, worked out once per call.
  static int32_t column[KIT_MAX_IMAGE_SIDE];
  const int32_t n = cx2 - cx1;
  for (int32_t i = 0; i < n; ++i) column[i] = static_cast<int32_t>(static_cast<int64_t>(cx1 + i - x1) * s->w / dw);
  int32_t last_sy = -1;
  for (int32_t dy = cy1; dy < cy2; ++dy) {
    const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(dy - y1) * s->h / dh);
    uint32_t* dst = kit_image_row(t, dy) + cx1;
    // A row that repeats the one above (and is opaque) is a plain copy.
    if (!keyed && sy == last_sy) {
      std::memcpy(dst, kit_image_row(t, dy - 1) + cx1, sizeof(uint32_t) * n);
      continue;
    }
    last_sy = sy;
    const uint32_t* src = kit_image_row(s, sy);
    if (!keyed) {
      for (int32_t i = 0; i < n; ++i) dst[i] = src[column[i]];
    } else {
      for (int32_t i = 0; i < n; ++i)
        if (src[column[i]] != s->key) dst[i] = src[column[i]];
    }
  }
}

// ---- frames, keys, hook ----------------------------------------------------------------
namespace {
// Time moves on by one frame: sounds without a device, the count, the hook.
void end_frame() {
  if (g.backend == KIT_BACKEND_SDL)
    kit_sdl_audio_frame();
  else
    kit_sound_advance_frame();
  ++g.frames;
  if (g.hook) g.hook(g.hook_user);
}
}  // namespace

void kit_present() {
  if (!g.initialised) return;
  const KitImage* back = &g_images[0];
  if (g.backend == KIT_BACKEND_SDL) kit_sdl_present(g_pixels[0].data(), back->w, back->w, back->h);
  g_frame_stale = 1;  // read back from the back buffer when someone asks
  end_frame();
}

void kit_present_image(int32_t image) {
  const KitImage* img = image > 0 ? kit_image_slot(image) : nullptr;
  g.target = KIT_BACK_BUFFER;
  if (!g.initialised || !img || img->w != KIT_SCREEN_W || img->h != KIT_SCREEN_H) {
    kit_draw_stretched(0, 0, KIT_WINDOW_W, KIT_WINDOW_H, image, 0);
    kit_present();
    return;
  }
  // The shown picture is kept at game size (screenshots, the replay tool).
  for (int32_t y = 0; y < KIT_SCREEN_H; ++y) {
    const uint32_t* src = kit_image_row(img, y);
    for (int32_t x = 0; x < KIT_SCREEN_W; ++x) g_frame[y * KIT_SCREEN_W + x] = src[x] & 0xFFFFFFu;
  }
  g_frame_stale = 0;
  if (g.backend == KIT_BACKEND_SDL) {
    // The renderer scales the game-size picture to the window.
    kit_sdl_present(kit_image_row(img, 0), kit_root_stride(img->root), img->w, img->h);
  } else if (g.doubling) {
    kit_draw_stretched(0, 0, KIT_WINDOW_W, KIT_WINDOW_H, image, 0);
  }
  end_frame();
}

void kit_headless_set_doubling(int32_t on) { g.doubling = on; }
void kit_set_scripted_keys(int32_t on) { g.scripted_keys = on; }

int32_t kit_window_pixels(uint32_t* out) {
  if (!g.initialised || !out) return -1;
  if (g.backend == KIT_BACKEND_SDL) return kit_sdl_read_window(out);
  std::memcpy(out, g_pixels[0].data(), sizeof(uint32_t) * KIT_WINDOW_W * KIT_WINDOW_H);
  return 0;
}

const char* kit_renderer() { return g.backend == KIT_BACKEND_SDL ? kit_sdl_renderer_name() : "headless"; }

int32_t kit_pump() {
  if (!g.initialised) return 1;
  if (g.backend == KIT_BACKEND_SDL && !g.closed && kit_sdl_pump()) g.closed = 1;
  if (g.quit_after > 0 && g.frames >= g.quit_after) g.closed = 1;
  return g.closed;
}

int32_t kit_key_down(int32_t scan_code) {
  if (scan_code < 0 || scan_code > 255) return 0;
  if (g.backend == KIT_BACKEND_SDL && !g.scripted_keys) return kit_sdl_key_down(scan_code);
  return g.headless_keys[scan_code] ? 1 : 0;
}

void kit_set_frame_hook(KitFrameHook hook, void* user) {
  g.hook = hook;
  g.hook_user = user;
}
void kit_headless_set_key(int32_t scan_code, int32_t down) {
  if (scan_code >= 0 && scan_code < 256) g.headless_keys[scan_code] = down ? 1 : 0;
}
void kit_headless_release_all() { std::memset(g.headless_keys, 0, sizeof g.headless_keys); }
void kit_headless_close_window() { g.closed = 1; }
const uint32_t* kit_headless_frame() {
  // The presented picture at game size: every 2×2 block is one pixel. The
  // back buffer changes only when a frame is presented, so reading it any
  // time before the next present gives the last presented picture.
  if (g_frame_stale && g.initialised) {
    const KitImage* back = &g_images[0];
    for (int32_t y = 0; y < KIT_SCREEN_H; ++y) {
      const uint32_t* src = kit_image_row(back, 2 * y);
      for (int32_t x = 0; x < KIT_SCREEN_W; ++x) g_frame[y * KIT_SCREEN_W + x] = src[2 * x] & 0xFFFFFFu;
    }
    g_frame_stale = 0;
  }
  return g_frame;
}
int64_t kit_frame_count() { return g.frames; }

// ---- logs ---------------------------------------------------------------------------------
void kit_log_enable(int32_t on) {
  g.logging = on;
  kit_log_clear();
}
void kit_log_clear() {
  g_draw_log.clear();
  g_sound_log.clear();
}
int32_t kit_draw_log_count() { return static_cast<int32_t>(g_draw_log.size()); }
const KitDrawRecord* kit_draw_log() { return g_draw_log.data(); }
int32_t kit_sound_log_count() { return static_cast<int32_t>(g_sound_log.size()); }
const KitSoundRecord* kit_sound_log() { return g_sound_log.data(); }

void kit_log_sound(int32_t handle, int32_t play_type, int32_t from_top) {
  if (!g.logging) return;
  g_sound_log.push_back(KitSoundRecord{handle, play_type, from_top, g.frames});
}
