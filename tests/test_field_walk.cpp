// Walking through the real frame loop: steps, walls, speeds, wrapping and
// the vehicles.
#include <gtest/gtest.h>

#include <vector>

#include "events/events.h"
#include "field_driver.h"

using namespace field_test;

namespace {

// Road south of the first house on the world map: open ground all round.
constexpr int32_t ROAD_X = 90, ROAD_Y = 76;

// The tests read 0 as open land and 2 as water, which the coast search below relies on.
int32_t passability(int32_t x, int32_t y) { return tile_passability[tile_at(x, y)]; }

// Position changes on the first frame of a step, so frame 2 already shows the new tile; the frames
// after that only animate it.
TEST(FieldWalk, DownAndRightTogetherWalkDownOnly) {
  int32_t x = -1, y = -1, facing = 0;
  play([] { place_party(1, ROAD_X, ROAD_Y); },
       [&](int64_t n) {
         if (n == 1) hold_keys({K_DOWN, K_RIGHT});
         if (n == 2) {
           x = map_state.party_x;
           y = map_state.party_y;
           facing = map_state.facing;
           return false;
         }
         return true;
       });
  ASSERT_EQ(passability(ROAD_X + 1, ROAD_Y), 0);  // right was open too
  EXPECT_EQ(x, ROAD_X);
  EXPECT_EQ(y, ROAD_Y + 1);
  EXPECT_EQ(facing, DIR_DOWN);
}

// The party starts at (63, 25) with the bed to its right. An unchanged random_state shows that no
// encounter roll was made for the blocked move.
TEST(FieldWalk, WallTurnsThePartyWithoutAStepOrARoll) {
  uint32_t before = 0, after = 1;
  int32_t x = 0, step = -1, facing = 0;
  play([] {},  // the first house, beside the bed on the right
       [&](int64_t n) {
         if (n == 1) {
           before = random_state();
           hold_keys({K_RIGHT});
         }
         if (n == 2) {
           after = random_state();
           x = map_state.party_x;
           step = map_state.step_remaining;
           facing = map_state.facing;
           return false;
         }
         return true;
       });
  EXPECT_EQ(x, 63);
  EXPECT_EQ(step, 0);
  EXPECT_EQ(facing, DIR_RIGHT);
  EXPECT_EQ(after, before);
}

// Frames between the starts of consecutive steps while an arrow is held.
std::vector<int64_t> step_periods(const std::function<void()>& setup, int32_t key) {
  // A step starts on the frame party_y changes. Because last_y begins at -1, the first change seen
  // only records the starting row. The key is held on every frame, and four starts give three
  // periods. Only party_y is watched, so only up or down keys can be measured.
  std::vector<int64_t> starts;
  int32_t last_y = -1;
  play(setup, [&](int64_t n) {
    if (map_state.party_y != last_y) {
      if (last_y >= 0) starts.push_back(n);
      last_y = map_state.party_y;
    }
    hold_keys({key});
    return starts.size() < 4;
  });
  std::vector<int64_t> d;
  for (size_t i = 1; i < starts.size(); ++i) d.push_back(starts[i] - starts[i - 1]);
  return d;
}

TEST(FieldWalk, StepLastsSixteenFramesOnFootEightOnTheShipFourFlying) {
  EXPECT_EQ(step_periods([] { place_party(1, ROAD_X, ROAD_Y); }, K_DOWN), (std::vector<int64_t>{16, 16, 16}));
  // Open sea west of the continent.
  EXPECT_EQ(step_periods(
                [] {
                  // Open sea: the ship is placed under the party in the boarded state 2.
                  place_party(1, 10, 200);
                  map_state.ship_state = 2;
                  map_state.ship_x = 10;
                  map_state.ship_y = 200;
                },
                K_DOWN),
            (std::vector<int64_t>{8, 8, 8}));
  EXPECT_EQ(step_periods(
                [] {
                  place_party(1, ROAD_X, ROAD_Y);
                  // State 2 with altitude 16 is the flying ship fully up.
                  map_state.airship_state = 2;
                  map_state.airship_altitude = 16;
                },
                K_DOWN),
            (std::vector<int64_t>{4, 4, 4}));
}

// Coordinates run from 0 to 398 both ways, so one step past either edge lands on the opposite
// edge. The party is on the ship in every case.
TEST(FieldWalk, EdgesOfTheWorldWrap) {
  const struct {
    int32_t x, y, key, want_x, want_y;
  } cases[] = {
      {398, 200, K_RIGHT, 0, 200},
      {0, 200, K_LEFT, 398, 200},
      {10, 398, K_DOWN, 10, 0},
      {10, 0, K_UP, 10, 398},
  };
  for (const auto& c : cases) {
    int32_t x = -1, y = -1;
    play(
        [&] {
          place_party(1, c.x, c.y);
          map_state.ship_state = 2;
          map_state.ship_x = c.x;
          map_state.ship_y = c.y;
        },
        [&](int64_t n) {
          if (n == 1) hold_keys({c.key});
          if (n == 2) {
            x = map_state.party_x;
            y = map_state.party_y;
            return false;
          }
          return true;
        });
    EXPECT_EQ(x, c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(y, c.want_y) << c.x << "," << c.y;
  }
}

TEST(FieldWalk, ShipIsBoardedOnItsTileAndLeftOnTheLastWaterTile) {
  // A stretch of coast: two water tiles, then open land to the east.
  int32_t cx = -1, cy = -1;
  struct Seen {
    int32_t state_after_board = -1, party_after_board = -1;
    int32_t state_after_land = -1, ship_x = -1, ship_y = -1, party_x = -1;
  } seen;
  play(
      [&] {
        place_party(1, ROAD_X, ROAD_Y);
        // The first place_party puts the party on map 1 before the tiles are searched. break
        // leaves only the inner loop; the cx < 0 test then ends the outer one.
        for (int32_t y = 60; y < 130 && cx < 0; ++y)
          for (int32_t x = 21; x < 80; ++x)
            if (passability(x - 1, y) == 2 && passability(x, y) == 2 && passability(x + 1, y) == 0) {
              cx = x;
              cy = y;
              break;
            }
        ASSERT_GE(cx, 0);
        place_party(1, cx + 1, cy);
        map_state.ship_state = 1;
        map_state.ship_x = cx;
        map_state.ship_y = cy;
      },
      [&](int64_t n) {
        // Left at frame 1 steps onto the parked ship and boards it as state 2. By frame 20 that
        // step has ended, and right then steps onto land. Frame 21 already shows the ship parked
        // as state 1 on the last water tile.
        if (n == 1) hold_keys({K_LEFT});
        if (n == 20) {
          seen.state_after_board = map_state.ship_state;
          seen.party_after_board = map_state.party_x;
          hold_keys({K_RIGHT});
        }
        if (n == 21) {
          seen.state_after_land = map_state.ship_state;
          seen.ship_x = map_state.ship_x;
          seen.ship_y = map_state.ship_y;
          seen.party_x = map_state.party_x;
          return false;
        }
        return true;
      });
  EXPECT_EQ(seen.party_after_board, cx);
  EXPECT_EQ(seen.state_after_board, 2);
  EXPECT_EQ(seen.state_after_land, 1);
  EXPECT_EQ(seen.ship_x, cx);
  EXPECT_EQ(seen.ship_y, cy);
  EXPECT_EQ(seen.party_x, cx + 1);
}

// The party on the road with the flying ship parked under it.
void park_flying_ship_under_party() {
  place_party(1, ROAD_X, ROAD_Y);
  map_state.airship_state = 1;
  map_state.airship_x = ROAD_X;
  map_state.airship_y = ROAD_Y;
}

// Z at frame 2 starts the take-off, and down is held every frame until it ends to show that no
// step is taken meanwhile. up is the first frame in state 2 with airship_transition 0. Right at up
// + 1 moves one tile and has finished long before Z at up + 10 starts the landing. down is the
// first frame back in state 1.
TEST(FieldWalk, FlyingShipTakesOffAndLandsInThirtyTwoFrames) {
  int64_t z1 = 0, up = 0, z2 = 0, down = 0;
  int32_t max_altitude = 0, moved_during_takeoff = 0, park_x = -1, park_y = -1;
  play(
      park_flying_ship_under_party,
      [&](int64_t n) {
        const MapState& m = map_state;
        if (m.airship_altitude > max_altitude) max_altitude = m.airship_altitude;
        if (n == 2) {
          z1 = n;
          hold_keys({K_Z});
          return true;
        }
        if (z1 && !up) {
          if (m.party_y != ROAD_Y) moved_during_takeoff = 1;
          if (m.airship_state == 2 && m.airship_transition == 0)
            up = n;
          else
            hold_keys({K_DOWN});  // no step while taking off
          return true;
        }
        if (up && !z2) {
          // Fly one tile to the right, then land there.
          if (n == up + 1) hold_keys({K_RIGHT});
          if (n == up + 10) {
            z2 = n;
            hold_keys({K_Z});
          }
          return true;
        }
        if (z2 && !down && m.airship_state == 1) {
          down = n;
          park_x = m.airship_x;
          park_y = m.airship_y;
          return false;
        }
        // Stops the run at frame 400 if the landing never ends.
        return n < 400;
      });
  // Z at frame z1 acts in that frame; the frame whose present shows the
  // change is the next one. 16 rises or falls on every other frame.
  EXPECT_GE(up - z1, 31);
  EXPECT_LE(up - z1, 32);
  EXPECT_GE(down - z2, 31);
  EXPECT_LE(down - z2, 32);
  EXPECT_EQ(max_altitude, 16);
  EXPECT_EQ(moved_during_takeoff, 0);
  EXPECT_EQ(park_x, ROAD_X + 1);
  EXPECT_EQ(park_y, ROAD_Y);
}

// Z at frame 1 starts the climb, one step every other frame, so at frame 12 the altitude is only
// partway up, about 5 or 6. The second Z turns it back: the altitude reaches 0 and the ship is
// parked as state 1 by frame 60.
TEST(FieldWalk, LandingCanStartWhileStillTakingOff) {
  int32_t altitude_at_z = -1, lowest_after = 99, state = -1;
  play(
      park_flying_ship_under_party,
      [&](int64_t n) {
        if (n == 1) hold_keys({K_Z});
        if (n == 12) {
          altitude_at_z = map_state.airship_altitude;
          hold_keys({K_Z});
        }
        if (n > 12 && map_state.airship_altitude < lowest_after) lowest_after = map_state.airship_altitude;
        if (n == 60) {
          state = map_state.airship_state;
          return false;
        }
        return true;
      });
  EXPECT_GT(altitude_at_z, 0);
  EXPECT_LT(altitude_at_z, 16);
  EXPECT_EQ(lowest_after, 0);
  EXPECT_EQ(state, 1);
}

}  // namespace
