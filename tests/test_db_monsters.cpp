// The monster table, the troops and their placement.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "db/db.h"
#include "db/monsters.h"
#include "db/skills.h"

namespace {

// Each test starts from freshly built master tables, built before they are copied, and with the
// enemy slot arrays cleared, so presence, monster, HP and column all start at zero whatever an
// earlier test placed.
class Monsters : public ::testing::Test {
 protected:
  void SetUp() override {
    build_master_tables();
    copy_master_tables();
    std::memset(enemy_present, 0, sizeof enemy_present);
    std::memset(enemy_monster, 0, sizeof enemy_monster);
    std::memset(enemy_hp, 0, sizeof enemy_hp);
    std::memset(enemy_column, 0, sizeof enemy_column);
  }
  // A reference to the global table, so every check reads what SetUp has just built.
  const MonsterTable& t = monster_table;
};

TEST_F(Monsters, ElementRatesComeFromTheProfiles) {
  // Profile 9 (monster 207): fire 50, holy 0, spirit 0, undeath 175.
  const int lord[11] = {100, 50, 100, 100, 100, 0, 150, 150, 0, 175, 0};
  for (int k = 0; k < 11; ++k) EXPECT_EQ(t.element_rate[207][k], lord[k]) << k;
  EXPECT_EQ(t.element_rate[90][1], 175);  // fire dragon
  EXPECT_EQ(t.element_rate[90][4], 0);    // water hurts it twice over
  EXPECT_EQ(t.element_rate[42][4], 175);
  // Element 10 is checked on every entry, defined or not; element 0 only where a name is set,
  // since an empty name marks an undefined monster.
  for (int n = 0; n < MONSTER_COUNT; ++n) {
    EXPECT_EQ(t.element_rate[n][10], 0) << "every monster takes double element-10 damage";
    if (t.name[n][0]) EXPECT_EQ(t.element_rate[n][0], 100) << n;
  }
}

TEST_F(Monsters, PictureSizeClasses) {
  struct Size { int n, w, h; };
  for (const Size s : {Size{4, 64, 64}, Size{39, 64, 96}, Size{200, 96, 96}, Size{87, 128, 128},
                       Size{215, 192, 128}}) {
    EXPECT_EQ(t.pic_w[s.n], s.w) << s.n;
    EXPECT_EQ(t.pic_h[s.n], s.h) << s.n;
  }
  // Cells do not follow monster order: monster 201 sits at 1997, below monster 4 at 2202.
  EXPECT_EQ(monster_cell(201), 1997);
  EXPECT_EQ(monster_cell(4), 2202);
  EXPECT_EQ(monster_cell(215), 2602);
}

// Enemy slots count from 1. Troop 3 fills slots 1 to 3 with monsters 5, 4, 5 at columns 4, 8, 12.
// Slot 4's HP is preset to 77 to show placement stops at the troop's own count.
TEST_F(Monsters, PlaceTroopFillsSlotsInOrderWithFullHp) {
  enemy_hp[4] = 77;
  place_troop(3);
  const int monsters[] = {5, 4, 5};
  const int columns[] = {4, 8, 12};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(enemy_present[k + 1], 1);
    EXPECT_EQ(enemy_monster[k + 1], monsters[k]);
    EXPECT_EQ(enemy_hp[k + 1], t.max_hp[monsters[k]]);
    EXPECT_EQ(enemy_column[k + 1], columns[k]);
  }
  EXPECT_EQ(enemy_present[4], 0);
  EXPECT_EQ(enemy_hp[4], 77) << "slots past the troop are left alone";
}

TEST_F(Monsters, UnlistedTroopPlacesNobody) {
  // These numbers have no troop entry; the arrays start cleared, so any presence in slots 1 to 9
  // would mean the call placed someone.
  for (int troop : {0, 9, 118, 997, 1017, -1}) {
    place_troop(troop);
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(enemy_present[s], 0) << troop;
  }
  place_troop(1021);
  EXPECT_EQ(enemy_monster[1], 215);
  EXPECT_EQ(enemy_column[1], 4);
}

TEST_F(Monsters, TroopsUseDefinedMonstersAndAtMostFourSlots) {
  std::set<int> used;
  for (int i = 0; i < troop_entry_count(); ++i) {
    const TroopEntry& e = troop_entry(i);
    EXPECT_GE(e.count, 1);
    EXPECT_LE(e.count, 4) << e.troop;
    for (int k = 0; k < e.count; ++k) {
      const int m = e.pair[k].monster;
      EXPECT_NE(t.name[m][0], 0) << "troop " << e.troop << " uses undefined " << m;
      EXPECT_GT(t.max_hp[m], 0);
      used.insert(m);
    }
  }
  // Defined monsters that appear in no troop; the equality below checks both ways, so a monster
  // newly used or newly unused fails.
  const std::set<int> unused = {35, 38, 40, 41, 47, 48, 59, 76, 211, 212};
  for (int n = 1; n < MONSTER_COUNT; ++n) {
    if (!t.name[n][0]) continue;
    EXPECT_EQ(used.count(n) == 0, unused.count(n) == 1) << n;
  }
  EXPECT_EQ(troop_entry_count(), 135);
}

TEST_F(Monsters, EveryActionReadsInsideTheSkillTable) {
  EXPECT_EQ(t.actions[215][5], 1114);
  EXPECT_EQ(skill_for_action(1114), 1);
  EXPECT_STREQ(skill_ref(1114).name, skill_table[1].name);
  for (int n = 0; n < MONSTER_COUNT; ++n) {
    if (!t.name[n][0]) continue;
    EXPECT_EQ(t.actions[n][0], 0);
    // Slot 0 must hold 0; slots 1 to 8 each resolve through skill_ref, as action 1114 resolves to
    // skill 1 above.
    for (int a = 1; a <= 8; ++a) {
      const SkillRecord& s = skill_ref(t.actions[n][a]);
      EXPECT_NE(s.name[0], 0) << "monster " << n << " slot " << a;
      EXPECT_EQ(s.side, 2) << "monster actions strike the party";
    }
  }
}

TEST_F(Monsters, BossRewards) {
  // Monster 215 is left out of the range and checked separately: it gives no experience and no
  // money.
  for (int n = 200; n <= 216; ++n) {
    if (n == 215) continue;
    EXPECT_GE(t.exp[n], 120) << n;
    EXPECT_LE(t.exp[n], 900) << n;
    EXPECT_GE(t.money[n], 120) << n;
    EXPECT_LE(t.money[n], 900) << n;
  }
  EXPECT_EQ(t.exp[215], 0);
  EXPECT_EQ(t.money[215], 0);
}

// Monsters of later zones are tougher: the average HP of each zone's
// troops rises along the journey.
TEST_F(Monsters, DifficultyRisesAlongTheZones) {
  const std::initializer_list<int> zones[] = {
      {2, 3, 4}, {5, 6, 7, 8, 15}, {16, 17, 18, 19, 20, 21, 22, 23}, {49, 50, 51, 52},
      {58, 59, 60, 61}, {70, 71, 72, 73}, {83, 84, 85, 86}, {101, 102, 103, 104, 105, 106, 107}};
  // Starts at 0, so the first zone only needs a positive average; each later zone must beat the
  // one before. The average uses integer division of the summed HP by the number of monsters in
  // the zone's troops.
  int previous = 0;
  for (const auto& zone : zones) {
    int hp = 0, count = 0;
    for (int troop : zone) {
      const TroopEntry* e = find_troop(troop);
      ASSERT_NE(e, nullptr);
      for (int k = 0; k < e->count; ++k, ++count) hp += t.max_hp[e->pair[k].monster];
    }
    const int average = hp / count;
    EXPECT_GT(average, previous) << "zone starting with troop " << *zone.begin();
    previous = average;
  }
}

}  // namespace
