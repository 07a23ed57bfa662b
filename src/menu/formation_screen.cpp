// Party formation ("ＰＨＳ"): arrange the six battle slots, or pick up to six
// of the members who have joined as the party.
#include "core/frame.h"
#include "core/resources.h"
#include "db/roster.h"
#include "field/story_party.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "stats/stats.h"
#include "text/text.h"

namespace {

constexpr int32_t MODE_CHOICE = 51;   // 1 × 2: "たいれつ" / "へんせい"
constexpr int32_t MODE_ARRANGE = 52;  // 2 × 3: the battle slots
constexpr int32_t MODE_PICK = 53;     // 8 × 2: candidates and "けってい"
// The pick grid's position q = 2(row − 1) + col gives 15 at row 8, column 1, where けってい is drawn.
constexpr int32_t CONFIRM_POSITION = 15;

// from is the candidate position the entry was taken from, so X can put it back there.
struct Picked {
  int32_t entry, from;
};

// candidates holds entries at positions 1..19, with 0 where a position is empty or already picked;
// picked is a stack filled from index 1.
struct FormationScreen {
  LevelStack stack;
  int32_t held_row = 0, held_col = 0;  // a held grid cell, row 0 for none
  int32_t frame = 0;
  int32_t candidates[20] = {};  // positions 1..19
  int32_t candidate_count = 0;
  Picked picked[7] = {};  // 1..6
  int32_t picked_count = 0;
};

// This runs every frame, because push opens each level at 1 × 1.
void set_size(MenuLevel& l) {
  if (l.mode == MODE_CHOICE) l.rows = 1, l.cols = 2;
  if (l.mode == MODE_ARRANGE) l.rows = 2, l.cols = 3;
  if (l.mode == MODE_PICK) l.rows = 8, l.cols = 2;
}

// The party as the battle screen shows it under its command window.
void draw_party_status() {
  static const int32_t xs[3] = {64, 168, 272};
  for (int32_t k = 1; k <= 6; ++k) {
    const int32_t e = party[k];
    if (e < 1 || e >= ROSTER_SIZE) continue;
    const RosterEntry& r = roster[e];
    // Positions 1–3 take the upper row at y 176 and positions 4–6 the lower row at y 208; position
    // 5 lands at x 168.
    const int32_t x0 = xs[(k - 1) % 3], y0 = k <= 3 ? 176 : 208;
    draw_text(x0 - 48, y0, r.name, 20);
    draw_text(x0 - 48, y0 + 8, "ＨＰ", 20);
    draw_number(r.hp, x0 - 24, y0 + 8, 3);
    draw_text(x0, y0 + 8, "／", 20);
    draw_number(max_hp(e), x0 + 8, y0 + 8, 3);
    draw_text(x0 - 48, y0 + 16, "ＳＰ", 20);
    draw_number(r.mp, x0 - 24, y0 + 16, 3);
    draw_text(x0, y0 + 16, "／", 20);
    draw_number(max_mp(e), x0 + 8, y0 + 16, 3);
    struct Shown {
      int32_t ailment;
      const char* text;
      int32_t dx;
    };
    static const Shown shown[10] = {{1, "しぼう", 8},  {3, "せきか", 8},   {6, "マヒ", 0},
                                    {8, "とうけつ", 0}, {10, "すいみん", 0}, {2, "どく", 16},
                                    {4, "スタン", 8},  {5, "くらやみ", 0},  {7, "ちんもく", 0},
                                    {9, "のろい", 0}};
    // The list is searched in order and only the first ailment found is drawn, so a member with
    // both ailment 1 and ailment 2 shows しぼう.
    for (const Shown& s : shown)
      if (r.ailment[s.ailment] > 0) {
        draw_text(x0 + s.dx, y0, s.text, 16);
        break;
      }
  }
}

void draw_arrange(const FormationScreen& s, const MenuLevel& l) {
  draw_window(8, 14, 0, 104, 72);
  draw_window(10, 40, 0, 0, 160);
  draw_party_status();
  draw_text(128, 16, "たいれつをきめてください", 30);
  for (int32_t k = 1; k <= 6; ++k) {
    const int32_t e = party[k];
    // Slot k sits at column (k − 1) % 3 and row (k − 1) / 3 of the 3 × 2 grid.
    if (e > 0 && e < ROSTER_SIZE)
      draw_cell(1, roster[e].field_sprite, 120 + 32 * ((k - 1) % 3), 88 + 16 * ((k - 1) / 3));
  }
  draw_cell(1, CELL_CURSOR_MARK, 106 + 32 * (l.col - 1), 88 + 16 * (l.row - 1));
  // The held cell's mark is drawn on even frames only, so it blinks.
  if (s.held_row > 0 && s.frame % 2 == 0)
    draw_cell(1, CELL_CURSOR_MARK, 106 + 32 * (s.held_col - 1), 88 + 16 * (s.held_row - 1));
}

void draw_pick(const FormationScreen& s, const MenuLevel& l) {
  static const char* const numbers[6] = {"１", "２", "３", "４", "５", "６"};
  draw_window(8, 13, 0, 16, 48);
  draw_window(15, 13, 0, 16, 112);
  draw_window(18, 23, 0, 120, 72);
  for (int32_t i = 0; i < 6; ++i) draw_text(32, 128 + 16 * i, numbers[i], 20);
  draw_text(128, 16, "せんとうにさんかするキャラをえらんでください", 50);
  const int32_t q = 2 * (l.row - 1) + l.col;
  // The bound keeps q within the candidate array; the details panel shows only a filled position.
  const int32_t under = q >= 1 && q <= 19 ? s.candidates[q] : 0;
  if (under != 0) {
    draw_cell(1, roster[under].portrait, 24, 56);
    draw_text(80, 56, "ＬＶ", 20);
    draw_number(roster[under].level, 80, 64, 3);
    draw_text(80, 72, "ＨＰ", 20);
    draw_number(max_hp(under), 80, 80, 3);
    draw_text(80, 88, "ＳＰ", 20);
    draw_number(max_mp(under), 80, 96, 3);
  }
  for (int32_t k = 0; k < 7; ++k) {
    for (int32_t side = 0; side < 2; ++side) {
      // Rows k 0..6 show positions 2k + 1 and 2k + 2, that is, positions 1..14.
      const int32_t e = s.candidates[2 * k + 1 + side];
      if (e != 0) draw_text(side ? 224 : 136, 88 + 16 * k, roster[e].name, 20);
    }
  }
  draw_text(136, 200, "けってい", 20);
  for (int32_t i = 1; i <= s.picked_count; ++i) draw_text(42, 128 + 16 * (i - 1), roster[s.picked[i].entry].name, 20);
  draw_cell(1, CELL_CURSOR_MARK, 120 + 88 * (l.col - 1), 88 + 16 * (l.row - 1));
}

void draw_formation(const FormationScreen& s) {
  const MenuLevel& l = s.stack.levels[s.stack.depth - 1];
  draw_window(4, 14, 0, 0, 0);
  draw_window(4, 26, 0, 112, 0);
  draw_text(16, 16, "たいれつ", 20);
  draw_text(64, 16, "へんせい", 20);
  if (l.mode == MODE_CHOICE) draw_cell(1, CELL_CURSOR_MARK, 48 * (l.col - 1), 16 * l.row);
  else if (l.mode == MODE_ARRANGE) draw_arrange(s, l);
  else draw_pick(s, l);
}

void confirm_pick(FormationScreen& s) {
  // roster_order is rebuilt from scratch: picks go in pick order at positions 1..6, 0 goes past
  // the last pick, and the unpicked candidates follow from position 7.
  for (int32_t p = 1; p <= 19; ++p) roster_order[p] = 0;
  for (int32_t i = 1; i <= 6; ++i) {
    const int32_t e = i <= s.picked_count ? s.picked[i].entry : 0;
    party[i] = e;
    roster_order[i] = e;
  }
  // Each remaining candidate takes the first free position from 7 on, keeping candidate order;
  // with three picks, positions 4–6 stay 0.
  for (int32_t q = 1; q <= 19; ++q) {
    if (s.candidates[q] == 0) continue;
    for (int32_t p = 7; p <= 19; ++p)
      if (roster_order[p] == 0) {
        roster_order[p] = s.candidates[q];
        break;
      }
  }
}

void press_z(FormationScreen& s) {
  MenuLevel& l = s.stack.top();
  if (l.mode == MODE_CHOICE) {
    play_se(SE_CONFIRM);
    key_latch[KEY_Z] = 1;
    if (l.col == 1) {
      s.held_row = 0;
      s.stack.push(MODE_ARRANGE);
      return;
    }
    // Picking restarts from the joined entries every time this mode is entered.
    for (int32_t& c : s.candidates) c = 0;
    s.candidate_count = 0;
    // While the mirage's song holds ユイナ and リゼット asleep they are no
    // candidates: the six travel alone until the two wake.
    for (int32_t e = 1; e < ROSTER_SIZE; ++e)
      if (roster[e].joined == 1 && !asleep_in_the_mirage(e)) s.candidates[++s.candidate_count] = e;
    s.picked_count = 0;
    s.stack.push(MODE_PICK);
  } else if (l.mode == MODE_ARRANGE) {
    key_latch[KEY_Z] = 1;
    play_se(SE_CONFIRM);
    // The first Z holds the cell and the second swaps it with the cursor's cell; Z on the held
    // cell itself swaps it with itself and releases it.
    if (s.held_row == 0) {
      s.held_row = l.row;
      s.held_col = l.col;
      return;
    }
    // Cells map to party slot 3(row − 1) + col: row 2, column 1 is slot 4.
    const int32_t a = 3 * (s.held_row - 1) + s.held_col, b = 3 * (l.row - 1) + l.col;
    const int32_t v = party[a];
    party[a] = party[b];
    party[b] = v;
    s.held_row = 0;
  } else if (l.mode == MODE_PICK) {
    const int32_t q = 2 * (l.row - 1) + l.col;
    if (q == CONFIRM_POSITION) {
      // Confirming with nothing picked is ignored silently.
      if (s.picked_count < 1) return;
      play_se(SE_CONFIRM);
      key_latch[KEY_Z] = 1;
      confirm_pick(s);
      s.stack.pop();
      return;
    }
    // Z is ignored past position 19, on an empty or already used position, or when six are picked.
    if (q > 19 || s.candidates[q] == 0 || s.picked_count >= 6) return;
    play_se(SE_CONFIRM);
    key_latch[KEY_Z] = 1;
    s.picked[++s.picked_count] = Picked{s.candidates[q], q};
    // The position is cleared so the same entry cannot be picked twice, and it drops from the
    // list.
    s.candidates[q] = 0;
    // When no more can be picked, the cursor jumps to けってい.
    if (s.picked_count == 6 || s.picked_count == s.candidate_count) {
      l.row = 8;
      l.col = 1;
    }
  }
}

// Returns true when the screen is left.
bool press_x(FormationScreen& s) {
  MenuLevel& l = s.stack.top();
  if (l.mode == MODE_CHOICE) return true;
  if (l.mode == MODE_ARRANGE) {
    // X first releases a held cell and only then leaves the arrangement.
    if (s.held_row > 0) s.held_row = 0;
    else s.stack.pop();
  } else if (s.picked_count > 0) {
    // In pick mode X undoes the last pick and returns the entry to its old position; with no picks
    // it does nothing and the mode stays.
    const Picked& p = s.picked[s.picked_count--];
    s.candidates[p.from] = p.entry;
  }
  return false;
}

}  // namespace

void formation_screen() {
  refresh_item_table();
  FormationScreen s;
  s.stack.push(MODE_CHOICE);
  for (;;) {
    MenuLevel& l = s.stack.top();
    // The level is sized before drawing and again after the keys, since a push or pop can change
    // the top level.
    set_size(l);
    show_view(MS_FORMATION, l.mode, l.row, l.col);
    begin_frame();
    draw_formation(s);
    if (frame_step()) return;
    // The counter runs 0..59 and drives the blink of the held cell.
    s.frame = (s.frame + 1) % 60;
    if (key_pressed(KEY_Z)) press_z(s);
    if (key_take(KEY_X) && press_x(s)) return;
    MenuLevel& k = s.stack.top();
    set_size(k);
    move_wrapping(k);
  }
}
