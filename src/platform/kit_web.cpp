// Platform layer, the browser: the window backend built with emscripten in
// place of the SDL one (kit_sdl.cpp), behind the same hooks. The picture goes
// to a canvas with putImageData, keys come from the page's key events, the
// mixer fills a ring of samples that Web Audio plays, saves live in the
// browser's IndexedDB (the Save folder is an IDBFS mount, set up by the page
// before the game starts), and music is rendered from its score by our own
// synthesiser when a track is first played, so the page carries no recorded
// music at all.
//
// The game's blocking loops stay as they are: the one frame step waits here
// for the next 60 Hz deadline through an asynchronous call (ASYNCIFY), the
// only place where the program gives the browser its turn.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "mml.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

uint8_t g_keys[256];
uint8_t g_rgba[KIT_WINDOW_W * KIT_WINDOW_H * 4];
uint32_t g_last[KIT_WINDOW_W * KIT_WINDOW_H];  // the last picture, 0xRRGGBB
int32_t g_last_w = 0, g_last_h = 0;
int32_t g_audio = 0;
int16_t g_mix[2 * 4096];

struct CodeScan {
  const char* code;
  int32_t scan;
};
// KeyboardEvent.code (the key's place, whatever the layout) to the scan codes
// the game asks for. Enter also confirms and Shift also cancels, as players
// of browser games expect.
constexpr CodeScan CODE_SCANS[] = {
    {"KeyZ", 44},      {"KeyX", 45},       {"KeyC", 46},        {"KeyT", 20},
    {"Space", 57},     {"Escape", 1},      {"ArrowUp", 200},    {"ArrowDown", 208},
    {"ArrowLeft", 203}, {"ArrowRight", 205}, {"Enter", 44},      {"ShiftLeft", 45},
    {"ShiftRight", 45}};

int32_t scan_of(const char* code) {
  for (const CodeScan& c : CODE_SCANS)
    if (std::strcmp(c.code, code) == 0) return c.scan;
  return -1;
}

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void*) {
  const int32_t scan = scan_of(e->code);
  if (scan < 0) return EM_FALSE;  // not ours: the browser keeps it (F5, F11, ...)
  g_keys[scan] = type == EMSCRIPTEN_EVENT_KEYDOWN ? 1 : 0;
  return EM_TRUE;  // no scrolling with the arrows or Space
}

EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void*) {
  std::memset(g_keys, 0, sizeof g_keys);  // a key released in another window
  return EM_FALSE;
}

EM_JS(void, web_show, (const uint8_t* rgba, int w, int h), {
  const n = Module.novareth;
  const canvas = Module.canvas;
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
    n.image = null;
  }
  if (!n.image) n.image = n.context.createImageData(w, h);
  n.image.data.set(HEAPU8.subarray(rgba, rgba + w * h * 4));
  n.context.putImageData(n.image, 0, 0);
});

// Waits for the screen refresh at or after the next 60 Hz deadline. A page
// left in the background (no refreshes) simply pauses the game.
EM_ASYNC_JS(void, web_wait_frame, (), {
  const n = Module.novareth;
  // The game's own time for this frame: from the last wake to now.
  if (n.wokeAt > 0) {
    n.busyMs += performance.now() - n.wokeAt;
    n.busyFrames++;
  }
  await new Promise((resolve) => {
    const tick = (now) => {
      if (now >= n.deadline - 4) resolve(now);
      else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const now = performance.now();
  n.deadline += 1000 / 60;
  if (now - n.deadline > 100 || n.deadline - now > 100) n.deadline = now + 1000 / 60;
  n.frames++;
  n.frameTimes.push(now);
  if (n.frameTimes.length > 1200) n.frameTimes.splice(0, 600);
  n.wokeAt = performance.now();
});

EM_JS(int, web_audio_open, (), {
  return Module.novareth.openAudio() ? 1 : 0;
});

// Frames the mixer should add now to keep the player's ring about 100 ms
// ahead; -1 while the browser holds the sound back (no click yet).
EM_JS(int, web_audio_wanted, (), {
  return Module.novareth.audioWanted();
});

EM_JS(void, web_audio_push, (const int16_t* pcm, int frames), {
  Module.novareth.audioPush(HEAP16.subarray(pcm >> 1, (pcm >> 1) + frames * 2), frames);
});

EM_JS(void, web_sync_saves, (), {
  Module.novareth.syncSaves();
});

EM_JS(void, web_game_over, (), {
  Module.novareth.gameOver();
});

bool exists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0;
}

// Music: "Data2/bgmNN.wav" (or the fanfare's .mp3) becomes a WAV rendered
// from scores/bgmNN.mml into the in-memory folder music/ the first time it
// is played. A few tracks are kept; the oldest is dropped past that.
constexpr int32_t KEPT_TRACKS = 6;
int32_t g_kept[KEPT_TRACKS];
int32_t g_kept_next = 0;
char g_music_path[64];

int32_t music_track(const char* rel) {
  const char* p = std::strstr(rel, "Data2/bgm");
  if (!p) return 0;
  p += 9;
  if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9' || p[2] != '.') return 0;
  return (p[0] - '0') * 10 + (p[1] - '0');
}

bool render_track(int32_t track, const char* out) {
  char score_path[64];
  std::snprintf(score_path, sizeof score_path, "scores/bgm%02d.mml", static_cast<int>(track));
  FILE* f = std::fopen(score_path, "rb");
  if (!f) return false;
  std::string text;
  char buf[4096];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
  std::fclose(f);
  synth::Score score;
  std::string error;
  if (!synth::parse_score(text, score, error)) {
    std::fprintf(stderr, "novareth: %s: %s\n", score_path, error.c_str());
    return false;
  }
  const double t0 = emscripten_get_now();
  const synth::Audio audio = synth::render_score(score);
  const bool ok = synth::write_wav(out, audio);
  EM_ASM({ Module.novareth.renderMs.push($0); }, emscripten_get_now() - t0);
  return ok;
}

// The five slots as they stood at the last look: a save written by any path
// is stored within a second even if its writer never says so.
constexpr int32_t SLOTS = 5;
int64_t g_slot_stamp[SLOTS + 1];
int32_t g_slot_look = 0;
int32_t g_slots_known = 0;

void look_at_saves() {
  if (++g_slot_look < 60) return;
  g_slot_look = 0;
  bool changed = false;
  for (int32_t i = 1; i <= SLOTS; ++i) {
    char path[32];
    std::snprintf(path, sizeof path, "Save/Save%02d.dat", static_cast<int>(i));
    struct stat st;
    const int64_t stamp = stat(path, &st) == 0
                              ? static_cast<int64_t>(st.st_mtime) * 1000003 + st.st_size
                              : -1;
    if (stamp != g_slot_stamp[i]) changed = true;
    g_slot_stamp[i] = stamp;
  }
  if (changed && g_slots_known) web_sync_saves();
  g_slots_known = 1;
}

}  // namespace

// The sound loader asks here first: a music track is rendered and its path
// handed back; anything else comes back unchanged.
const char* kit_web_sound_path(const char* rel) {
  const int32_t track = music_track(rel);
  if (track <= 0) return rel;
  std::snprintf(g_music_path, sizeof g_music_path, "music/bgm%02d.wav", static_cast<int>(track));
  if (exists(g_music_path)) return g_music_path;
  mkdir("music", 0755);
  const int32_t old = g_kept[g_kept_next];
  if (old > 0) {
    char old_path[64];
    std::snprintf(old_path, sizeof old_path, "music/bgm%02d.wav", static_cast<int>(old));
    unlink(old_path);
  }
  g_kept[g_kept_next] = track;
  g_kept_next = (g_kept_next + 1) % KEPT_TRACKS;
  return render_track(track, g_music_path) ? g_music_path : rel;
}

void kit_saves_written() { web_sync_saves(); }
// The same for the page (and its test).
extern "C" EMSCRIPTEN_KEEPALIVE void kit_web_saves_written() { web_sync_saves(); }

// ---- the backend hooks -----------------------------------------------------------
int32_t kit_sdl_init(const char*, char*, int32_t) {
  std::memset(g_keys, 0, sizeof g_keys);
  g_slot_look = 59;  // the first look, on the first frame, only takes stock
  g_slots_known = 0;
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_key);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_blur);
  return 0;
}

void kit_sdl_shutdown() {
  g_audio = 0;
  web_sync_saves();
  web_game_over();  // "thanks for playing" instead of a dead canvas
}

void kit_sdl_present(const uint32_t* pixels, int32_t pitch_pixels, int32_t w, int32_t h) {
  if (w > KIT_WINDOW_W || h > KIT_WINDOW_H) return;
  uint8_t* o = g_rgba;
  for (int32_t y = 0; y < h; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * pitch_pixels;
    uint32_t* last = g_last + static_cast<size_t>(y) * w;
    for (int32_t x = 0; x < w; ++x, o += 4) {
      const uint32_t c = row[x];
      last[x] = c & 0xFFFFFFu;
      o[0] = static_cast<uint8_t>(c >> 16);
      o[1] = static_cast<uint8_t>(c >> 8);
      o[2] = static_cast<uint8_t>(c);
      o[3] = 255;
    }
  }
  g_last_w = w;
  g_last_h = h;
  web_show(g_rgba, w, h);
  web_wait_frame();
}

int32_t kit_sdl_read_window(uint32_t* out) {
  if (g_last_w <= 0) return -1;
  for (int32_t y = 0; y < KIT_WINDOW_H; ++y)
    for (int32_t x = 0; x < KIT_WINDOW_W; ++x)
      out[y * KIT_WINDOW_W + x] =
          0xFF000000u | g_last[(y * g_last_h / KIT_WINDOW_H) * g_last_w + x * g_last_w / KIT_WINDOW_W];
  return 0;
}

const char* kit_sdl_renderer_name() { return "canvas"; }

// The page scales the canvas itself; window factors and fullscreen are the
// browser's.
void kit_sdl_desktop(int32_t*, int32_t*, int32_t*, int32_t*) {}
void kit_sdl_apply_window(int32_t, int32_t) {}
int32_t kit_sdl_output_size(int32_t*, int32_t*) { return -1; }
int32_t kit_sdl_read_output(uint32_t*, int32_t, int32_t*, int32_t*) { return -1; }

// A tab is closed by the browser, which ends the page with it: nothing to
// report. Saves are synced when written and again when the page is hidden.
int32_t kit_sdl_pump() { return 0; }

int32_t kit_sdl_key_down(int32_t scan_code) { return g_keys[scan_code & 255]; }

int32_t kit_sdl_audio_open() {
  g_audio = web_audio_open();
  return g_audio ? 0 : -1;
}

// Once a frame: the mixer tops up the player's ring by what it has played.
// While the browser holds the sound back, the sounds move on by one frame of
// time as they do without a device.
void kit_sdl_audio_frame() {
  look_at_saves();
  const int32_t wanted = g_audio ? web_audio_wanted() : -1;
  if (wanted < 0) {
    kit_mix(nullptr, KIT_AUDIO_RATE / 60);
    return;
  }
  int32_t left = wanted;
  while (left > 0) {
    const int32_t n = left < 4096 ? left : 4096;
    kit_mix(g_mix, n);
    web_audio_push(g_mix, n);
    left -= n;
  }
}

int32_t kit_sdl_audio_device_open() { return g_audio; }

#endif  // __EMSCRIPTEN__
