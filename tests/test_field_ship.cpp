// The ship through the real frame loop: it stands on the world map only.
#include <gtest/gtest.h>

#include "events/events.h"
#include "field_driver.h"

using namespace field_test;

namespace {

// The ship parked (by its coordinates) on a wall beside the heroine inside
// the house: on the world map such a tile is entered to board; in the
// house it stays a wall, and nothing is boarded.
TEST(FieldShip, AParkedShipIsEnteredAndBoardedOnlyOnTheWorldMap) {
  int32_t wall_x = -1, party_x = -1, ship_state = -1, blocked = -1;
  play(
      [&] {
        const MapState& m = map_state;
        auto no_slot = [](int32_t x, int32_t y) {
          for (const EventSlot& e : event_table)
            if (e.active == 1 && e.x == x && e.y == y) return false;
          return true;
        };
        // Open floor with a wall to its right, clear of the house's slots.
        for (int32_t y = 10; y < 60 && wall_x < 0; ++y)
          for (int32_t x = 10; x < 90 && wall_x < 0; ++x)
            if (tile_blocked(x, y) == 0 && tile_blocked(x + 1, y) != 0 && no_slot(x, y) &&
                no_slot(x + 1, y)) {
              place_party(3, x, y);
              wall_x = x + 1;
            }
        ASSERT_GE(wall_x, 0);
        ASSERT_EQ(m.map_number, 3);
        map_state.ship_state = 1;
        map_state.ship_x = wall_x;
        map_state.ship_y = m.party_y;
        blocked = tile_blocked(wall_x, m.party_y);
      },
      [&](int64_t n) {
        if (n == 1) hold_keys({K_RIGHT});
        if (n == 40) {
          party_x = map_state.party_x;
          ship_state = map_state.ship_state;
          return false;
        }
        return true;
      });
  EXPECT_NE(blocked, 0);
  EXPECT_NE(party_x, wall_x);
  EXPECT_EQ(ship_state, 1);
}

}  // namespace
