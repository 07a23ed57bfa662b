// The shop screen through its keys: buying with just enough money, the
// stack limit, selling that sells nothing, leaving with X.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/frame.h"
#include "core/keys.h"
#include "core/resources.h"
#include "db/items.h"
#include "harness.h"
#include "menu/shop.h"
#include "title/title.h"

namespace {

constexpr int32_t SC_Z = 44, SC_X = 45, SC_RIGHT = 205, SC_DOWN = 208;

std::vector<std::vector<int32_t>> g_script;  // keys per frame, then released
size_t g_at = 0;
void script_hook(void*) {
  kit_headless_release_all();
  if (g_at < g_script.size())
    for (int32_t k : g_script[g_at]) kit_headless_set_key(k, 1);
  ++g_at;
}

// Runs the shop with a list of key presses, each followed by a frame with
// no key; X presses at the end leave it.
void run_shop(std::initializer_list<int32_t> presses) {
  g_script.clear();
  g_at = 0;
  g_script.push_back({});
  for (int32_t k : presses) {
    g_script.push_back({k});
    g_script.push_back({});
  }
  for (int32_t i = 0; i < 3; ++i) {
    g_script.push_back({SC_X});
    g_script.push_back({});
  }
  kit_set_frame_hook(script_hook, nullptr);
  shop_screen(1229);
  kit_set_frame_hook(nullptr, nullptr);
}

int32_t held(int32_t item) {
  for (int32_t i = 1; i <= BAG_USED; ++i)
    if (bag[i].item_id == item) return bag[i].count;
  return 0;
}

class Shop : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    reset_map_state();
    reset_game_state();
    reset_keys();
    scene_no = SCENE_FIELD;
    for (int32_t& g : shop_list) g = 0;
    shop_list[1] = 1;   // あかのソーマ
    shop_list[2] = 81;  // アイアンソード
  }
  void TearDown() override {
    scene_no = 0;
    stop_headless();
  }
};

TEST_F(Shop, BuyingTakesThePriceAndExactMoneyLeavesNothing) {
  const int32_t price = item_master[81].price;
  money = price;
  run_shop({SC_Z, SC_DOWN, SC_Z, SC_Z});  // buy; the second Z has no money left
  EXPECT_EQ(money, 0);
  EXPECT_EQ(held(81), 1);
  EXPECT_EQ(shop_open, 0);
}

TEST_F(Shop, AFullStackCannotBeBoughtAndAnEmptyRowSellsNothing) {
  for (int32_t i = 0; i < STACK_MAX; ++i) add_item(1, 1);
  money = 5000;
  run_shop({SC_Z, SC_Z, SC_DOWN, SC_DOWN, SC_Z});  // row 1 is full, row 3 empty
  EXPECT_EQ(held(1), STACK_MAX);
  EXPECT_EQ(money, 5000);
}

TEST_F(Shop, SellPlaysTheConfirmSoundAndChangesNothing) {
  money = 100;
  kit_log_enable(1);
  kit_log_clear();
  run_shop({SC_RIGHT, SC_Z});
  int32_t confirms = 0;
  for (int32_t i = 0; i < kit_sound_log_count(); ++i) confirms += kit_sound_log()[i].handle == se_sound[6];
  EXPECT_EQ(confirms, 1);
  EXPECT_EQ(money, 100);
  EXPECT_EQ(held(1) + held(81), 0);
}

}  // namespace
