// Growth by level, the experience table and the skill tree.
#pragma once
#include <cstdint>

constexpr int32_t MAX_LEVEL = 99;

// Growth kinds.
enum GrowthKind : int32_t {
  GROWTH_HP = 1, GROWTH_MP, GROWTH_STR, GROWTH_AGI, GROWTH_VIT, GROWTH_INT, GROWTH_DEX, GROWTH_LUK,
  GROWTH_NONE,
};

// Growth of roster entry 1..20, kind 1..9, level 0..99: level 1 is the
// starting value, 2..99 the gain on reaching that level, 0 the sum of 1..99.
// Anything outside the table gives 0.
int32_t growth_value(int32_t entry, int32_t kind, int32_t level);
// Experience to gain at level 0..99 to reach the next; 0 outside.
int32_t exp_needed(int32_t level);

// Puts a skill at level 0 into a slot (0..49) of roster entry e and lists
// the slot in the first free learned position 1..29.
void learn_skill(int32_t slot, int32_t entry, int32_t skill_id);
// Teaches the skills the tree lists for entry 1..12 at a level; returns the
// last slot taught, or -1 when the tree lists nothing.
int32_t learn_level_skills(int32_t level, int32_t entry);
// Adds experience; at most one level per call, surplus experience is not
// carried over. Returns 1 when a level was gained, else 0. A member at level
// 99 (the last level the tables cover) stays there: the experience still
// adds up, exp_to_next stays 0 and no level is gained. When taught is given
// it receives 1 if the level taught a skill, else 0.
int32_t gain_experience(int32_t entry, int32_t amount, int32_t* taught = nullptr);

// Sets what an entry's level gives, as a save's loader rebuilds it: base HP
// and MP and the six grown statistics from the growth table for levels
// 1..level, and the unspent status points (two a level, less those spent).
void grow_to_level(int32_t entry);
// A member joins at a level (1..99): marked joined and listed in the party
// (list_in_party), given the skills of the levels above her present one, and
// grown to the level by grow_to_level, so that she is the same before and
// after a save is loaded. Current HP and MP and exp_to_next are not touched.
void join_party(int32_t entry, int32_t level);

// The skill tree in learning order, for tools and tests.
struct TreeRow {
  int32_t entry;
  int32_t level;
  int32_t slot;
  int32_t skill_id;
};
int32_t skill_tree_size();
const TreeRow& skill_tree_row(int32_t index);
