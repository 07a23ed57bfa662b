// The road to the world beyond, the world beyond, the bamboo forest and the
// fallen village, run headless: the warp graph between them and the world
// map (every map reached from the world, every exit on open ground and
// reachable on foot from where the party comes in), and the barriers that
// the story lifts (the spirit gate, the ring of fire, the south bridge's
// thorns).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "core/frame.h"
#include "core/keys.h"
#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "harness.h"
#include "map_points.h"
#include "script_fixture.h"
#include "title/title.h"

namespace {

constexpr int32_t WORLD = 1;
constexpr int32_t LAST_FLAG_OF_THESE_MAPS = 28;
constexpr int32_t TILE_BRIDGE_NS = 42, TILE_ROAD_NS = 44;

class StoryBeyond : public FieldScriptTest {};

TEST_F(StoryBeyond, EveryExitIsReachedOnFootAndLeadsToOpenGroundAndEveryMapComesFromTheWorld) {
  set_flags_up_to(LAST_FLAG_OF_THESE_MAPS);
  struct Arrival {
    int32_t map;
    MapPoint at;
  };
  // The world's entrances of these maps: fired from the tile beside them.
  std::vector<Arrival> todo;
  std::set<int32_t> reached;
  const MapPoint entrances[] = {M1_UNDERWORLD_ROAD, M1_BAMBOO_FOREST, M1_SOUTH_VILLAGE};
  for (const MapPoint e : entrances) {
    stand(WORLD, e);
    int32_t slot = 0;
    for (int32_t i = 1; i < SLOT_COUNT; ++i)
      if (event_table[i].active == 1 && event_table[i].x == e.x && event_table[i].y == e.y &&
          event_table[i].trigger == TRIGGER_TOUCH)
        slot = i;
    ASSERT_NE(slot, 0) << "no entrance at " << e.x << "," << e.y;
    fire(slot);
    ASSERT_NE(map_state.map_number, WORLD) << "entrance at " << e.x << "," << e.y;
    ASSERT_TRUE(open_ground(map_state.party_x, map_state.party_y));
    todo.push_back({map_state.map_number, {map_state.party_x, map_state.party_y}});
  }
  // Rooms of a map are reached through its own warps, so every exit must be
  // walkable from at least one of the places the party arrives at.
  std::set<std::pair<int32_t, std::pair<int32_t, int32_t>>> done, exits_walked_to, all_exits;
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
      if (!walkable.count({s.x, s.y})) continue;
      exits_walked_to.insert({a.map, {s.x, s.y}});
      fire(slot);
      const int32_t m = map_state.map_number, x = map_state.party_x, y = map_state.party_y;
      EXPECT_TRUE(open_ground(x, y)) << "map " << a.map << " exit " << slot << " leads to map " << m << " at " << x
                                     << "," << y;
      todo.push_back({m, {x, y}});
    }
  }
  for (const auto& e : all_exits)
    EXPECT_TRUE(exits_walked_to.count(e)) << "map " << e.first << ": the exit at " << e.second.first << ","
                                          << e.second.second << " cannot be walked to";
  for (int32_t map : {11, 12, 13, 14}) EXPECT_TRUE(reached.count(map)) << "map " << map;
}

// Each barrier stops the party until its flag, and is gone with it.
TEST_F(StoryBeyond, BarriersHoldUntilTheirFlag) {
  struct Case {
    const char* what;
    int32_t map;
    MapPoint from, beyond;  // where the party comes in, and a tile behind the barrier
    int32_t opening_flag;
  };
  const Case cases[] = {
      {"spirit gate", 11, M11_ENTRY, M11_DOWN, FLAG_TEAR_READ},
      {"ring of fire", 13, M13_ENTRY, M13_HEARTH_STEP, FLAG_SHION_JOINED},
  };
  for (const Case& c : cases) {
    for (int32_t f = 1; f <= LAST_FLAG_OF_THESE_MAPS; ++f) story_flags[f] = f < c.opening_flag ? 1 : 0;
    stand(c.map, c.from);
    bool through = walkable_from(c.from).count({c.beyond.x, c.beyond.y}) > 0;
    // The spirit gate is a tile that sends the party back rather than a wall.
    if (c.map == 11) {
      stand(11, below(M11_GATE));
      int32_t gate = 0;
      for (int32_t i = 1; i < SLOT_COUNT; ++i)
        if (event_table[i].active == 1 && event_table[i].x == M11_GATE.x && event_table[i].y == M11_GATE.y) gate = i;
      ASSERT_NE(gate, 0);
      place_party(11, M11_GATE.x, M11_GATE.y);
      fire(gate);
      through = map_state.party_y == M11_GATE.y;
      EXPECT_EQ(map_state.party_y, below(M11_GATE).y) << c.what;
    }
    EXPECT_FALSE(through) << c.what << " before its flag";
    story_flags[c.opening_flag] = 1;
    stand(c.map, c.from);
    EXPECT_TRUE(walkable_from(c.from).count({c.beyond.x, c.beyond.y})) << c.what << " after its flag";
    for (int32_t i = 1; i < SLOT_COUNT; ++i)
      if (event_table[i].active == 1 && event_table[i].x == (c.map == 11 ? M11_GATE.x : -1) &&
          event_table[i].y == M11_GATE.y)
        EXPECT_NE(event_table[i].trigger, TRIGGER_TOUCH) << c.what << " still armed";
  }
}

TEST_F(StoryBeyond, ThornsOnTheSouthBridgeSendThePartyBackUntilHomuraJoins) {
  for (const bool burned : {false, true}) {
    story_flags[FLAG_HOMURA_JOINED] = burned ? 1 : 0;
    const MapPoint north{M1_SOUTH_BRIDGE.x, M1_SOUTH_BRIDGE.y - 1};
    stand(WORLD, north);
    int32_t thorns = 0;
    for (int32_t i = 1; i < SLOT_COUNT; ++i)
      if (event_table[i].active == 1 && event_table[i].x == M1_SOUTH_BRIDGE.x && event_table[i].y == M1_SOUTH_BRIDGE.y)
        thorns = i;
    ASSERT_NE(thorns, 0);
    EXPECT_EQ(event_table[thorns].trigger, burned ? TRIGGER_NONE : TRIGGER_TOUCH);
    if (burned) continue;
    place_party(WORLD, M1_SOUTH_BRIDGE.x, M1_SOUTH_BRIDGE.y);
    // The bridge and the road before it, whatever the world's terrain
    // draws there today.
    tile_grid[M1_SOUTH_BRIDGE.x * GRID_SIZE + M1_SOUTH_BRIDGE.y] = TILE_BRIDGE_NS;
    tile_grid[north.x * GRID_SIZE + north.y] = TILE_ROAD_NS;
    map_state.facing = DIR_DOWN;
    fire(thorns);
    EXPECT_EQ(map_state.party_x, north.x);
    EXPECT_EQ(map_state.party_y, north.y);
  }
}

}  // namespace
