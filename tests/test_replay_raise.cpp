// The replay tool's `raise` line, which stands in for the levels of earlier
// chapters: a member raised to a level has that level's growth and spent
// points (a joined one keeps her first statistics), wears the gear named,
// and bad arguments change nothing.
#include <gtest/gtest.h>

#include "db/items.h"
#include "db/roster.h"
#include "events/replay_commands.h"
#include "harness.h"
#include "stats/stats.h"
#include "title/title.h"

namespace {

class ReplayRaise : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    reset_game_state();
  }
  void TearDown() override { stop_headless(); }
};

TEST_F(ReplayRaise, RaisedMemberHasTheLevelsGrowthAndSpentPoints) {
  // The game's own join keeps the new game's statistics; the replay tool's
  // join levels the member as her battles would have.
  const int32_t new_game_hp = max_hp(3);
  ASSERT_EQ(replay_join(3, 9), 0);
  EXPECT_GT(max_hp(3), new_game_hp);
  const int32_t joined_hp = max_hp(3);
  ASSERT_EQ(replay_raise(2, 9, 0, 0, 0, 0), 0);
  EXPECT_EQ(roster[2].level, 9);
  EXPECT_EQ(roster[2].status_points, 0);
  // A caster's points go to INT and DEX: two a level, levels 1 to 9.
  EXPECT_EQ(alloc_stat(roster[2], STAT_STR), 0);
  EXPECT_GT(alloc_stat(roster[2], STAT_INT), 0);
  EXPECT_EQ(alloc_stat(roster[2], STAT_INT) + alloc_stat(roster[2], STAT_DEX), 18);
  // Raising a member already at the level changes nothing but her gear.
  ASSERT_EQ(replay_raise(3, 9, 222, 401, 432, 471), 0);
  EXPECT_EQ(roster[3].level, 9);
  EXPECT_GE(max_hp(3), joined_hp);
  EXPECT_EQ(roster[3].equip[EQUIP_RIGHT], 222);
  EXPECT_EQ(roster[3].equip[EQUIP_ARM], 471);
  EXPECT_EQ(roster[3].hp, max_hp(3));
  EXPECT_EQ(party[1], 1);
  EXPECT_EQ(party[2], 3);
  EXPECT_EQ(party[3], 2);
}

TEST_F(ReplayRaise, BadArgumentsChangeNothing) {
  const struct {
    int32_t entry, level, right;
  } cases[] = {{0, 9, 0}, {ROSTER_CAST + 1, 9, 0}, {2, 0, 0}, {2, 100, 0}, {2, 9, ITEM_COUNT}, {2, 9, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(replay_raise(c.entry, c.level, c.right, 0, 0, 0), -1) << c.entry << " " << c.level << " " << c.right;
    EXPECT_EQ(roster[2].joined, 0);
    EXPECT_EQ(party[2], 0);
  }
}

}  // namespace
