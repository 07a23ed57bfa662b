// Command input: the stack of menu levels through which each member who can
// act is given a command, the item reservations and the target lists.
#include "battle/actions.h"
#include "battle/battle.h"
#include "battle/internal.h"
#include "core/keys.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"

// Drives command entry for the party one slot at a time: in.slot names the member being asked, and
// a stack of up to three menu levels (level, cursor_x and cursor_y indexed by in.depth) holds the
// command menu, a skill or item list and a target picker. Keys move the cursor on the top level,
// confirm pushes the next level or calls complete, and back pops a level or returns to an earlier
// member. complete writes the member's target list and moves in.slot on; once it passes slot 6 the
// enemies choose.
CommandInput command_input;

namespace {

CommandInput& in = command_input;

// Cursor grid width per level: nine enemy positions in one row, three ally slots per row,
// two-column skill and item lists; the command menu is a single column.
int32_t columns_of(int32_t level) {
  switch (level) {
    case LEVEL_ENEMY_TARGET: return 9;
    case LEVEL_ALLY_TARGET: return 3;
    case LEVEL_SKILLS:
    case LEVEL_ITEMS: return 2;
    default: return 1;
  }
}

// Row count per level; up and down wrap within it, so the five-row command menu goes from row 5
// back to 1.
int32_t rows_of(int32_t level) {
  switch (level) {
    case LEVEL_COMMAND: return 5;
    case LEVEL_ENEMY_TARGET: return 1;
    case LEVEL_ALLY_TARGET: return 2;
    default: return 4;
  }
}

int32_t& cx() { return in.cursor_x[in.depth]; }
int32_t& cy() { return in.cursor_y[in.depth]; }
int32_t level_now() { return in.level[in.depth]; }

// Pushes a level with the cursor at 1,1. Depth stops at 3, so a fourth level overwrites level 3
// instead of growing the stack. Target levels start on the first present enemy, or the first
// occupied front-row slot 1..3; with none found the cursor stays at 1.
void open_level(int32_t level) {
  if (in.depth < 3) ++in.depth;
  in.level[in.depth] = level;
  cx() = 1;
  cy() = 1;
  if (level == LEVEL_ENEMY_TARGET) {
    for (int32_t k = 1; k <= 9; ++k)
      if (enemy_present[k] == 1) {
        cx() = k;
        break;
      }
  } else if (level == LEVEL_ALLY_TARGET) {
    for (int32_t s = 1; s <= 3; ++s)
      if (member_in(s)) {
        cx() = s;
        break;
      }
  }
}

// Returns to a fresh depth-1 command menu with the cursor on the first row and no all-targets
// flag.
void command_window() {
  in.depth = 1;
  in.level[1] = LEVEL_COMMAND;
  in.cursor_x[1] = in.cursor_y[1] = 1;
  in.hits_all = 0;
}

// Returns the first slot from slot upward whose state is 0 (able to act), or 7 when there is none;
// callers take 7 to mean input is over.
int32_t first_ready_from(int32_t slot) {
  while (slot <= 6 && party_slot_state[slot] != 0) ++slot;
  return slot;
}

// Maps a bag position to its item record, falling back to record 0 for an out-of-range position or
// item id.
const ItemRecord& item_of(int32_t bag_pos) {
  const int32_t id = bag_pos >= 1 && bag_pos <= BAG_USED ? bag[bag_pos].item_id : 0;
  return item_table[id > 0 && id < ITEM_COUNT ? id : 0];
}

// Rebuilds the 1-based item list from bag positions holding at least one item whose use_scene has
// bit 2 set; at most 8 entries, the two-by-four grid.
void build_item_list() {
  in.item_count = 0;
  for (int32_t i = 0; i < 9; ++i) in.item_list[i] = 0;
  for (int32_t pos = 1; pos <= BAG_USED && in.item_count < 8; ++pos) {
    if (bag[pos].count <= 0) continue;
    if ((item_of(pos).use_scene & 2) == 0) continue;
    in.item_list[++in.item_count] = pos;
  }
}

// Fills the member's target list and moves the input on.
void complete(int32_t side, int32_t chosen) {
  const int32_t s = in.slot;
  int32_t* t = party_targets[s];
  for (int32_t i = 0; i < 10; ++i) t[i] = 0;
  // Side 0 means enemies, 1 means the party.
  party_target_side[s] = side;
  // For an all-targets action entry 0 is RANGE_ALL and the entries from 1 list every present enemy
  // or every occupied party slot; nine enemies fill entries 1..9 of the ten.
  if (in.hits_all) {
    t[0] = RANGE_ALL;
    int32_t n = 1;
    if (side == 0) {
      for (int32_t k = 1; k <= 9; ++k)
        if (enemy_present[k] == 1) t[n++] = k;
    } else {
      for (int32_t p = 1; p <= 6; ++p)
        if (member_in(p)) t[n++] = p;
    }
  } else {
    // A single target goes in entry 1; entry 0 is 0 for attacks and skills and 1 for everything
    // else.
    const int32_t cmd = party_command[s][0];
    t[0] = cmd == CMD_ATTACK || cmd == CMD_SKILL ? 0 : 1;
    t[1] = chosen;
  }
  // Past slot 6 all commands are in and the enemies choose next.
  in.slot = first_ready_from(s + 1);
  command_window();
  if (in.slot > 6) set_battle_state(BS_ENEMY_CHOICE);
}

void release_reservation(int32_t slot) {
  if (slot >= 1 && slot <= 6) item_reserved_pos[slot] = 0;
}

// Highest party slot state an ally target may have for the pending skill or item; confirm rejects
// slots with a higher state.
int32_t action_reach() {
  const int32_t s = in.slot;
  if (party_command[s][0] == CMD_SKILL) return skill_ref(party_command[s][1]).ally_reach;
  return item_of(party_command[s][1]).ally_reach;
}

// Skill id at list position p (1..8), going through the member's learned_slots to a skill slot; 0
// for an empty or out-of-range position.
int32_t skill_at(int32_t p) {
  const RosterEntry& r = roster[member_in(in.slot)];
  if (p < 1 || p > 8) return 0;
  const int32_t slot = r.learned_slots[p];
  if (slot <= 0 || slot >= SKILL_SLOTS) return 0;
  return r.skill_slot[slot].skill_id;
}

void confirm() {
  const int32_t s = in.slot;
  RosterEntry& r = roster[member_in(s)];
  switch (level_now()) {
    case LEVEL_COMMAND:
      play_se(SE_OK);
      party_command[s][1] = 0;
      switch (cy()) {
        case 1: {
          party_command[s][0] = CMD_ATTACK;
          const int32_t w = r.equip[EQUIP_RIGHT];
          // An attack hits every enemy when the right-hand weapon's range is RANGE_ALL.
          in.hits_all = w > 0 && w < ITEM_COUNT && item_table[w].range == RANGE_ALL;
          open_level(LEVEL_ENEMY_TARGET);
          return;
        }
        case 2:
          party_command[s][0] = CMD_SKILL;
          open_level(LEVEL_SKILLS);
          return;
        case 3:
          party_command[s][0] = CMD_DEFEND;
          // Defend and run need no target: the member's own slot, on the party side, is recorded.
          complete(1, s);
          return;
        case 4:
          party_command[s][0] = CMD_RUN;
          complete(1, s);
          return;
        default:
          party_command[s][0] = CMD_ITEM;
          build_item_list();
          open_level(LEVEL_ITEMS);
          return;
      }
    case LEVEL_SKILLS: {
      // List position from the two-column grid: row 3, column 2 gives 2*2+2 = 6.
      const int32_t p = 2 * (cy() - 1) + cx();
      const int32_t id = skill_at(p);
      if (id <= 0) return;
      const SkillRecord& k = skill_ref(id);
      // A skill the member cannot pay for, or one whose side is neither 1 (allies) nor 2
      // (enemies), is ignored without a sound.
      if (r.mp < k.mp_cost || (k.side != 1 && k.side != 2)) return;
      play_se(SE_OK);
      party_command[s][1] = id;
      in.hits_all = k.range == RANGE_ALL;
      open_level(k.side == 2 ? LEVEL_ENEMY_TARGET : LEVEL_ALLY_TARGET);
      return;
    }
    case LEVEL_ITEMS: {
      const int32_t entry = 2 * (cy() - 1) + cx();
      if (entry < 1 || entry > in.item_count) return;
      const int32_t pos = in.item_list[entry];
      const ItemRecord& it = item_of(pos);
      // Copies left after other members' reservations; reserved_count leaves out this slot, so
      // picking the same item again still counts it.
      if (bag[pos].count - reserved_count(pos, s) <= 0) return;
      const int32_t id = bag[pos].item_id;
      if (id != ITEM_SMOKE && it.side != 1 && it.side != 2) return;  // nothing it could be used on
      play_se(SE_OK);
      // The reservation stores the list entry, not the bag position; reserved_count maps it back
      // through item_list.
      item_reserved_pos[s] = entry;
      party_command[s][1] = pos;
      in.hits_all = it.range == RANGE_ALL;
      // This item becomes a run command on the member's own slot with no all-targets flag,
      // whatever its range.
      if (id == ITEM_SMOKE) {
        party_command[s][0] = CMD_RUN;
        in.hits_all = 0;
        complete(1, s);
        return;
      }
      open_level(it.side == 2 ? LEVEL_ENEMY_TARGET : LEVEL_ALLY_TARGET);
      return;
    }
    case LEVEL_ENEMY_TARGET:
      // With hits_all the cursor is not checked, since every present enemy is taken.
      if (!in.hits_all && (cx() < 1 || cx() > 9 || enemy_present[cx()] != 1)) return;
      play_se(SE_OK);
      complete(0, cx());
      return;
    case LEVEL_ALLY_TARGET: {
      // Slot from the three-wide grid: column 2 of row 2 is slot 5.
      const int32_t p = cx() + 3 * (cy() - 1);
      // An empty slot has nobody to act on, whatever the reach.
      if (!in.hits_all && (!member_in(p) || party_slot_state[p] > action_reach())) return;
      play_se(SE_OK);
      complete(1, p);
      return;
    }
    default:
      return;
  }
}

void back() {
  if (in.depth > 1) {
    const int32_t lv = level_now();
    const bool target_level = lv == LEVEL_ENEMY_TARGET || lv == LEVEL_ALLY_TARGET;
    // Leaving an item's target picker drops the reservation, so the item list counts that copy
    // again.
    if (target_level && party_command[in.slot][0] == CMD_ITEM) release_reservation(in.slot);
    --in.depth;
    in.hits_all = 0;
    return;
  }
  // At the command menu, back goes to the nearest earlier member who is present and able to act,
  // clears their reservation and asks them again; from the first member it does nothing.
  for (int32_t s = in.slot - 1; s >= 1; --s) {
    if (member_in(s) && party_slot_state[s] == 0) {
      release_reservation(s);
      in.slot = s;
      command_window();
      return;
    }
  }
}

// Steps the enemy cursor with wrap-around between 9 and 1, skipping absent enemies; ten tries
// cover all nine positions, so with no enemy present the cursor ends where the last step lands.
void move_enemy_cursor(int32_t step) {
  int32_t x = cx() + step;
  if (x < 1) x = 9;
  if (x > 9) x = 1;
  for (int32_t i = 0; i < 10 && enemy_present[x] != 1; ++i) {
    x += step;
    if (x < 1) x = 9;
    if (x > 9) x = 1;
  }
  cx() = x;
}

}  // namespace

// Counts other slots whose reserved list entry refers to bag_pos; entries outside 1..8 mean no
// reservation.
int32_t reserved_count(int32_t bag_pos, int32_t except_slot) {
  int32_t n = 0;
  for (int32_t s = 1; s <= 6; ++s) {
    if (s == except_slot) continue;
    const int32_t e = item_reserved_pos[s];
    if (e >= 1 && e <= 8 && in.item_list[e] == bag_pos) ++n;
  }
  return n;
}

void reset_command_input() {
  in.slot = 1;
  command_window();
  in.item_count = 0;
}

// Slot 7 here means nobody can act, which state_turn_setup checks.
void input_start_turn() {
  reset_command_input();
  in.slot = first_ready_from(1);
}

void handle_command_keys() {
  // Every key is sampled each frame so that a release is always seen.
  const int32_t down = key_take(KEY_DOWN), up = key_take(KEY_UP);
  const int32_t left = key_take(KEY_LEFT), right = key_take(KEY_RIGHT);
  const int32_t z = key_take(KEY_Z), x = key_take(KEY_X);
  if (battle_state != BS_INPUT || in.slot < 1 || in.slot > 6) return;
  const int32_t lv = level_now();
  const int32_t cols = columns_of(lv), rows = rows_of(lv);
  if (down) cy() = cy() >= rows ? 1 : cy() + 1;
  if (up) cy() = cy() <= 1 ? rows : cy() - 1;
  if (left) {
    if (lv == LEVEL_ENEMY_TARGET) move_enemy_cursor(-1);
    else cx() = cx() <= 1 ? cols : cx() - 1;
  }
  // Right is ignored on the one-column command menu; left there wraps 1 to 1 and changes nothing.
  if (right && lv != LEVEL_COMMAND) {
    if (lv == LEVEL_ENEMY_TARGET) move_enemy_cursor(1);
    else cx() = cx() >= cols ? 1 : cx() + 1;
  }
  // Confirm takes precedence when both keys come in the same frame.
  if (z) confirm();
  else if (x) back();
}
