// What the menu screens share: the stacks of screen levels with their
// wrapping cursors, the sounds, and what the dump reports of the screen shown.
#pragma once
#include <cstdint>

#include "core/keys.h"

constexpr int32_t SE_CONFIRM = 6;
constexpr int32_t SE_REFUSE = 9;
constexpr int32_t CELL_CURSOR_MARK = 421;
constexpr int32_t CELL_LEVEL_MARK = 422;

// One screen level: its mode, cursor and (set every frame) its size.
struct MenuLevel {
  int32_t mode, row, col, rows, cols;
};

struct LevelStack {
  static constexpr int32_t DEPTH = 8;
  MenuLevel levels[DEPTH];
  int32_t depth = 0;  // 0: nothing pushed
  MenuLevel& top() { return levels[depth - 1]; }
  void push(int32_t mode) {
    if (depth < DEPTH) levels[depth++] = MenuLevel{mode, 1, 1, 1, 1};
  }
  void pop() {
    if (depth > 0) --depth;
  }
};

// Down, Left, Up, Right in this order, each wrapping within the level's size.
inline void move_wrapping(MenuLevel& l) {
  if (key_take(KEY_DOWN) && ++l.row > l.rows) l.row = 1;
  if (key_take(KEY_LEFT) && --l.col < 1) l.col = l.cols;
  if (key_take(KEY_UP) && --l.row < 1) l.row = l.rows;
  if (key_take(KEY_RIGHT) && ++l.col > l.cols) l.col = 1;
}

// The screen the dump reports.
enum MenuScreen : int32_t {
  MS_NONE = 0, MS_MENU, MS_ITEMS, MS_SKILLS, MS_EQUIPMENT, MS_STATUS, MS_FORMATION,
  MS_ENHANCEMENT, MS_SAVE,
};
struct MenuView {
  int32_t screen, mode, row, col;
};
extern MenuView menu_view;
inline void show_view(int32_t screen, int32_t mode, int32_t row, int32_t col) {
  menu_view = MenuView{screen, mode, row, col};
}

// The joined members in roster_order, packed into positions 1..; returns
// how many.
int32_t build_member_list(int32_t (&list)[21]);
// The next (step +1) or previous (step -1) non-empty position of a member
// list of 20 positions, wrapping; the same position when it is the only one.
int32_t next_member(const int32_t (&list)[21], int32_t index, int32_t step);

// Copies the master item table over the working one, as every screen that
// shows items does on opening.
void refresh_item_table();

// The equipment exchange of member e's position p with candidate item n (0:
// take the piece off); 1 when made, 0 when refused or nothing to do.
int32_t exchange_equipment(int32_t e, int32_t p, int32_t n);
