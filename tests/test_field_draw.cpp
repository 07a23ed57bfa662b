// The four layers of the field picture, read back from the kit's draw log.
#include <gtest/gtest.h>

#include <vector>

#include "core/resources.h"
#include "db/db.h"
#include "db/roster.h"
#include "field/field.h"
#include "harness.h"

namespace {

struct Drawn {
  int32_t x, y, transparent;
};

// Where a cell was drawn in the log (in draw order).
std::vector<Drawn> draws_of(int32_t cell) {
  std::vector<Drawn> out;
  const KitDrawRecord* log = kit_draw_log();
  for (int32_t i = 0; i < kit_draw_log_count(); ++i)
    if (log[i].op == KIT_OP_DRAW && log[i].handle == cell_image[cell])
      out.push_back({log[i].x1, log[i].y1, log[i].transparent});
  return out;
}

int32_t order_of(int32_t cell) {
  const KitDrawRecord* log = kit_draw_log();
  for (int32_t i = 0; i < kit_draw_log_count(); ++i)
    if (log[i].op == KIT_OP_DRAW && log[i].handle == cell_image[cell]) return i;
  return -1;
}

class FieldDraw : public testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    for (int32_t& t : tile_grid) t = 1;
    map_size = 399;
    map_state = MapState{};
    map_state.facing = DIR_DOWN;
    map_state.party_x = 50;
    map_state.party_y = 50;
    for (EventSlot& s : event_table) s = EventSlot{};
    party_sprite_override = 0;
    field_frame = 0;
    copy_master_tables();
    roster_order[1] = 1;
    kit_log_enable(1);
  }
  void TearDown() override { stop_headless(); }
  static void draw() {
    kit_log_clear();
    draw_field();
  }
};

TEST_F(FieldDraw, GroundWrapsAtTheLeftEdge) {
  tile_grid[398 * GRID_SIZE + 3] = 7;  // column 398, row 3
  tile_grid[0 * GRID_SIZE + 3] = 8;    // column 0, row 3
  map_state.party_x = 3;
  map_state.party_y = 3;
  draw();
  // Column c shows map x = party_x - 10 + c at screen x 16c - 16; the
  // party's row is r = 8 at screen y 112.
  const std::vector<Drawn> a = draws_of(5007), b = draws_of(5008);
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0].x, 16 * 6 - 16);
  EXPECT_EQ(a[0].y, 112);
  EXPECT_EQ(a[0].transparent, 0);
  EXPECT_EQ(b[0].x, 16 * 7 - 16);
  EXPECT_EQ(draws_of(5001).size(), 22u * 17u - 2u);
}

TEST_F(FieldDraw, FirstFrameOfAStepShowsEverythingSixteenPixelsBack) {
  tile_grid[50 * GRID_SIZE + 50] = 9;  // the party's tile
  map_state.map_number = WORLD_MAP;
  map_state.ship_state = 1;
  map_state.ship_x = 52;
  map_state.ship_y = 50;
  event_table[3] = EventSlot{1, 1, 0, 0, 0, 0, 0, 53, 50, 1110, 2, 1, 1, 1, 0};
  map_state.facing = DIR_RIGHT;
  map_state.step_remaining = 16;
  draw();
  EXPECT_EQ(draws_of(5009)[0].x, 144 + 16);
  EXPECT_EQ(draws_of(481)[0].x, (52 - 50 + 9) * 16 + 16 - 8);
  EXPECT_EQ(event_table[3].screen_x, (53 - 50 + 9) * 16 + 16);
  map_state.step_remaining = 0;
  draw();
  EXPECT_EQ(draws_of(5009)[0].x, 144);
  EXPECT_EQ(draws_of(481)[0].x, (52 - 50 + 9) * 16 - 8);
  EXPECT_EQ(event_table[3].screen_x, (53 - 50 + 9) * 16);
  // The parked ship belongs to the world map: inside a place it is not drawn.
  map_state.map_number = 3;
  draw();
  EXPECT_EQ(draws_of(481).size(), 0u);
}

TEST_F(FieldDraw, WalkingSlotShowsItsFramesAndLagsBehindItsTile) {
  const struct {
    int32_t step, cell, dx;
  } cases[] = {{0, 1110 + 7, 0}, {16, 1110 + 8, -16}, {9, 1110 + 8, -9}, {8, 1110 + 7, -8}, {1, 1110 + 7, -1}};
  for (const auto& c : cases) {
    event_table[5] = EventSlot{1, 1, c.step, 0, 0, 0, 0, 55, 52, 1110, 2, DIR_RIGHT, 1, 1, 0};
    draw();
    const std::vector<Drawn> d = draws_of(c.cell);
    ASSERT_EQ(d.size(), 1u) << c.step;
    EXPECT_EQ(d[0].x, (55 - 50 + 9) * 16 + c.dx) << c.step;
    EXPECT_EQ(d[0].y, (52 - 50 + 7) * 16) << c.step;
    EXPECT_EQ(d[0].transparent, 1);
  }
}

TEST_F(FieldDraw, PartyByVehicleAndOverride) {
  const int32_t f = roster[1].field_sprite;
  ASSERT_GT(f, 0);
  map_state.facing = DIR_UP;
  map_state.step_remaining = 12;
  draw();
  ASSERT_EQ(draws_of(f + 2 * 3 - 2 + 1).size(), 1u);
  EXPECT_EQ(draws_of(f + 5)[0].x, 144);
  EXPECT_EQ(draws_of(f + 5)[0].y, 112);

  map_state.ship_state = 2;
  draw();
  EXPECT_EQ(draws_of(f + 5).size(), 0u);
  ASSERT_EQ(draws_of(483).size(), 1u);
  EXPECT_EQ(draws_of(483)[0].y, 104);

  map_state.airship_state = 2;
  map_state.airship_altitude = 10;
  field_frame = 1;  // odd frame: no shadow
  draw();
  EXPECT_EQ(draws_of(501).size(), 0u);
  ASSERT_EQ(draws_of(493).size(), 1u);
  EXPECT_EQ(draws_of(493)[0].y, 104 - 10);
  field_frame = 2;
  draw();
  EXPECT_EQ(draws_of(501).size(), 1u);

  // The override hides the party behind the empty cell 1000; slots still show,
  // and a slot on the party's tile is drawn over the party.
  map_state.ship_state = map_state.airship_state = 0;
  event_table[9] = EventSlot{1, 1, 0, 0, 0, 0, 0, 50, 50, 6001, 2, 0, 0, 1, 1};
  draw();
  EXPECT_GT(order_of(6001), order_of(f + 5));
  party_sprite_override = 1;
  party_sprite_base = 1010;
  map_state.step_remaining = 0;
  draw();
  EXPECT_EQ(draws_of(1010 + 2 * 3 - 1).size(), 1u);
  EXPECT_EQ(draws_of(6001).size(), 1u);
}

}  // namespace
