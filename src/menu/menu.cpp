// The field menu: six member panels, the money and the grid of seven
// commands; each command runs its screen and comes back here.
#include "menu/menu.h"

#include "core/frame.h"
#include "core/keys.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "menu/menu_common.h"
#include "stats/stats.h"
#include "text/text.h"

// show_view writes this every frame of each screen, and dump_menu reads it.
MenuView menu_view;

namespace {

using Screen = void (*)();

// The grid by k = row + 2 × column − 2: text, its place, and its screen
// (k 7, row 1 column 4, is empty).
struct Command {
  const char* text;
  int32_t x, y;
  Screen run;
};
// Row 2, column 3 gives k 6, きょうか; entries 0 and 7 have no screen, so Z there does nothing.
const Command COMMANDS[9] = {
    {nullptr, 0, 0, nullptr},
    {"アイテム", 16, 200, item_screen},
    {"スキル", 16, 216, skill_screen},
    {"そうび", 64, 200, equipment_screen},
    {"つよさ", 64, 216, status_screen},
    {"ＰＨＳ", 112, 200, formation_screen},
    {"きょうか", 112, 216, status_enhancement_screen},
    {nullptr, 0, 0, nullptr},
    {"セーブ", 160, 216, save_screen},
};

void draw_menu(int32_t row, int32_t col) {
  draw_menu_layout();
  for (const Command& c : COMMANDS)
    if (c.text) draw_text(c.x, c.y, c.text, 8);
  // Column c puts the mark at x 48(c − 1); row 1 puts it at y 200 and row 2 at y 216, beside the
  // texts.
  draw_cell(1, CELL_CURSOR_MARK, 48 * (col - 1), 184 + 16 * row);
}

}  // namespace

void refresh_item_table() {
  for (int32_t i = 0; i < ITEM_COUNT; ++i) item_table[i] = item_master[i];
}

// Positions 1..19 of roster_order are packed in order and zeros are skipped, so n is at most 19
// and the rest of the list stays 0.
int32_t build_member_list(int32_t (&list)[21]) {
  int32_t n = 0;
  for (int32_t& v : list) v = 0;
  for (int32_t p = 1; p <= 19; ++p)
    if (roster_order[p] != 0) list[++n] = roster_order[p];
  return n;
}

// This tries at most twenty steps, wrapping 20 to 1 and 1 to 20: going back from 3 with only 3 and
// 10 filled, it visits 2, 1, 20 and so on, and returns 10.
int32_t next_member(const int32_t (&list)[21], int32_t index, int32_t step) {
  int32_t i = index;
  for (int32_t n = 0; n < 20; ++n) {
    i += step;
    if (i > 20) i = 1;
    if (i < 1) i = 20;
    if (list[i] != 0) return i;
  }
  return index;
}

void draw_member_panel(int32_t position, int32_t x, int32_t y) {
  if (position < 1 || position > 19) return;
  const int32_t e = roster_order[position];
  if (e < 1 || e >= ROSTER_SIZE) return;
  const RosterEntry& r = roster[e];
  draw_cell(1, r.portrait, x, y);
  draw_text(x + 56, y, r.name, 20);
  // Ailment 1 takes precedence over ailment 3, and either one replaces the level line.
  if (r.ailment[1] >= 1) {
    draw_text(x + 56, y + 16, "しぼう", 20);
  } else if (r.ailment[3] >= 1) {
    draw_text(x + 56, y + 16, "せきか", 20);
  } else {
    draw_text(x + 56, y + 16, "ＬＶ", 20);
    draw_number(r.level, x + 80, y + 16, 2);
  }
  draw_text(x + 56, y + 24, "ＨＰ", 20);
  draw_number(r.hp, x + 80, y + 24, 3);
  draw_text(x + 104, y + 24, "／", 20);
  draw_number(max_hp(e), x + 112, y + 24, 3);
  draw_text(x + 56, y + 32, "ＳＰ", 20);
  draw_number(r.mp, x + 80, y + 32, 3);
  draw_text(x + 104, y + 32, "／", 20);
  draw_number(max_mp(e), x + 112, y + 32, 3);
  draw_text(x + 56, y + 40, "Ｎ", 20);
  draw_number(r.exp_to_next, x + 72, y + 40, 8);
}

void draw_menu_layout() {
  draw_window(23, 40, 0, 0, 0);
  draw_window(7, 26, 0, 0, 184);
  draw_window(7, 14, 0, 208, 184);
  static const int32_t spots[6][2] = {{16, 16}, {168, 16}, {16, 72}, {168, 72}, {16, 128}, {168, 128}};
  for (int32_t p = 1; p <= 6; ++p) draw_member_panel(p, spots[p - 1][0], spots[p - 1][1]);
  draw_number(money, 224, 216, 8);
  draw_text(288, 216, "エン", 20);
}

void menu_scene() {
  refresh_item_table();
  int32_t row = 1, col = 1;
  bool exit = false;
  while (!exit) {
    show_view(MS_MENU, 0, row, col);
    begin_frame();
    draw_menu(row, col);
    const int32_t stop = frame_step();
    if (stop) break;
    if (key_pressed(KEY_Z)) {
      const int32_t k = row + 2 * col - 2;
      if (COMMANDS[k].run) {
        play_se(SE_CONFIRM);
        key_latch[KEY_Z] = 1;
        // The screen runs until it ends itself; a request for the title or a closed window then
        // ends the menu too.
        COMMANDS[k].run();
        if (return_to_title == 1 || window_closed()) break;
      }
    }
    if (key_take(KEY_X)) {
      // X leaves the menu for the field scene.
      scene_no = SCENE_FIELD;
      exit = true;
    }
    key_take(KEY_C);  // kept latched: no action
    key_take(KEY_SPACE);
    // The grid wraps within 2 rows by 4 columns; row 1, column 4 is the empty entry 7.
    if (key_take(KEY_DOWN) && ++row > 2) row = 1;
    if (key_take(KEY_LEFT) && --col < 1) col = 4;
    if (key_take(KEY_UP) && --row < 1) row = 2;
    if (key_take(KEY_RIGHT) && ++col > 4) col = 1;
  }
  // The view is cleared so the dump reports "-" once the menu is left.
  show_view(MS_NONE, 0, 0, 0);
  // A title request made inside a screen sends the game to the title scene instead of the field.
  if (return_to_title == 1) scene_no = SCENE_TITLE;
}
