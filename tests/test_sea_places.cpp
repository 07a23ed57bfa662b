// The places the ship reaches in the south-east, run headless: the old
// serpent's cave, the port town and the perished village. Every map comes
// from the world's entrance, every exit can be walked to and lands on open
// ground, every person and thing can be talked to (face to face or across
// a counter), and the scenes wait for the story: the crew for Minamo, the
// serpent for the crew's farewell, the orphans for the priestess's reading.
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
constexpr int32_t LAST_FLAG_OF_THESE_MAPS = 61;
constexpr int32_t ENTRY_MINAMO = 9;
constexpr int32_t PRIESTESS_READ_THE_SERPENT = 54;


class SeaPlaces : public FieldScriptTest {};

TEST_F(SeaPlaces, EveryMapComesFromTheWorldAndEveryExitIsWalkedToAndLandsOnOpenGround) {
  set_flags_up_to(LAST_FLAG_OF_THESE_MAPS);
  const WarpGraph g = walk_warp_graph(WORLD, {M1_JORMUNGAND_CAVE, M1_PORT_TOWN, M1_RUINED_VILLAGE}, [](const Hop& h) {
    EXPECT_TRUE(h.to_map == h.from_map || h.to_map == WORLD) << "map " << h.from_map << " leads to map " << h.to_map;
  });
  expect_sound(g);
  for (int32_t map : {20, 23, 24}) EXPECT_TRUE(g.reached.count(map)) << "map " << map;
}

// Every person and thing that talks has a walkable tile beside it, or
// stands behind a counter that has one. Checked with every talker present
// (the story at the orphans' scene, the kings at work) and from every
// place the party comes in (the rooms are reached through their doors).
TEST_F(SeaPlaces, EveryPersonAndThingCanBeTalkedTo) {
  set_flags_up_to(PRIESTESS_READ_THE_SERPENT);
  struct Place {
    int32_t map;
    std::vector<MapPoint> arrivals;
  };
  const Place places[] = {
      {20, {M20_ENTRY}},
      {24, {M24_ENTRY}},
      {23,
       {M23_ENTRY, M23_INN_IN, M23_ITEM_IN, M23_WEAPON_IN, M23_ARMOUR_IN, M23_MAGIC_IN, M23_TAVERN_IN, M23_FISHER_IN,
        M23_SAILOR_HOME_IN, M23_WAREHOUSE_IN, M23_HARBOUR_IN}},
  };
  for (const Place& p : places) {
    stand(p.map, p.arrivals[0]);
    Tiles walkable;
    for (const MapPoint a : p.arrivals) {
      const auto w = walkable_from(a);
      walkable.insert(w.begin(), w.end());
    }
    auto beside_walkable = [&](int32_t x, int32_t y) {
      return walkable.count({x + 1, y}) || walkable.count({x - 1, y}) || walkable.count({x, y + 1}) ||
             walkable.count({x, y - 1});
    };
    int32_t talkers = 0;
    for (int32_t i = 1; i < SLOT_COUNT; ++i) {
      const EventSlot& s = event_table[i];
      if (s.active != 1 || s.trigger != TRIGGER_TALK) continue;
      ++talkers;
      bool ok = beside_walkable(s.x, s.y);
      // A keeper is talked to across the counter below her.
      const int32_t counter = solid_slot_at(s.x, s.y + 1);
      if (!ok && counter && event_table[counter].trigger == TRIGGER_TALK) ok = beside_walkable(s.x, s.y + 1);
      EXPECT_TRUE(ok) << "map " << p.map << ": slot " << i << " at " << s.x << "," << s.y << " cannot be talked to";
    }
    EXPECT_GT(talkers, 3) << "map " << p.map;
  }
}

// The scenes wait for the story, and each is spent once its flag is set.
TEST_F(SeaPlaces, ScenesWaitForTheirStory) {
  struct Case {
    const char* what;
    int32_t map;
    MapPoint at;            // the scene's step tile or person
    int32_t trigger;        // what it does when the story has come
    std::vector<int32_t> needs;  // flags it waits for (0 stands for Minamo in the party)
    int32_t spent_by;       // the flag that ends it
  };
  const Case cases[] = {
      {"the crew's farewell", 20, M20_CREW_STEP2, TRIGGER_TOUCH, {0}, FLAG_CREW_FAREWELL},
      {"the old serpent", 20, M20_SERPENT_STEP1, TRIGGER_TOUCH, {FLAG_CREW_FAREWELL}, FLAG_SERPENT_SPOKE},
      {"the orphans' eldest", 24, M24_ELDEST, TRIGGER_TALK, {PRIESTESS_READ_THE_SERPENT}, 0},
  };
  for (const Case& c : cases) {
    for (int32_t f = 1; f < STORY_SIZE; ++f) story_flags[f] = f <= 51 ? 1 : 0;
    roster[ENTRY_MINAMO].joined = 1;
    for (int32_t need : c.needs) {
      // Everything but this one need is there: the scene must not run.
      for (int32_t f : c.needs) {
        if (f == 0) roster[ENTRY_MINAMO].joined = 1;
        else story_flags[f] = 1;
      }
      if (need == 0) roster[ENTRY_MINAMO].joined = 0;
      else story_flags[need] = 0;
      stand(c.map, c.map == 20 ? M20_ENTRY : M24_ENTRY);
      const int32_t slot = slot_at(c.at);
      EXPECT_TRUE(slot == 0 || event_table[slot].trigger != c.trigger) << c.what << " runs too early";
    }
    for (int32_t f : c.needs) {
      if (f == 0) roster[ENTRY_MINAMO].joined = 1;
      else story_flags[f] = 1;
    }
    stand(c.map, c.map == 20 ? M20_ENTRY : M24_ENTRY);
    const int32_t slot = slot_at(c.at);
    ASSERT_NE(slot, 0) << c.what;
    EXPECT_EQ(event_table[slot].trigger, c.trigger) << c.what << " does not wait to run";
    if (c.spent_by == 0) continue;
    story_flags[c.spent_by] = 1;
    stand(c.map, M20_ENTRY);
    EXPECT_NE(event_table[slot_at(c.at)].trigger, c.trigger) << c.what << " runs again";
  }
}

}  // namespace
