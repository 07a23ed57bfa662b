// The feathered serpent's valley, the temple town and the thieves' cave, run
// headless: every map is reached from the world and every exit is walked to
// and lets out on open ground; the serpent's court and the inner cave are
// entered only past their guards; and the harbour ghost puts the party back
// aboard when the ship has been lost.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "map_points.h"
#include "script_fixture.h"

namespace {

constexpr int32_t WORLD = 1;
constexpr int32_t LAST_FLAG_OF_THESE_MAPS = 54;


class StoryTempleTown : public FieldScriptTest {};

TEST_F(StoryTempleTown, EveryExitIsReachedOnFootAndLeadsToOpenGroundAndEveryMapComesFromTheWorld) {
  set_flags_up_to(LAST_FLAG_OF_THESE_MAPS);
  struct Arrival {
    int32_t map;
    MapPoint at;
  };
  std::vector<Arrival> todo;
  std::set<int32_t> reached;
  for (const MapPoint e : {M1_QUETZAL_VALLEY, M1_TEMPLE_TOWN, M1_TEMPLE_HARBOUR, M1_THIEVES_CAVE}) {
    stand(WORLD, e);
    const int32_t slot = slot_at(e);
    ASSERT_NE(slot, 0) << "no entrance at " << e.x << "," << e.y;
    ASSERT_EQ(event_table[slot].trigger, TRIGGER_TOUCH);
    fire(slot);
    ASSERT_NE(map_state.map_number, WORLD) << "entrance at " << e.x << "," << e.y;
    ASSERT_TRUE(open_ground(map_state.party_x, map_state.party_y));
    todo.push_back({map_state.map_number, {map_state.party_x, map_state.party_y}});
  }
  std::set<std::pair<int32_t, std::pair<int32_t, int32_t>>> done, exits_walked_to, all_exits;
  while (!todo.empty()) {
    const Arrival a = todo.back();
    todo.pop_back();
    if (a.map == WORLD || !done.insert({a.map, {a.at.x, a.at.y}}).second) continue;
    reached.insert(a.map);
    stand(a.map, a.at);
    const Tiles walkable = walkable_from(a.at);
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
  for (int32_t map : {18, 19, 21}) EXPECT_TRUE(reached.count(map)) << "map " << map;
}

// The serpent's court is entered only over the tile where it attacks, and
// the inner cave only past the boy lookout until he has run.
TEST_F(StoryTempleTown, TheCourtAndTheInnerCaveHaveOneWayIn) {
  set_flags_up_to(41);
  stand(18, M18_ENTRY);
  const MapPoint before_serpent = below(M18_SERPENT);
  EXPECT_TRUE(walkable_from(M18_ENTRY).count({before_serpent.x, before_serpent.y}));
  EXPECT_FALSE(walkable_from(M18_ENTRY, M18_BOSS_STEP).count({before_serpent.x, before_serpent.y}));
  EXPECT_EQ(event_table[slot_at(M18_BOSS_STEP)].trigger, TRIGGER_TOUCH);

  const MapPoint before_beni = below(M21_BENI);
  for (const bool ran : {false, true}) {
    set_flags_up_to(ran ? FLAG_LOOKOUT_RAN : FLAG_MINAMO_JOINED);
    stand(21, M21_ENTRY);
    EXPECT_EQ(walkable_from(M21_ENTRY).count({before_beni.x, before_beni.y}) > 0, ran) << "lookout ran: " << ran;
    EXPECT_TRUE(walkable_from(M21_ENTRY).count({M21_CHEST.x + 1, M21_CHEST.y})) << "the chest's nook";
  }
}

// A ship lost at sea: the harbour ghost raises it again and the party sails
// from the harbour; with the ship safe he only talks.
TEST_F(StoryTempleTown, TheHarbourGhostRaisesALostShip) {
  for (const int32_t ship : {0, 1}) {
    set_flags_up_to(FLAG_GHOST_SHIP);
    map_state.ship_state = ship;
    map_state.ship_x = map_state.ship_y = 5;
    stand(19, MapPoint{M19_GHOST.x, M19_GHOST.y - 1});
    fire(slot_at(M19_GHOST));
    if (ship == 0) {
      EXPECT_EQ(map_state.map_number, WORLD);
      EXPECT_EQ(map_state.ship_state, 2);
      EXPECT_EQ(map_state.party_x, M1_TEMPLE_HARBOUR_BERTH.x);
      EXPECT_EQ(map_state.party_y, M1_TEMPLE_HARBOUR_BERTH.y);
      EXPECT_EQ(map_state.ship_x, M1_TEMPLE_HARBOUR_BERTH.x);
    } else {
      EXPECT_EQ(map_state.map_number, 19);
      EXPECT_EQ(map_state.ship_state, 1);
      EXPECT_EQ(map_state.ship_x, 5);
    }
  }
}

}  // namespace
