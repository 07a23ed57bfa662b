// The bag and the equipment permissions of the item table.
#include <gtest/gtest.h>

#include <cstring>

#include "db/db.h"
#include "db/items.h"

namespace {

class Bag : public ::testing::Test {
 protected:
  void SetUp() override {
    build_master_tables();
    copy_master_tables();
    std::memset(bag, 0, sizeof bag);
  }
};

TEST_F(Bag, StacksStopAtFifteen) {
  for (int i = 0; i < 15; ++i) ASSERT_EQ(add_item(1, 1), 0);
  EXPECT_EQ(bag[1].item_id, 1);
  EXPECT_EQ(bag[1].count, 15);
  EXPECT_EQ(add_item(1, 1), -1);
  EXPECT_EQ(bag[1].count, 15);
  EXPECT_EQ(bag[2].count, 0) << "a refused addition must not open a second stack";
  EXPECT_EQ(add_item(1, -1), 0);
  EXPECT_EQ(bag[1].count, 14);
}

TEST_F(Bag, EmptiedEntryIsReusedByTheNextAddition) {
  add_item(1, 1);  // position 1
  add_item(2, 1);  // position 2
  add_item(2, 1);
  ASSERT_EQ(add_item(1, -1), 0);
  EXPECT_EQ(bag[1].item_id, 1) << "an emptied entry keeps its id";
  EXPECT_EQ(bag[1].count, 0);
  // Item 2 reaches the empty position 1 before its own stack.
  ASSERT_EQ(add_item(2, 1), 0);
  EXPECT_EQ(bag[1].item_id, 2);
  EXPECT_EQ(bag[1].count, 1);
  EXPECT_EQ(bag[2].item_id, 2);
  EXPECT_EQ(bag[2].count, 2);
  // The next one goes to the first stack met.
  add_item(2, 1);
  EXPECT_EQ(bag[1].count, 2);
}

TEST_F(Bag, TakingOutNeverTurnsAnEmptyEntryNegative) {
  add_item(1, 1);
  add_item(81, 1);
  add_item(1, -1);  // position 1 is now empty
  ASSERT_EQ(add_item(81, -1), 0);
  EXPECT_EQ(bag[1].item_id, 1);
  EXPECT_EQ(bag[1].count, 0);
  EXPECT_EQ(bag[2].item_id, 81);
  EXPECT_EQ(bag[2].count, 0);
  EXPECT_EQ(add_item(81, -1), -1) << "nothing left to take";
  for (int i = 1; i <= BAG_USED; ++i) EXPECT_GE(bag[i].count, 0);
}

TEST_F(Bag, FullBagRefusesANewItem) {
  for (int i = 1; i <= BAG_USED; ++i) ASSERT_EQ(add_item(100 + i, 1), 0);
  EXPECT_EQ(add_item(1, 1), -1);
  EXPECT_EQ(bag[91].item_id, 0) << "positions past 90 never receive items";
  EXPECT_EQ(add_item(150, 1), 0) << "an existing stack still grows";
}

struct MaskCase {
  int item;
  int entry;
  int allowed;
};

class EquipMask : public Bag, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(EquipMask, FollowsTheKindTables) {
  const MaskCase c = GetParam();
  EXPECT_EQ(can_equip(c.entry, c.item), c.allowed) << "item " << c.item << " entry " << c.entry;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EquipMask,
    ::testing::Values(
        // Knives: entries 2..5 of the first six, everyone from 7.
        MaskCase{61, 1, 0}, MaskCase{61, 2, 1}, MaskCase{61, 5, 1}, MaskCase{61, 6, 0},
        MaskCase{61, 7, 1}, MaskCase{61, 19, 1},
        // Two-handed swords: entry 4 only.
        MaskCase{101, 2, 0}, MaskCase{101, 4, 1},
        // Charms: entry 1 only; rods 1, 2, 6; guns 3; fans and the lantern 6.
        MaskCase{161, 1, 1}, MaskCase{161, 2, 0}, MaskCase{121, 6, 1}, MaskCase{121, 3, 0},
        MaskCase{221, 3, 1}, MaskCase{221, 1, 0}, MaskCase{241, 6, 1}, MaskCase{250, 6, 1},
        MaskCase{250, 5, 0},
        // Katars (4096) and axes (9192): never the first six, always 7..19.
        MaskCase{261, 1, 0}, MaskCase{261, 6, 0}, MaskCase{261, 7, 1}, MaskCase{261, 19, 1},
        MaskCase{271, 4, 0}, MaskCase{271, 7, 1}, MaskCase{279, 13, 1},
        // Shields of kind 2 and heavy armour; light shields and coats for all.
        MaskCase{402, 2, 1}, MaskCase{402, 9, 1}, MaskCase{402, 1, 0}, MaskCase{402, 7, 0},
        MaskCase{402, 13, 1}, MaskCase{451, 4, 1}, MaskCase{451, 2, 0}, MaskCase{401, 1, 1},
        MaskCase{431, 6, 1}, MaskCase{471, 19, 1}, MaskCase{501, 12, 1},
        // Bare hands, the cannon, and the consumables with all or no bits.
        MaskCase{0, 1, 1}, MaskCase{60, 19, 1}, MaskCase{240, 3, 1}, MaskCase{2, 5, 1},
        MaskCase{14, 19, 1}, MaskCase{1, 1, 0}, MaskCase{11, 4, 0},
        // Outside the roster nobody equips anything.
        MaskCase{61, 0, 0}, MaskCase{61, 20, 0}));

TEST_F(Bag, AxeKindIs9192AndMasksHaveNoBitsPast19) {
  EXPECT_EQ(item_table[271].kind, 9192);
  for (int id = 0; id < ITEM_COUNT; ++id) {
    EXPECT_EQ(item_table[id].equip_mask >> 19, 0) << id;
  }
}

// Shop prices rise along each weapon and armour range; the unique pieces
// cost nothing and are the strongest of their kind.
TEST_F(Bag, PowerAndPriceRiseAlongEachRange) {
  const int uniques[] = {96, 97, 98, 120, 131, 157, 158, 159, 199, 200, 216, 217,
                         238, 240, 248, 249, 250, 268, 269, 277, 278, 279};
  auto unique = [&](int id) {
    for (int u : uniques) if (u == id) return true;
    return false;
  };
  for (int u : uniques) EXPECT_EQ(item_table[u].price, 0) << u;
  const int ranges[][2] = {{61, 79}, {81, 95}, {101, 119}, {121, 130}, {141, 150}, {151, 156},
                           {161, 169}, {181, 198}, {201, 215}, {241, 247}, {261, 267},
                           {271, 276}};
  for (const auto& r : ranges) {
    for (int id = r[0] + 1; id <= r[1]; ++id) {
      if (unique(id) || unique(id - 1)) continue;
      EXPECT_GT(item_table[id].price, item_table[id - 1].price) << id;
      EXPECT_GE(item_table[id].atk + item_table[id].matk,
                item_table[id - 1].atk + item_table[id - 1].matk) << id;
      EXPECT_EQ(item_table[id].slot_class, 1) << id;
    }
  }
  for (int id : {401, 431, 451, 471, 501}) EXPECT_GT(item_table[id].price, 0);
}

}  // namespace
