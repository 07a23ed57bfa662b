// The item screen: the first eighteen bag entries, and using a recovery item
// on a member of the party.
#include "core/frame.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "stats/stats.h"
#include "text/text.h"

namespace {

constexpr int32_t MODE_BAR = 11;     // 1 × 3: "つかう"
constexpr int32_t MODE_BAG = 12;     // 9 × 2: bag positions 1..18
constexpr int32_t MODE_TARGET = 13;  // 3 × 2: the member panels

// chosen is set when a bag item is accepted, and the target level reads it.
struct ItemScreen {
  LevelStack stack;
  int32_t chosen = 0;  // bag position whose item is being used
};

void set_size(MenuLevel& l) {
  if (l.mode == MODE_BAR) l.rows = 1, l.cols = 3;
  if (l.mode == MODE_BAG) l.rows = 9, l.cols = 2;
  if (l.mode == MODE_TARGET) l.rows = 3, l.cols = 2;
}

void draw_bag_list() {
  for (int32_t r = 0; r < 9; ++r) {
    const int32_t y = 48 + 16 * r;
    for (int32_t side = 0; side < 2; ++side) {
      // Row r shows bag positions 2r + 1 and 2r + 2, so the nine rows cover positions 1..18; empty
      // stacks are skipped.
      const BagEntry& b = bag[2 * r + 1 + side];
      if (b.count <= 0) continue;
      draw_text(side ? 168 : 16, y, item_table[b.item_id].name, 20);
      draw_number(b.count, side ? 288 : 136, y, 2);
    }
  }
}

void draw_item_screen(const ItemScreen& s) {
  const MenuLevel& l = s.stack.levels[s.stack.depth - 1];
  if (l.mode == MODE_TARGET) {
    draw_menu_layout();
    draw_text(16, 200, "だれに　つかいますか？", 30);
    const BagEntry& b = bag[s.chosen];
    draw_text(16, 216, item_table[b.item_id].name, 20);
    draw_number(b.count, 136, 216, 2);
    // Column 1 or 2 gives x 56 or 208, and row 1..3 gives y 16, 72 or 128, the rows of the member
    // panels.
    draw_cell(1, CELL_CURSOR_MARK, 152 * l.col - 96, 56 * l.row - 40);
    return;
  }
  draw_window(4, 40, 0, 0, 0);
  draw_window(20, 40, 0, 0, 32);
  draw_window(6, 40, 0, 0, 192);
  draw_text(16, 16, "つかう", 20);
  draw_bag_list();
  if (l.mode == MODE_BAR) {
    draw_cell(1, CELL_CURSOR_MARK, 120 * (l.col - 1), 16);
    return;
  }
  draw_cell(1, CELL_CURSOR_MARK, 152 * (l.col - 1), 16 * (l.row + 2));
  // This uses the same position formula as press_z, so the description matches what Z would use.
  const BagEntry& b = bag[2 * (l.row - 1) + l.col];
  if (b.count > 0) {
    draw_text(16, 208, item_table[b.item_id].desc[0], 60);
    draw_text(16, 224, item_table[b.item_id].desc[1], 60);
  }
}

// The three effects of an item on roster entry e; true if any did something.
bool apply_item(const ItemRecord& item, int32_t e) {
  RosterEntry& r = roster[e];
  bool did = false;
  const int32_t top_hp = max_hp(e), top_mp = max_mp(e);
  // Only a value not already at its maximum changes, and it is clamped to the maximum: hp 90 of
  // 100 with +30 becomes 100.
  if (item.hp != 0 && r.hp != top_hp) {
    r.hp = r.hp + item.hp > top_hp ? top_hp : r.hp + item.hp;
    did = true;
  }
  if (item.mp != 0 && r.mp != top_mp) {
    r.mp = r.mp + item.mp > top_mp ? top_mp : r.mp + item.mp;
    did = true;
  }
  // Ailment ids outside 1..20 are skipped; clearing ailment 1 sets hp to a tenth of the maximum
  // (250 gives 25), which overwrites any hp gained above.
  for (int32_t v : item.ailments) {
    if (v < 1 || v > 20 || r.ailment[v] <= 0) continue;
    r.ailment[v] = 0;
    if (v == 1) r.hp = max_hp(e) / 10;
    did = true;
  }
  return did;
}

void press_z(ItemScreen& s) {
  MenuLevel& l = s.stack.top();
  if (l.mode == MODE_BAR) {
    if (l.col == 1) {
      play_se(SE_CONFIRM);
      key_latch[KEY_Z] = 1;
      s.stack.push(MODE_BAG);
    } else if (l.col == 3) {
      play_se(SE_CONFIRM);
      key_latch[KEY_Z] = 1;
    }
  } else if (l.mode == MODE_BAG) {
    const int32_t b = 2 * (l.row - 1) + l.col;
    // Bit 0 of use_scene must be set for the item to be used here.
    if (bag[b].count >= 1 && (item_table[bag[b].item_id].use_scene & 1)) {
      play_se(SE_CONFIRM);
      s.chosen = b;
      key_latch[KEY_Z] = 1;
      s.stack.push(MODE_TARGET);
    }
  } else if (l.mode == MODE_TARGET) {
    key_latch[KEY_Z] = 1;
    BagEntry& b = bag[s.chosen];
    // When the stack is used up, the screen goes back to the bag.
    if (b.count < 1) {
      s.stack.pop();
      return;
    }
    // Panel 2(row − 1) + col reads roster_order 1..6, the same order in which draw_menu_layout
    // places the panels.
    const int32_t e = roster_order[2 * (l.row - 1) + l.col];
    const ItemRecord& item = item_table[b.item_id];
    // An empty panel (entry 0) is never treated; knockout_state gives 2 there.
    if (e < 1 || e >= ROSTER_SIZE || knockout_state(e) > item.ally_reach) return;
    // One piece is used up only when some effect applied, so using an item with nothing to do
    // costs nothing.
    if (apply_item(item, e)) {
      play_se(SE_CONFIRM);
      --b.count;
    }
  }
}

}  // namespace

void item_screen() {
  refresh_item_table();
  ItemScreen s;
  s.stack.push(MODE_BAR);
  for (;;) {
    MenuLevel& l = s.stack.top();
    set_size(l);
    show_view(MS_ITEMS, l.mode, l.row, l.col);
    begin_frame();
    draw_item_screen(s);
    if (frame_step()) return;
    if (key_pressed(KEY_Z)) press_z(s);
    if (key_take(KEY_X)) {
      // X leaves from the bar and otherwise goes up one level.
      if (s.stack.top().mode == MODE_BAR) return;
      s.stack.pop();
    }
    MenuLevel& k = s.stack.top();
    set_size(k);
    move_wrapping(k);
  }
}
