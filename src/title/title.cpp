// The title: the picture, NEW GAME / CONTINUE / EXIT, and the continue
// screen's five slots.
#include "title/title.h"

#include "core/frame.h"
#include "core/keys.h"
#include "platform/kit.h"
#include "core/resources.h"
#include "text/text.h"
#include "title/slots.h"

namespace {

constexpr int32_t CELL_TITLE = 462;
constexpr int32_t TITLE_MUSIC = 8;
constexpr int32_t SE_CONFIRM = 6;
constexpr int32_t MODE_MENU = 1;
constexpr int32_t MODE_CONTINUE = 2;

// One menu level: its mode, the 1-based cursor row and column, and how many rows and columns the
// cursor wraps over.
struct Level {
  int32_t mode, row, col, rows, cols;
};

// A stack of up to four levels; depth picks the one drawn and handled, and exit ends title_scene's
// loop.
struct TitleMenu {
  Level levels[4];
  int32_t depth = 0;
  bool exit = false;
  Level& top() { return levels[depth]; }
};

void draw_title(const TitleMenu& t) {
  const Level& l = t.levels[t.depth];
  if (l.mode == MODE_MENU) {
    draw_cell(1, CELL_TITLE, 0, 0);
    draw_text(128, 136, "ＮＥＷ　ＧＡＭＥ", 40);
    draw_text(128, 152, "ＣＯＮＴＩＮＵＥ", 40);
    draw_text(128, 168, "ＥＸＩＴ", 40);
    // Row 1 puts the cursor at y 136, level with NEW GAME; each further row is 16 pixels lower.
    draw_cell(1, CELL_CURSOR, 112, 120 + 16 * l.row);
  } else {
    draw_window(5, 11, 0, 0, 0);
    for (int32_t i = 0; i < 5; ++i) draw_window(5, 40, 0, 0, 40 + 40 * i);
    draw_slot_list();
    // Row 1 lands at y 56, the first slot's line in draw_slot_list, and each slot is 40 pixels
    // lower.
    draw_cell(1, CELL_CURSOR, 0, 40 * l.row + 16);
  }
}

void act_on_keys(TitleMenu& t) {
  Level& l = t.top();
  if (key_pressed(KEY_Z)) {
    if (l.mode == MODE_MENU) {
      if (l.row == 1) {
        play_se(SE_CONFIRM);
        key_latch[KEY_Z] = 1;
        fill_screen = 1;
        fill_color_r = fill_color_g = fill_color_b = 0;
        present_frame();
        scene_no = SCENE_FIELD;
        t.exit = true;
      } else if (l.row == 2) {
        play_se(SE_CONFIRM);
        key_latch[KEY_Z] = 1;
        if (t.depth + 1 < 4) {
          ++t.depth;
          t.top() = Level{MODE_CONTINUE, 1, 1, 5, 1};
        }
      } else if (l.row == 3) {
        key_latch[KEY_Z] = 1;
        scene_no = SCENE_QUIT;
        t.exit = true;
      }
    } else if (slot_usable(l.row) == 0) {
      play_se(SE_CONFIRM);
      key_latch[KEY_Z] = 1;
      load_slot(l.row);
      // The field shows the loaded game at once, whatever cover an earlier
      // game left switched on.
      fill_screen = 0;
      scene_no = SCENE_FIELD;
      t.exit = true;
    }
  }
  // The top is looked up again because Z may just have pushed the continue level.
  Level& c = t.top();
  if (key_take(KEY_X) && c.mode == MODE_CONTINUE && t.depth > 0) --t.depth;
  Level& k = t.top();
  // Rows and columns wrap: Down on row 5 of the slot list returns to row 1.
  if (key_take(KEY_DOWN) && ++k.row > k.rows) k.row = 1;
  if (key_take(KEY_LEFT) && --k.col < 1) k.col = k.cols;
  if (key_take(KEY_UP) && --k.row < 1) k.row = k.rows;
  if (key_take(KEY_RIGHT) && ++k.col > k.cols) k.col = 1;
}

}  // namespace

void title_scene() {
  reset_map_state();
  reset_game_state();
  play_music(TITLE_MUSIC);
  TitleMenu t;
  t.levels[0] = Level{MODE_MENU, 1, 1, 3, 1};
  while (!t.exit) {
    Level& l = t.top();
    // The bounds follow the mode every frame, before any keys are handled.
    l.rows = l.mode == MODE_MENU ? 3 : 5;
    l.cols = 1;
    begin_frame();
    draw_title(t);
    const int32_t stop = frame_step();
    act_on_keys(t);
    // The keys of the final frame are still acted on before leaving when frame_step reports a
    // stop.
    if (stop) return;
  }
}
