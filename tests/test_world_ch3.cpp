// The world map of chapter 3: the south bridge is the one way on foot into
// the temple lands, the serpent's gale the one way into the temple town,
// three places are reached only by sea, and the sky basin has no way out.
// Ground is read as the party's steps read it (tile_blocked), the sea as
// the ship sails it.
#include <gtest/gtest.h>

#include "field/map.h"
#include "harness.h"
#include "map_points.h"
#include "world_flood.h"

namespace {

using namespace world_flood;

class WorldChapter3 : public testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    map_state = MapState{};
    map_state.map_number = WORLD_MAP;
    map_size = WORLD;
    load_map_file(0);
    load_map_file(1);
  }
  void TearDown() override { stop_headless(); }

  // On foot from the house and from the great rock cave's east mouth (the
  // cave joins its two mouths), with the given tiles shut.
  void walk_from_home(std::initializer_list<MapPoint> shut) {
    walk.from({M1_HOUSE_ARRIVAL, M1_ROCK_CAVE_EAST_ARRIVAL}, shut, on_foot);
  }
  static Flood walk, other;
};

Flood WorldChapter3::walk, WorldChapter3::other;

const MapPoint HOME_LANDS[] = {M1_SOUTH_VILLAGE, M1_KAPPA_VALLEY, M1_LAKE_VILLAGE, M1_MANSION,
                               M1_NORTH_MOUNTAIN, M1_UNDERWORLD_ROAD, M1_BAMBOO_FOREST, M1_THIEVES_CAVE,
                               M1_MITHRIL_MINE, M1_BELOW_MANSION};
const MapPoint TEMPLE_LANDS[] = {M1_ANCIENT_TEMPLE, M1_QUETZAL_VALLEY, M1_TEMPLE_TOWN, M1_TEMPLE_HARBOUR,
                                 M1_UNDERGROUND_ROAD};
const MapPoint BY_SEA_ONLY[] = {M1_JORMUNGAND_CAVE, M1_PORT_TOWN, M1_RUINED_VILLAGE};

TEST_F(WorldChapter3, TheSouthBridgeIsTheOnlyWayOnFootIntoTheTempleLands) {
  walk_from_home({M1_SOUTH_BRIDGE});
  for (MapPoint p : HOME_LANDS) EXPECT_TRUE(walk.at(p)) << "home lands " << p.x << "," << p.y;
  for (MapPoint p : TEMPLE_LANDS) EXPECT_FALSE(walk.at(p)) << "bridge shut " << p.x << "," << p.y;
  walk_from_home({});
  for (MapPoint p : TEMPLE_LANDS) EXPECT_TRUE(walk.at(p)) << "bridge open " << p.x << "," << p.y;
}

// Beyond the bridge the ancient temple and the serpent's lair are open
// ground; the temple town and its harbour lie behind the gale.
TEST_F(WorldChapter3, TheGaleIsTheOnlyWayIntoTheTempleTown) {
  walk_from_home({M1_SERPENT_GALE});
  EXPECT_TRUE(walk.at(M1_ANCIENT_TEMPLE));
  EXPECT_TRUE(walk.at(M1_QUETZAL_VALLEY));
  EXPECT_FALSE(walk.at(M1_TEMPLE_TOWN));
  EXPECT_FALSE(walk.at(M1_TEMPLE_HARBOUR));
  // Nor is the gale walked round: from the town the party cannot get out
  // either, except by its tile.
  other.from({M1_TEMPLE_TOWN}, {M1_SERPENT_GALE}, on_foot);
  EXPECT_TRUE(other.at(M1_TEMPLE_HARBOUR));
  EXPECT_FALSE(other.at(M1_QUETZAL_VALLEY));
  EXPECT_FALSE(other.at(M1_SOUTH_BRIDGE));
}

// The ship, put aboard at the harbour's berth, sails to a shore of each
// sea-only place; none of them is reached on foot from anywhere the party
// walks.
TEST_F(WorldChapter3, ThreePlacesAreReachedOnlyBySea) {
  ASSERT_TRUE(water(M1_TEMPLE_HARBOUR_BERTH.x, M1_TEMPLE_HARBOUR_BERTH.y));
  walk_from_home({});
  for (MapPoint p : BY_SEA_ONLY) EXPECT_FALSE(walk.at(p)) << "on foot " << p.x << "," << p.y;
  Flood& sea = other;
  sea.from({M1_TEMPLE_HARBOUR_BERTH}, {}, water);
  static Flood shore;
  for (MapPoint p : BY_SEA_ONLY) {
    shore.from({p}, {}, on_foot);
    int32_t landings = 0;
    for (int32_t x = 0; x < WORLD; ++x)
      for (int32_t y = 0; y < WORLD; ++y) {
        if (!shore.seen[x][y]) continue;
        const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& v : d)
          if (sea.seen[(x + v[0] + WORLD) % WORLD][(y + v[1] + WORLD) % WORLD]) ++landings;
      }
    EXPECT_GT(landings, 0) << "no shore the ship reaches at " << p.x << "," << p.y;
  }
}

// Map 27's wind-gate drops the party into a basin of mountains that holds
// the sky mountain and nothing else: no place, no shore, no way out.
TEST_F(WorldChapter3, TheSkyBasinHoldsTheSkyMountainAndHasNoWayOut) {
  walk.from({M1_SKY_BASIN_LANDING}, {}, on_foot);
  EXPECT_TRUE(walk.at(M1_SKY_MOUNTAIN));
  EXPECT_TRUE(walk.at(M1_UNDERGROUND_EXIT));
  const MapPoint outside[] = {M1_MANSION, M1_BELOW_MANSION, M1_MITHRIL_MINE, M1_BAMBOO_FOREST,
                              M1_TEMPLE_TOWN, M1_HOUSE, M1_ROCK_CAVE_EAST};
  for (MapPoint p : outside) EXPECT_FALSE(walk.at(p)) << p.x << "," << p.y;
  int32_t tiles = 0, by_water = 0;
  for (int32_t x = 0; x < WORLD; ++x)
    for (int32_t y = 0; y < WORLD; ++y) {
      if (!walk.seen[x][y]) continue;
      ++tiles;
      if (water(x + 1, y) || water(x - 1, y) || water(x, y + 1) || water(x, y - 1)) ++by_water;
    }
  EXPECT_GT(tiles, 100);
  EXPECT_LT(tiles, 3000);
  EXPECT_EQ(by_water, 0);
  // And it is not walked into from the home lands.
  walk_from_home({});
  EXPECT_FALSE(walk.at(M1_SKY_MOUNTAIN));
  EXPECT_FALSE(walk.at(M1_SKY_BASIN_LANDING));
}

TEST_F(WorldChapter3, ScenePointsStandOnOpenGround) {
  for (MapPoint p : {M1_SKY_BASIN_LANDING, M1_BELOW_MANSION, M1_SERPENT_GALE, M1_SOUTH_BRIDGE})
    EXPECT_TRUE(on_foot(p.x, p.y)) << p.x << "," << p.y;
  // The plain below the mansion leads up to its gate.
  walk.from({M1_BELOW_MANSION}, {}, on_foot);
  EXPECT_TRUE(walk.at(M1_MANSION_ARRIVAL));
}

}  // namespace
