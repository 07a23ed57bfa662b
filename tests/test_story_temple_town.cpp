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
  const WarpGraph g =
      walk_warp_graph(WORLD, {M1_QUETZAL_VALLEY, M1_TEMPLE_TOWN, M1_TEMPLE_HARBOUR, M1_THIEVES_CAVE});
  expect_sound(g);
  for (int32_t map : {18, 19, 21}) EXPECT_TRUE(g.reached.count(map)) << "map " << map;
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
