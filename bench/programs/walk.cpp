// Runs the real game (SDL window and sound device) with its keys taken from
// a script instead of the keyboard, frame by frame: the lines `seed N`,
// `wait N`, `hold KEYS N` and `press KEYS` of the replay tool (other lines
// are skipped). The window closes after the last line. Used to capture the
// sound device's output while walking (bench/README.md).
// usage: novareth_walk SCRIPT [LOG] (it lives beside the game to find its
// data). LOG gets one line a frame: sample frames mixed so far, the music
// track, its play position, volume and whether it plays.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/resources.h"
#include "platform/kit.h"

namespace {

struct Step {
  uint8_t keys[8];
  int32_t count, frames;
};
std::vector<Step> g_steps;
size_t g_step = 0;
FILE* g_log = nullptr;
int32_t g_done = 0;

int32_t scan_code(const std::string& k) {
  static const struct {
    const char* name;
    int32_t code;
  } names[] = {{"Z", 44}, {"X", 45}, {"C", 46}, {"T", 20}, {"SPACE", 57}, {"ESC", 1},
               {"UP", 200}, {"DOWN", 208}, {"LEFT", 203}, {"RIGHT", 205}};
  for (const auto& n : names)
    if (k == n.name) return n.code;
  return -1;
}

Step parse_keys(const char* list, int32_t frames) {
  Step s{};
  s.frames = frames;
  std::string all(list), one;
  for (size_t i = 0; i <= all.size(); ++i) {
    if (i == all.size() || all[i] == ',') {
      const int32_t c = scan_code(one);
      if (c >= 0 && s.count < 8) s.keys[s.count++] = static_cast<uint8_t>(c);
      one.clear();
    } else {
      one += all[i];
    }
  }
  return s;
}

// Sets the keys of the coming frame.
void next_frame(void*) {
  if (g_log)
    std::fprintf(g_log, "%lld %d %d %d %d\n", static_cast<long long>(kit_sound_mixed_frames()), bgm_track,
                 kit_sound_position(bgm_handle), kit_get_volume(bgm_handle), kit_sound_playing(bgm_handle));
  kit_headless_release_all();
  while (g_step < g_steps.size() && g_done >= g_steps[g_step].frames) {
    ++g_step;
    g_done = 0;
  }
  if (g_step >= g_steps.size()) {
    kit_headless_close_window();
    return;
  }
  const Step& s = g_steps[g_step];
  for (int32_t i = 0; i < s.count; ++i) kit_headless_set_key(s.keys[i], 1);
  ++g_done;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: novareth_walk SCRIPT\n");
    return 2;
  }
  FILE* f = std::fopen(argv[1], "r");
  if (!f) return 2;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    char keys[64] = "";
    int n = 0;
    if (std::sscanf(line, "seed %d", &n) == 1) {
      set_start_seed(static_cast<uint32_t>(n));
    } else if (std::sscanf(line, "wait %d", &n) == 1) {
      g_steps.push_back(Step{{}, 0, n});
    } else if (std::sscanf(line, "hold %63s %d", keys, &n) == 2) {
      g_steps.push_back(parse_keys(keys, n));
    } else if (std::sscanf(line, "press %63s", keys) == 1) {
      g_steps.push_back(parse_keys(keys, 1));
      g_steps.push_back(Step{{}, 0, 1});
    }
  }
  std::fclose(f);
  if (argc > 2) g_log = std::fopen(argv[2], "w");
  kit_select_backend(KIT_BACKEND_SDL);
  kit_set_scripted_keys(1);
  kit_set_frame_hook(next_frame, nullptr);
  next_frame(nullptr);
  const int32_t code = run_game();
  if (g_log) std::fclose(g_log);
  return code;
}
