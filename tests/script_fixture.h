// A field with the story's scripts, run headless, for tests of map sections:
// the game state of a new game on the field, and keys chosen frame by frame
// (by default Z on every other frame, so each message gets a fresh press).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/frame.h"
#include "core/keys.h"
#include "events/events.h"
#include "field/field.h"
#include "field/map.h"
#include "harness.h"
#include "map_points.h"
#include "title/title.h"

inline constexpr int32_t SC_Z = 44;

// Keys for the frames a script shows: g_keys(n) is called after the n-th
// frame since the fixture began and holds the keys of the next one.
inline std::function<void(int64_t)> g_keys;
inline int64_t g_frames = 0;
inline void keys_hook(void*) {
  ++g_frames;
  if (g_keys) g_keys(g_frames);
}
inline void tap_z(int64_t n) { hold_keys(n % 2 ? std::initializer_list<int32_t>{SC_Z} : std::initializer_list<int32_t>{}); }

class FieldScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    reset_map_state();
    reset_game_state();
    reset_keys();
    scene_no = SCENE_FIELD;
    return_to_title = 0;
    fill_screen = 0;
    close_message();
    g_frames = 0;
    g_keys = tap_z;
    kit_set_frame_hook(keys_hook, nullptr);
  }
  void TearDown() override {
    g_keys = nullptr;
    return_to_title = 0;
    keep_music = 0;
    close_message();
    scene_no = 0;
    stop_headless();
  }
  // Flags 1..last set, every other story flag clear.
  static void set_flags_up_to(int32_t last) {
    for (int32_t f = 1; f < STORY_SIZE; ++f) story_flags[f] = f <= last ? 1 : 0;
  }
  // The party on a tile of a map, with the map's slots placed.
  static void stand(int32_t map, MapPoint at) {
    place_party(map, at.x, at.y);
    current_event = 0;
    run_event_scripts();
  }
  // Fires a slot of the current map and runs its event to the end.
  static void fire(int32_t slot) {
    current_event = slot;
    run_event_scripts();
  }
};

// Reachability on the current map, for the tests that walk a chapter's maps.
using Tile = std::pair<int32_t, int32_t>;
using Tiles = std::set<Tile>;

inline bool open_ground(int32_t x, int32_t y) {
  const int32_t t = tile_at(x, y);
  return t != TILE_NONE && tile_passability[t] == 0;
}

// A solid slot that shows something (a person, a flame) stops the party.
inline bool solid_slot_at(int32_t x, int32_t y) {
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active == 1 && s.x == x && s.y == y && s.walk_on == 0) return true;
  }
  return false;
}

// The active slot on a tile, or 0.
inline int32_t slot_at(MapPoint p) {
  for (int32_t i = 1; i < SLOT_COUNT; ++i)
    if (event_table[i].active == 1 && event_table[i].x == p.x && event_table[i].y == p.y) return i;
  return 0;
}

// The tiles the party can walk to from a tile, solid slots and the tile
// `shut` counting as walls.
inline Tiles walkable_from(MapPoint from, MapPoint shut = {-1, -1}) {
  Tiles seen{{from.x, from.y}};
  std::vector<Tile> todo{{from.x, from.y}};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& v : d) {
      const int32_t a = x + v[0], b = y + v[1];
      if (a < 0 || b < 0 || a >= map_size || b >= map_size || seen.count({a, b})) continue;
      if (!open_ground(a, b) || solid_slot_at(a, b) || (a == shut.x && b == shut.y)) continue;
      seen.insert({a, b});
      todo.push_back({a, b});
    }
  }
  return seen;
}

// A slot of the map can be acted on: a tile stepped on is walked to, a solid
// one (a door walked into) is stood beside.
inline bool reaches(const Tiles& walkable, const EventSlot& s) {
  if (walkable.count({s.x, s.y})) return true;
  if (s.walk_on == 1) return false;
  const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& v : d)
    if (walkable.count({s.x + v[0], s.y + v[1]})) return true;
  return false;
}

// One exit followed: the map it was on, its tile, and where it led.
struct Hop {
  int32_t from_map;
  Tile exit;
  int32_t to_map;
  Tile landing;
};

struct WarpGraph {
  std::set<int32_t> reached;                      // maps entered
  std::set<std::pair<int32_t, Tile>> unreached;   // exits the party cannot get to
  std::vector<std::string> faults;                // entrances that lead nowhere, landings off open ground
};

// From the world's entrances, enters every map they lead to, gets to every
// exit (touch slot) of each on foot and follows it, until no new arrival is
// left. `after_hop` runs right after each exit, on the map it led to, for
// the caller's own checks. A slot that moves nobody (it only speaks) is no
// exit.
inline WarpGraph walk_warp_graph(int32_t world, std::initializer_list<MapPoint> entrances,
                                 const std::function<void(const Hop&)>& after_hop = nullptr) {
  struct Arrival {
    int32_t map;
    MapPoint at;
  };
  WarpGraph g;
  std::vector<Arrival> todo;
  auto at = [](const char* what, int32_t map, int32_t x, int32_t y) {
    std::ostringstream o;
    o << what << " (map " << map << " at " << x << "," << y << ")";
    return o.str();
  };
  for (const MapPoint e : entrances) {
    place_party(world, e.x, e.y);
    current_event = 0;
    run_event_scripts();
    const int32_t slot = slot_at(e);
    if (slot == 0 || event_table[slot].trigger != TRIGGER_TOUCH) {
      g.faults.push_back(at("no entrance", world, e.x, e.y));
      continue;
    }
    current_event = slot;
    run_event_scripts();
    if (map_state.map_number == world || !open_ground(map_state.party_x, map_state.party_y)) {
      g.faults.push_back(at("an entrance leads nowhere", world, e.x, e.y));
      continue;
    }
    todo.push_back({map_state.map_number, {map_state.party_x, map_state.party_y}});
  }
  std::set<std::pair<int32_t, Tile>> done, got_to, exits;
  while (!todo.empty()) {
    const Arrival a = todo.back();
    todo.pop_back();
    if (a.map == world || !done.insert({a.map, {a.at.x, a.at.y}}).second) continue;
    g.reached.insert(a.map);
    place_party(a.map, a.at.x, a.at.y);
    current_event = 0;
    run_event_scripts();
    const Tiles walkable = walkable_from(a.at);
    std::vector<int32_t> touch;
    for (int32_t i = 1; i < SLOT_COUNT; ++i)
      if (event_table[i].active == 1 && event_table[i].trigger == TRIGGER_TOUCH) touch.push_back(i);
    for (const int32_t slot : touch) {
      place_party(a.map, a.at.x, a.at.y);
      current_event = 0;
      run_event_scripts();
      const EventSlot s = event_table[slot];
      exits.insert({a.map, {s.x, s.y}});
      if (!reaches(walkable, s)) continue;
      got_to.insert({a.map, {s.x, s.y}});
      if (s.walk_on == 1) place_party(a.map, s.x, s.y);
      current_event = slot;
      run_event_scripts();
      const int32_t m = map_state.map_number, x = map_state.party_x, y = map_state.party_y;
      if (m == a.map && ((x == a.at.x && y == a.at.y) || (x == s.x && y == s.y))) continue;
      if (!open_ground(x, y)) g.faults.push_back(at("an exit leads off open ground", a.map, s.x, s.y));
      if (after_hop) after_hop(Hop{a.map, {s.x, s.y}, m, {x, y}});
      todo.push_back({m, {x, y}});
    }
  }
  for (const auto& e : exits)
    if (!got_to.count(e)) g.unreached.insert(e);
  return g;
}

// Every fault of a walk, and every exit the party cannot get to, as failures.
inline void expect_sound(const WarpGraph& g) {
  for (const std::string& f : g.faults) ADD_FAILURE() << f;
  for (const auto& e : g.unreached)
    ADD_FAILURE() << "map " << e.first << ": the exit at " << e.second.first << "," << e.second.second
                  << " cannot be got to";
}
