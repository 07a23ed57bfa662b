// The night side, run headless: the portal in Lisette's study and the black
// whirlpool at sea, the two ways in and when each is there; the warp graph
// from the house and the sky mountain through the night side and its depths
// out onto the demon-gate island; the barriers the story lifts (the black
// wind, the depths door, the way out past the twins); the scenes at the
// study's door; grandmother's spells from the jars and from the twins.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "db/items.h"
#include "db/roster.h"
#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "map_points.h"
#include "script_fixture.h"
#include "stats/growth.h"

namespace {

constexpr int32_t WORLD = 1, HOUSE = 3, SKY_MOUNTAIN = 28, NIGHT_SIDE = 29, DEPTHS = 39;
constexpr int32_t WHIRLPOOL_SLOT = 101;

class StoryNightSide : public FieldScriptTest {
 protected:
  // Flags 1..last, with 102 (the spells) as asked.
  static void story(int32_t last, bool spells) {
    set_flags_up_to(last);
    story_flags[FLAG_SPELLS_LEARNED] = spells ? 1 : 0;
  }
};

// The portal stands in the study exactly while the moon-path is open (91)
// and Lisette has not yet her grandmother's spells (102); stepped on, it
// lets out in the night side's landing hollow.
TEST_F(StoryNightSide, ThePortalStandsExactlyWhileTheMoonPathIsOpenAndTheSpellsAreNotLearned) {
  struct Case {
    bool moon_path, spells, shown;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
  for (const Case& c : cases) {
    story(FLAG_MOON_PATH - 1, c.spells);
    story_flags[FLAG_MOON_PATH] = c.moon_path ? 1 : 0;
    story_flags[FLAG_PORTAL_SEEN] = 1;  // the study's scene is not what this is about
    stand(HOUSE, below(M3_PORTAL));
    const int32_t slot = slot_at(M3_PORTAL);
    SCOPED_TRACE(testing::Message() << "moon-path " << c.moon_path << ", spells " << c.spells);
    EXPECT_EQ(slot != 0, c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(event_table[slot].sprite, CELL_PORTAL);
    place_party(HOUSE, M3_PORTAL.x, M3_PORTAL.y);
    fire(slot);
    EXPECT_EQ(map_state.map_number, NIGHT_SIDE);
    EXPECT_EQ(Tile(map_state.party_x, map_state.party_y), Tile(M29_LANDING.x, M29_LANDING.y));
  }
}

// The whirlpool turns at sea while 91 is set and 101 is not, and acts only
// on a party aboard the ship: it takes the ship away and casts the party up
// in the landing hollow. On the flying ship, or before or after its flags,
// sailing or flying onto its tile does nothing.
TEST_F(StoryNightSide, TheWhirlpoolSwallowsOnlyTheShipAtSeaWhileItsFlagsAllow) {
  stand(WORLD, M1_WHIRLPOOL);
  EXPECT_EQ(tile_passability[tile_at(M1_WHIRLPOOL.x, M1_WHIRLPOOL.y)], 2) << "the whirlpool is on the sea";
  enum Vehicle { SHIP, FLYING };
  struct Case {
    const char* what;
    int32_t last_flag;
    bool twins_calmed;
    Vehicle vehicle;
    bool swallows;
  } cases[] = {
      {"aboard, moon-path open", FLAG_MOON_PATH, false, SHIP, true},
      {"aboard, the twins calmed", FLAG_MOON_PATH, true, SHIP, false},
      {"aboard, before the moon-path", FLAG_MOON_PATH - 1, false, SHIP, false},
      {"flying over it", FLAG_MOON_PATH, false, FLYING, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_map_state();
    story(c.last_flag, false);
    story_flags[FLAG_TWINS_CALMED] = c.twins_calmed ? 1 : 0;
    place_party(WORLD, M1_WHIRLPOOL.x, M1_WHIRLPOOL.y);
    if (c.vehicle == SHIP) {
      map_state.ship_state = 2;
    } else {
      map_state.airship_state = 2;
      map_state.airship_altitude = 16;
    }
    current_event = 0;
    run_event_scripts();
    const EventSlot& s = event_table[WHIRLPOOL_SLOT];
    EXPECT_EQ(s.active == 1 && s.trigger == TRIGGER_TOUCH, c.swallows);
    fire(WHIRLPOOL_SLOT);
    EXPECT_EQ(map_state.map_number, c.swallows ? NIGHT_SIDE : WORLD);
    if (c.swallows) {
      EXPECT_EQ(map_state.ship_state, 0) << "the ship is taken away";
      EXPECT_EQ(Tile(map_state.party_x, map_state.party_y), Tile(M29_LANDING.x, M29_LANDING.y));
    } else {
      EXPECT_EQ(map_state.ship_state, c.vehicle == SHIP ? 2 : 0);
    }
  }
}

// With the way open (the bell, the diary, the twins calmed; the spells not
// yet learned so that the portal stands), every map is reached from the
// house and the sky mountain; every exit is walked to and lands on open
// ground; the depths are entered only from the night side, and left to the
// world only onto the demon-gate island.
TEST_F(StoryNightSide, EveryExitIsWalkedToAndTheDepthsLeadOutOntoTheIsland) {
  story(FLAG_TWINS_CALMED, false);
  std::set<int32_t> into_depths_from;
  std::set<Tile> depths_to_world;
  const WarpGraph g = walk_warp_graph(WORLD, {M1_HOUSE, M1_SKY_MOUNTAIN}, [&](const Hop& h) {
    if (h.to_map == DEPTHS && h.from_map != DEPTHS) into_depths_from.insert(h.from_map);
    if (h.from_map == DEPTHS && h.to_map == WORLD) depths_to_world.insert(h.landing);
  });
  expect_sound(g);
  for (int32_t map : {HOUSE, SKY_MOUNTAIN, NIGHT_SIDE, DEPTHS}) EXPECT_TRUE(g.reached.count(map)) << "map " << map;
  EXPECT_EQ(into_depths_from, std::set<int32_t>{NIGHT_SIDE});
  EXPECT_EQ(depths_to_world, std::set<Tile>{Tile(M1_DEMON_GATE_ISLAND.x, M1_DEMON_GATE_ISLAND.y)});
}

// The night side's barriers: the black wind holds the neck below the
// landing hollow until ヒナギ's bell (94); the depths door answers only once
// Lisette has read the diary (100); the way out behind the twins opens only
// once they are calmed (101).
TEST_F(StoryNightSide, TheBarriersHoldUntilTheirFlag) {
  // The black wind: the village is out of reach of the hollow, and the wind
  // turns the party back up.
  story(FLAG_MOON_PATH, false);
  stand(NIGHT_SIDE, M29_LANDING);
  Tiles from_hollow = walkable_from(M29_LANDING, M29_BLACK_WIND);
  EXPECT_FALSE(from_hollow.count({M29_ELDER.x - 1, M29_ELDER.y}));
  place_party(NIGHT_SIDE, M29_BLACK_WIND.x, M29_BLACK_WIND.y);
  fire(slot_at(M29_BLACK_WIND));
  EXPECT_EQ(Tile(map_state.party_x, map_state.party_y), Tile(M29_BLACK_WIND.x, M29_BLACK_WIND.y - 1));
  story_flags[FLAG_SILVER_BELL] = 1;
  stand(NIGHT_SIDE, M29_LANDING);
  EXPECT_EQ(event_table[slot_at(M29_BLACK_WIND)].trigger, TRIGGER_NONE);
  EXPECT_TRUE(walkable_from(M29_LANDING).count({M29_ELDER.x - 1, M29_ELDER.y}));

  // The depths door, walked into from the tile before it.
  const MapPoint before_door{M29_DEPTHS_DOOR.x, M29_DEPTHS_DOOR.y - 1};
  for (const bool diary : {false, true}) {
    story(FLAG_ZAIRA_DUEL, false);
    story_flags[FLAG_DIARY_READ] = diary ? 1 : 0;
    stand(NIGHT_SIDE, before_door);
    fire(slot_at(M29_DEPTHS_DOOR));
    EXPECT_EQ(map_state.map_number, diary ? DEPTHS : NIGHT_SIDE) << "diary read " << diary;
  }

  // The way out of the depths.
  for (const bool calmed : {false, true}) {
    story(FLAG_DIARY_READ, false);
    story_flags[FLAG_TWINS_CALMED] = calmed ? 1 : 0;
    stand(DEPTHS, M39_ARRIVAL);
    EXPECT_EQ(slot_at(M39_EXIT) != 0, calmed) << "twins calmed " << calmed;
  }
}

// The study's door plays the portal's scene once the moon-path is open
// (93), and grandmother's diary once ザイラ is beaten (100); each once.
TEST_F(StoryNightSide, TheStudyScenesPlayOnceEachInTheirTurn) {
  struct Case {
    const char* what;
    int32_t last_flag;
    bool seen, diary;
  } cases[] = {
      {"before the moon-path", FLAG_MOON_PATH - 1, false, false},
      {"the moon-path open", FLAG_MOON_PATH, true, false},
      {"ザイラ beaten", FLAG_ZAIRA_DUEL, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    story(c.last_flag, false);
    story_flags[FLAG_PORTAL_SEEN] = story_flags[FLAG_DIARY_READ] = 0;
    if (c.last_flag >= FLAG_ZAIRA_DUEL) story_flags[FLAG_PORTAL_SEEN] = 1;
    stand(HOUSE, M3_STUDY_DOOR);
    fire(slot_at(M3_STUDY_DOOR));
    EXPECT_EQ(flag(FLAG_PORTAL_SEEN), c.seen);
    EXPECT_EQ(flag(FLAG_DIARY_READ), c.diary);
    // Once played, the door is a plain doorway.
    stand(HOUSE, M3_STUDY_DOOR);
    const int32_t slot = slot_at(M3_STUDY_DOOR);
    EXPECT_TRUE(slot == 0 || event_table[slot].trigger == TRIGGER_NONE);
  }
}

// ヒナギ waits on the summit from the moon-path on (91) and gives her bell
// (94) when talked to.
TEST_F(StoryNightSide, HinagiGivesHerBellOnTheSummitOnceTheMoonPathIsOpen) {
  for (const bool moon_path : {false, true}) {
    story(FLAG_MOON_PATH - 1, false);
    story_flags[FLAG_MOON_PATH] = moon_path ? 1 : 0;
    stand(SKY_MOUNTAIN, below(M28_HINAGI));
    const int32_t slot = slot_at(M28_HINAGI);
    EXPECT_EQ(slot != 0 && event_table[slot].trigger == TRIGGER_TALK, moon_path) << "moon-path " << moon_path;
    if (slot != 0) fire(slot);
    EXPECT_EQ(flag(FLAG_SILVER_BELL), moon_path);
  }
}

int32_t in_bag(int32_t item) {
  int32_t n = 0;
  for (const BagEntry& b : bag)
    if (b.item_id == item) n += b.count;
  return n;
}

// The jars of the house, turned in the order 1, 2, 3, give the cannon and
// teach Lisette her grandmother's spells into slots 16 and 17 (and so take
// the portal away); out of order they give nothing, and in order only once.
TEST_F(StoryNightSide, TheJarsInOrderTeachTheSpellsOnce) {
  constexpr int32_t CANNON = 240;
  struct Case {
    const char* what;
    std::vector<MapPoint> jars;
    bool prize;
  } cases[] = {
      {"in order", {M3_SWITCH1, M3_SWITCH2, M3_SWITCH3}, true},
      {"out of order", {M3_SWITCH2, M3_SWITCH1, M3_SWITCH3}, false},
      {"the last twice", {M3_SWITCH1, M3_SWITCH3, M3_SWITCH3}, false},
      {"in order twice", {M3_SWITCH1, M3_SWITCH2, M3_SWITCH3, M3_SWITCH1, M3_SWITCH2, M3_SWITCH3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_game_state();
    join_party(2, 20);
    story(FLAG_MOON_PATH, false);
    story_flags[FLAG_PORTAL_SEEN] = 1;
    stand(HOUSE, M3_STUDY_DOOR);
    for (const MapPoint j : c.jars) fire(slot_at(j));
    EXPECT_EQ(in_bag(CANNON), c.prize ? 1 : 0);
    EXPECT_EQ(flag(FLAG_SPELLS_LEARNED), c.prize);
    EXPECT_EQ(roster[2].skill_slot[16].skill_id, c.prize ? 191 : 0);
    EXPECT_EQ(roster[2].skill_slot[17].skill_id, c.prize ? 109 : 0);
    stand(HOUSE, M3_STUDY_DOOR);
    EXPECT_EQ(slot_at(M3_PORTAL) != 0, !c.prize);
  }
}

}  // namespace
