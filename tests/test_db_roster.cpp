// The master roster, joining, equipment set by events and the knock-out
// state the item menu tests.
#include <gtest/gtest.h>

#include <cstring>

#include "db/db.h"
#include "db/roster.h"
#include "stats/growth.h"

namespace {

// Checks the fixed roster data and the calls that change a member's record. Each test starts from
// master tables rebuilt and copied into the working roster, with the party and the menu order
// zeroed. Fixed values are read from roster_master. join_party, set_equipment and knockout_state
// are tested against roster, party and roster_order, which these calls share. The copy must come
// after the build, since it takes whatever the master holds at that moment.
class Roster : public ::testing::Test {
 protected:
  void SetUp() override {
    build_master_tables();
    copy_master_tables();
    // Cleared here so that members joined by an earlier test do not fill the first free places.
    std::memset(party, 0, sizeof party);
    std::memset(roster_order, 0, sizeof roster_order);
  }
};

// One expected master row: the entry number, used as the index into roster_master, and its four
// picture numbers.
struct PictureRow {
  int entry, field_sprite, portrait, stand_picture, battle_portrait;
};

TEST_F(Roster, MasterPicturesIncludingTheOutOfOrderOnes) {
  // Most rows step evenly with the entry, but these pin the exceptions exactly. Entries 7 and 8
  // hold their battle portraits the other way round, entry 9's field sprite is off the run, and
  // entry 11 shares entry 10's stand picture.
  const PictureRow rows[] = {
      {1, 1011, 1009, 2901, 2921}, {2, 1021, 1019, 2902, 2922}, {6, 1061, 1059, 2906, 2926},
      {7, 1071, 1069, 2907, 2928}, {8, 1081, 1079, 2908, 2927}, {9, 1381, 1089, 2909, 2929},
      {10, 1101, 1099, 2910, 2930}, {11, 1111, 1109, 2910, 2931}, {12, 1121, 1119, 2912, 2932},
      {14, 1141, 1139, 2914, 2934},
  };
  for (const PictureRow& r : rows) {
    const RosterEntry& m = roster_master[r.entry];
    EXPECT_EQ(m.field_sprite, r.field_sprite) << r.entry;
    EXPECT_EQ(m.portrait, r.portrait) << r.entry;
    EXPECT_EQ(m.stand_picture, r.stand_picture) << r.entry;
    EXPECT_EQ(m.battle_portrait, r.battle_portrait) << r.entry;
    EXPECT_EQ(m.level, 1);
    EXPECT_NE(m.name[0], 0);
  }
  // Entry 0 and the unused entries 15 and 19 stay zeroed: no name, level 0, no sprite.
  for (int e : {0, 15, 19}) {
    const RosterEntry& m = roster_master[e];
    EXPECT_EQ(m.name[0], 0);
    EXPECT_EQ(m.level, 0);
    EXPECT_EQ(m.field_sprite, 0);
  }
}

TEST_F(Roster, ElementRatesByEntry) {
  // Each list gives the eleven rates by element index. Entries 1 and 7 take 100 everywhere,
  // entries 4 and 5 share one list, and entries 8 through 14 share another.
  const int mage[11] = {100, 125, 125, 125, 125, 0, 175, 150, 150, 150, 100};
  const int earth[11] = {100, 0, 175, 150, 100, 100, 100, 75, 100, 100, 100};
  const int fire[11] = {100, 175, 150, 100, 0, 100, 100, 75, 100, 100, 100};
  const int ghost[11] = {100, 50, 100, 100, 100, 0, 150, 150, 100, 175, 100};
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(roster_master[1].element_rate[k], 100);
    EXPECT_EQ(roster_master[7].element_rate[k], 100);
    EXPECT_EQ(roster_master[2].element_rate[k], mage[k]);
    EXPECT_EQ(roster_master[4].element_rate[k], earth[k]);
    EXPECT_EQ(roster_master[5].element_rate[k], earth[k]);
    EXPECT_EQ(roster_master[6].element_rate[k], ghost[k]);
    for (int e = 8; e <= 14; ++e) EXPECT_EQ(roster_master[e].element_rate[k], fire[k]) << e;
  }
}

TEST_F(Roster, JoinFillsTheFirstFreePlacesAndKeepsTheRecord) {
  // HP is set before joining to show that join_party leaves it alone. Party places count from 1,
  // so the first join takes place 1 and the second takes place 2.
  roster[3].hp = 17;
  join_party(1, 1);
  join_party(3, 31);
  EXPECT_EQ(party[1], 1);
  EXPECT_EQ(party[2], 3);
  EXPECT_EQ(roster_order[2], 3);
  EXPECT_EQ(roster[3].joined, 1);
  EXPECT_EQ(roster[3].level, 31);
  EXPECT_EQ(roster[3].hp, 17) << "joining leaves the current HP alone";
}

TEST_F(Roster, SeventhMemberJoinsTheReserveOnly) {
  // The party has six places, 1 to 6, so the seventh join lands only in roster_order[7] but is
  // still marked as joined.
  for (int e = 1; e <= 7; ++e) join_party(e, 1);
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(party[s], s);
  EXPECT_EQ(roster_order[7], 7);
  EXPECT_EQ(roster[7].joined, 1);
}

TEST_F(Roster, FullMenuOrderStillMarksJoinedAndLevel) {
  // Every menu place from 1 to 19 is already taken. Joining still records joined and level and
  // takes party place 1, while roster_order is left as it was.
  for (int i = 1; i <= 19; ++i) roster_order[i] = 14;
  join_party(2, 5);
  EXPECT_EQ(roster[2].joined, 1);
  EXPECT_EQ(roster[2].level, 5);
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(roster_order[i], 14);
  EXPECT_EQ(party[1], 2);
}

TEST_F(Roster, SetEquipmentEmptiesBothAccessories) {
  roster[2].equip[5] = 501;
  roster[2].equip[6] = 505;
  // The four values go to slots 1 to 4, and accessory slots 5 and 6 are emptied even though they
  // were set. expected[0] is padding so that indices match slot numbers.
  set_equipment(2, 81, 401, 431, 0);
  const int expected[7] = {0, 81, 401, 431, 0, 0, 0};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(roster[2].equip[p], expected[p]) << p;
}

TEST_F(Roster, KnockoutState) {
  // roster[0]'s ailment is cleared first so that the 2 for entry 0 comes from the index and not
  // from the record. Any entry of 0 or below gives 2. Ailment 1 set gives 2. Ailment 2 alone, here
  // 5, gives 0.
  roster[0].ailment[1] = 0;
  EXPECT_EQ(knockout_state(0), 2);
  EXPECT_EQ(knockout_state(-3), 2);
  EXPECT_EQ(knockout_state(4), 0);
  roster[4].ailment[1] = 1;
  EXPECT_EQ(knockout_state(4), 2);
  roster[4].ailment[2] = 5;
  roster[4].ailment[1] = 0;
  EXPECT_EQ(knockout_state(4), 0) << "only knocked out counts";
}

TEST_F(Roster, WorkingCopyIsIndependentOfTheMaster) {
  // Edits to the working copy leave the master's level at 1. A second copy_master_tables makes the
  // record byte-for-byte equal to the master again.
  roster[1].level = 50;
  roster[1].name[0] = 0;
  EXPECT_EQ(roster_master[1].level, 1);
  copy_master_tables();
  EXPECT_EQ(std::memcmp(&roster[1], &roster_master[1], sizeof(RosterEntry)), 0);
}

}  // namespace
