// The simple player: picks a command for the member at hand, then presses
// the keys that walk the menus to it, one press at a time with a release
// between presses.
#include "battle/autoplay.h"

#include "battle/actions.h"
#include "battle/battle.h"
#include "battle/internal.h"
#include "core/frame.h"
#include "core/keys.h"
#include "db/items.h"
#include "db/roster.h"
#include "db/skills.h"
#include "stats/stats.h"

// Raised when the player confirms a target for an item or skill plan; nothing in this file resets
// it.
AutoplayCounts autoplay_counts;

namespace {

struct Plan {
  int32_t command;  // CMD_ATTACK, CMD_SKILL, CMD_ITEM or CMD_DEFEND
  int32_t arg;      // skill id or bag position
  int32_t target;   // enemy slot or party slot
};

// 1 after a frame that pressed a key; the next frame sends nothing, giving the release.
int32_t pressed_last;
// How many press frames one member's command has taken in one turn; reset when the slot or
// battle_turns changes.
int32_t stuck_slot, stuck_turn, stuck_frames;

// The 1-based entry of a bag position in the battle item list, built from the first eight
// positions that have a count, a valid id and use_scene bit 2. Usable positions 2, 5 and 7 make
// position 5 entry 2. Anything not listed gives 0.
int32_t battle_item_entry(int32_t bag_pos) {
  int32_t n = 0;
  for (int32_t pos = 1; pos <= BAG_USED && n < 8; ++pos) {
    const int32_t id = bag[pos].item_id;
    if (bag[pos].count <= 0 || id <= 0 || id >= ITEM_COUNT || (item_table[id].use_scene & 2) == 0) continue;
    ++n;
    if (pos == bag_pos) return n;
  }
  return 0;
}

// The hurt member is the living one with HP × 3 below max HP and the lowest ratio in thousandths
// (20 of 90 HP gives 222). On a tie the earlier slot stays.
Plan choose(int32_t slot) {
  const int32_t e = member_in(slot);
  // Someone below a third of their HP?
  int32_t hurt = 0;
  int64_t worst = 0;
  for (int32_t s = 1; s <= 6; ++s) {
    const int32_t m = member_in(s);
    if (!m || party_slot_state[s] == 2 || roster[m].hp <= 0) continue;
    const int32_t mx = max_hp(m);
    if (roster[m].hp * 3 >= mx) continue;
    const int64_t ratio = static_cast<int64_t>(roster[m].hp) * 1000 / (mx > 0 ? mx : 1);
    if (!hurt || ratio < worst) hurt = s, worst = ratio;
  }
  if (hurt) {
    const RosterEntry& r = roster[e];
    int32_t best_skill = 0, best_power = 0;
    // The strongest healing skill among the eight learned slots that the member can pay for; its
    // power must be above 0 to be picked.
    for (int32_t p = 1; p <= 8; ++p) {
      const int32_t sl = r.learned_slots[p];
      if (sl <= 0 || sl >= SKILL_SLOTS) continue;
      const int32_t id = r.skill_slot[sl].skill_id;
      if (id <= 0) continue;
      const SkillRecord& k = skill_ref(id);
      if (k.effect != 1 || k.side != 1 || k.mp_cost > r.mp) continue;
      const int32_t power = k.base_rate + k.level_rate * r.skill_slot[sl].skill_level + k.base_add;
      if (power > best_power) best_skill = id, best_power = power;
    }
    if (best_skill) return {CMD_SKILL, best_skill, hurt};
    // Otherwise the recovery item that heals most, is in the battle list, and has some left after
    // what other members reserved this turn.
    int32_t best_pos = 0, best_hp = 0;
    for (int32_t pos = 1; pos <= BAG_USED; ++pos) {
      const int32_t id = bag[pos].item_id;
      if (bag[pos].count <= 0 || id <= 0 || id >= ITEM_COUNT) continue;
      const ItemRecord& it = item_table[id];
      if ((it.use_scene & 2) == 0 || it.item_class != IC_RECOVERY || it.hp <= 0 || it.side != 1) continue;
      if (battle_item_entry(pos) == 0) continue;
      if (bag[pos].count - reserved_count(pos, slot) <= 0) continue;
      if (it.hp > best_hp) best_pos = pos, best_hp = it.hp;
    }
    if (best_pos) return {CMD_ITEM, best_pos, hurt};
  }
  // Otherwise the present enemy with the least HP, the lowest slot on ties; with no enemy left the
  // member defends.
  int32_t weakest = 0;
  for (int32_t k = 1; k <= 9; ++k)
    if (enemy_present[k] == 1 && (!weakest || enemy_hp[k] < enemy_hp[weakest])) weakest = k;
  if (weakest) return {CMD_ATTACK, 0, weakest};
  return {CMD_DEFEND, 0, slot};
}

int32_t command_row(int32_t cmd) {
  switch (cmd) {
    case CMD_ATTACK: return 1;
    case CMD_SKILL: return 2;
    case CMD_DEFEND: return 3;
    case CMD_RUN: return 4;
    default: return 5;
  }
}

// The key that moves a 2-D cursor toward (tx, ty), or Z when it is there.
int32_t walk_to(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  if (y != ty) return KEY_DOWN;
  if (x != tx) return KEY_RIGHT;
  return KEY_Z;
}

int32_t next_key(const Plan& plan) {
  const CommandInput& in = command_input;
  const int32_t level = in.level[in.depth];
  const int32_t x = in.cursor_x[in.depth], y = in.cursor_y[in.depth];
  switch (level) {
    case LEVEL_COMMAND: {
      const int32_t row = command_row(plan.command);
      if (y == row) return KEY_Z;
      // Takes the shorter way round five rows: from row 1 to row 5, (5 - 1 + 5) % 5 = 4, so UP.
      return (row - y + 5) % 5 <= 2 ? KEY_DOWN : KEY_UP;
    }
    case LEVEL_SKILLS: {
      // A list the plan does not need is backed out of with X, as is a skill or item the list does
      // not show.
      if (plan.command != CMD_SKILL) return KEY_X;
      const RosterEntry& r = roster[member_in(in.slot)];
      for (int32_t p = 1; p <= 8; ++p) {
        const int32_t sl = r.learned_slots[p];
        if (sl > 0 && sl < SKILL_SLOTS && r.skill_slot[sl].skill_id == plan.arg)
          return walk_to(x, y, (p - 1) % 2 + 1, (p - 1) / 2 + 1);
      }
      return KEY_X;
    }
    case LEVEL_ITEMS: {
      if (plan.command != CMD_ITEM) return KEY_X;
      for (int32_t i = 1; i <= in.item_count; ++i)
        if (in.item_list[i] == plan.arg) return walk_to(x, y, (i - 1) % 2 + 1, (i - 1) / 2 + 1);
      return KEY_X;
    }
    case LEVEL_ENEMY_TARGET:
      // x holds the enemy slot under the cursor. Z confirms when the action hits all, when the
      // cursor is there, or when the planned enemy is invalid or gone; otherwise RIGHT steps on.
      if (in.hits_all || x == plan.target) return KEY_Z;
      if (plan.target < 1 || plan.target > 9 || enemy_present[plan.target] != 1) return KEY_Z;
      return KEY_RIGHT;
    case LEVEL_ALLY_TARGET:
      if (in.hits_all) return KEY_Z;
      // Ally targets sit three wide: slot 5 is column 2, row 2.
      return walk_to(x, y, (plan.target - 1) % 3 + 1, (plan.target - 1) / 3 + 1);
    default:
      return KEY_X;
  }
}

}  // namespace

namespace {

// Outside command input it sends nothing and clears the press rule. The plan is made again on
// every press frame from the current state, so it can change between presses.
int32_t autoplay_keys(int32_t* out, int32_t max, bool run_away) {
  if (in_battle == 0 || battle_state != BS_INPUT || max < 1) {
    pressed_last = 0;
    return 0;
  }
  // The press rule: every press needs a frame with the key up before it.
  if (pressed_last) {
    pressed_last = 0;
    return 0;
  }
  const int32_t slot = command_input.slot;
  if (slot < 1 || slot > 6) return 0;
  if (slot != stuck_slot || battle_turns != stuck_turn) stuck_slot = slot, stuck_turn = battle_turns, stuck_frames = 0;
  Plan plan = run_away && no_escape == 0 ? Plan{CMD_RUN, 0, slot} : choose(slot);
  // A plan the menus keep refusing gives way to defending.
  if (++stuck_frames > 60) plan = {CMD_DEFEND, 0, slot};
  const int32_t key = next_key(plan);
  const int32_t level = command_input.level[command_input.depth];
  // Counts only the Z that confirms a target, so a menu backed out of is not counted.
  if (key == KEY_Z && (level == LEVEL_ENEMY_TARGET || level == LEVEL_ALLY_TARGET)) {
    if (plan.command == CMD_ITEM) ++autoplay_counts.items_used;
    if (plan.command == CMD_SKILL) ++autoplay_counts.skills_used;
  }
  // Exactly one scan code per press frame.
  out[0] = key_scan_code[key];
  pressed_last = 1;
  return 1;
}

}  // namespace

int32_t battle_autoplay_keys(int32_t* out, int32_t max) { return autoplay_keys(out, max, false); }

int32_t battle_autoplay_run_keys(int32_t* out, int32_t max) { return autoplay_keys(out, max, true); }
