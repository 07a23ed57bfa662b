// The battle screen: backdrop, enemies, dissolves, the panels of each state,
// the hand cursor and the action animations.
#include "battle/actions.h"
#include "battle/battle.h"
#include "battle/internal.h"
#include "core/random.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"
#include "platform/kit.h"
#include "stats/stats.h"
#include "text/text.h"

namespace {

// Draws each battle frame in two passes: draw_battle_backdrop paints the overlay, the tiled
// background, the enemies and their dissolves, then draw_battle_panel adds the panel for the
// current state unless draw_log_panel already ran this frame, as panel_drawn records. The command
// panel reads command_input's top level and cursor to place the hand cursor. animation_step plays
// the current action one frame per call from anim_frame and action_fx and returns 1 once the
// length is reached. Several draws also count shared timers down: enemy blinks, dissolves and
// screen shake.
constexpr int32_t CELL_SPELL_FLASH = 431;
constexpr int32_t CELL_BOLT_FLASH = 432;
constexpr int32_t CELL_DISSOLVE_EDGE = 451;
constexpr int32_t CELL_DISSOLVE_SOLID = 455;
constexpr int32_t CELL_BACKGROUND = 600;
constexpr int32_t CELL_EFFECTS = 3001;

// Set by draw_log_panel and cleared by each frame's backdrop, so a state that draws the log itself
// is not drawn over.
int32_t panel_drawn;

// Out-of-range cell numbers fall back to cell 0.
int32_t cell_ok(int32_t c) { return c > 0 && c < CELL_COUNT ? c : 0; }

// Enemy position 1..9 to monster index, 0 for anything out of range.
int32_t monster_of(int32_t slot) {
  const int32_t m = slot >= 1 && slot <= 9 ? enemy_monster[slot] : 0;
  return m >= 0 && m < MONSTER_COUNT ? m : 0;
}

void draw_enemies() {
  for (int32_t k = 1; k <= 9; ++k) {
    if (enemy_present[k] != 1) continue;
    const int32_t m = monster_of(k);
    // While enemy_flash runs the enemy shows only when the count mod 4 is 2 or 3, two frames on
    // and two off; the 16 set at a hit gives four blinks.
    const bool visible = enemy_flash[k] <= 0 || enemy_flash[k] % 4 >= 2;
    // Enemies stand on the line y = 160: the picture is raised by its height, and each column is
    // 16 pixels wide.
    if (visible) draw_cell(1, cell_ok(monster_cell(m)), 16 * enemy_column[k], 160 - monster_table.pic_h[m]);
    if (enemy_flash[k] > 0) --enemy_flash[k];
  }
}

void draw_dissolves() {
  for (int32_t k = 1; k <= 9; ++k) {
    const int32_t f = enemy_fade[k];
    if (f <= 0) continue;
    const int32_t m = monster_of(k);
    // s counts 0..31 as the fade counts down from 32. Each 16-pixel column gets an edge cell
    // cycled by s mod 4, one row lower every four steps, with solid cells filling the rows above
    // from y = 32: at s = 10 the edge is at y = 64 over solid cells at 32 and 48.
    const int32_t s = 32 - f;
    for (int32_t c = 0; c < monster_table.pic_w[m] / 16; ++c) {
      const int32_t x = 16 * (enemy_column[k] + c);
      draw_cell(1, CELL_DISSOLVE_EDGE + s % 4, x, 16 * (s / 4 + 2));
      for (int32_t t = 0; t < s / 4; ++t) draw_cell(1, CELL_DISSOLVE_SOLID, x, 32 + 16 * t);
    }
    // An enemy an ailment took at once has no defeat check to count it down.
    if (enemy_present[k] != 1) --enemy_fade[k];
  }
}

// Parallel tables: the label, the ailment index and the x offset of each, in the priority order
// draw_party_status checks.
const char* const AILMENT_LABEL[] = {"しぼう", "せきか", "マヒ", "とうけつ", "すいみん",
                                     "どく", "スタン", "くらやみ", "ちんもく", "のろい"};
const int32_t AILMENT_ORDER[] = {AIL_DEAD, AIL_STONE, AIL_PARALYSIS, AIL_FREEZE, AIL_SLEEP,
                                 AIL_POISON, AIL_STUN, AIL_BLIND, AIL_SILENCE, AIL_CURSE};
const int32_t AILMENT_DX[] = {8, 8, 0, 0, 0, 16, 8, 0, 0, 0};

void draw_party_status() {
  for (int32_t s = 1; s <= 6; ++s) {
    const int32_t e = member_in(s);
    if (!e) continue;
    // Slots 1..3 form the upper row at y = 176 and 4..6 the lower at y = 208, 104 pixels apart;
    // negative hp or mp shows as 0.
    const int32_t x0 = 64 + 104 * ((s - 1) % 3);
    const int32_t y0 = s <= 3 ? 176 : 208;
    const RosterEntry& r = roster[e];
    draw_text(x0 - 48, y0, r.name, 20);
    draw_text(x0 - 48, y0 + 8, "ＨＰ", 4);
    draw_number(r.hp < 0 ? 0 : r.hp, x0 - 24, y0 + 8, 3);
    draw_text(x0, y0 + 8, "／", 2);
    draw_number(max_hp(e), x0 + 8, y0 + 8, 3);
    draw_text(x0 - 48, y0 + 16, "ＳＰ", 4);
    draw_number(r.mp < 0 ? 0 : r.mp, x0 - 24, y0 + 16, 3);
    draw_text(x0, y0 + 16, "／", 2);
    draw_number(max_mp(e), x0 + 8, y0 + 16, 3);
    // Only the first ailment set in AILMENT_ORDER is shown beside the name.
    for (int32_t i = 0; i < 10; ++i) {
      if (r.ailment[AILMENT_ORDER[i]] > 0) {
        draw_text(x0 + AILMENT_DX[i], y0, AILMENT_LABEL[i], 16);
        break;
      }
    }
  }
}

void enemy_cursor(int32_t k) {
  const int32_t m = monster_of(k);
  // Hand cursor centred over the monster picture, 8 pixels below its top edge.
  draw_cell(1, CELL_CURSOR, monster_table.pic_w[m] / 2 - 16 + 16 * enemy_column[k], 168 - monster_table.pic_h[m]);
}

void draw_command_panel() {
  const CommandInput& in = command_input;
  const int32_t level = in.level[in.depth];
  const int32_t x = in.cursor_x[in.depth], y = in.cursor_y[in.depth];
  const int32_t e = member_in(in.slot);
  const RosterEntry& r = roster[e];
  switch (level) {
    case LEVEL_COMMAND: {
      static const char* const NAMES[5] = {"たたかう", "スキル", "ぼうぎょ", "にげる", "アイテム"};
      draw_window(10, 40, 0, 0, 160);
      draw_party_status();
      draw_window(16, 12, 0, 0, 32);
      draw_text(8, 48, r.name, 20);
      draw_cell(1, cell_ok(r.battle_portrait), 8, 64);
      for (int32_t i = 0; i < 5; ++i) draw_text(56, 72 + 16 * i, NAMES[i], 20);
      // The menu rows start at y = 72, so row y puts the cursor at 56 + 16*y, level with that row.
      draw_cell(1, CELL_CURSOR, 40, 56 + 16 * y);
      return;
    }
    case LEVEL_ENEMY_TARGET:
      draw_window(10, 40, 0, 0, 160);
      draw_party_status();
      if (in.hits_all) {
        for (int32_t k = 1; k <= 9; ++k)
          if (enemy_present[k] == 1) enemy_cursor(k);
      } else if (x >= 1 && x <= 9) {
        enemy_cursor(x);
      }
      return;
    case LEVEL_ALLY_TARGET:
      draw_window(10, 40, 0, 0, 160);
      draw_party_status();
      if (in.hits_all) {
        // All six slot positions get a cursor, whether a member stands there or not.
        for (int32_t i = 0; i < 6; ++i) draw_cell(1, CELL_CURSOR, 104 * (i % 3), i < 3 ? 176 : 208);
      } else {
        // Column x and row y map to 104*(x-1) and 144 + 32*y, the 176 and 208 rows of the party
        // status.
        draw_cell(1, CELL_CURSOR, 104 * x - 104, 32 * y + 144);
      }
      return;
    case LEVEL_SKILLS: {
      draw_window(10, 11, 0, 0, 160);
      draw_window(10, 29, 0, 88, 160);
      draw_text(8, 176, r.name, 20);
      draw_text(8, 192, "ＳＰ", 4);
      // SP cost of the skill under the cursor, 0 when the position is empty.
      const int32_t p = 2 * (y - 1) + x;
      const int32_t slot = p >= 1 && p <= 8 ? r.learned_slots[p] : 0;
      const int32_t id = slot > 0 && slot < SKILL_SLOTS ? r.skill_slot[slot].skill_id : 0;
      draw_number(id > 0 ? skill_ref(id).mp_cost : 0, 16, 208, 3);
      draw_text(40, 208, "／", 2);
      draw_number(r.mp < 0 ? 0 : r.mp, 48, 208, 3);
      for (int32_t q = 1; q <= 8; ++q) {
        const int32_t sl = r.learned_slots[q];
        if (sl <= 0 || sl >= SKILL_SLOTS) continue;
        const int32_t sid = r.skill_slot[sl].skill_id;
        if (sid <= 0) continue;
        draw_text(q % 2 == 1 ? 104 : 224, 176 + 16 * ((q - 1) / 2), skill_ref(sid).name, 20);
      }
      // Columns 1 and 2 put the cursor at 88 and 208, 16 pixels left of the names at 104 and 224.
      draw_cell(1, CELL_CURSOR, 120 * x - 32, 16 * (y + 10));
      return;
    }
    case LEVEL_ITEMS: {
      draw_window(10, 40, 0, 0, 160);
      for (int32_t i = 1; i <= in.item_count; ++i) {
        const int32_t pos = in.item_list[i];
        if (pos < 1 || pos > BAG_USED || bag[pos].count <= 0) continue;
        const int32_t id = bag[pos].item_id;
        const int32_t yy = 176 + 16 * ((i - 1) / 2);
        const bool left = i % 2 == 1;
        draw_text(left ? 16 : 168, yy, item_table[id > 0 && id < ITEM_COUNT ? id : 0].name, 30);
        // Counts shown are what other members have not reserved, floored at 0.
        int32_t left_count = bag[pos].count - reserved_count(pos, in.slot);
        if (left_count < 0) left_count = 0;
        draw_number(left_count, left ? 136 : 288, yy, 2);
      }
      draw_cell(1, CELL_CURSOR, 152 * x - 152, 16 * (y + 10));
      return;
    }
    default:
      return;
  }
}

// With enemy_fallback an enemy actor gets fixed message 2 and the attack sound instead of its
// skill's first message and sound.
void start_message(bool enemy_fallback) {
  if (actor_side == 2 && enemy_fallback) {
    announce(WORDING_ENEMY, 2, 0);
    play_se(SE_ATTACK);
    return;
  }
  announce(actor_side == 1 ? WORDING_PARTY : WORDING_ENEMY, action_fx.msg[0], 0);
  play_se(action_fx.sound[0]);
}

// True on frames 0,1,4,5,8,9,12 and 13: two-frame flashes over the first 14 frames.
bool flash_frame(int32_t a) { return a < 14 && a % 4 < 2; }

}  // namespace

void draw_log_panel() {
  panel_drawn = 1;
  int32_t x = 24;
  // Shake only during the apply state: the panel jumps between x = 16 and 32 every two frames
  // while shake_frames counts down, one per call.
  if (battle_state == BS_APPLY && shake_frames > 0) {
    x = shake_frames % 4 < 2 ? 16 : 32;
    --shake_frames;
  }
  draw_window(10, 34, 0, x, 160);
  for (int32_t l = 1; l <= LOG_LINES; ++l) draw_text(40, 160 + 16 * l, battle_log[l], LOG_LINE_SIZE);
}

void draw_battle_backdrop() {
  panel_drawn = 0;
  // A nonzero battle_overlay is stretched over the whole 320 by 240 screen before the background
  // tiles go down.
  if (battle_overlay > 0) kit_draw_stretched(0, 0, 320, 240, cell_image[cell_ok(battle_overlay)], 0);
  const int32_t bg = cell_ok(CELL_BACKGROUND + battle_background);
  for (int32_t i = 0; i < 15; ++i) draw_cell(1, bg, 32 * i, 0);
  draw_enemies();
  draw_dissolves();
}

void draw_battle_panel() {
  if (panel_drawn) return;
  // Nothing is drawn during enemy choice; input gets the command panel and every other state the
  // log.
  if (battle_state == BS_ENEMY_CHOICE) return;
  if (battle_state == BS_INPUT) {
    draw_command_panel();
    return;
  }
  draw_log_panel();
}

int32_t animation_step() {
  const int32_t k = action_fx.anim_kind, v = action_fx.anim_variant, a = anim_frame;
  // Done once anim_frame reaches 40 for kind 12 or 30 for the rest; the caller then moves to the
  // resolve state.
  if (a >= (k == 12 ? 40 : 30)) return 1;
  const bool enemy = actor_side == 2;
  int32_t cx = 160, cy = 100;
  // A party action aimed at an enemy centres the effect on that monster's picture; everything else
  // uses 160,100.
  if (!enemy && party_target_side[actor] == 0 && target >= 1 && target <= 9) {
    const int32_t m = monster_of(target);
    cx = 16 * enemy_column[target] + monster_table.pic_w[m] / 2;
    cy = 160 - monster_table.pic_h[m] / 2;
  }
  switch (k) {
    case 0:
      if (a == 0) start_message(true);
      break;
    case 1:
      if (a == 0) start_message(true);
      // Four frames of the variant's first effect cell moving down-left from the centre: frame 0
      // at cx+8, cy-40, frame 3 at cx-40, cy+8.
      if (!enemy && a <= 3) draw_cell(1, cell_ok(CELL_EFFECTS + 160 * v), cx - 16 * a + 8, cy + 16 * a - 40);
      break;
    case 2:
      if (a == 1) play_se(SE_HIT);
      break;
    case 3:
    case 4:
      if (enemy) {
        if (a == 0) start_message(true);
        break;
      }
      if (a == 0) announce(WORDING_PARTY, action_fx.msg[0], 0);
      // An attack sound every 7 frames; for 16 frames a random effect cell anywhere across the
      // screen (kind 3) or within the 81 pixels from cx-48 (kind 4).
      if (a % 7 == 0) play_se(SE_ATTACK);
      if (a <= 15) {
        const int32_t y = 48 + random_next() % 81;
        const int32_t x = k == 3 ? 32 + random_next() % 257 : cx - 48 + random_next() % 81;
        draw_cell(1, cell_ok(CELL_EFFECTS + 160 * v + (k == 3 ? 2 : 3)), x, y);
      }
      break;
    case 11:
      if (a == 0) start_message(false);
      // Variant v picks the flash picture after CELL_SPELL_FLASH; variant 0 gives no flash.
      battle_overlay = v != 0 && flash_frame(a) ? CELL_SPELL_FLASH + v : 0;
      break;
    case 12: {
      if (a == 0) announce(enemy ? WORDING_ENEMY : WORDING_PARTY, action_fx.msg[0], 0);
      // Sound on frames 0, 8, 16 and 24.
      if (a % 8 == 0 && a <= 24) play_se(action_fx.sound[0]);
      if (enemy) {
        battle_overlay = flash_frame(a) ? CELL_BOLT_FLASH : 0;
      } else if (a <= 31) {
        static const int32_t DX[4] = {-8, -40, 8, -16}, DY[4] = {-32, -8, 8, -16};
        // Four 8-frame parts, each placed by DX and DY around the centre and cycling through four
        // cells, two frames each.
        const int32_t part = a / 8;
        draw_cell(1, cell_ok(CELL_EFFECTS + 4 + 160 * v + (a % 8) / 2), cx + DX[part], cy + DY[part]);
      }
      break;
    }
    case 13:
      if (enemy) {
        if (a == 0) {
          // Fixed message 20 for an enemy's action of this kind.
          announce(WORDING_ENEMY, 20, 0);
          play_se(SE_ATTACK);
        }
      } else {
        if (a == 0) announce(WORDING_PARTY, action_fx.msg[0], 0);
        if (a % 7 == 0) play_se(SE_SPELL);
      }
      break;
    default:
      // Other kinds show only the start message, and only for enemies.
      if (enemy && a == 0) start_message(true);
      break;
  }
  ++anim_frame;
  return 0;
}

void draw_battle_screen() {
  draw_battle_backdrop();
  draw_battle_panel();
}
