// Experience, levels and the skill tree.
#include "stats/growth.h"

#include "db/roster.h"

namespace {

// Indexed directly by level 0..44; exp_needed reads it, so level 10 needs 200 to reach 11.
constexpr int32_t EXP_TABLE[45] = {
    0,     7,     14,    25,    40,    56,    80,    110,   130,   160,   200,   290,
    400,   500,   620,   700,   880,   1100,  1300,  1500,  1720,  2000,  2400,  2700,
    3100,  3400,  3840,  4420,  5000,  5500,  6000,  6600,  7100,  7800,  8550,  9220,
    9990,  11000, 13000, 15000, 17000, 19000, 22000, 25000, 28000,
};

// Rows in learning order. Entry 2 learns the shadow sabre twice (slots 6
// and 7); entry 9's slot 21 and entry 12's slots 1 and 2 are taught more
// than once and keep the last skill.
constexpr TreeRow TREE[] = {
    {1, 1, 1, 41}, {1, 1, 2, 42}, {1, 1, 3, 43}, {1, 1, 4, 172}, {1, 1, 20, 251}, {1, 1, 21, 252},
    {2, 1, 1, 102}, {2, 1, 18, 204}, {2, 1, 21, 253}, {2, 1, 22, 254},
    {2, 2, 2, 112}, {2, 3, 3, 122}, {2, 4, 4, 132}, {2, 5, 5, 142}, {2, 6, 6, 152},
    {2, 7, 7, 152}, {2, 8, 10, 103}, {2, 9, 11, 113}, {2, 10, 12, 123}, {2, 11, 13, 133},
    {2, 12, 14, 143}, {2, 13, 15, 153},
    {3, 1, 1, 131}, {3, 1, 2, 135}, {3, 1, 3, 136}, {3, 1, 4, 138}, {3, 1, 10, 205},
    {3, 1, 11, 206}, {3, 1, 12, 207}, {3, 1, 13, 208}, {3, 1, 14, 209}, {3, 1, 15, 210},
    {3, 1, 16, 211}, {3, 1, 20, 255}, {3, 1, 21, 256}, {3, 1, 22, 257},
    {4, 1, 1, 111}, {4, 1, 2, 112}, {4, 1, 3, 113}, {4, 1, 4, 114}, {4, 1, 5, 115},
    {4, 1, 6, 116}, {4, 1, 11, 212}, {4, 1, 12, 213}, {4, 1, 13, 214}, {4, 1, 14, 215},
    {4, 1, 15, 107}, {4, 1, 16, 108}, {4, 1, 21, 258}, {4, 1, 22, 259}, {4, 1, 23, 260},
    {5, 1, 1, 41}, {5, 1, 2, 101}, {5, 1, 3, 111}, {5, 1, 6, 216}, {5, 1, 7, 217},
    {5, 1, 8, 218}, {5, 1, 9, 219}, {5, 1, 10, 220}, {5, 1, 11, 221}, {5, 1, 12, 222},
    {5, 1, 13, 223}, {5, 1, 14, 224}, {5, 1, 15, 225}, {5, 1, 16, 226}, {5, 1, 21, 261},
    {6, 1, 1, 172}, {6, 1, 2, 181}, {6, 1, 3, 182}, {6, 1, 11, 227}, {6, 1, 12, 228},
    {6, 1, 13, 229}, {6, 1, 21, 262},
    {7, 1, 1, 231}, {7, 1, 2, 232}, {7, 1, 3, 233}, {7, 1, 4, 234}, {7, 1, 21, 263},
    {7, 1, 22, 264},
    {8, 1, 1, 101}, {8, 1, 2, 102}, {8, 1, 3, 103}, {8, 1, 4, 104}, {8, 1, 5, 105},
    {8, 1, 6, 106}, {8, 1, 7, 172}, {8, 1, 11, 235}, {8, 1, 12, 236}, {8, 1, 13, 265},
    {8, 1, 14, 266},
    {9, 1, 1, 137}, {9, 1, 2, 138}, {9, 1, 11, 237}, {9, 1, 12, 238}, {9, 1, 13, 239},
    {9, 1, 14, 240}, {9, 1, 15, 241}, {9, 1, 16, 242}, {9, 1, 17, 243}, {9, 1, 21, 255},
    {9, 1, 21, 267},
    {10, 1, 1, 101}, {10, 1, 2, 111}, {10, 1, 3, 121}, {10, 1, 4, 131}, {10, 1, 5, 104},
    {10, 1, 6, 114}, {10, 1, 7, 124}, {10, 1, 8, 134}, {10, 1, 11, 171}, {10, 1, 12, 172},
    {10, 1, 13, 173}, {10, 1, 21, 268},
    {11, 1, 1, 131}, {11, 1, 2, 132}, {11, 1, 3, 133}, {11, 1, 4, 134}, {11, 1, 5, 139},
    {11, 1, 6, 140}, {11, 1, 11, 248}, {11, 1, 12, 227},
    {12, 1, 1, 41}, {12, 1, 2, 42}, {12, 1, 2, 43}, {12, 1, 1, 216}, {12, 1, 1, 217},
    {12, 1, 1, 221}, {12, 1, 1, 262},
};

// Row count of TREE; skill_tree_row uses it as its bound.
constexpr int32_t TREE_SIZE = sizeof TREE / sizeof TREE[0];

// Entry 0 is rejected and ROSTER_SIZE is an exclusive bound; every public function here that
// touches roster[e] goes through this check, directly or through learn_skill.
bool valid_entry(int32_t e) { return e >= 1 && e < ROSTER_SIZE; }

}  // namespace

// Past the table, levels 45..98 need 32000 plus one per level above 45, so level 50 needs 32005.
// Level 99 gives 0, which gain_experience stores as exp_to_next on reaching it.
int32_t exp_needed(int32_t level) {
  if (level < 0 || level > 99) return 0;
  if (level < 45) return EXP_TABLE[level];
  if (level < 99) return 32000 + (level - 45);
  return 0;
}

// An existing skill in the slot is overwritten and reset to level 0. The slot is listed in the
// first learned position holding 0; if positions 1..LEARNED_POSITIONS are all taken, the skill
// sits in its slot without being listed.
void learn_skill(int32_t slot, int32_t e, int32_t skill_id) {
  if (!valid_entry(e) || slot < 0 || slot >= SKILL_SLOTS) return;
  RosterEntry& r = roster[e];
  r.skill_slot[slot].skill_id = skill_id;
  r.skill_slot[slot].skill_level = 0;
  for (int32_t pos = 1; pos <= LEARNED_POSITIONS; ++pos) {
    if (r.learned_slots[pos] == 0) {
      r.learned_slots[pos] = slot;
      return;
    }
  }
}

// Scans the whole tree and applies matching rows in table order, so a slot taught twice keeps the
// later skill. For entry 12 at level 1, slot 1 ends with 262, slot 2 with 43, and the result is 1,
// the slot of the last matching row.
int32_t learn_level_skills(int32_t level, int32_t e) {
  int32_t last = -1;
  for (const TreeRow& row : TREE) {
    if (row.entry == e && row.level == level) {
      learn_skill(row.slot, e, row.skill_id);
      last = row.slot;
    }
  }
  return last;
}

namespace {

// What one level adds to a member's base HP and MP and grown statistics.
void add_level_growth(int32_t e, int32_t level) {
  // No bounds check: callers have already validated e. For entries above 20, growth_value gives 0,
  // so nothing is added.
  RosterEntry& r = roster[e];
  r.base_max_hp += growth_value(e, GROWTH_HP, level);
  r.base_max_mp += growth_value(e, GROWTH_MP, level);
  r.grown_str += growth_value(e, GROWTH_STR, level);
  r.grown_agi += growth_value(e, GROWTH_AGI, level);
  r.grown_vit += growth_value(e, GROWTH_VIT, level);
  r.grown_int += growth_value(e, GROWTH_INT, level);
  r.grown_dex += growth_value(e, GROWTH_DEX, level);
  r.grown_luk += growth_value(e, GROWTH_LUK, level);
}

}  // namespace

// The amount always counts toward exp, but only exp_to_next decides a level. With exp_to_next 5
// and amount 12, one level is gained and exp_to_next becomes exp_needed of the new level; the 7
// over is dropped.
int32_t gain_experience(int32_t e, int32_t amount, int32_t* taught) {
  if (taught) *taught = 0;
  if (!valid_entry(e)) return 0;
  RosterEntry& r = roster[e];
  r.exp += amount;
  if (r.level >= MAX_LEVEL) {
    // The tables end at level 99: nothing more to reach.
    r.exp_to_next = 0;
    return 0;
  }
  r.exp_to_next -= amount;
  if (r.exp_to_next > 0) return 0;
  r.level += 1;
  // A level still below 1 after the step is looked up as level 1.
  const int32_t level = r.level < 1 ? 1 : r.level;
  // The tree lists only entries 1..12, so no others are searched. *taught is set only when a row
  // matched.
  if (e <= 12 && learn_level_skills(level, e) >= 0 && taught) *taught = 1;
  add_level_growth(e, level);
  r.status_points += 2;
  r.exp_to_next = exp_needed(level);
  r.skill_points += 1;
  return 1;
}

// Rebuilds from zero rather than adding, so calling it twice gives the same result.
void grow_to_level(int32_t e) {
  if (!valid_entry(e)) return;
  RosterEntry& r = roster[e];
  r.base_max_hp = r.base_max_mp = 0;
  r.grown_str = r.grown_agi = r.grown_vit = r.grown_int = r.grown_dex = r.grown_luk = 0;
  // Level 1's values even for a member whose level is still 0.
  for (int32_t lv = 1; lv == 1 || lv <= r.level; ++lv) add_level_growth(e, lv);
  const int32_t spent = r.alloc_str + r.alloc_agi + r.alloc_vit + r.alloc_int + r.alloc_dex + r.alloc_luk;
  const int32_t points = 2 * r.level - spent;
  // Two points a level, less those allocated, clamped to 0..198; at level 10 with 15 allocated, 5
  // remain.
  r.status_points = points < 0 ? 0 : points > 2 * MAX_LEVEL ? 2 * MAX_LEVEL : points;
}

void join_party(int32_t e, int32_t level) {
  if (!valid_entry(e)) return;
  RosterEntry& r = roster[e];
  // Clamped to 1 so level 1's skills are never taught again here.
  const int32_t before = r.level < 1 ? 1 : r.level;
  const int32_t after = level < 1 ? 1 : level > MAX_LEVEL ? MAX_LEVEL : level;
  list_in_party(e);
  r.level = after;
  // Joining at or below the present level teaches nothing, yet the level is still set and growth
  // rebuilt. From level 3 to 6, levels 4, 5 and 6 are taught.
  if (e <= 12)
    for (int32_t lv = before + 1; lv <= after; ++lv) learn_level_skills(lv, e);
  grow_to_level(e);
}

int32_t skill_tree_size() { return TREE_SIZE; }

const TreeRow& skill_tree_row(int32_t index) {
  // An index out of range yields row 0 instead of failing.
  if (index < 0 || index >= TREE_SIZE) index = 0;
  return TREE[index];
}
