// Start-up and the scene switch.
#include "app/app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/frame.h"
#include "core/random.h"
#include "core/resources.h"
#include "db/db.h"
#include "events/events.h"
#include "field/field.h"
#include "field/map.h"
#include "menu/menu.h"
#include "platform/kit.h"
#include "platform/kit_archive.h"
#include "title/title.h"

const char ARCHIVE_KEY[] = "pawnixorlet";
const char ARCHIVE_EXT[] = "dat";

namespace {
int32_t g_has_start_seed = 0;
uint32_t g_start_seed = 0;

bool is_folder(const char* rel) {
  char path[1280];
  struct stat st;
  return kit_resolve_path(rel, path, sizeof path) == 0 && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Size of a file in the game folder, -1 when it cannot be opened for reading.
int64_t file_size(const char* rel) {
  char path[1280];
  struct stat st;
  if (kit_resolve_path(rel, path, sizeof path) != 0 || access(path, R_OK) != 0 || stat(path, &st) != 0 ||
      !S_ISREG(st.st_mode))
    return -1;
  return static_cast<int64_t>(st.st_size);
}

// One resource folder: served by its archive, or by the folder when there is
// no archive or the archive is refused. Returns 1 when something serves it.
int32_t check_resource_folder(const char* name, const char* without) {
  const char* why = "";
  const int32_t state = kit_archive_state(name, &why);
  if (state == KIT_ARCHIVE_OK) return 1;
  const bool folder = is_folder(name);
  if (state == KIT_ARCHIVE_REFUSED)
    std::fprintf(stderr, "novareth: %s.%s: damaged archive (%s); %s %s/%s\n", name, ARCHIVE_EXT, why,
                 folder ? "reading the folder" : "and there is no folder", name, folder ? " instead" : " either");
  else if (!folder)
    std::fprintf(stderr, "novareth: %s/: missing (no folder and no %s.%s); %s\n", name, name, ARCHIVE_EXT,
                 without);
  return folder ? 1 : 0;
}

// What start-up checks before it loads: the resource folders or their
// archives, the map files the game cannot start without, the save folder.
// Every problem is one line on stderr naming the file; returns -1 when the
// game cannot be played. Nothing is created or written, but for the player's
// own save folder of an installed game.
int32_t check_game_folder() {
  int32_t playable = check_resource_folder("Data1", "the game cannot be shown without its pictures");
  check_resource_folder("Data2", "the music stays silent");
  check_resource_folder("Data3", "the sound effects stay silent");
  if (!is_folder("Map")) {
    std::fprintf(stderr, "novareth: Map/: missing; the game cannot be played without its map files\n");
    playable = 0;
  } else {
    for (int32_t n = 0; n < MAP_COUNT; ++n) {
      char rel[64];
      map_file_path(n, rel, sizeof rel);
      const int64_t size = file_size(rel);
      const int64_t need = n == 0 ? MAPFILE_ATTR_BYTES : MAPFILE_PLACE_BYTES;
      if (size < 0 && n <= FIRST_PLACE_MAP) {
        std::fprintf(stderr, "novareth: %s: missing or unreadable; the game cannot be played without it\n", rel);
        playable = 0;
      } else if (size >= 0 && size < need) {
        std::fprintf(stderr, "novareth: %s: cut short (%lld of %lld bytes); the rest reads as its last value\n",
                     rel, static_cast<long long>(size), static_cast<long long>(need));
      }
    }
  }
  // Read-only by its permissions too: a player running as root could still
  // write there, but the folder says it is not to be written. An installed
  // game saves into the player's own folder instead (made on first use).
  char save[1280], own[1280];
  struct stat st;
  const bool chosen = kit_save_dir(save, sizeof save) == 0;
  if (chosen && kit_resolve_path("Save", own, sizeof own) == 0 && std::strcmp(save, own) != 0) {
    if (stat(save, &st) != 0 || !S_ISDIR(st.st_mode) || access(save, W_OK) != 0)
      std::fprintf(stderr, "novareth: %s/: cannot be made or written; games cannot be saved\n", save);
  } else if (!is_folder("Save")) {
    std::fprintf(stderr, "novareth: Save/: missing; games cannot be saved\n");
  } else if (kit_resolve_path("Save", save, sizeof save) != 0 || access(save, W_OK) != 0 || stat(save, &st) != 0 ||
             (st.st_mode & 0222) == 0) {
    std::fprintf(stderr, "novareth: Save/: read-only; games cannot be saved\n");
  }
  return playable ? 0 : -1;
}
}  // namespace

void set_start_seed(uint32_t seed) {
  g_has_start_seed = 1;
  g_start_seed = seed;
}
void clear_start_seed() { g_has_start_seed = 0; }

int32_t load_game_data() {
  kit_set_draw_mode(0);
  screen_image = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  kit_set_transparent_color(5, 5, 5);
  reset_frame_input();
  scene_no = 0;
  return_to_title = 0;
  fill_screen = 0;
  in_battle = 0;
  const int32_t folder = check_game_folder();
  build_master_tables();
  const int32_t pictures = load_resources();
  install_event_scripts();
  return folder == 0 && pictures == 0 ? 0 : -1;
}

int32_t run_game() {
  kit_set_caption("NOVARETH 1.0");
  kit_set_windowed(1);
  kit_set_log(0);
  kit_set_archive_use(1);
  kit_set_archive_ext(ARCHIVE_EXT);
  kit_set_archive_key(ARCHIVE_KEY);
  if (kit_init() == -1) {
    std::fprintf(stderr, "novareth: %s\n", kit_error());
    return -1;
  }
  if (load_game_data() != 0) {
    kit_shutdown();
    return EXIT_DAMAGED_FOLDER;
  }
  scene_no = SCENE_TITLE;
  seed_random(g_has_start_seed ? g_start_seed : static_cast<uint32_t>(std::time(nullptr)));
  for (;;) {
    switch (scene_no) {
      case SCENE_TITLE:
        return_to_title = 0;
        title_scene();
        break;
      case SCENE_FIELD:
        field_scene();
        break;
      case SCENE_MENU:
        menu_scene();
        break;
      case SCENE_QUIT:
        kit_shutdown();
        return 0;
      default:
        break;
    }
    if (window_closed()) break;
  }
  kit_shutdown();
  return 0;
}
