// The equipment screen: choose a member, one of the six positions, then a
// piece from the bag (or an empty row to take the piece off).
#include "core/frame.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "stats/stats.h"
#include "text/text.h"

namespace {

constexpr int32_t LEVEL_MEMBERS = 1;
constexpr int32_t LEVEL_POSITIONS = 2;
constexpr int32_t LEVEL_CANDIDATES = 3;
// At most this many matching bag items are listed; the rows after the last one stay 0, and
// choosing a 0 row takes the piece off.
constexpr int32_t CANDIDATE_SLOTS = 200;
constexpr int32_t MAX_SCROLL = 35;
constexpr int32_t SHOWN_ROWS = 7;

struct EquipCursor {
  int32_t a;  // level 1: column; levels 2 and 3: member index
  int32_t b;  // level 1: row; level 2: position; level 3: row
};

// levels is indexed by depth 1..3, and slot 0 is unused; members holds roster entries packed from
// index 1 by build_member_list; scroll is the candidate index drawn in the first shown row.
struct EquipScreen {
  int32_t members[21] = {};
  EquipCursor levels[4] = {};
  int32_t depth = LEVEL_MEMBERS;
  int32_t scroll = 1;
  int32_t candidates[CANDIDATE_SLOTS + SHOWN_ROWS + 1] = {};  // the rows past 200 stay 0
  bool exit = false;
};

// A position holding 0 or the bare hand counts as empty, so neither is ever handed back to the
// bag.
bool is_bare(int32_t id) { return id == 0 || id == ITEM_BARE_HAND; }

// The list is cleared and then filled with a pre-increment, so candidates keep bag order and the
// first one sits at index 1.
void build_candidates(EquipScreen& s, int32_t e, int32_t p) {
  for (int32_t& c : s.candidates) c = 0;
  int32_t n = 0;
  // Positions 1 to 4 want the slot class of the same number; positions 5 and 6 both want class 5.
  const int32_t wanted = p <= 4 ? p : 5;
  for (int32_t b = 1; b <= BAG_USED && n < CANDIDATE_SLOTS; ++b) {
    const BagEntry& entry = bag[b];
    if (entry.count <= 0 || entry.item_id < 0 || entry.item_id >= ITEM_COUNT) continue;
    const ItemRecord& item = item_table[entry.item_id];
    if (item.item_class != IC_EQUIPMENT || item.slot_class != wanted) continue;
    // Member e needs bit e − 1 of the mask: entry 3 tests bit 2, the value 4.
    if (((item.equip_mask >> (e - 1)) & 1) == 0) continue;
    s.candidates[++n] = entry.item_id;
  }
}

void draw_descriptions(int32_t id) {
  if (id <= 0 || id >= ITEM_COUNT) return;
  draw_text(16, 208, item_table[id].desc[0], 60);
  draw_text(16, 224, item_table[id].desc[1], 60);
}

// Row r holds members 2r − 1 on the left and 2r on the right, so eight rows hold up to sixteen
// members.
void draw_member_grid(const EquipScreen& s) {
  const EquipCursor& c = s.levels[LEVEL_MEMBERS];
  draw_window(5, 18, 0, 88, 24);
  draw_window(19, 18, 0, 88, 64);
  draw_text(104, 40, "そうび", 8);
  for (int32_t r = 1; r <= 8; ++r) {
    const int32_t y = 64 + 16 * r;
    if (s.members[2 * r - 1]) draw_text(104, y, roster[s.members[2 * r - 1]].name, 20);
    if (s.members[2 * r]) draw_text(168, y, roster[s.members[2 * r]].name, 20);
  }
  // Column 1 puts the mark at x 88 and column 2 at x 152, 16 left of each name; row 1 lands at y
  // 80, the first name row.
  draw_cell(1, CELL_CURSOR_MARK, 24 + 64 * c.a, 16 * (c.b + 4));
}

void draw_equip_screen(const EquipScreen& s) {
  if (s.depth == LEVEL_MEMBERS) {
    draw_member_grid(s);
    return;
  }
  const EquipCursor& c = s.levels[s.depth];
  const int32_t e = s.members[c.a];
  draw_window(8, 17, 0, 0, 0);
  draw_window(16, 17, 0, 0, 64);
  draw_window(24, 23, 0, 136, 0);
  draw_window(6, 40, 0, 0, 192);
  draw_equip_stats_panel(e);
  if (s.depth == LEVEL_POSITIONS) {
    draw_equip_positions_panel(e);
    draw_descriptions(roster[e].equip[c.b]);
    draw_cell(1, CELL_CURSOR_MARK, 0, 16 * (c.b + 4));
    return;
  }
  for (int32_t i = 0; i < SHOWN_ROWS; ++i) {
    // Row i shows candidates[scroll + i]: with scroll 3 the rows show indexes 3..9.
    const int32_t id = s.candidates[s.scroll + i];
    if (id != 0) draw_text(16, 80 + 16 * i, item_table[id].name, 20);
  }
  // This uses the same index as the exchange on Z, so the description is of the piece that Z would
  // equip.
  draw_descriptions(s.candidates[s.scroll + c.b - 1]);
  draw_cell(1, CELL_CURSOR_MARK, 0, 16 * (c.b + 4));
}

}  // namespace

// The exchange between member e's position p and the bag. A piece taken off
// goes back to the bag; when the bag cannot take it (its stack is full or no
// position is free) nothing changes, so no piece is ever lost. Returns 1
// when the exchange was made.
int32_t exchange_equipment(int32_t e, int32_t p, int32_t n) {
  RosterEntry& r = roster[e];
  const int32_t c = r.equip[p];
  if (n == 0) {
    if (is_bare(c)) return 0;
    // A nonzero answer from add_item is a refusal, and the position is left as it was.
    if (add_item(c, +1) != 0) return 0;
    r.equip[p] = 0;
  } else {
    // The old piece goes back first; if the bag refuses it, the new piece is not taken either.
    if (!is_bare(c) && add_item(c, +1) != 0) return 0;
    add_item(n, -1);
    r.equip[p] = n;
  }
  // Any hand left at 0 by the exchange gets the bare hand back, so both hands hold a nonzero id
  // afterwards.
  if (r.equip[EQUIP_RIGHT] == 0) r.equip[EQUIP_RIGHT] = ITEM_BARE_HAND;
  if (r.equip[EQUIP_LEFT] == 0) r.equip[EQUIP_LEFT] = ITEM_BARE_HAND;
  return 1;
}

void draw_equip_stats_panel(int32_t e) {
  const RosterEntry& r = roster[e];
  draw_cell(1, r.portrait, 16, 8);
  draw_text(72, 16, r.name, 12);
  draw_text(72, 32, "ＬＶ", 20);
  draw_number(r.level, 88, 32, 2);
  static const char* const combat_labels[8] = {"ＡＴＫ", "ＭＡＴＫ", "ＤＥＦ", "ＭＤＥＦ",
                                               "ＨＩＴ", "ＦＬＥＥ", "ＡＳＰＤ", "ＣＲＩ"};
  draw_text(152, 24, "ＨＰ", 20);
  draw_number(max_hp(e), 208, 24, 3);
  draw_text(152, 40, "ＳＰ", 20);
  draw_number(max_mp(e), 208, 40, 3);
  for (int32_t v = 0; v < 8; ++v) {
    draw_text(152, 56 + 16 * v, combat_labels[v], 20);
    draw_number(combat_value(e, v), 208, 56 + 16 * v, 3);
  }
  static const char* const stat_labels[6] = {"ＳＴＲ", "ＡＧＩ", "ＶＩＴ", "ＩＮＴ", "ＤＥＸ", "ＬＵＫ"};
  for (int32_t st = 0; st < 6; ++st) {
    draw_text(248, 88 + 16 * st, stat_labels[st], 20);
    draw_number(stat_total(e, st), 288, 88 + 16 * st, 2);
  }
}

void draw_equip_positions_panel(int32_t e) {
  for (int32_t p = 1; p <= 6; ++p) {
    const int32_t id = roster[e].equip[p];
    // Empty or out-of-range ids show the position's label instead of a name.
    const bool named = id > 0 && id < ITEM_COUNT;
    draw_text(16, 64 + 16 * p, named ? item_table[id].name : equip_slot_label[p], 20);
  }
}

void equipment_screen() {
  refresh_item_table();
  EquipScreen s;
  build_member_list(s.members);
  s.levels[LEVEL_MEMBERS] = EquipCursor{1, 1};
  while (!s.exit) {
    // This is taken before Z can change depth; the later key handling uses k, which is fetched
    // again after the change.
    EquipCursor& c = s.levels[s.depth];
    show_view(MS_EQUIPMENT, s.depth, c.b, c.a);
    begin_frame();
    draw_equip_screen(s);
    // A nonzero frame_step ends the screen at once, before any key is read.
    if (frame_step()) return;
    if (key_pressed(KEY_Z)) {
      if (s.depth == LEVEL_MEMBERS) {
        // Column a and row b map to the member index a + 2b − 2: column 2, row 3 gives 6, the
        // right-hand name of the third row.
        const int32_t k = c.a + 2 * c.b - 2;
        if (s.members[k] != 0) {
          play_se(SE_CONFIRM);
          key_latch[KEY_Z] = 1;
          s.levels[LEVEL_POSITIONS] = EquipCursor{k, 1};
          s.depth = LEVEL_POSITIONS;
        }
      } else if (s.depth == LEVEL_POSITIONS) {
        play_se(SE_CONFIRM);
        key_latch[KEY_Z] = 1;
        // The list is rebuilt on every entry to level 3, so bag counts changed by the last
        // exchange are reflected.
        build_candidates(s, s.members[c.a], c.b);
        s.levels[LEVEL_CANDIDATES] = EquipCursor{c.a, 1};
        s.scroll = 1;
        s.depth = LEVEL_CANDIDATES;
      } else {
        key_latch[KEY_Z] = 1;
        const EquipCursor& pos = s.levels[LEVEL_POSITIONS];
        // Row b under scroll s picks candidates[s + b − 1]: scroll 3, row 2 gives index 4; a 0
        // there takes the piece off.
        if (exchange_equipment(s.members[pos.a], pos.b, s.candidates[s.scroll + c.b - 1]) == 1)
          play_se(SE_CONFIRM);
        else
          play_se(SE_REFUSE);
        s.depth = LEVEL_POSITIONS;
      }
    }
    EquipCursor& k = s.levels[s.depth];
    // X leaves from level 1 or goes up one level, and the arrow keys are skipped for that frame.
    if (key_take(KEY_X)) {
      if (s.depth == LEVEL_MEMBERS) s.exit = true;
      else --s.depth;
      continue;
    }
    if (key_pressed(KEY_DOWN)) {
      if (s.depth == LEVEL_CANDIDATES) {
        // On row 7 Down scrolls instead, up to MAX_SCROLL, and it is latched only when something
        // moved.
        if (k.b == SHOWN_ROWS) {
          if (s.scroll < MAX_SCROLL) {
            ++s.scroll;
            key_latch[KEY_DOWN] = 1;
          }
        } else {
          ++k.b;
          key_latch[KEY_DOWN] = 1;
        }
      } else {
        key_latch[KEY_DOWN] = 1;
        if (++k.b > (s.depth == LEVEL_MEMBERS ? 8 : 6)) k.b = 1;
      }
    }
    if (key_take(KEY_LEFT)) {
      // At level 2 Left jumps to the previous non-empty member and keeps the position; level 3
      // ignores it.
      if (s.depth == LEVEL_POSITIONS) k.a = next_member(s.members, k.a, -1);
      else if (s.depth == LEVEL_MEMBERS && --k.a < 1) k.a = 2;
    }
    if (key_take(KEY_UP)) {
      if (s.depth == LEVEL_CANDIDATES) {
        // On row 1 Up scrolls back until scroll reaches 1.
        if (k.b == 1) {
          if (s.scroll > 1) --s.scroll;
        } else {
          --k.b;
        }
      } else if (--k.b < 1) {
        k.b = s.depth == LEVEL_MEMBERS ? 8 : 6;
      }
    }
    if (key_take(KEY_RIGHT)) {
      if (s.depth == LEVEL_POSITIONS) k.a = next_member(s.members, k.a, +1);
      else if (s.depth == LEVEL_MEMBERS && ++k.a > 2) k.a = 1;
    }
  }
}
