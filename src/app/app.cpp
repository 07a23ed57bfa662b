// Start-up, the scene loop, frame presentation and the random generator.
#include "app/app.h"

#include <cstdio>
#include <ctime>

#include "app/keys.h"
#include "app/kit.h"
#include "app/resources.h"
#include "db/db.h"
#include "field/field.h"
#include "menu/menu.h"
#include "title/title.h"

int32_t scene_no = 0;
int32_t return_to_title = 0;
int32_t screen_image = 0;
int32_t fill_screen = 0;
int32_t fill_color_r = 0, fill_color_g = 0, fill_color_b = 0;
int32_t in_battle = 0;

const char ARCHIVE_KEY[] = "pawnixorlet";

namespace {
uint32_t g_random = 1;
int32_t g_has_start_seed = 0;
uint32_t g_start_seed = 0;
}  // namespace

void seed_random(uint32_t seed) { g_random = seed; }
uint32_t random_state() { return g_random; }

// A linear congruential generator; the upper bits give 0..32767.
int32_t random_next() {
  g_random = g_random * 214013u + 2531011u;
  return static_cast<int32_t>((g_random >> 16) & 0x7FFFu);
}

void set_start_seed(uint32_t seed) {
  g_has_start_seed = 1;
  g_start_seed = seed;
}
void clear_start_seed() { g_has_start_seed = 0; }

void begin_frame() {
  kit_select_target(screen_image);
  kit_clear();
}

void present_frame() {
  if (fill_screen == 1 && scene_no == SCENE_FIELD && in_battle == 0)
    kit_draw_box(0, 0, KIT_SCREEN_W, KIT_SCREEN_H, kit_color(fill_color_r, fill_color_g, fill_color_b), 1);
  kit_select_target(KIT_BACK_BUFFER);
  kit_draw_stretched(0, 0, KIT_WINDOW_W, KIT_WINDOW_H, screen_image, 0);
  kit_present();
}

int32_t frame_should_end() {
  if (scene_no != SCENE_TITLE && key_held[KEY_ESC] == 1) return_to_title = 1;
  if (kit_pump() != 0) return 1;
  return return_to_title == 1;
}

void load_game_data() {
  kit_set_draw_mode(0);
  screen_image = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  kit_set_transparent_color(5, 5, 5);
  reset_keys();
  scene_no = 0;
  return_to_title = 0;
  fill_screen = 0;
  in_battle = 0;
  build_master_tables();
  load_resources();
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
    if (kit_pump() != 0) break;
  }
  kit_shutdown();
  return 0;
}
