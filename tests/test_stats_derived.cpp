// Statistic totals, combat values, maxima and skill look-ups of a member.
#include <gtest/gtest.h>

#include <cstring>

#include "db/db.h"
#include "db/roster.h"
#include "stats/growth.h"
#include "stats/stats.h"

namespace {

// Roster index every test works on; SetUp zeroes this entry, so allocated, grown and equipped
// values all start at 0.
constexpr int E = 5;

class Derived : public ::testing::Test {
 protected:
  // Runs before each test: the tables are built and copied first, then entry E is cleared so
  // nothing set by an earlier test carries over.
  void SetUp() override {
    build_master_tables();
    copy_master_tables();
    std::memset(&roster[E], 0, sizeof(RosterEntry));
  }
  RosterEntry& r = roster[E];
  // learn_skill takes the slot first and the entry second; the level is written afterwards, so a
  // test can set any level, including 11.
  void learn(int slot, int skill, int level) {
    learn_skill(slot, E, skill);
    r.skill_slot[slot].skill_level = level;
  }
};

// Each total is allocated plus grown plus equipment: STR 3+4+2=9, AGI 1+2=3, LUK 11+12+2=25, in
// the order STR, AGI, VIT, INT, DEX, LUK.
TEST_F(Derived, StatTotalsAddSpentGrownAndEquipment) {
  r.alloc_str = 3, r.grown_str = 4;
  r.alloc_agi = 1, r.grown_agi = 2;
  r.alloc_vit = 5, r.grown_vit = 6;
  r.alloc_int = 7, r.grown_int = 8;
  r.alloc_dex = 9, r.grown_dex = 10;
  r.alloc_luk = 11, r.grown_luk = 12;
  r.equip[EQUIP_ACCESSORY1] = 501;  // STR +2
  r.equip[EQUIP_ACCESSORY2] = 505;  // LUK +2
  const int expected[6] = {9, 3, 11, 15, 19, 25};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(stat_total(E, s), expected[s]) << s;
}

// Bare-handed ATK is the STR total plus allocated STR over a divisor: 27+22/11=29 without mastery
// and 27+22/1=49 at mastery 10; with item 60 the bonus is gone.
TEST_F(Derived, UnarmedAtkUsesSpentStrButNotThePlaceholderHand) {
  r.alloc_str = 22;
  r.grown_str = 5;
  EXPECT_EQ(combat_value(E, CV_ATK), 27 + 22 / 11);
  learn(21, SKILL_KNUCKLE_MASTERY, 10);
  EXPECT_EQ(combat_value(E, CV_ATK), 27 + 22) << "at level 10 the divisor is 1";
  r.equip[EQUIP_RIGHT] = 60;
  EXPECT_EQ(combat_value(E, CV_ATK), 27) << "item 60 adds STR but is not bare-handed";
}

// Level 11 is past the mastery's range but still gives divisor 1: 10+10/1=20.
TEST_F(Derived, DamagedSkillLevelNeverDividesByZero) {
  r.alloc_str = 10;
  learn(21, SKILL_KNUCKLE_MASTERY, 11);
  EXPECT_EQ(combat_value(E, CV_ATK), 10 + 10);
}

// A bow adds DEX, not STR (4+9); sword and two-handed sword add STR plus 6 for mastery 3; the
// knife adds STR alone.
TEST_F(Derived, BowsAndChargesAddDexSwordsGetMastery) {
  r.grown_str = 30;
  r.grown_dex = 9;
  r.equip[EQUIP_RIGHT] = 181;  // bow, ATK 4
  EXPECT_EQ(combat_value(E, CV_ATK), 4 + 9);
  learn(22, SKILL_SWORD_MASTERY, 3);
  EXPECT_EQ(combat_value(E, CV_ATK), 4 + 9) << "no mastery bonus for a bow";
  r.equip[EQUIP_RIGHT] = 81;  // sword, ATK 4
  EXPECT_EQ(combat_value(E, CV_ATK), 4 + 30 + 6);
  r.equip[EQUIP_RIGHT] = 101;  // two-handed sword, ATK 8
  EXPECT_EQ(combat_value(E, CV_ATK), 8 + 30 + 6);
  r.equip[EQUIP_RIGHT] = 61;  // knife
  EXPECT_EQ(combat_value(E, CV_ATK), 2 + 30);
}

TEST_F(Derived, FortuneStarAndAdvancedFlee) {
  r.grown_luk = 6;
  r.grown_agi = 8;
  const int luk = stat_total(E, STAT_LUK), flee = combat_value(E, CV_FLEE);
  const int cri = combat_value(E, CV_CRI);
  learn(20, SKILL_FORTUNE_STAR, 4);
  EXPECT_EQ(stat_total(E, STAT_LUK), luk + 12);
  EXPECT_EQ(combat_value(E, CV_FLEE), flee + 4);
  EXPECT_EQ(combat_value(E, CV_CRI), cri + 4) << "CRI follows the LUK total";
  learn(21, SKILL_ADVANCED_FLEE, 2);
  EXPECT_EQ(combat_value(E, CV_FLEE), flee + 6);
}

// HIT is not clamped at zero, 7-10=-3; MATK is INT, a DEX share and the weapon, 10+3+8.
TEST_F(Derived, DefMdefHitAndMatk) {
  r.equip[EQUIP_LEFT] = 402;  // DEF 4
  r.equip[EQUIP_BODY] = 451;  // DEF 2
  r.equip[EQUIP_ACCESSORY1] = 505;  // MDEF 5
  learn(21, SKILL_STONE_SKIN, 3);
  EXPECT_EQ(combat_value(E, CV_DEF), 4 + 2 + 3);
  EXPECT_EQ(combat_value(E, CV_MDEF), 5);
  r.grown_int = 10;
  r.grown_dex = 7;
  r.equip[EQUIP_RIGHT] = 221;  // gun, HIT -10
  EXPECT_EQ(combat_value(E, CV_HIT), 7 - 10);
  r.equip[EQUIP_RIGHT] = 131;  // MATK 8
  EXPECT_EQ(combat_value(E, CV_MATK), 10 + 3 + 8) << "DEX 7 adds 3";
}

// ASPD is the AGI total/10+1, so 9 gives 1 and 10 gives 2; item 240 makes AGI 109 and adds 1:
// 10+1+1=12.
TEST_F(Derived, BlowsFromAgility) {
  r.grown_agi = 9;
  EXPECT_EQ(combat_value(E, CV_ASPD), 1);
  r.grown_agi = 10;
  EXPECT_EQ(combat_value(E, CV_ASPD), 2);
  r.equip[EQUIP_RIGHT] = 240;  // AGI +99, ASPD +1
  EXPECT_EQ(combat_value(E, CV_ASPD), 109 / 10 + 1 + 1);
}

// VIT 30 adds 60 HP and INT 5 adds 10 MP; 950 plus that bonus is cut to 999.
TEST_F(Derived, MaximaAreCappedAt999) {
  r.base_max_hp = 950;
  r.grown_vit = 30;
  EXPECT_EQ(max_hp(E), 999);
  r.base_max_hp = 100;
  r.equip[EQUIP_ACCESSORY1] = 504;  // HP +30
  EXPECT_EQ(max_hp(E), 100 + 60 + 30);
  r.base_max_mp = 990;
  r.grown_int = 5;
  EXPECT_EQ(max_mp(E), 999);
  r.base_max_mp = 20;
  EXPECT_EQ(max_mp(E), 30);
}

// skill_level_of gives 0 both when absent and at level 0; find_skill_level tells these apart with
// -1.
TEST_F(Derived, SkillLookups) {
  EXPECT_EQ(skill_level_of(E, 102), 0);
  EXPECT_EQ(find_skill_level(E, 102), -1);
  learn(1, 102, 0);
  EXPECT_EQ(skill_level_of(E, 102), 0);
  EXPECT_EQ(find_skill_level(E, 102), 0);
  // A later listing of the same skill wins.
  learn(7, 102, 4);
  EXPECT_EQ(find_skill_level(E, 102), 4);
  EXPECT_EQ(find_skill_level(E, 0), -1) << "empty positions never match";
}

// Unknown item id, entries 0 and 20, combat kind 8 and entry -1 all give 0.
TEST_F(Derived, OutOfRangeInputsGiveZero) {
  r.equip[EQUIP_BODY] = 12345;  // from a damaged save
  r.grown_str = 3;
  EXPECT_EQ(combat_value(E, CV_DEF), 0);
  EXPECT_EQ(stat_total(E, STAT_STR), 3);
  EXPECT_EQ(stat_total(0, STAT_STR), 0);
  EXPECT_EQ(stat_total(20, STAT_STR), 0);
  EXPECT_EQ(combat_value(E, 8), 0);
  EXPECT_EQ(max_hp(-1), 0);
}

}  // namespace
