// Whole battles through run_battle's frame loop with a fixed seed.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "core/resources.h"
#include "field/field.h"

using namespace battle_test;

namespace {

#define U8(s) reinterpret_cast<const char*>(u8##s)

class BattleFlow : public ::testing::Test {
 protected:
  void SetUp() override { start_headless(); }
  void TearDown() override { stop_headless(); }
};

bool contains(const std::string& hay, const char* needle) { return hay.find(needle) != std::string::npos; }

TEST_F(BattleFlow, TroopTwoIsWonByAttackingWithItsSpoilsAndALevel) {
  fresh_party({1, 2});
  roster[1].exp_to_next = 1;  // the heroine is one point from her next level
  seed_random(11);
  const int32_t exp_before = roster[1].exp;
  std::string victory_log, level_log;
  int32_t spoils_e = -1, spoils_m = -1, money_at_victory = -1;
  const int32_t result = play_battle(2, 0, [&](int64_t f) {
    if (battle_state == BS_VICTORY && state_frames == 1) {
      victory_log = dumped_log();
      spoils_e = spoils_exp;
      spoils_m = spoils_money;
      money_at_victory = money;
    }
    if (battle_state == BS_EXPERIENCE && level_log.empty() && log_pos > 0) level_log = dumped_log();
    return autoplay(f);
  });
  ASSERT_EQ(result, 1);
  // Troop 2 is monsters 4 and 5.
  EXPECT_EQ(spoils_e, monster_table.exp[4] + monster_table.exp[5]);
  EXPECT_EQ(spoils_m, monster_table.money[4] + monster_table.money[5]);
  EXPECT_EQ(money_at_victory, spoils_m);
  EXPECT_EQ(money, spoils_m);  // added once
  EXPECT_TRUE(contains(victory_log, U8("たたかいに　しょうりした！"))) << victory_log;
  EXPECT_TRUE(contains(victory_log, U8("　の　けいけんちを　かくとく"))) << victory_log;
  EXPECT_TRUE(contains(victory_log, U8("　エン　を　てにいれた！"))) << victory_log;
  EXPECT_EQ(roster[1].exp, exp_before + spoils_e);
  EXPECT_EQ(roster[1].level, 2);
  EXPECT_EQ(roster[2].level, 1);
  EXPECT_TRUE(contains(level_log, U8("　の　レベルがあがった！"))) << level_log;
  EXPECT_EQ(in_battle, 0);
}

TEST_F(BattleFlow, AnEmptyTroopIsWonAtOnceWithNothing) {
  fresh_party({1});
  std::string victory_log;
  int32_t input_frames = 0;
  const int32_t result = play_battle(9, 0, [&](int64_t) {
    if (battle_state == BS_VICTORY && state_frames == 1) victory_log = dumped_log();
    if (battle_state == BS_INPUT) ++input_frames;
    return std::vector<int32_t>{};
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(input_frames, 0);
  EXPECT_EQ(money, 0);
  EXPECT_EQ(victory_log, std::string(U8("たたかいに　しょうりした！ | ０　の　けいけんちを　かくとく | "
                                        "０　エン　を　てにいれた！ | ")));
}

// Presses the keys one at a time (a frame released between presses) while
// the command input waits.
struct KeyScript {
  std::vector<int32_t> keys;
  size_t next = 0;
  bool gap = true;  // arrows pressed on the intro's last frame are still latched
  std::vector<int32_t> operator()() {
    if (battle_state != BS_INPUT || next >= keys.size()) return {};
    if (gap) {
      gap = false;
      return {};
    }
    gap = true;
    return {keys[next++]};
  }
};

TEST_F(BattleFlow, RunningFailsWhenTheBattleForbidsIt) {
  fresh_party({1});
  roster[1].hp = 999;  // lives through a few turns
  int32_t failures = 0;
  bool saw_fail_text = false;
  const int32_t result = play_battle(2, 1, [&](int64_t) -> std::vector<int32_t> {
    if (battle_state == BS_APPLY && state_frames == 1) {
      ++failures;
      saw_fail_text = saw_fail_text || contains(dumped_log(), U8("しかし　まわりこまれてしまった！"));
    }
    // After three tries, hold Esc to leave.
    if (failures >= 3 && actor_side == 1) return {SC_ESC};
    if (battle_state == BS_INPUT && command_input.level[command_input.depth] == LEVEL_COMMAND) {
      static bool up = false;
      up = !up;
      if (!up) return {};
      return command_input.cursor_y[1] == 4 ? std::vector<int32_t>{SC_Z} : std::vector<int32_t>{SC_DOWN};
    }
    return {};
  });
  EXPECT_EQ(result, 0);
  EXPECT_GE(failures, 3);
  EXPECT_TRUE(saw_fail_text);
  EXPECT_EQ(return_to_title, 1);
}

TEST_F(BattleFlow, ASmokeBombEscapesForSureAndIsUsedUp) {
  fresh_party({1});
  add_item(ITEM_SMOKE, 1);
  add_item(ITEM_SMOKE, 1);
  KeyScript script{{SC_UP, SC_Z, SC_Z}};  // アイテム, the first entry
  const int32_t result = play_battle(2, 0, [&](int64_t) { return script(); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(bag[1].item_id, ITEM_SMOKE);
  EXPECT_EQ(bag[1].count, 1);
  EXPECT_EQ(spoils_exp, 0);
}

TEST_F(BattleFlow, ItemReservationsCountAcrossMembersAndXReleasesThem) {
  fresh_party({1, 2, 3});
  add_item(1, 1);
  add_item(1, 1);  // two あかのソーマ in one stack
  ASSERT_EQ(bag[1].count, 2);
  // Members 1 and 2 each reserve one; member 3 is refused; X twice goes
  // back to member 2 and releases hers.
  KeyScript script{{SC_UP, SC_Z, SC_Z, SC_Z,  // member 1: アイテム, soma, on slot 1
                    SC_UP, SC_Z, SC_Z, SC_Z,  // member 2
                    SC_UP, SC_Z, SC_Z,        // member 3: the soma is refused
                    SC_X, SC_X}};
  int32_t slot_after_refusal = 0, level_after_refusal = 0, reserved_by_others = -1, slot_after_x = 0,
          reserved_after_x = -1;
  play_battle(2, 0, [&](int64_t) -> std::vector<int32_t> {
    if (script.next == 11 && !script.gap && slot_after_refusal == 0) {
      slot_after_refusal = command_input.slot;
      level_after_refusal = command_input.level[command_input.depth];
      reserved_by_others = reserved_count(1, command_input.slot);
    }
    if (script.next == 13 && slot_after_x == 0 && battle_state == BS_INPUT) {
      slot_after_x = command_input.slot;
      reserved_after_x = reserved_count(1, 3);
    }
    if (slot_after_x != 0) return {SC_ESC};
    return script();
  });
  EXPECT_EQ(slot_after_refusal, 3);
  EXPECT_EQ(level_after_refusal, LEVEL_ITEMS);
  EXPECT_EQ(reserved_by_others, 2);
  EXPECT_EQ(slot_after_x, 2);
  EXPECT_EQ(reserved_after_x, 1);  // only member 1's is left
}

// The player that would rather get away: where the battle can be run from,
// every member picks にげる and the party leaves with no spoils; a battle
// that cannot be run from (a boss) is fought and won as the simple player
// fights it.
TEST_F(BattleFlow, TheRunningPlayerGetsAwayOrFightsABossBattle) {
  const auto run_keys = [](int64_t) {
    int32_t k[4];
    const int32_t n = battle_autoplay_run_keys(k, 4);
    return std::vector<int32_t>(k, k + n);
  };
  for (int32_t no_escape : {0, 1}) {
    fresh_party({1, 2});
    seed_random(7);
    const int32_t exp_before = roster[1].exp;
    money = 0;
    int32_t commands_run = 0;
    const int32_t result = play_battle(2, no_escape, [&](int64_t f) {
      for (int32_t s = 1; s <= 2; ++s)
        if (battle_state == BS_ACTION_START && party_command[s][0] == CMD_RUN) commands_run = 1;
      return run_keys(f);
    });
    EXPECT_EQ(in_battle, 0) << no_escape;
    if (no_escape == 0) {
      EXPECT_GT(commands_run, 0);
      EXPECT_EQ(roster[1].exp, exp_before);
      EXPECT_EQ(money, 0);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_GT(roster[1].exp, exp_before);
      EXPECT_GT(money, 0);
    }
  }
}

TEST_F(BattleFlow, EscHeldEndsTheBattleWithNoResult) {
  fresh_party({1});
  const int32_t result = play_battle(2, 0, [](int64_t f) {
    return f > 5 ? std::vector<int32_t>{SC_ESC} : std::vector<int32_t>{};
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(return_to_title, 1);
  EXPECT_EQ(in_battle, 0);
}

// A battle lost through start_battle: -1 either way, and only a boss
// battle's loss sends the game back to the title.
TEST_F(BattleFlow, AWipedOutPartyReturnsMinusOne) {
  for (int32_t ends_game : {0, 1}) {
    fresh_party({1});
    scene_no = SCENE_FIELD;
    roster[1].hp = 1;
    seed_random(5);
    std::string defeat_log;
    kit_set_frame_hook(
        [](void* user) {
          std::string& log = *static_cast<std::string*>(user);
          kit_headless_release_all();
          if (battle_state == BS_DEFEAT && state_frames == 1) log = dumped_log();
          int32_t k[4];
          const int32_t n = battle_autoplay_keys(k, 4);
          for (int32_t i = 0; i < n; ++i) kit_headless_set_key(k[i], 1);
        },
        &defeat_log);
    const int32_t result = start_battle(10, 14, 9, ends_game, 1);
    kit_set_frame_hook(nullptr, nullptr);
    EXPECT_EQ(result, -1) << ends_game;
    EXPECT_EQ(return_to_title, ends_game);
    EXPECT_EQ(roster[1].ailment[AIL_DEAD], 1);
    EXPECT_TRUE(contains(defeat_log, U8("ぜんめつした……"))) << defeat_log;
  }
}

}  // namespace
