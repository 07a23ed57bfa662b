// Enemy behaviour: the action drawn each turn, its targets, the redrawing of
// targets after a fall, and the turn order.
#include "battle/enemy.h"

#include "battle/actions.h"
#include "battle/battle.h"
#include "core/random.h"
#include "db/monsters.h"
#include "db/skills.h"
#include "stats/stats.h"

namespace {

// Picks each present enemy's action and targets for the turn, redraws targets after a unit falls
// and orders all units by agility. Party slots count as out when their state is 2; a single-target
// enemy action aims at the front row 1..3 unless all three are out. Units are numbered 1..6 for
// party slots and 11..19 for enemy positions 1..9, the numbering written to turn_order. Target
// lists keep RANGE_ALL or 1 in entry 0 and the slots from entry 1.
int32_t rnd(int32_t range) { return random_next() % range; }

// Draws a party slot from first..first+2 until one that is not out of action
// comes up; a row with nobody standing gives its first standing slot of all.
int32_t draw_party_slot(int32_t first) {
  bool any = false;
  // The loop below only ends when some slot in the row is not out, so an all-out row is settled
  // here first; with nobody standing at all, first is returned.
  for (int32_t s = first; s < first + 3; ++s) any = any || party_slot_state[s] != 2;
  if (!any) {
    for (int32_t s = 1; s <= 6; ++s)
      if (party_slot_state[s] != 2) return s;
    return first;
  }
  for (;;) {
    const int32_t s = first + rnd(3);
    if (party_slot_state[s] != 2) return s;
  }
}

}  // namespace

void choose_enemy_targets(int32_t k) {
  if (k < 1 || k > 9) return;
  const int32_t range = skill_ref(enemy_skill[k]).range;
  int32_t* t = enemy_targets[k];
  // Ranges other than 1 and RANGE_ALL leave the list as it stands.
  if (range == 1) {
    const bool front_out = party_slot_state[1] == 2 && party_slot_state[2] == 2 && party_slot_state[3] == 2;
    for (int32_t i = 0; i < 10; ++i) t[i] = 0;
    t[0] = 1;
    t[1] = draw_party_slot(front_out ? 4 : 1);
  } else if (range == RANGE_ALL) {
    for (int32_t i = 0; i < 10; ++i) t[i] = 0;
    t[0] = RANGE_ALL;
    int32_t n = 1;
    for (int32_t s = 1; s <= 6; ++s)
      if (party_slot_state[s] <= 1) t[n++] = s;
  }
}

void choose_enemy_actions() {
  for (int32_t k = 1; k <= 9; ++k) {
    if (enemy_present[k] != 1) continue;
    const int32_t m = enemy_monster[k] >= 0 && enemy_monster[k] < MONSTER_COUNT ? enemy_monster[k] : 0;
    // Only monsters whose first action entry is 0 draw a new skill, from entries 1..8 with equal
    // chance; the rest keep enemy_skill as it is.
    if (monster_table.actions[m][0] == 0) enemy_skill[k] = monster_table.actions[m][1 + rnd(8)];
    choose_enemy_targets(k);
  }
}

void retarget(int32_t fallen) {
  // A party actor felled an enemy: each member's single enemy target on it moves to a random
  // present enemy. The early return keeps the redraw loop from spinning when none is left.
  if (actor_side == 1) {
    bool any = false;
    for (int32_t k = 1; k <= 9; ++k) any = any || enemy_present[k] == 1;
    if (!any) return;
    for (int32_t s = 1; s <= 6; ++s) {
      if (party_target_side[s] != 0 || party_targets[s][0] == RANGE_ALL) continue;
      if (party_targets[s][1] != fallen) continue;
      int32_t k;
      do k = 1 + rnd(9);
      while (enemy_present[k] != 1);
      party_targets[s][1] = k;
    }
    return;
  }
  // An enemy actor felled a party slot: enemies aiming singly at it choose again, and members'
  // single ally targets on it go to a random slot that is not out.
  for (int32_t k = 1; k <= 9; ++k)
    if (enemy_present[k] == 1 && enemy_targets[k][0] != RANGE_ALL && enemy_targets[k][1] == fallen)
      choose_enemy_targets(k);
  bool standing = false;
  for (int32_t s = 1; s <= 6; ++s) standing = standing || party_slot_state[s] != 2;
  if (!standing) return;
  for (int32_t s = 1; s <= 6; ++s) {
    if (party_target_side[s] != 1 || party_targets[s][0] == RANGE_ALL) continue;
    if (party_targets[s][1] != fallen) continue;
    int32_t p;
    do p = 1 + rnd(6);
    while (party_slot_state[p] == 2);
    party_targets[s][1] = p;
  }
}

void build_turn_order() {
  int32_t value[20] = {};
  int32_t unit_value[20] = {};  // by unit number 1..19
  for (int32_t s = 1; s <= 6; ++s) {
    if (party_slot_state[s] != 0) continue;
    unit_value[s] = stat_total(member_in(s), STAT_AGI) + rnd(21);
    // Defenders get 999 added, putting them ahead of everyone.
    if (party_command[s][0] == CMD_DEFEND) unit_value[s] += 999;
  }
  for (int32_t k = 1; k <= 9; ++k) {
    if (enemy_present[k] != 1) continue;
    const int32_t r = rnd(21);
    const int32_t m = enemy_monster[k] >= 0 && enemy_monster[k] < MONSTER_COUNT ? enemy_monster[k] : 0;
    unit_value[10 + k] = monster_table.agi[m] + r;
  }
  for (int32_t i = 0; i < 20; ++i) turn_order[i] = 0;
  // Inserts into turn_order 1..19 by falling value, shifting later entries down. An equal value is
  // passed (here <= v), so a later insert goes before it: enemies, inserted after the party, act
  // first on ties, e.g. a member and an enemy both at 30 give the enemy first.
  auto insert = [&](int32_t unit) {
    const int32_t v = unit_value[unit];
    for (int32_t pos = 1; pos <= 19; ++pos) {
      const int32_t here = turn_order[pos] ? value[pos] : 0;
      if (turn_order[pos] == 0 || here <= v) {
        for (int32_t j = 19; j > pos; --j) {
          turn_order[j] = turn_order[j - 1];
          value[j] = value[j - 1];
        }
        turn_order[pos] = unit;
        value[pos] = v;
        return;
      }
    }
  };
  for (int32_t s = 1; s <= 6; ++s)
    if (party_slot_state[s] == 0) insert(s);
  for (int32_t k = 1; k <= 9; ++k)
    if (enemy_present[k] == 1) insert(10 + k);
}
