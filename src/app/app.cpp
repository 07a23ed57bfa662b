// Start-up and the scene switch.
#include "app/app.h"

#include <cstdio>
#include <ctime>

#include "core/frame.h"
#include "core/random.h"
#include "core/resources.h"
#include "db/db.h"
#include "events/events.h"
#include "field/field.h"
#include "menu/menu.h"
#include "platform/kit.h"
#include "title/title.h"

const char ARCHIVE_KEY[] = "pawnixorlet";

namespace {
int32_t g_has_start_seed = 0;
uint32_t g_start_seed = 0;
}  // namespace

void set_start_seed(uint32_t seed) {
  g_has_start_seed = 1;
  g_start_seed = seed;
}
void clear_start_seed() { g_has_start_seed = 0; }

void load_game_data() {
  kit_set_draw_mode(0);
  screen_image = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  kit_set_transparent_color(5, 5, 5);
  reset_frame_input();
  scene_no = 0;
  return_to_title = 0;
  fill_screen = 0;
  in_battle = 0;
  build_master_tables();
  load_resources();
  install_event_scripts();
}

int32_t run_game() {
  kit_set_caption("NOVARETH 1.0");
  kit_set_windowed(1);
  kit_set_log(0);
  kit_set_archive_use(1);
  kit_set_archive_ext("dat");
  kit_set_archive_key(ARCHIVE_KEY);
  if (kit_init() == -1) {
    std::fprintf(stderr, "novareth: %s\n", kit_error());
    return -1;
  }
  load_game_data();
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
