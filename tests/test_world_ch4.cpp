// The world map of chapters 4 and 5: the places only the flying ship reaches
// (each a meadow inside a ring that nobody walks or sails into), the mirage
// forest on foot, the demon-gate island by sea with its whirlpool, and the
// flying ship coming down for a party left on the island.
#include <gtest/gtest.h>

#include "events/events.h"
#include "events/scripts.h"
#include "field/map.h"
#include "field_driver.h"
#include "harness.h"
#include "map_points.h"
#include "script_fixture.h"
#include "world_flood.h"

namespace {

using namespace world_flood;

class WorldChapter4 : public testing::Test {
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

  // On foot from the house and the great rock cave's east mouth (the cave
  // joins its mouths) with every chapter 1-3 gate open.
  static void walk_from_home() { walk.from({M1_HOUSE_ARRIVAL, M1_ROCK_CAVE_EAST_ARRIVAL}, {}, on_foot); }
  // Water beside a tile.
  static bool by_water(const Flood& sea, int32_t x, int32_t y) {
    return sea.at(x + 1, y) || sea.at(x - 1, y) || sea.at(x, y + 1) || sea.at(x, y - 1);
  }
  static Flood walk, sea, other;
};

Flood WorldChapter4::walk, WorldChapter4::sea, WorldChapter4::other;

struct AirOnly {
  const char* name;
  MapPoint site, meadow;
};
const AirOnly AIR_ONLY[] = {
    {"sword temple", M1_EXCALIBUR_SHRINE, M1_EXCALIBUR_SHRINE_MEADOW},
    {"wind shrine", M1_WIND_SHRINE, M1_WIND_SHRINE_MEADOW},
    {"great glacier", M1_GREAT_GLACIER, M1_GREAT_GLACIER_MEADOW},
    {"road to the heavens", M1_HEAVEN_ROAD, M1_HEAVEN_ROAD_MEADOW},
};

// Each place stands in its meadow with the tile below it (where the party
// comes out); the meadow is small, touches no water at all (so no ship puts
// in), and is not walked into from anywhere the party walks.
TEST_F(WorldChapter4, ThePlacesOfTheFlyingShipAreReachedNeitherOnFootNorBySea) {
  walk_from_home();
  for (const AirOnly& a : AIR_ONLY) {
    EXPECT_FALSE(walk.at(a.site)) << a.name << " walked to from home";
    other.from({a.meadow}, {}, on_foot);
    EXPECT_TRUE(other.at(a.site)) << a.name;
    EXPECT_TRUE(other.at(a.site.x, a.site.y + 1)) << a.name << ": the tile below the entrance";
    int32_t tiles = 0, wet = 0;
    for (int32_t x = 0; x < WORLD; ++x)
      for (int32_t y = 0; y < WORLD; ++y) {
        if (!other.seen[x][y]) continue;
        ++tiles;
        if (water(x + 1, y) || water(x - 1, y) || water(x, y + 1) || water(x, y - 1)) ++wet;
      }
    EXPECT_GT(tiles, 20) << a.name;
    EXPECT_LT(tiles, 120) << a.name;
    EXPECT_EQ(wet, 0) << a.name;
  }
  // Nor do the sea-only places and the demon-gate island lead into a ring.
  other.from({M1_JORMUNGAND_CAVE, M1_PORT_TOWN, M1_RUINED_VILLAGE, M1_DEMON_GATE_ISLAND, M1_SKY_BASIN_LANDING}, {},
             on_foot);
  for (const AirOnly& a : AIR_ONLY) EXPECT_FALSE(other.at(a.site)) << a.name;
}

// From the temple town's airfield the flying ship reaches every landing
// meadow, the sky basin and the demon-gate island; the airfield itself is
// open land the party walks from into the town.
TEST_F(WorldChapter4, TheFlyingShipReachesEveryMeadowFromTheAirfield) {
  ASSERT_TRUE(on_foot(M1_TEMPLE_TOWN_AIRFIELD.x, M1_TEMPLE_TOWN_AIRFIELD.y));
  walk.from({M1_TEMPLE_TOWN_AIRFIELD}, {}, on_foot);
  EXPECT_TRUE(walk.at(M1_TEMPLE_TOWN_ARRIVAL));
  EXPECT_TRUE(walk.at(M1_TEMPLE_HARBOUR_ARRIVAL));
  other.from({M1_TEMPLE_TOWN_AIRFIELD}, {}, flown_over);
  for (const AirOnly& a : AIR_ONLY) EXPECT_TRUE(other.at(a.meadow)) << a.name;
  for (MapPoint p : {M1_SKY_BASIN_LANDING, M1_DEMON_GATE_LANDING, M1_MIRAGE_FOREST, M1_HOUSE_ARRIVAL})
    EXPECT_TRUE(other.at(p)) << p.x << "," << p.y;
}

// The mirage forest is walked to from home, past the ancient temple; the
// tile below it is open ground of the forest's side.
TEST_F(WorldChapter4, TheMirageForestIsReachedOnFoot) {
  walk_from_home();
  EXPECT_TRUE(walk.at(M1_MIRAGE_FOREST));
  EXPECT_TRUE(walk.at(M1_MIRAGE_FOREST.x, M1_MIRAGE_FOREST.y + 1));
  other.from({M1_ANCIENT_TEMPLE_ARRIVAL}, {M1_SOUTH_BRIDGE}, on_foot);
  EXPECT_TRUE(other.at(M1_MIRAGE_FOREST)) << "from the temple lands without going back over the bridge";
}

// The demon-gate island: not walked to, a shore the ship reaches from the
// temple harbour, the whirlpool on open water the ship sails a few tiles off
// it, and the tiles where map 39 lets the party out and the flying ship comes
// down on the island itself.
TEST_F(WorldChapter4, TheDemonGateIslandIsReachedBySeaWithTheWhirlpoolOffItsShore) {
  walk_from_home();
  EXPECT_FALSE(walk.at(M1_DEMON_GATE_ISLAND));
  sea.from({M1_TEMPLE_HARBOUR_BERTH}, {}, water);
  EXPECT_TRUE(sea.at(M1_WHIRLPOOL));
  other.from({M1_DEMON_GATE_ISLAND}, {}, on_foot);
  EXPECT_TRUE(other.at(M1_DEMON_GATE));
  EXPECT_TRUE(other.at(M1_DEMON_GATE_LANDING));
  int32_t landings = 0, near_whirlpool = 0;
  for (int32_t x = 0; x < WORLD; ++x)
    for (int32_t y = 0; y < WORLD; ++y) {
      if (!other.seen[x][y]) continue;
      if (by_water(sea, x, y)) ++landings;
      const int32_t dx = x - M1_WHIRLPOOL.x, dy = y - M1_WHIRLPOOL.y;
      if (dx * dx + dy * dy <= 36) ++near_whirlpool;
    }
  EXPECT_GT(landings, 0);
  EXPECT_GT(near_whirlpool, 0) << "the whirlpool lies off the island";
  // The whirlpool is not on the shore: the ship can sail round it.
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy)
      EXPECT_TRUE(water(M1_WHIRLPOOL.x + dx, M1_WHIRLPOOL.y + dy)) << dx << "," << dy;
}

// Zones 44-47 have troops; the new lands use them.
TEST_F(WorldChapter4, TheNewLandsMeetTheirChaptersTroops) {
  const struct {
    MapPoint at;
    int32_t zone;
  } cases[] = {{M1_MIRAGE_FOREST, 44},         {{120, 318}, 44},
               {M1_EXCALIBUR_SHRINE_MEADOW, 45}, {M1_WIND_SHRINE_MEADOW, 45},
               {M1_DEMON_GATE_ISLAND, 46},      {M1_HEAVEN_ROAD_MEADOW, 47},
               {M1_GREAT_GLACIER_MEADOW, 33}};
  for (const auto& c : cases) {
    EXPECT_EQ(zone_at(c.at.x, c.at.y), c.zone) << c.at.x << "," << c.at.y;
    EXPECT_GT(zone_encounters(c.zone).count, 0) << c.zone;
  }
}

// ---- The flying ship in the real frame loop --------------------------------

using namespace field_test;

// Flying over each tile in turn, Z: the ship comes down on the meadows and
// the airfield, and stays in the air over the rings, the sea and the peaks.
TEST(WorldChapter4Flight, TheFlyingShipLandsOnTheMeadowsAndNotOnTheRings) {
  const struct {
    MapPoint at;
    bool lands;
  } cases[] = {
      {M1_TEMPLE_TOWN_AIRFIELD, true},
      {M1_EXCALIBUR_SHRINE_MEADOW, true},
      {M1_WIND_SHRINE_MEADOW, true},
      {M1_GREAT_GLACIER_MEADOW, true},
      {M1_HEAVEN_ROAD_MEADOW, true},
      {M1_DEMON_GATE_LANDING, true},
      {M1_SKY_BASIN_LANDING, true},
      {{M1_EXCALIBUR_SHRINE.x, M1_EXCALIBUR_SHRINE.y - 6}, false},  // the rings' mountains
      {{M1_WIND_SHRINE.x + 6, M1_WIND_SHRINE.y}, false},
      {{M1_GREAT_GLACIER.x - 6, M1_GREAT_GLACIER.y}, false},
      {{M1_HEAVEN_ROAD.x, M1_HEAVEN_ROAD.y + 7}, false},
      {M1_WHIRLPOOL, false},  // the sea
  };
  constexpr int32_t FRAMES_EACH = 60;
  constexpr int32_t COUNT = sizeof(cases) / sizeof(cases[0]);
  int32_t state[COUNT];
  for (int32_t& s : state) s = -1;
  play([] {},
       [&](int64_t n) {
         const int64_t i = (n - 1) / FRAMES_EACH, k = (n - 1) % FRAMES_EACH;
         if (i >= COUNT) return false;
         MapState& m = map_state;
         if (k == 0) {
           place_party(WORLD_MAP, cases[i].at.x, cases[i].at.y);
           m.step_event_latch = 1;
           m.airship_state = 2;
           m.airship_altitude = 16;
           m.airship_transition = 0;
           m.airship_x = cases[i].at.x;
           m.airship_y = cases[i].at.y;
         }
         if (k == 2) hold_keys({K_Z});
         if (k == FRAMES_EACH - 1) state[i] = m.airship_state;
         return true;
       },
       8000);
  for (int32_t i = 0; i < COUNT; ++i) {
    EXPECT_TRUE(tile_terrain[tile_at(cases[i].at.x, cases[i].at.y)] != TERRAIN_NO_FLYING);
    EXPECT_EQ(state[i], cases[i].lands ? 1 : 2) << cases[i].at.x << "," << cases[i].at.y;
  }
}

// ---- The world's script: the flying ship comes for a stranded party --------

class WorldChapter4Script : public FieldScriptTest {};

TEST_F(WorldChapter4Script, TheFlyingShipComesDownForAPartyLeftOnTheDemonGateIsland) {
  constexpr int32_t FLYING_SHIP_COMES = 128;
  const MapPoint far_away = M1_TEMPLE_TOWN_AIRFIELD;
  const MapPoint shore_water = {M1_WHIRLPOOL.x, M1_WHIRLPOOL.y + 2};
  const struct {
    const char* what;
    MapPoint party;
    int32_t airship;
    MapPoint airship_at;
    int32_t ship;
    MapPoint ship_at;
    bool comes;
  } cases[] = {
      {"left on the island", M1_DEMON_GATE_ISLAND, 1, far_away, 0, {1, 1}, true},
      {"the ship parked far away", M1_DEMON_GATE_ISLAND, 1, far_away, 1, M1_TEMPLE_HARBOUR_BERTH, true},
      {"the ship at the island's shore", M1_DEMON_GATE_ISLAND, 1, far_away, 1, shore_water, false},
      {"the flying ship already there", M1_DEMON_GATE_ISLAND, 1, M1_DEMON_GATE_LANDING, 0, {1, 1}, false},
      {"no flying ship yet", M1_DEMON_GATE_ISLAND, 0, far_away, 0, {1, 1}, false},
      {"on the mainland", M1_MIRAGE_FOREST, 1, far_away, 0, {1, 1}, false},
  };
  for (const auto& c : cases) {
    set_flags_up_to(102);
    map_state.airship_state = c.airship;
    map_state.airship_x = c.airship_at.x;
    map_state.airship_y = c.airship_at.y;
    map_state.ship_state = c.ship;
    map_state.ship_x = c.ship_at.x;
    map_state.ship_y = c.ship_at.y;
    stand(WORLD_MAP, c.party);
    EXPECT_EQ(event_table[FLYING_SHIP_COMES].trigger == TRIGGER_AUTO, c.comes) << c.what;
    fire(FLYING_SHIP_COMES);
    const bool came = map_state.airship_state == 1 && map_state.airship_x == M1_DEMON_GATE_LANDING.x &&
                      map_state.airship_y == M1_DEMON_GATE_LANDING.y;
    EXPECT_EQ(came, c.comes || c.airship_at.x == M1_DEMON_GATE_LANDING.x) << c.what;
    if (c.comes) {
      // Once down, the scene does not run again.
      stand(WORLD_MAP, c.party);
      EXPECT_NE(event_table[FLYING_SHIP_COMES].trigger, TRIGGER_AUTO) << c.what;
    }
  }
}

}  // namespace
