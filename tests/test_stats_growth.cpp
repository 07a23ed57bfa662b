// The growth and experience tables, level-ups and the skill tree.
#include <gtest/gtest.h>

#include <cstring>

#include "db/db.h"
#include "db/roster.h"
#include "stats/growth.h"

namespace {

// One design row: start is the level-1 value of kinds 1-8, total is what level 0 returns and what
// levels 1-99 sum to; from hp_from/mp_from on, each level gives hp_gain/mp_gain.
struct Totals {
  int start[8];
  int total[8];
  int hp_from, hp_gain, mp_from, mp_gain;
};

// Starting values, totals and plateaus the characters were designed with.
const Totals DESIGN[13] = {
    {{40, 8, 8, 4, 10, 3, 5, 3}, {135, 38, 24, 14, 23, 9, 5, 7}, 16, 0, 16, 0},
    {{20, 22, 3, 6, 4, 6, 4, 12}, {322, 530, 7, 18, 8, 14, 9, 28}, 30, 3, 29, 5},
    {{25, 15, 4, 4, 3, 7, 12, 3}, {313, 407, 8, 10, 5, 19, 32, 7}, 30, 3, 30, 4},
    {{20, 10, 3, 3, 4, 3, 9, 3}, {294, 215, 10, 7, 10, 12, 27, 9}, 23, 3, 19, 2},
    {{40, 8, 8, 4, 10, 3, 5, 3}, {800, 206, 24, 14, 23, 9, 5, 7}, 26, 8, 26, 2},
    {{60, 16, 6, 6, 8, 5, 5, 1}, {920, 309, 15, 18, 24, 12, 9, 1}, 26, 9, 25, 3},
    {{15, 30, 3, 2, 2, 9, 8, 2}, {200, 888, 10, 5, 4, 29, 22, 5}, 22, 2, 23, 9},
    {{30, 8, 0, 0, 0, 1, 0, 0}, {412, 380, 16, 10, 13, 7, 0, 4}, 18, 4, 19, 4},
    {{25, 15, 0, 1, 1, 0, 0, 1}, {518, 562, 16, 11, 14, 6, 0, 5}, 16, 5, 16, 6},
    {{35, 6, 0, 0, 0, 1, 0, 0}, {718, 198, 16, 10, 13, 7, 0, 4}, 15, 7, 11, 2},
    {{25, 15, 0, 0, 0, 0, 0, 0}, {598, 590, 16, 10, 13, 6, 0, 4}, 20, 6, 20, 6},
    {{30, 12, 0, 1, 1, 0, 0, 1}, {629, 462, 16, 11, 14, 6, 0, 5}, 16, 6, 16, 5},
    {{25, 15, 0, 1, 1, 0, 0, 1}, {518, 562, 16, 11, 14, 6, 0, 5}, 16, 5, 16, 6},
};

// Entries 1-12 have their own rows; every later entry is checked against row 0.
const Totals& design(int e) { return DESIGN[e <= 12 ? e : 0]; }

// For entries 1-20 and kinds 1-8, level 0 must equal the sum over levels 1-99, with no level
// negative; kind 9 gives 0 at every level.
TEST(Growth, StartingValuesAndTotalsForEveryEntryAndKind) {
  for (int e = 1; e <= 20; ++e) {
    for (int k = 1; k <= 8; ++k) {
      int sum = 0;
      for (int level = 1; level <= 99; ++level) {
        EXPECT_GE(growth_value(e, k, level), 0);
        sum += growth_value(e, k, level);
      }
      EXPECT_EQ(growth_value(e, k, 1), design(e).start[k - 1]) << e << "," << k;
      EXPECT_EQ(growth_value(e, k, 0), design(e).total[k - 1]) << e << "," << k;
      EXPECT_EQ(sum, design(e).total[k - 1]) << e << "," << k;
    }
    for (int level = 0; level <= 99; ++level) EXPECT_EQ(growth_value(e, 9, level), 0);
  }
}

// Entry 1 gives 3 HP per level from 30 on, level 29 differs, and levels 2-29 give at least 1; row
// 0's gain is 0, so entries 13-20 stop gaining HP at 16.
TEST(Growth, HpAndMpPlateaus) {
  for (int e = 1; e <= 20; ++e) {
    const Totals& d = design(e);
    const int from[2] = {d.hp_from, d.mp_from}, gain[2] = {d.hp_gain, d.mp_gain};
    for (int k = 1; k <= 2; ++k) {
      for (int level = from[k - 1]; level <= 99; ++level) {
        EXPECT_EQ(growth_value(e, k, level), gain[k - 1]) << e << "," << k << "," << level;
      }
      EXPECT_NE(growth_value(e, k, from[k - 1] - 1), gain[k - 1]) << "plateau starts late " << e;
      for (int level = 2; level < from[k - 1]; ++level) {
        EXPECT_GE(growth_value(e, k, level), 1) << e << "," << k << "," << level;
      }
    }
  }
}

// Each level adds 0 or 1 to kinds 3-8, and nothing after level 50.
TEST(Growth, StatisticsRiseByOneAndNeverAfterFifty) {
  for (int e = 1; e <= 20; ++e) {
    for (int k = 3; k <= 8; ++k) {
      for (int level = 2; level <= 99; ++level) {
        const int g = growth_value(e, k, level);
        EXPECT_TRUE(g == 0 || g == 1) << e << "," << k << "," << level;
        if (level > 50) EXPECT_EQ(g, 0) << e << "," << k << "," << level;
      }
    }
  }
}

// Entry 1's HP for levels 2-29 sums to 92, so 20+92+70×3=322, its total; STR starts at 3 and four
// rises make 7.
TEST(Growth, HeroineRows) {
  const int hp[28] = {4, 4, 3, 2, 4, 2, 3, 3, 2, 5, 3, 4, 3, 2, 4, 2, 3, 4, 5, 3, 4, 2, 3, 2, 3, 4, 5, 4};
  for (int level = 2; level <= 29; ++level) EXPECT_EQ(growth_value(1, 1, level), hp[level - 2]);
  for (int level = 2; level <= 99; ++level) {
    const bool rises = level == 9 || level == 18 || level == 26 || level == 35;
    EXPECT_EQ(growth_value(1, 3, level), rises ? 1 : 0) << level;
  }
}

// Entries 0 and 21, kinds 0 and 10, and levels 100 and -1 all give 0.
TEST(Growth, OutsideTheTableIsZero) {
  EXPECT_EQ(growth_value(0, 1, 1), 0);
  EXPECT_EQ(growth_value(21, 1, 1), 0);
  EXPECT_EQ(growth_value(1, 0, 1), 0);
  EXPECT_EQ(growth_value(1, 10, 1), 0);
  EXPECT_EQ(growth_value(1, 1, 100), 0);
  EXPECT_EQ(growth_value(1, 1, -1), 0);
}

// From 45 to 98 the need rises by one per level, 32000 to 32053; 99, 100 and -1 give 0.
TEST(Experience, Table) {
  const int first[10] = {0, 7, 14, 25, 40, 56, 80, 110, 130, 160};
  for (int level = 0; level < 10; ++level) EXPECT_EQ(exp_needed(level), first[level]);
  EXPECT_EQ(exp_needed(29), 5500);
  EXPECT_EQ(exp_needed(44), 28000);
  for (int level = 45; level <= 98; ++level) EXPECT_EQ(exp_needed(level), 32000 + level - 45);
  EXPECT_EQ(exp_needed(99), 0);
  EXPECT_EQ(exp_needed(100), 0);
  EXPECT_EQ(exp_needed(-1), 0);
}

// Entries 1-19 start at level 1 with their level-1 HP and MP and exp_to_next = exp_needed(1) = 7.
class LevelUp : public ::testing::Test {
 protected:
  void SetUp() override {
    build_master_tables();
    copy_master_tables();
    for (int e = 1; e <= 19; ++e) {
      RosterEntry& r = roster[e];
      r.base_max_hp = growth_value(e, 1, 1);
      r.base_max_mp = growth_value(e, 2, 1);
      r.exp_to_next = exp_needed(1);
      r.level = 1;
    }
  }
};

// 100 points against 7 needed raise one level only: exp_to_next becomes exp_needed(2)=14, while
// exp keeps the full sum, 100+13+1=114.
TEST_F(LevelUp, OneLevelPerGainAndNoSurplusCarried) {
  RosterEntry& r = roster[1];
  EXPECT_EQ(gain_experience(1, 100), 1);
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.exp, 100);
  EXPECT_EQ(r.exp_to_next, 14) << "the 93 beyond level 2 are lost";
  EXPECT_EQ(r.base_max_hp, 20 + 4);
  EXPECT_EQ(r.status_points, 2);
  EXPECT_EQ(r.skill_points, 1);
  EXPECT_EQ(r.learned_slots[1], 0) << "entry 1 learns nothing at level 2";
  EXPECT_EQ(gain_experience(1, 13), 0);
  EXPECT_EQ(r.exp_to_next, 1);
  EXPECT_EQ(gain_experience(1, 1), 1);
  EXPECT_EQ(r.level, 3);
  EXPECT_EQ(r.exp_to_next, 25);
  EXPECT_EQ(r.exp, 114);
}

// Reaching level 9 adds that level's growth: entry 1's STR rise makes grown_str 1, and 160 is
// exp_needed(9).
TEST_F(LevelUp, GrowthOfTheNewLevelIsAdded) {
  RosterEntry& r = roster[1];
  r.level = 8;
  r.exp_to_next = 1;
  gain_experience(1, 5);
  EXPECT_EQ(r.level, 9);
  EXPECT_EQ(r.grown_str, 1) << "entry 1 gains STR at level 9";
  EXPECT_EQ(r.exp_to_next, 160);
}

// Entry 2 learns skill 152 into slot 7 at level 0; slot 7 is listed first in learned_slots and is
// what learn_level_skills returns.
TEST_F(LevelUp, LisetteRelearnsTheShadowSabreAtSeven) {
  RosterEntry& r = roster[2];
  r.level = 6;
  r.exp_to_next = 10;
  EXPECT_EQ(gain_experience(2, 10), 1);
  EXPECT_EQ(r.level, 7);
  EXPECT_EQ(r.skill_slot[7].skill_id, 152);
  EXPECT_EQ(r.skill_slot[7].skill_level, 0);
  EXPECT_EQ(r.learned_slots[1], 7);
  EXPECT_EQ(learn_level_skills(7, 2), 7);
}

TEST_F(LevelUp, LaterEntriesLearnOnlyAtLevelOne) {
  for (int e = 3; e <= 12; ++e) {
    for (int level = 2; level <= 99; ++level) EXPECT_EQ(learn_level_skills(level, e), -1) << e;
  }
  for (int e : {0, 13, 19, 20}) EXPECT_EQ(learn_level_skills(1, e), -1) << e;
  EXPECT_EQ(learn_level_skills(14, 2), -1);
}

// Entry 12 teaches slots 1 and 2 more than once; each teaching lists the slot again, giving
// 1,2,2,1,1,1,1.
TEST_F(LevelUp, SlotsTaughtTwiceKeepTheLastSkillAndAreListedAgain) {
  RosterEntry& r = roster[12];
  EXPECT_EQ(learn_level_skills(1, 12), 1);
  EXPECT_EQ(r.skill_slot[1].skill_id, 262);
  EXPECT_EQ(r.skill_slot[2].skill_id, 43);
  const int listed[8] = {0, 1, 2, 2, 1, 1, 1, 1};
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(r.learned_slots[p], listed[p]) << p;
  EXPECT_EQ(r.learned_slots[8], 0);
  EXPECT_EQ(learn_level_skills(1, 9), 21);
  EXPECT_EQ(roster[9].skill_slot[21].skill_id, 267);
}

// With list positions 1-29 full, the skill still lands in slot 30 and the list is left as it was.
TEST_F(LevelUp, FullLearnedListStillSetsTheSlot) {
  RosterEntry& r = roster[3];
  for (int p = 1; p <= 29; ++p) r.learned_slots[p] = 40;
  learn_skill(30, 3, 191);
  EXPECT_EQ(r.skill_slot[30].skill_id, 191);
  for (int p = 1; p <= 29; ++p) EXPECT_EQ(r.learned_slots[p], 40);
  EXPECT_EQ(r.learned_slots[30], 0) << "positions past 29 are never written";
  learn_skill(50, 3, 1);  // outside the slots: ignored
  learn_skill(-1, 3, 1);
}

// At 99 exp_to_next is exp_needed(99)=0; later gains only add to exp, giving no level, HP or
// status points.
TEST_F(LevelUp, LevelNinetyNineIsTheLast) {
  RosterEntry& r = roster[4];
  r.level = 98;
  r.exp_to_next = 5;
  EXPECT_EQ(gain_experience(4, 5), 1);
  EXPECT_EQ(r.level, 99);
  EXPECT_EQ(r.exp_to_next, 0);
  const int hp = r.base_max_hp, points = r.status_points;
  EXPECT_EQ(gain_experience(4, 50000), 0);
  EXPECT_EQ(r.level, 99);
  EXPECT_EQ(r.exp, 50005);
  EXPECT_EQ(r.exp_to_next, 0);
  EXPECT_EQ(r.base_max_hp, hp);
  EXPECT_EQ(r.status_points, points);
}

}  // namespace
