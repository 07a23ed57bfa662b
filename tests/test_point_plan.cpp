// Spending a member's points by a plan, as the replay and fight tools level
// their members: status points round the plan, skill points to the favoured
// skill and then round the usable skills.
#include <gtest/gtest.h>

#include "db/roster.h"
#include "harness.h"
#include "stats/growth.h"
#include "stats/point_plan.h"
#include "stats/stats.h"
#include "title/title.h"

namespace {

class PointPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    reset_game_state();
  }
  void TearDown() override { stop_headless(); }
};

void level_to(int32_t entry, int32_t level) {
  RosterEntry& r = roster[entry];
  while (r.level < level) gain_experience(entry, r.exp_to_next);
}

int32_t skill_level_in_slot(int32_t entry, int32_t slot) { return roster[entry].skill_slot[slot].skill_level; }

TEST_F(PointPlanTest, KindsSpendAsDesigned) {
  // Level 4 from a new game: 2 + 3 x 2 = 8 status points, 2 + 3 = 5 skill points.
  const struct Case {
    int32_t entry;
    PointPlan plan;
    int32_t str, agi, vit, intl, dex, luk;
    int32_t slots[4][2];  // {slot, skill level} pinned after spending
  } cases[] = {
      // カリン, a fighter: STR, VIT, DEX in turn.
      // Skill points round her first learned skills in list order (slots 1,
      // 2, 3, 6, 7, ...).
      {5, default_point_plan(5), 3, 0, 3, 0, 2, 0, {{1, 1}, {6, 1}, {7, 1}, {8, 0}}},
      // リゼット, a caster: INT, INT, DEX in turn. Her passive skills (slots
      // 21, 22) take no point; the bolts of slots 1..4 and slot 18 one each.
      {2, default_point_plan(2), 0, 0, 0, 6, 2, 0, {{18, 1}, {4, 1}, {21, 0}, {22, 0}}},
      // A plan of its own, and a favoured skill that takes every point.
      {1, PointPlan{{STAT_VIT, STAT_VIT, STAT_STR}, 3, 41}, 2, 0, 6, 0, 0, 0, {{1, 5}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    level_to(c.entry, 4);
    RosterEntry& r = roster[c.entry];
    ASSERT_EQ(r.status_points, 8);
    ASSERT_EQ(r.skill_points, 5);
    spend_points(c.entry, c.plan);
    EXPECT_EQ(r.status_points, 0);
    EXPECT_EQ(r.skill_points, 0);
    const int32_t want[6] = {c.str, c.agi, c.vit, c.intl, c.dex, c.luk};
    for (int32_t st = STAT_STR; st <= STAT_LUK; ++st) EXPECT_EQ(alloc_stat(r, st), want[st]) << st;
    for (const auto& s : c.slots)
      if (s[0] > 0) EXPECT_EQ(skill_level_in_slot(c.entry, s[0]), s[1]) << s[0];
  }
}

TEST_F(PointPlanTest, PointsThatFindNoPlaceStay) {
  // Every usable skill of the first eight stops at level 10; the rest of
  // the points wait. A plan without statistics spends no status point.
  RosterEntry& r = roster[5];
  r.skill_points = 100;
  spend_points(5, PointPlan{{}, 0, 0});
  EXPECT_EQ(r.status_points, 2);
  EXPECT_EQ(r.skill_points, 20);
  for (const int32_t slot : {1, 2, 3, 6, 7, 8, 9, 10}) EXPECT_EQ(skill_level_in_slot(5, slot), 10) << slot;
  EXPECT_EQ(skill_level_in_slot(5, 11), 0);
}

}  // namespace
