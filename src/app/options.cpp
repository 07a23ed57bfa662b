// Command-line options and the settings file at start-up.
#include "app/options.h"

#include <cstring>

#include "app/app.h"
#include "platform/kit.h"
#include "platform/kit_settings.h"

namespace {
const char USAGE[] = "usage: novareth [--fullscreen | --window] [--scale N] [--mute] [--version] [--help]\n";
const char HELP[] =
    "  --fullscreen  start fullscreen (F4 or Alt+Enter switches in play)\n"
    "  --window      start in a window\n"
    "  --scale N     show the window N times the game's 320x240 (F5 steps in play)\n"
    "  --mute        no music and no sound effects this time\n"
    "  --version     print the version and stop\n"
    "  --help        print this and stop\n"
    "Settings are kept in $XDG_CONFIG_HOME/novareth/settings.ini; the options\n"
    "apply to this run only.\n";
}  // namespace

// Every call starts from fullscreen -1, scale 0 and mute 0, so an option not given leaves the
// settings file in charge. A later option overrides an earlier one, so "--window --fullscreen"
// ends with fullscreen 1. Words after --help or --version are never examined.
int32_t parse_options(int argc, char** argv, GameOptions* o, FILE* out, FILE* err) {
  *o = GameOptions{-1, 0, 0};
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--fullscreen") == 0) {
      o->fullscreen = 1;
    } else if (std::strcmp(a, "--window") == 0) {
      o->fullscreen = 0;
    } else if (std::strcmp(a, "--mute") == 0) {
      o->mute = 1;
    } else if (std::strcmp(a, "--scale") == 0) {
      // With no word after --scale the value is the empty string, which the check below rejects
      // like any other bad value.
      const char* n = i + 1 < argc ? argv[++i] : "";
      // Only a single digit from 1 to 8 passes: "0", "9", "10" and "3x" all stop with exit code 2.
      if (n[0] < '1' || n[0] > '8' || n[1] != 0) {
        std::fprintf(err, "novareth: --scale takes a whole number from 1 to 8\n%s", USAGE);
        return 2;
      }
      o->scale = n[0] - '0';
    } else if (std::strcmp(a, "--version") == 0) {
      std::fprintf(out, "NOVARETH 1.0\n");
      return 0;
    } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      std::fprintf(out, "%s%s", USAGE, HELP);
      return 0;
    } else {
      std::fprintf(err, "novareth: unknown option '%s'\n%s", a, USAGE);
      return 2;
    }
  }
  return -1;
}

int32_t start_game(int argc, char** argv) {
  GameOptions o{};
  const int32_t code = parse_options(argc, argv, &o, stdout, stderr);
  if (code >= 0) return code;
  char path[1100];
  // When no settings path can be had, null goes to both the load and kit_use_settings in place of
  // the path.
  const bool have_path = kit_settings_path(path, sizeof path) == 0;
  KitSettings saved;
  kit_settings_load(have_path ? path : nullptr, &saved, stderr);
  // The options change this run only; the file keeps what it says.
  KitSettings active = saved;
  // Only options that were given override the file; fullscreen -1 and scale 0 keep the loaded
  // values.
  if (o.fullscreen >= 0) active.fullscreen = o.fullscreen;
  if (o.scale > 0) active.scale = o.scale;
  // Mute zeroes both volumes in the active copy alone, so the saved volumes stay as they were.
  if (o.mute) active.music_volume = active.effect_volume = 0;
  kit_use_settings(active, saved, have_path ? path : nullptr);
  kit_set_window_scale(active.scale);
  kit_set_fullscreen(active.fullscreen);
  kit_set_master_volume(active.music_volume, active.effect_volume);
  kit_set_pause_unfocused(active.pause_unfocused);
  return run_game();
}
