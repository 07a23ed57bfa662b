// The old mine road, the underground town, the waterway and the sky
// mountain, run headless: the warp graph between them and the world map
// (every map reached from the world's entrances, every exit walked to and
// landing on open ground, the waterway entered only from the mine road and
// left one way onto the sky basin), and the barriers on the mine road that
// the story lifts one after another.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "db/roster.h"
#include "field/map.h"
#include "map_points.h"
#include "script_fixture.h"

namespace {

constexpr int32_t WORLD = 1, MINE_ROAD = 25, TOWN = 26, WATERWAY = 27, SKY_MOUNTAIN = 28;

class StoryUnderground : public FieldScriptTest {};

// With the tyrant beaten (60) but the feather not yet given, every map is reached
// from the world's two entrances; every exit is walked to and lands on open
// ground; the only way into the waterway is the mine road's stair, and the
// wind-gate puts the party on the sky basin.
TEST_F(StoryUnderground, EveryExitIsWalkedToAndLandsOnOpenGroundAndTheWaterwayLeadsOnlyOut) {
  // (Beaten, so that the summit's step does not start the boss battle.)
  set_flags_up_to(FLAG_SKY_TYRANT_FREED);
  std::set<int32_t> into_waterway_from;
  bool gate_to_basin = false;
  const WarpGraph g = walk_warp_graph(WORLD, {M1_UNDERGROUND_ROAD, M1_SKY_MOUNTAIN}, [&](const Hop& h) {
    if (h.to_map == WATERWAY && h.from_map != WATERWAY) into_waterway_from.insert(h.from_map);
    if (h.from_map == WATERWAY && h.to_map == WORLD) {
      EXPECT_EQ(h.landing, Tile(M1_SKY_BASIN_LANDING.x, M1_SKY_BASIN_LANDING.y));
      gate_to_basin = true;
      set_flags_up_to(FLAG_SKY_TYRANT_FREED);  // keep the state the walk started from
    }
  });
  expect_sound(g);
  for (int32_t map : {MINE_ROAD, TOWN, WATERWAY, SKY_MOUNTAIN}) EXPECT_TRUE(g.reached.count(map)) << "map " << map;
  EXPECT_EQ(into_waterway_from, std::set<int32_t>{MINE_ROAD});
  EXPECT_TRUE(gate_to_basin);
  // The tyrant's flight lands on open ground below the mansion.
  place_party(WORLD, M1_BELOW_MANSION.x, M1_BELOW_MANSION.y);
  EXPECT_TRUE(open_ground(M1_BELOW_MANSION.x, M1_BELOW_MANSION.y));
}

// The mine road's barriers: the sentry holds the neck until the orphans
// have shown the road (55), the guards hold the town road until they have
// heard the party out (56), the bars hold the waterway until the key (58).
TEST_F(StoryUnderground, MineRoadBarriersHoldUntilTheirFlag) {
  constexpr int32_t ORPHANS_SHOWED_THE_ROAD = 55;
  struct Case {
    const char* what;
    MapPoint from, beyond;
    int32_t opening_flag;
  };
  const Case cases[] = {
      {"sentry", M25_ENTRY, M25_SONG, ORPHANS_SHOWED_THE_ROAD},
      {"fork guards", M25_SONG, M25_TOWN_STAIR, FLAG_TOWN_ROAD_OPEN},
      {"iron bars", M25_SONG, M25_WATERWAY_STAIR, FLAG_PASSAGE_KEY},
  };
  for (const Case& c : cases) {
    set_flags_up_to(c.opening_flag - 1);
    stand(MINE_ROAD, c.from);
    EXPECT_FALSE(walkable_from(c.from).count({c.beyond.x, c.beyond.y})) << c.what << " before its flag";
    story_flags[c.opening_flag] = 1;
    stand(MINE_ROAD, c.from);
    EXPECT_TRUE(walkable_from(c.from).count({c.beyond.x, c.beyond.y})) << c.what << " after its flag";
  }
}

// Talking to a fork guard opens the road (56) and nothing else; the bars
// still refuse, and only the elder's key (58) lifts them.
TEST_F(StoryUnderground, FirstTalkAtTheForkOpensOnlyTheTownRoad) {
  set_flags_up_to(55);
  stand(MINE_ROAD, below(M25_SONG));
  const int32_t guard = slot_at(M25_MOLE1);
  ASSERT_NE(guard, 0);
  place_party(MINE_ROAD, M25_MOLE1.x - 1, M25_MOLE1.y);
  fire(guard);
  EXPECT_TRUE(flag(FLAG_TOWN_ROAD_OPEN));
  EXPECT_FALSE(flag(FLAG_PASSAGE_KEY));
  stand(MINE_ROAD, M25_SONG);
  EXPECT_EQ(slot_at(M25_MOLE1), 0) << "the guard still stands in the road";
  const int32_t bars = slot_at(M25_BARS);
  ASSERT_NE(bars, 0);
  EXPECT_EQ(event_table[bars].walk_on, 0);
}

// The wind-gate seen from outside is shut: walked onto from the basin it
// sends the party back where it stood.
TEST_F(StoryUnderground, WindGateDoesNotOpenFromOutside) {
  set_flags_up_to(FLAG_WIND_GATE_PASSED);
  const MapPoint gate = M1_UNDERGROUND_EXIT;
  const MapPoint before{gate.x, gate.y + 1};
  stand(WORLD, before);
  const int32_t slot = slot_at(gate);
  ASSERT_NE(slot, 0);
  ASSERT_EQ(event_table[slot].trigger, TRIGGER_TOUCH);
  place_party(WORLD, gate.x, gate.y);
  map_state.facing = DIR_UP;
  fire(slot);
  EXPECT_EQ(map_state.map_number, WORLD);
  EXPECT_EQ(map_state.party_x, before.x);
  EXPECT_EQ(map_state.party_y, before.y);
}

// In the town: the elder keeps his worry to himself until Kokone is with
// the party; she joins at the vent at level 17 in her gear, and then the
// elder, read aloud, gives the key.
TEST_F(StoryUnderground, KokoneJoinsInHerGearAndOnlyThenTheElderGivesTheKey) {
  constexpr int32_t KOKONE = 10;
  set_flags_up_to(FLAG_TOWN_ROAD_OPEN);
  stand(TOWN, M26_ELDER_IN);
  const int32_t elder = slot_at(M26_ELDER);
  ASSERT_NE(elder, 0);
  fire(elder);
  EXPECT_FALSE(flag(FLAG_PASSAGE_KEY)) << "the key before Kokone has joined";

  stand(TOWN, M26_FROM_ROAD);
  const int32_t kokone = slot_at(M26_KOKONE);
  ASSERT_NE(kokone, 0);
  fire(kokone);
  EXPECT_TRUE(flag(FLAG_KOKONE_JOINED));
  EXPECT_EQ(has_joined(KOKONE), 1);
  EXPECT_EQ(roster[KOKONE].level, 17);
  EXPECT_EQ(roster[KOKONE].equip[EQUIP_RIGHT], 126);
  EXPECT_EQ(roster[KOKONE].equip[EQUIP_LEFT], 404);
  EXPECT_EQ(roster[KOKONE].equip[EQUIP_BODY], 437);
  EXPECT_EQ(roster[KOKONE].equip[EQUIP_ARM], 476);
  stand(TOWN, M26_FROM_ROAD);
  const int32_t at_vent = slot_at(M26_KOKONE);
  if (at_vent != 0) {
    EXPECT_EQ(event_table[at_vent].sprite, SPRITE_NONE) << "she still stands at the vent";
    EXPECT_EQ(event_table[at_vent].trigger, TRIGGER_NONE);
  }

  stand(TOWN, M26_ELDER_IN);
  fire(slot_at(M26_ELDER));
  EXPECT_TRUE(flag(FLAG_PASSAGE_KEY));
}

}  // namespace
