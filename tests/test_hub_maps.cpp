// The moon-viewing mansion and the north mountain as a player meets them:
// every warp tile of the two maps and of their world entrances leads onto
// walkable ground, both maps are reached from the world map and lead back
// to it, the mountain's site is reached on foot from the mansion, and on
// each map the places the story sends the party to can be walked to.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "core/frame.h"
#include "core/keys.h"
#include "events/events.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "harness.h"
#include "map_points.h"
#include "script_fixture.h"
#include "title/title.h"

namespace {

class HubMaps : public FieldScriptTest {
 protected:
  static void set_flags(std::initializer_list<int32_t> flags) {
    for (int32_t f : flags) story_flags[f] = 1;
  }
  // A tile the party may stand on: open ground and no solid slot.
  static bool walkable(int32_t x, int32_t y) {
    if (tile_blocked(x, y) != 0) return false;
    for (int32_t i = 1; i < SLOT_COUNT; ++i) {
      const EventSlot& s = event_table[i];
      if (s.active == 1 && s.x == x && s.y == y && s.walk_on == 0) return false;
    }
    return true;
  }
  // Tiles reached on foot from a start over open ground, slots ignored
  // (persons step aside or leave as the story goes on).
  static std::set<std::pair<int32_t, int32_t>> reach(MapPoint from, int32_t size) {
    std::set<std::pair<int32_t, int32_t>> seen{{from.x, from.y}};
    std::vector<std::pair<int32_t, int32_t>> todo{{from.x, from.y}};
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& v : d) {
        const int32_t a = (x + v[0] + size) % size, b = (y + v[1] + size) % size;
        if (seen.count({a, b}) || tile_blocked(a, b) != 0) continue;
        seen.insert({a, b});
        todo.push_back({a, b});
      }
    }
    return seen;
  }
  // Fires the step-on slots placed on a map (standing at `at`; only those
  // on the given tiles, or all) and returns the maps they lead to; each
  // landing must be walkable.
  static std::vector<int32_t> follow_warps(int32_t map, MapPoint at, std::vector<MapPoint> tiles = {}) {
    place_party(map, at.x, at.y);
    if (tiles.empty())
      for (int32_t i = 1; i < SLOT_COUNT; ++i)
        if (event_table[i].active == 1 && event_table[i].trigger == TRIGGER_TOUCH)
          tiles.push_back(MapPoint{event_table[i].x, event_table[i].y});
    std::vector<int32_t> leads_to;
    for (const MapPoint& t : tiles) {
      place_party(map, at.x, at.y);
      int32_t slot = 0;
      for (int32_t i = 1; i < SLOT_COUNT; ++i)
        if (event_table[i].active == 1 && event_table[i].x == t.x && event_table[i].y == t.y) slot = i;
      if (slot == 0) continue;
      map_state.party_x = t.x;
      map_state.party_y = t.y;
      current_event = slot;
      run_event_scripts();
      current_event = 0;
      EXPECT_TRUE(walkable(map_state.party_x, map_state.party_y))
          << "map " << map << " tile " << t.x << "," << t.y << " lands on map " << map_state.map_number << " at "
          << map_state.party_x << "," << map_state.party_y;
      leads_to.push_back(map_state.map_number);
    }
    return leads_to;
  }
};

bool has(const std::vector<int32_t>& v, int32_t x) {
  for (int32_t e : v)
    if (e == x) return true;
  return false;
}

TEST_F(HubMaps, WarpsLinkBothMapsWithTheWorldOntoWalkableGround) {
  // Before the gate test and after the last beat of these maps.
  const std::initializer_list<int32_t> stages[] = {
      {FLAG_ROCK_BLASTED},
      {FLAG_ROCK_BLASTED, FLAG_GATE_TEST_WON, FLAG_MET_THE_HOST, FLAG_KARIN_JOINED, FLAG_SETSUNA_JOINED,
       FLAG_FIRST_DREAM, FLAG_MOON_PASS, FLAG_MOUNTAIN_LORD_CALMED, FLAG_AMANE_JOINED, FLAG_FIRE_RING_MET,
       FLAG_THORN_COUNSEL, FLAG_THORN_WALL, FLAG_VILLAGE_CHANGED}};
  for (const auto& flags : stages) {
    set_flags(flags);
    const std::vector<int32_t> from_world = follow_warps(1, M1_MANSION_ARRIVAL, {M1_NORTH_MOUNTAIN, M1_MANSION});
    EXPECT_EQ(from_world, (std::vector<int32_t>{9, 10}));
    const std::vector<int32_t> from_mountain = follow_warps(9, M9_ENTRY);
    EXPECT_FALSE(from_mountain.empty());
    for (int32_t m : from_mountain) EXPECT_EQ(m, 1);
    const std::vector<int32_t> from_mansion = follow_warps(10, M10_ENTRY);
    EXPECT_TRUE(has(from_mansion, 1));
    for (int32_t m : from_mansion) EXPECT_TRUE(m == 1 || m == 10) << m;
  }
}

TEST_F(HubMaps, MountainSiteIsReachedOnFootFromTheMansion) {
  load_map_file(1);
  const auto seen = reach(M1_MANSION_ARRIVAL, 399);
  EXPECT_TRUE(seen.count({M1_NORTH_MOUNTAIN.x, M1_NORTH_MOUNTAIN.y}));
  EXPECT_TRUE(seen.count({M1_NORTH_MOUNTAIN_ARRIVAL.x, M1_NORTH_MOUNTAIN_ARRIVAL.y}));
}

// The tile beside a point (a person or a thing) from which it is talked to.
bool beside(const std::set<std::pair<int32_t, int32_t>>& seen, MapPoint p) {
  return seen.count({p.x, p.y + 1}) || seen.count({p.x, p.y - 1}) || seen.count({p.x - 1, p.y}) ||
         seen.count({p.x + 1, p.y});
}

TEST_F(HubMaps, EveryPlaceOfTheStoryCanBeWalkedTo) {
  load_map_file(10);
  auto seen = reach(M10_ENTRY, GRID_SIZE);
  for (MapPoint p : {M10_EXIT1, M10_EXIT2, M10_EXIT3, M10_GATE_SIDE, M10_BALCONY, M10_HALL_CLOCK, M10_KITCHEN_SPOT,
                     M10_POND_SIDE, M10_BRAZIER_SIDE, M10_HOST_CUP, M10_HALL_RETURN, M10_VILLAGER})
    EXPECT_TRUE(seen.count({p.x, p.y})) << "map 10 at " << p.x << "," << p.y;
  for (MapPoint p : {M10_HOST, M10_SETSUNA, M10_GUEST_BED, M10_MOON_MIRROR, M10_ARMOURY_COUNTER,
                     M10_ARMOUR_COUNTER, M10_KITCHEN_COUNTER, M10_MAGIC_COUNTER})
    EXPECT_TRUE(beside(seen, p)) << "map 10 beside " << p.x << "," << p.y;
  // The terrace is apart: nothing walks there from the mansion.
  EXPECT_FALSE(seen.count({M10_TERRACE_ARRIVAL.x, M10_TERRACE_ARRIVAL.y}));
  const auto terrace = reach(M10_TERRACE_ARRIVAL, GRID_SIZE);
  EXPECT_TRUE(terrace.count({M10_TERRACE_STAIRS.x, M10_TERRACE_STAIRS.y}));
  EXPECT_TRUE(beside(terrace, M10_TERRACE_HOST));

  load_map_file(9);
  seen = reach(M9_ENTRY, GRID_SIZE);
  for (MapPoint p : {M9_EXIT1, M9_EXIT2, M9_EXIT3, M9_WATCH_SIDE, M9_WATCHMAN, M9_LORD, M9_AMANE})
    EXPECT_TRUE(seen.count({p.x, p.y})) << "map 9 at " << p.x << "," << p.y;
  for (MapPoint p : {M9_CHEST, M9_CLIMBER, M9_DARK_STAIR}) EXPECT_TRUE(beside(seen, p)) << p.x << "," << p.y;
}

// The neck of the watch post is one tile wide: with the watchman standing
// in it nobody passes, with him aside the way is open.
TEST_F(HubMaps, WatchmanHoldsTheNeckUntilTheLordIsCalmed) {
  place_party(9, M9_ENTRY.x, M9_ENTRY.y);
  EXPECT_FALSE(walkable(M9_WATCHMAN.x, M9_WATCHMAN.y));
  set_flags({FLAG_MOON_PASS, FLAG_MOUNTAIN_LORD_CALMED});
  place_party(9, M9_ENTRY.x, M9_ENTRY.y);
  EXPECT_TRUE(walkable(M9_WATCHMAN.x, M9_WATCHMAN.y));
  EXPECT_FALSE(walkable(M9_WATCH_SIDE.x, M9_WATCH_SIDE.y));
}

}  // namespace
