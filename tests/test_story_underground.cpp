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

// A slot is reached when the party can stand on it, or, for a solid one
// (the wind-gate is walked into), beside it.
bool reaches(const Tiles& walkable, const EventSlot& s) {
  if (walkable.count({s.x, s.y})) return true;
  if (s.walk_on == 1) return false;
  const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& v : d)
    if (walkable.count({s.x + v[0], s.y + v[1]})) return true;
  return false;
}

class StoryUnderground : public FieldScriptTest {};

// With the tyrant beaten (60) but the feather not yet given, every map is reached
// from the world's two entrances; every exit is walked to and lands on open
// ground; the only way into the waterway is the mine road's stair, and the
// wind-gate puts the party on the sky basin.
TEST_F(StoryUnderground, EveryExitIsWalkedToAndLandsOnOpenGroundAndTheWaterwayLeadsOnlyOut) {
  // (Beaten, so that the summit's step does not start the boss battle.)
  set_flags_up_to(FLAG_SKY_TYRANT_FREED);
  struct Arrival {
    int32_t map;
    MapPoint at;
  };
  std::vector<Arrival> todo;
  for (const MapPoint e : {M1_UNDERGROUND_ROAD, M1_SKY_MOUNTAIN}) {
    stand(WORLD, e);
    const int32_t slot = slot_at(e);
    ASSERT_NE(slot, 0) << "no entrance at " << e.x << "," << e.y;
    ASSERT_EQ(event_table[slot].trigger, TRIGGER_TOUCH);
    fire(slot);
    ASSERT_NE(map_state.map_number, WORLD);
    ASSERT_TRUE(open_ground(map_state.party_x, map_state.party_y));
    EXPECT_NE(map_state.map_number, WATERWAY);
    todo.push_back({map_state.map_number, {map_state.party_x, map_state.party_y}});
  }
  std::set<int32_t> reached;
  std::set<std::pair<int32_t, Tile>> done, walked_to, all_exits;
  std::set<int32_t> into_waterway_from;
  bool gate_to_basin = false;
  while (!todo.empty()) {
    const Arrival a = todo.back();
    todo.pop_back();
    if (a.map == WORLD || !done.insert({a.map, {a.at.x, a.at.y}}).second) continue;
    reached.insert(a.map);
    stand(a.map, a.at);
    const auto walkable = walkable_from(a.at);
    std::vector<int32_t> exits;
    for (int32_t i = 1; i < SLOT_COUNT; ++i)
      if (event_table[i].active == 1 && event_table[i].trigger == TRIGGER_TOUCH) exits.push_back(i);
    for (int32_t slot : exits) {
      stand(a.map, a.at);
      const EventSlot s = event_table[slot];
      all_exits.insert({a.map, {s.x, s.y}});
      if (!reaches(walkable, s)) continue;
      walked_to.insert({a.map, {s.x, s.y}});
      fire(slot);
      const int32_t m = map_state.map_number, x = map_state.party_x, y = map_state.party_y;
      if (m == a.map && x == a.at.x && y == a.at.y) continue;  // a tile that only speaks
      EXPECT_TRUE(open_ground(x, y)) << "map " << a.map << " slot " << slot << " leads to map " << m << " at " << x
                                     << "," << y;
      if (m == WATERWAY && a.map != WATERWAY) into_waterway_from.insert(a.map);
      if (a.map == WATERWAY && m == WORLD) {
        EXPECT_EQ(x, M1_SKY_BASIN_LANDING.x);
        EXPECT_EQ(y, M1_SKY_BASIN_LANDING.y);
        gate_to_basin = true;
        set_flags_up_to(FLAG_SKY_TYRANT_FREED);  // keep the state the walk started from
      }
      todo.push_back({m, {x, y}});
    }
  }
  for (const auto& e : all_exits)
    EXPECT_TRUE(walked_to.count(e)) << "map " << e.first << ": the exit at " << e.second.first << ","
                                    << e.second.second << " cannot be walked to";
  for (int32_t map : {MINE_ROAD, TOWN, WATERWAY, SKY_MOUNTAIN}) EXPECT_TRUE(reached.count(map)) << "map " << map;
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
