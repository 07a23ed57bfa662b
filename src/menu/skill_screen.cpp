// The skill screen: choose a member who has joined, then rearrange its
// learned skills, heal the party with a field skill, or raise skill levels
// with skill points.
#include <initializer_list>

#include "core/frame.h"
#include "core/resources.h"
#include "db/roster.h"
#include "db/skills.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "stats/stats.h"
#include "text/text.h"

namespace {

// Levels are pushed in the order MEMBER, CHOICE, then USE or RAISE; TARGET is pushed from USE, and
// X pops one level at a time.
constexpr int32_t MODE_MEMBER = 21;  // 8 × 2: the member list
constexpr int32_t MODE_CHOICE = 22;  // 1 × 2: "しよう" / "きょうか"
constexpr int32_t MODE_USE = 23;     // 5 × 2, scrolling: arrange and use
constexpr int32_t MODE_TARGET = 24;  // 3 × 2: who is healed
constexpr int32_t MODE_RAISE = 25;   // 5 × 2: raise a skill level
// With five row pairs on screen, scroll 9 shows pairs 10..14, so the lowest cursor position is 2 *
// (9 + 5 - 1) + 2 = 28; slot_at returns 0 for any position past LEARNED_POSITIONS.
constexpr int32_t MAX_SCROLL = 9;
// Caps the level marks drawn under a name; raising also stops here, because only levels of 9 or
// less are raised.
constexpr int32_t MAX_SKILL_LEVEL = 10;

struct SkillScreen {
  LevelStack stack;
  // Filled by build_member_list; this screen reads positions 1..16, two per row of the eight-row
  // list, where 0 is an empty cell.
  int32_t members[21] = {};
  int32_t entry = 0;   // the chosen member
  int32_t scroll = 0;  // first shown row pair of the list, 0..9
  int32_t held = 0;    // learned-slots position held by a first Z, 0 none
  int32_t skill = 0;   // the skill being used (mode 24)
  int32_t frame = 0;   // 0..59, for the blinking mark
};

// MODE_USE and MODE_RAISE both fall to the 5 × 2 default; the loop calls this on the top level
// before drawing and again after Z and X, since either may push or pop.
void set_size(MenuLevel& l) {
  switch (l.mode) {
    case MODE_MEMBER: l.rows = 8, l.cols = 2; break;
    case MODE_CHOICE: l.rows = 1, l.cols = 2; break;
    case MODE_TARGET: l.rows = 3, l.cols = 2; break;
    default: l.rows = 5, l.cols = 2; break;
  }
}

// The learned-slots position under the cursor, counting the scroll.
int32_t list_position(const SkillScreen& s, const MenuLevel& l) {
  return 2 * (s.scroll + l.row - 1) + l.col;
}

// The skill slot listed at a learned-slots position (0 for none).
int32_t slot_at(int32_t e, int32_t position) {
  if (position < 1 || position > LEARNED_POSITIONS) return 0;
  const int32_t s = roster[e].learned_slots[position];
  // An out-of-range slot number stored in learned_slots is treated as empty, so callers may index
  // skill_slot with any nonzero result.
  return s > 0 && s < SKILL_SLOTS ? s : 0;
}

void draw_member_choice(const SkillScreen& s, const MenuLevel& l) {
  draw_window(5, 18, 0, 88, 24);
  draw_window(19, 18, 0, 88, 64);
  draw_text(104, 40, "スキル", 20);
  // Cell 2k+1+side fills the left column at x 104 or the right at x 168, row k at y 80 + 16k; the
  // cursor at 88 + 64 * (col - 1), 64 + 16 * row sits 16 pixels left of the name it points at.
  for (int32_t k = 0; k < 8; ++k) {
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t e = s.members[2 * k + 1 + side];
      if (e != 0) draw_text(side ? 168 : 104, 80 + 16 * k, roster[e].name, 20);
    }
  }
  draw_cell(1, CELL_CURSOR_MARK, 88 + 64 * (l.col - 1), 64 + 16 * l.row);
}

void draw_skill_list(const SkillScreen& s) {
  const int32_t e = s.entry;
  // Rows are 24 pixels apart from y 80; each level adds a mark 4 pixels apart under the name, up
  // to MAX_SKILL_LEVEL marks.
  for (int32_t k = 0; k < 5; ++k) {
    const int32_t y = 80 + 24 * k;
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t x = side ? 160 : 16;
      const int32_t slot = slot_at(e, 2 * (s.scroll + k) + 1 + side);
      if (slot == 0) continue;
      const SkillSlot& ss = roster[e].skill_slot[slot];
      const int32_t level = ss.skill_level;
      draw_text(x, y, skill_ref(ss.skill_id).name, 22);
      draw_text(x + 104, y, "Ｌ─", 20);
      draw_number(level, x + 128, y, 1);
      for (int32_t i = 0; i < level && i < MAX_SKILL_LEVEL; ++i) draw_cell(1, CELL_LEVEL_MARK, x + 4 * i, y + 8);
    }
  }
}

void draw_member_skills(const SkillScreen& s, const MenuLevel& l) {
  const int32_t e = s.entry;
  const RosterEntry& r = roster[e];
  draw_window(8, 15, 0, 0, 0);
  draw_window(4, 17, 0, 120, 0);
  draw_window(4, 25, 0, 120, 32);
  draw_window(17, 40, 0, 0, 64);
  draw_window(6, 40, 0, 0, 192);
  draw_text(136, 16, "しよう", 20);
  draw_text(192, 16, "きょうか", 20);
  draw_cell(1, r.portrait, 8, 8);
  draw_text(64, 16, r.name, 12);
  draw_text(64, 32, "ＳＰ", 20);
  // The SP figure is the member's mp, shown over max_mp.
  draw_number(r.mp, 64, 40, 3);
  draw_text(88, 40, "／", 20);
  draw_number(max_mp(e), 88, 48, 3);
  draw_text(136, 48, "スキルポイント", 20);
  draw_number(r.skill_points, 208, 48, 2);
  draw_skill_list(s);
  if (l.mode == MODE_CHOICE) {
    draw_cell(1, CELL_CURSOR_MARK, 120 + 56 * (l.col - 1), 16);
    return;
  }
  // Cursor y 56 + 24 * row puts row 1 at 80, the first list row; col 2 moves it 144 pixels right.
  draw_cell(1, CELL_CURSOR_MARK, 144 * (l.col - 1), 56 + 24 * l.row);
  if (l.mode == MODE_USE && s.held > 0 && s.frame % 2 == 0) {
    // The held mark blinks on even frames and is hidden when its row is scrolled out. Example:
    // held 7 gives row 4, col 1; with scroll 0 it shows at (-2, 154), two pixels up and left of
    // where the cursor sits on that cell.
    const int32_t held_row = (s.held + 1) / 2;
    const int32_t held_col = s.held - 2 * (held_row - 1);
    const int32_t shown = held_row - s.scroll;
    if (shown >= 1 && shown <= 5) draw_cell(1, CELL_CURSOR_MARK, 144 * held_col - 146, 24 * shown + 58);
  }
}

void draw_target_choice(const SkillScreen& s, const MenuLevel& l) {
  const SkillRecord& k = skill_ref(s.skill);
  draw_menu_layout();
  draw_text(16, 200, "だれに　つかいますか？", 30);
  draw_text(16, 216, k.name, 20);
  draw_text(112, 216, "しょうひＳＰ", 20);
  draw_number(k.mp_cost, 160, 216, 2);
  // Range 4 marks all six spots at once; range 1 marks only the spot under the cursor (row 1 col 1
  // at (56, 16), row 3 col 2 at (208, 128), the same spots); other ranges draw no mark.
  if (k.range == 4) {
    for (int32_t y : {16, 72, 128}) {
      draw_cell(1, CELL_CURSOR_MARK, 56, y);
      draw_cell(1, CELL_CURSOR_MARK, 208, y);
    }
  } else if (k.range == 1) {
    draw_cell(1, CELL_CURSOR_MARK, 152 * l.col - 96, 56 * l.row - 40);
  }
}

void draw_skill_screen(const SkillScreen& s) {
  const MenuLevel& l = s.stack.levels[s.stack.depth - 1];
  if (l.mode == MODE_MEMBER) draw_member_choice(s, l);
  else if (l.mode == MODE_TARGET) draw_target_choice(s, l);
  else draw_member_skills(s, l);
}

// A member who may be healed: present, not knocked out, below its maximum.
bool can_heal(int32_t t) {
  // Checking the range first turns the 0 of an empty party position into a refusal before roster
  // is read.
  return t > 0 && t < ROSTER_SIZE && roster[t].ailment[1] < 1 && roster[t].hp < max_hp(t);
}

void heal(int32_t t, int32_t amount) {
  const int32_t top = max_hp(t);
  // Caps the new HP at max_hp: 90 HP with a maximum of 100 and an amount of 30 gives 100.
  roster[t].hp = roster[t].hp + amount > top ? top : roster[t].hp + amount;
}

// The HP a field skill restores, from its level and the user's ATK/MATK.
int32_t heal_amount(int32_t e, int32_t id) {
  const SkillRecord& k = skill_ref(id);
  const int32_t lv = find_skill_level(e, id);
  // Example: level 3, level_rate 10 and base_rate 50 give rate 80; level_add 5 and base_add 10
  // give add 25; with ATK 60 the physical amount is 80 * 60 / 100 + 25 = 73. Kind 2 sums both
  // halves, so add counts twice.
  const int32_t rate = lv * k.level_rate + k.base_rate;
  const int32_t add = lv * k.level_add + k.base_add;
  const int32_t physical = rate * combat_value(e, CV_ATK) / 100 + add;
  const int32_t magical = rate * combat_value(e, CV_MATK) / 100 + add;
  switch (k.kind) {
    case 0: return physical;
    case 1: return magical;
    case 2: return physical + magical;
    default: return 0;
  }
}

void use_on_target(SkillScreen& s, const MenuLevel& l) {
  RosterEntry& r = roster[s.entry];
  const SkillRecord& k = skill_ref(s.skill);
  // SP is checked on every press because the target level stays open after a use, so Z may heal
  // again until SP runs short and the refusal sound plays.
  if (r.mp < k.mp_cost) {
    play_se(SE_REFUSE);
    return;
  }
  const int32_t amount = heal_amount(s.entry, s.skill);
  if (k.range == 4) {
    bool any = false;
    for (int32_t p = 1; p <= 6; ++p) any = any || can_heal(roster_order[p]);
    // When nobody in the party can be healed, nothing is spent and no sound plays.
    if (!any) return;
    play_se(SE_CONFIRM);
    for (int32_t p = 1; p <= 6; ++p)
      if (can_heal(roster_order[p])) heal(roster_order[p], amount);
    r.mp -= k.mp_cost;
  } else if (k.range == 1) {
    // The 3 × 2 target grid maps to roster_order positions 1..6, left to right, top to bottom.
    const int32_t t = roster_order[2 * (l.row - 1) + l.col];
    if (!can_heal(t)) return;
    play_se(SE_CONFIRM);
    heal(t, amount);
    r.mp -= k.mp_cost;
  }
}

void press_z_in_list(SkillScreen& s, const MenuLevel& l) {
  RosterEntry& r = roster[s.entry];
  const int32_t q = list_position(s, l);
  // The first Z on any position, even an empty one, only holds it.
  if (s.held == 0) {
    play_se(SE_CONFIRM);
    s.held = q;
    return;
  }
  const int32_t slot = slot_at(s.entry, q);
  // A second Z on the held position uses its skill when bit 0 of use_scene is set and SP covers
  // the cost; held is cleared either way.
  if (s.held == q && slot > 0) {
    const int32_t id = r.skill_slot[slot].skill_id;
    const SkillRecord& k = skill_ref(id);
    if ((k.use_scene & 1) && r.mp >= k.mp_cost) {
      play_se(SE_CONFIRM);
      s.skill = id;
      s.stack.push(MODE_TARGET);
    } else {
      play_se(SE_REFUSE);
    }
    s.held = 0;
    return;
  }
  play_se(SE_CONFIRM);
  // A second Z elsewhere swaps the two learned_slots entries, so a skill can be moved onto an
  // empty position; Z again on a held empty position swaps it with itself.
  const int32_t v = r.learned_slots[q];
  r.learned_slots[q] = r.learned_slots[s.held];
  r.learned_slots[s.held] = v;
  s.held = 0;
}

void press_z(SkillScreen& s) {
  MenuLevel& l = s.stack.top();
  switch (l.mode) {
    case MODE_MEMBER: {
      const int32_t e = s.members[2 * (l.row - 1) + l.col];
      if (e == 0) return;
      play_se(SE_CONFIRM);
      key_latch[KEY_Z] = 1;
      s.entry = e;
      s.stack.push(MODE_CHOICE);
      return;
    }
    case MODE_CHOICE:
      play_se(SE_CONFIRM);
      key_latch[KEY_Z] = 1;
      // Col 1 opens the list for arranging and using, col 2 the list for raising.
      s.stack.push(l.col == 1 ? MODE_USE : MODE_RAISE);
      return;
    case MODE_USE:
      key_latch[KEY_Z] = 1;
      press_z_in_list(s, l);
      return;
    case MODE_TARGET:
      key_latch[KEY_Z] = 1;
      use_on_target(s, l);
      return;
    case MODE_RAISE: {
      key_latch[KEY_Z] = 1;
      RosterEntry& r = roster[s.entry];
      const int32_t q = list_position(s, l);
      const int32_t slot = slot_at(s.entry, q);
      // Only a level of 9 or less is raised, so levels stop at MAX_SKILL_LEVEL; with no points or
      // an empty position the press is ignored without sound.
      if (r.skill_points > 0 && slot > 0 && r.skill_slot[slot].skill_level <= 9) {
        play_se(SE_CONFIRM);
        ++r.skill_slot[slot].skill_level;
        --r.skill_points;
      }
      return;
    }
    default:
      return;
  }
}

// Returns true when the screen is left.
bool press_x(SkillScreen& s) {
  MenuLevel& l = s.stack.top();
  // X in the member list leaves the screen; in the use list with a position held it only drops the
  // hold; anywhere else it pops one level.
  if (l.mode == MODE_MEMBER) return true;
  if (l.mode == MODE_USE && s.held > 0) {
    s.held = 0;
    return false;
  }
  s.stack.pop();
  return false;
}

void move_in_list(SkillScreen& s, MenuLevel& l) {
  // Up and Down move within the five shown rows and scroll only at the edges, never wrapping: Down
  // at row 5 with scroll 9 changes nothing. Left and Right wrap between the two columns.
  if (key_take(KEY_DOWN)) {
    if (l.row < 5) ++l.row;
    else if (s.scroll < MAX_SCROLL) ++s.scroll;
  }
  if (key_take(KEY_LEFT) && --l.col < 1) l.col = l.cols;
  if (key_take(KEY_UP)) {
    if (l.row > 1) --l.row;
    else if (s.scroll > 0) --s.scroll;
  }
  if (key_take(KEY_RIGHT) && ++l.col > l.cols) l.col = 1;
}

}  // namespace

void skill_screen() {
  SkillScreen s;
  build_member_list(s.members);
  s.stack.push(MODE_MEMBER);
  for (;;) {
    // Sizes are set before show_view so it gets this frame's mode, row and col.
    MenuLevel& l = s.stack.top();
    set_size(l);
    show_view(MS_SKILLS, l.mode, l.row, l.col);
    begin_frame();
    draw_skill_screen(s);
    // A nonzero frame_step leaves before any key of this frame is handled.
    if (frame_step()) return;
    // Counts 0..59 for the held mark's blink.
    s.frame = (s.frame + 1) % 60;
    if (key_pressed(KEY_Z)) press_z(s);
    if (key_take(KEY_X) && press_x(s)) return;
    // Z and X may have pushed or popped, so the top level is fetched and sized again before the
    // cursor moves.
    MenuLevel& k = s.stack.top();
    set_size(k);
    if (k.mode == MODE_USE) move_in_list(s, k);
    else move_wrapping(k);
  }
}
