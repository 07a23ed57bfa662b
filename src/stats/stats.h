// A party member's derived values: statistic totals, combat values and the
// maxima, computed from the roster record, the equipment and the passive
// skills on every use. Nothing here is stored.
#pragma once
#include <cstdint>

// Statistic index, the order of every computation and screen.
enum Stat : int32_t { STAT_STR = 0, STAT_AGI, STAT_VIT, STAT_INT, STAT_DEX, STAT_LUK };

// Combat value index.
enum CombatValue : int32_t {
  CV_ATK = 0, CV_MATK, CV_DEF, CV_MDEF, CV_HIT, CV_FLEE, CV_ASPD, CV_CRI,
};

// The passive skills these values read.
constexpr int32_t SKILL_FORTUNE_STAR = 251;  // LUK +3 and FLEE +1 per level
constexpr int32_t SKILL_ADVANCED_FLEE = 252; // FLEE +1 per level
constexpr int32_t SKILL_STONE_SKIN = 258;    // DEF +1 per level
constexpr int32_t SKILL_SWORD_MASTERY = 259; // ATK +2 per level with a sword
constexpr int32_t SKILL_KNUCKLE_MASTERY = 261;  // unarmed ATK from spent STR

// All take a roster entry 1..19; an entry outside the roster gives 0.
int32_t stat_total(int32_t entry, int32_t stat);
int32_t combat_value(int32_t entry, int32_t value);
int32_t max_hp(int32_t entry);  // at most 999
int32_t max_mp(int32_t entry);  // at most 999
// Level of a learned skill, 0 when not learned.
int32_t skill_level_of(int32_t entry, int32_t skill_id);
// Level of a learned skill, -1 when not learned.
int32_t find_skill_level(int32_t entry, int32_t skill_id);

// HP and MP up to their maximum and every ailment cleared, for one roster
// entry or for everybody (entry 0).
void full_recovery(int32_t entry);
