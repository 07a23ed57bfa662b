// The rules of one action: turn order, damage, defending, rows, poison,
// ailments wearing off, retargeting, and the battle log itself.
#include <gtest/gtest.h>

#include "battle/enemy.h"
#include "battle_fixture.h"

using namespace battle_test;

namespace {

#define U8(s) reinterpret_cast<const char*>(u8##s)

class BattleRules : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    fresh_party({1, 2, 3});
    battle_setup(2, 1, 0);
    update_slot_states();
  }
  void TearDown() override { stop_headless(); }
};

// The draws the generator will give after a seed.
std::vector<int32_t> draws(uint32_t seed, int32_t n) {
  seed_random(seed);
  std::vector<int32_t> v;
  for (int32_t i = 0; i < n; ++i) v.push_back(random_next());
  seed_random(seed);
  return v;
}

TEST_F(BattleRules, EqualSpeedsPutTheEnemyFirstAndTheHigherPartySlotFirst) {
  // One member against one enemy of the same speed value.
  party[2] = party[3] = 0;
  for (int32_t k = 2; k <= 9; ++k) enemy_present[k] = 0;
  update_slot_states();
  party_command[1][0] = CMD_ATTACK;
  alloc_stat(roster[1], STAT_AGI) += 30;
  const std::vector<int32_t> r = draws(3, 2);
  const int32_t member = stat_total(1, STAT_AGI) + r[0] % 21;
  monster_table.agi[enemy_monster[1]] = member - r[1] % 21;
  ASSERT_GE(monster_table.agi[enemy_monster[1]], 0);
  build_turn_order();
  EXPECT_EQ(turn_order[1], 11);
  EXPECT_EQ(turn_order[2], 1);
  EXPECT_EQ(turn_order[3], 0);

  // Two members of the same value: the higher slot goes first.
  fresh_party({1, 2});
  battle_setup(9, 1, 0);
  update_slot_states();
  const std::vector<int32_t> t = draws(8, 2);
  alloc_stat(roster[2], STAT_AGI) += 50;
  const int32_t v1 = stat_total(1, STAT_AGI) + t[0] % 21;
  alloc_stat(roster[2], STAT_AGI) -= stat_total(2, STAT_AGI) + t[1] % 21 - v1;
  build_turn_order();
  EXPECT_EQ(turn_order[1], 2);
  EXPECT_EQ(turn_order[2], 1);
}

TEST_F(BattleRules, ADefenderActsFirstWhateverTheSpeeds) {
  for (int32_t k = 1; k <= 9; ++k)
    if (enemy_present[k]) monster_table.agi[enemy_monster[k]] = 500;
  party_command[3][0] = CMD_DEFEND;
  build_turn_order();
  EXPECT_EQ(turn_order[1], 3);
}

TEST(BattleArithmetic, PhysicalAndMagicalParts) {
  // Kind 2 against 50 % and 50 % with ATK and MATK 100: 50 + 75.
  EXPECT_EQ(physical_and_magical(2, 100, 100, 0, 50, 0, 50), 125);
  // A pure spell meets only the flat magical defence.
  EXPECT_EQ(physical_and_magical(1, 100, 80, 10, 50, 5, 50), 75);
  // Kinds 3 and 4 (and anything else) have no parts at all.
  EXPECT_EQ(physical_and_magical(3, 500, 500, 0, 0, 0, 0), 0);
  EXPECT_EQ(physical_and_magical(4, 500, 500, 0, 0, 0, 0), 0);
  // Flat defence above ATK leaves a negative part.
  EXPECT_EQ(physical_and_magical(0, 10, 0, 30, 0, 0, 0), -20);
}

// Damage of member 1 attacking enemy slot 1, from a given seed.
int32_t member_attack(uint32_t seed, int32_t hits = 1) {
  actor_side = 1;
  actor = 1;
  target = 1;
  party_target_side[1] = 0;
  hits_landed = hits;
  seed_random(seed);
  return compute_result();
}

TEST_F(BattleRules, ElementTenDoublesAndPowerZeroGivesNothing) {
  party_command[1][0] = CMD_SKILL;
  party_command[1][1] = 102;  // a single-target spell
  learn_skill(40, 1, 102);
  const int32_t m = enemy_monster[1];
  monster_table.mdef[m] = 0;
  monster_table.element_rate[m][0] = 100;
  skill_table[102].element = 0;
  const int32_t plain = member_attack(21);
  skill_table[102].element = 10;
  const int32_t doubled = member_attack(21);
  EXPECT_GT(plain, 1);
  EXPECT_NEAR(doubled, 2 * plain, 1);
  skill_table[102].base_rate = 0;
  skill_table[102].level_rate = 0;
  EXPECT_EQ(member_attack(21), 0);
}

TEST_F(BattleRules, FullSwingDealsOnePointToEachTarget) {
  learn_skill(40, 1, 240);
  party_command[1][0] = CMD_SKILL;
  party_command[1][1] = 240;
  for (int32_t k = 1; k <= 9; ++k) {
    if (!enemy_present[k]) continue;
    actor_side = 1;
    actor = 1;
    target = k;
    hits_landed = 3;
    EXPECT_EQ(compute_result(), 1) << k;
  }
}

TEST_F(BattleRules, DefendingHalvesAnEnemysBlow) {
  actor_side = 2;
  actor = 1;
  target = 1;
  enemy_skill[1] = 1;
  monster_table.atk[enemy_monster[1]] = 200;
  hits_landed = 1;
  party_command[1][0] = CMD_ATTACK;
  seed_random(4);
  const int32_t full = compute_result();
  party_command[1][0] = CMD_DEFEND;
  const int32_t r = 80 + draws(4, 1)[0] % 41;
  const int32_t half = compute_result();
  // The halving comes before the chance factor.
  const int64_t base = static_cast<int64_t>(full) * 100 / r;  // about the unhalved D
  EXPECT_NEAR(half, base / 2 * r / 100, 2);
  EXPECT_LT(half, full);
}

TEST_F(BattleRules, AMeleeBlowFromTheBackRowIsHalvedWhileTheFrontStands) {
  // Member 3 moves to slot 4 with a melee weapon.
  party[4] = party[3];
  party[3] = 0;
  const int32_t w = 102;  // a sword
  ASSERT_EQ(item_table[w].reach, 1);
  roster[party[4]].equip[EQUIP_RIGHT] = w;
  update_slot_states();
  monster_table.def[enemy_monster[1]] = 0;
  monster_table.def_rate[enemy_monster[1]] = 0;
  party_command[4][0] = CMD_ATTACK;
  auto blow = [] {
    actor_side = 1;
    actor = 4;
    target = 1;
    party_target_side[4] = 0;
    hits_landed = 4;
    seed_random(9);
    return compute_result();
  };
  const int32_t halved = blow();
  roster[party[1]].ailment[AIL_DEAD] = 1;
  roster[party[2]].ailment[AIL_STONE] = 1;
  update_slot_states();
  const int32_t full = blow();
  EXPECT_NEAR(halved, full / 2, 1);
  EXPECT_GT(full, 2);
}

TEST_F(BattleRules, PoisonLeavesOneHitPointAndNeverKills) {
  const int32_t e = party[1];
  roster[e].ailment[AIL_POISON] = 1;
  roster[e].hp = 3;
  enemy_ailment[1][AIL_POISON] = 1;
  monster_table.max_hp[enemy_monster[1]] = 500;
  enemy_hp[1] = 30;
  poison_damage();
  EXPECT_EQ(roster[e].hp, 1);
  EXPECT_EQ(enemy_hp[1], 1);
  // A fallen member keeps the poison and is set to 1 HP, still knocked out.
  roster[e].hp = 0;
  roster[e].ailment[AIL_DEAD] = 1;
  poison_damage();
  EXPECT_EQ(roster[e].hp, 1);
  EXPECT_EQ(update_slot_states(), 0);
  EXPECT_EQ(party_slot_state[1], 2);
}

TEST_F(BattleRules, StunWearsOffAtTheEndOfTheTurn) {
  for (uint32_t seed : {1u, 2u, 3u, 77u}) {
    roster[party[2]].ailment[AIL_STUN] = 1;
    enemy_ailment[1][AIL_STUN] = 1;
    update_slot_states();
    EXPECT_EQ(party_slot_state[2], 1);
    seed_random(seed);
    natural_recovery();
    EXPECT_EQ(roster[party[2]].ailment[AIL_STUN], 0);
    EXPECT_EQ(enemy_ailment[1][AIL_STUN], 0);
  }
}

TEST_F(BattleRules, RetargetingAfterAFall) {
  // Members 1 and 2 aimed at enemy 1, member 3 at everyone.
  for (int32_t s = 1; s <= 2; ++s) {
    party_target_side[s] = 0;
    party_targets[s][0] = 0;
    party_targets[s][1] = 1;
  }
  party_targets[3][0] = RANGE_ALL;
  party_targets[3][1] = 1;
  party_targets[3][2] = 2;
  enemy_present[1] = 0;
  actor_side = 1;
  seed_random(12);
  retarget(1);
  for (int32_t s = 1; s <= 2; ++s) {
    EXPECT_NE(party_targets[s][1], 1);
    EXPECT_EQ(enemy_present[party_targets[s][1]], 1);
  }
  EXPECT_EQ(party_targets[3][1], 1);  // a list that hits everyone is left alone
  // With nobody left nothing is drawn.
  for (int32_t k = 1; k <= 9; ++k) enemy_present[k] = 0;
  party_targets[1][1] = 2;
  retarget(2);
  EXPECT_EQ(party_targets[1][1], 2);

  // An enemy's single target on a fallen front-row member moves to another
  // front-row member; with the front row gone, to the back row.
  battle_setup(2, 1, 0);
  update_slot_states();
  roster[party[1]].ailment[AIL_DEAD] = 1;
  update_slot_states();
  enemy_skill[1] = 1;
  enemy_targets[1][0] = 1;
  enemy_targets[1][1] = 1;
  actor_side = 2;
  retarget(1);
  EXPECT_TRUE(enemy_targets[1][1] == 2 || enemy_targets[1][1] == 3);
}

TEST_F(BattleRules, ItemsTwelveToFourteenCanBeAimedAtMembers) {
  for (int32_t id : {12, 13, 14}) {
    EXPECT_EQ(item_table[id].side, 1) << id;
    EXPECT_NE(item_table[id].use_scene & 2, 0) << id;
  }
}

TEST(BattleLog, AppendsWrapsAndScrolls) {
  log_clear();
  EXPECT_EQ(log_after("てきがあらわれた！"), std::string(U8("てきがあらわれた！ |  |  | ")));
  log_clear();
  log_append("あ;い;う;え;お");
  EXPECT_EQ(dumped_log(), std::string(U8("い | う | え | お")));
  // A text longer than a line goes on at the start of the next one, never
  // past the line's end.
  log_clear();
  log_append("ああああああああああああああああああああああああああああああああ");  // 32 characters
  EXPECT_EQ(battle_log[1][LOG_LINE_SIZE - 1], 0);
  EXPECT_EQ(dumped_log(), std::string(U8("あああああああああああああああああああああああああああああ | あああ |  | ")));
  log_clear();
  log_append_number(0);
  log_append_number(1207);
  EXPECT_EQ(dumped_log(), std::string(U8("０１２０７ |  |  | ")));
}

}  // namespace
