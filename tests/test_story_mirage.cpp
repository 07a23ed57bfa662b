// The mirage forest and the mirage village, run headless: the warp graph
// from the world's entrance (before and after the village fades), the
// forest's mist and false paths, and the story party: ユイナ and リゼット
// asleep from the long scene (66) until they wake (78), which neither the
// formation screen nor a party brought in from elsewhere can undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "db/roster.h"
#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "field/story_party.h"
#include "map_points.h"
#include "menu/menu.h"
#include "stats/growth.h"
#include "script_fixture.h"

namespace {

constexpr int32_t WORLD = 1, FOREST = 30, VILLAGE = 31, TEMPLE_TOWN = 19;
constexpr int32_t COUNSEL_OF_THE_MIRAGE = 62, SWORD_DRAWN = 72;
// Slots of the two sections that the tests act on.
constexpr int32_t FOREST_MIST = 1, FOREST_BELL = 2, FOREST_FIRST_FALSE = 3;
constexpr int32_t ECHO_GIRL = 2, YUINA_SLEEPS = 3, MEMORY_CHILD = 7, MINSTREL_FLEES = 9, WAKE = 10;

constexpr int32_t SC_X = 45, SC_DOWN = 208, SC_RIGHT = 205;

class StoryMirage : public FieldScriptTest {
 protected:
  // The party of the time: entries 1-10 joined in entry order.
  static void party_of_chapter_four() {
    for (int32_t e = 2; e <= 10; ++e) join_party(e, 17);
  }
  static std::vector<int32_t> order() { return std::vector<int32_t>(roster_order + 1, roster_order + 20); }
  static std::vector<int32_t> battle_party() { return std::vector<int32_t>(party + 1, party + 7); }
};

bool holds(const std::vector<int32_t>& v, int32_t e) { return std::find(v.begin(), v.end(), e) != v.end(); }

// From the world's entrance every map is reached, every exit is walked to
// and lands on open ground; before the song ends the gate leads into the
// village, afterwards only to the meadow, and the arrival tile on the world
// is open land.
TEST_F(StoryMirage, EveryExitIsWalkedToAndTheGateLeadsToTheVillageThenTheMeadow) {
  struct Case {
    int32_t last_flag;
    bool village, meadow;
  };
  for (const Case c : {Case{FLAG_MIRAGE_ARRIVED, true, false}, Case{FLAG_MIRAGE_WAKE, false, true}}) {
    set_flags_up_to(c.last_flag);
    party_of_chapter_four();
    bool into_village = false, into_meadow = false;
    const WarpGraph g = walk_warp_graph(WORLD, {M1_MIRAGE_FOREST}, [&](const Hop& h) {
      if (h.from_map != FOREST || h.to_map != VILLAGE) return;
      into_village |= h.landing == Tile(M31_ENTRY.x, M31_ENTRY.y);
      into_meadow |= h.landing == Tile(M31_MEADOW_ENTRY.x, M31_MEADOW_ENTRY.y);
    });
    expect_sound(g);
    EXPECT_TRUE(g.reached.count(FOREST) && g.reached.count(VILLAGE)) << c.last_flag;
    EXPECT_EQ(into_village, c.village) << c.last_flag;
    EXPECT_EQ(into_meadow, c.meadow) << c.last_flag;
  }
  place_party(WORLD, M1_MIRAGE_FOREST_ARRIVAL.x, M1_MIRAGE_FOREST_ARRIVAL.y);
  EXPECT_TRUE(open_ground(M1_MIRAGE_FOREST_ARRIVAL.x, M1_MIRAGE_FOREST_ARRIVAL.y));
}

// Every echo and every thing of the village can be talked to: each stands
// beside ground walked to from the road in or from inside its own room, and
// so does the old well's stone in the meadow.
TEST_F(StoryMirage, EveryEchoAndThingOfTheVillageCanBeTalkedTo) {
  struct Case {
    int32_t last_flag;
    std::vector<MapPoint> from;
  };
  const Case cases[] = {
      {FLAG_MIRAGE_SLEEP,
       {M31_ENTRY, M31_LIRA_IN, M31_HALL_IN, M31_TOWER_IN, M31_INN_IN, M31_FISHER_IN, M31_WEAVER_IN}},
      {FLAG_MIRAGE_WAKE, {M31_MEADOW_ENTRY}},
  };
  for (const Case& c : cases) {
    set_flags_up_to(c.last_flag);
    party_of_chapter_four();
    stand(VILLAGE, c.from.front());
    Tiles walkable;
    for (const MapPoint f : c.from) {
      const Tiles t = walkable_from(f);
      walkable.insert(t.begin(), t.end());
    }
    int32_t talkers = 0;
    for (int32_t i = 1; i < SLOT_COUNT; ++i) {
      const EventSlot& s = event_table[i];
      if (s.active != 1 || s.trigger != TRIGGER_TALK) continue;
      ++talkers;
      EXPECT_TRUE(reaches(walkable, s)) << "slot " << i << " at " << s.x << "," << s.y << " (flags to " << c.last_flag
                                        << ")";
    }
    EXPECT_GT(talkers, c.last_flag == FLAG_MIRAGE_WAKE ? 0 : 20);
  }
}

// The maze: the gate and the chest are reached without setting foot on a
// false path, and what lies behind each false path is reached only through
// it (a dead end the bell keeps the party out of).
TEST_F(StoryMirage, TheTruePathNeedsNoFalseOneAndEachFalseOneLeadsOnlyToItsOwnDeadEnd) {
  set_flags_up_to(FLAG_MIRAGE_PATH_FOUND);
  stand(FOREST, M30_ENTRY);
  const MapPoint false_paths[] = {M30_FALSE1, M30_FALSE2, M30_FALSE3, M30_FALSE4, M30_FALSE5};
  // Walk with every false path shut.
  Tiles all = walkable_from(M30_ENTRY);
  Tiles honest{{M30_ENTRY.x, M30_ENTRY.y}};
  std::vector<Tile> todo{{M30_ENTRY.x, M30_ENTRY.y}};
  auto is_false = [&](int32_t x, int32_t y) {
    for (const MapPoint f : false_paths)
      if (f.x == x && f.y == y) return true;
    return false;
  };
  while (!todo.empty()) {
    const Tile t = todo.back();
    todo.pop_back();
    const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& v : d) {
      const Tile n{t.first + v[0], t.second + v[1]};
      if (!all.count(n) || honest.count(n) || is_false(n.first, n.second)) continue;
      honest.insert(n);
      todo.push_back(n);
    }
  }
  EXPECT_TRUE(honest.count({M30_GATE.x, M30_GATE.y}));
  EXPECT_TRUE(honest.count({M30_CHEST.x, M30_CHEST.y + 0}) || honest.count({M30_CHEST.x + 1, M30_CHEST.y}));
  for (const MapPoint f : false_paths) {
    // The false tile borders the honest ground, and ground past it exists
    // that the honest walk never reaches.
    bool borders = false, beyond = false;
    const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& v : d) {
      const Tile n{f.x + v[0], f.y + v[1]};
      borders |= honest.count(n) > 0;
      beyond |= all.count(n) > 0 && !honest.count(n) && !is_false(n.first, n.second);
    }
    EXPECT_TRUE(borders) << f.x << "," << f.y;
    EXPECT_TRUE(beyond) << f.x << "," << f.y;
  }
}

// The forest's guards, one after another: the mist turns the party back
// until the counsel (62); the first glade's bell finds the path (63); from
// then on each false path rings and puts the party back where it came from.
TEST_F(StoryMirage, MistUntilTheCounselThenTheBellThenEveryFalsePathTurnsBack) {
  party_of_chapter_four();
  // The mist: stepping on it from the south leaves the party south of it.
  set_flags_up_to(COUNSEL_OF_THE_MIRAGE - 1);
  stand(FOREST, M30_MIST);
  map_state.facing = DIR_UP;
  fire(FOREST_MIST);
  EXPECT_EQ(map_state.party_y, M30_MIST.y + 1);
  EXPECT_FALSE(walkable_from(M30_ENTRY, M30_MIST).count({M30_BELL.x, M30_BELL.y}));
  // After the counsel the mist is gone and the bell's tile is live once.
  set_flags_up_to(COUNSEL_OF_THE_MIRAGE);
  stand(FOREST, M30_ENTRY);
  EXPECT_EQ(event_table[FOREST_MIST].trigger, TRIGGER_NONE);
  EXPECT_EQ(event_table[FOREST_BELL].trigger, TRIGGER_TOUCH);
  stand(FOREST, M30_BELL);
  fire(FOREST_BELL);
  EXPECT_TRUE(flag(FLAG_MIRAGE_PATH_FOUND));
  EXPECT_FALSE(flag(FLAG_MIRAGE_GATE_OPEN));
  stand(FOREST, M30_ENTRY);
  EXPECT_EQ(event_table[FOREST_BELL].trigger, TRIGGER_NONE);
  // Each false path, stepped on from the honest side, puts the party back.
  const MapPoint false_paths[] = {M30_FALSE1, M30_FALSE2, M30_FALSE3, M30_FALSE4, M30_FALSE5};
  const Tiles reachable = walkable_from(M30_BELL);
  for (int32_t i = 0; i < 5; ++i) {
    const MapPoint f = false_paths[i];
    struct Side {
      int32_t dx, dy, facing;
    };
    bool tried = false;
    for (const Side s : {Side{0, 1, DIR_UP}, Side{0, -1, DIR_DOWN}, Side{1, 0, DIR_LEFT}, Side{-1, 0, DIR_RIGHT}}) {
      const MapPoint from{f.x + s.dx, f.y + s.dy};
      if (!reachable.count({from.x, from.y}) || !open_ground(from.x, from.y)) continue;
      // Only the side toward the glades: the side beyond stays behind the false tile.
      if (!walkable_from(M30_ENTRY, f).count({from.x, from.y})) continue;
      stand(FOREST, f);
      map_state.facing = s.facing;
      fire(FOREST_FIRST_FALSE + i);
      EXPECT_EQ(map_state.party_x, from.x) << "false path " << i + 1;
      EXPECT_EQ(map_state.party_y, from.y) << "false path " << i + 1;
      tried = true;
    }
    EXPECT_TRUE(tried) << "false path " << i + 1;
  }
}

// set_story_party puts the six in front and keeps whoever else stood in the
// menu order behind them once each, in order; the sleepers leave it.
TEST_F(StoryMirage, TheStoryPartyKeepsTheReserveOnceEachWithoutTheSleepers) {
  party_of_chapter_four();
  join_party(12, 18);
  set_story_party();
  const std::vector<int32_t> want_order = {4, 3, 5, 6, 7, 8, 9, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(order(), want_order);
  EXPECT_EQ(battle_party(), (std::vector<int32_t>{4, 3, 5, 6, 7, 8}));
  // Waking, the two land in the reserve behind everyone.
  join_party(1, roster[1].level);
  join_party(2, roster[2].level);
  EXPECT_EQ(order()[9], 1);
  EXPECT_EQ(order()[10], 2);
  EXPECT_EQ(battle_party(), (std::vector<int32_t>{4, 3, 5, 6, 7, 8}));
}

// The formation screen: "へんせい", every candidate picked in turn, then
// "けってい". While the two sleep they are no candidates and the party
// stays without them; once they have woken they can be picked again.
TEST_F(StoryMirage, TheStoryPartyOfMapThirtyOneCannotBeUndoneByTheFormationScreen) {
  struct Case {
    int32_t last_flag;
    bool sleepers_come_back;
  };
  for (const Case c : {Case{FLAG_MIRAGE_SLEEP, false}, Case{SWORD_DRAWN, false},
                       Case{FLAG_MIRAGE_WAKE, true}}) {
    reset_game_state();
    party_of_chapter_four();
    set_story_party();
    if (c.sleepers_come_back) {
      join_party(1, 17);
      join_party(2, 17);
    }
    set_flags_up_to(c.last_flag);
    // へんせい; then Z picks the candidate under the cursor and the
    // cursor walks the list (right, then down a row and back left), six
    // picks in all; the sixth jumps to けってい, which Z confirms.
    std::vector<int32_t> keys = {SC_RIGHT, SC_Z};
    for (int32_t i = 0; i < 6; ++i) {
      keys.push_back(SC_Z);
      if (i == 5) break;
      keys.push_back(i % 2 == 0 ? SC_RIGHT : SC_DOWN);
      if (i % 2 == 1) keys.push_back(SC_RIGHT);
    }
    keys.push_back(SC_Z);
    keys.push_back(SC_X);
    size_t next = 0;
    g_keys = [&](int64_t n) {
      if (n > 4000) return_to_title = 1;  // a screen that never ends fails below
      if (n % 2 == 0) {
        hold_keys({});
      } else {
        hold_keys({next < keys.size() ? keys[next] : SC_X});
        ++next;
      }
    };
    scene_no = SCENE_MENU;
    formation_screen();
    EXPECT_EQ(return_to_title, 0) << "the screen did not end";
    return_to_title = 0;
    g_keys = tap_z;
    scene_no = SCENE_FIELD;
    const std::vector<int32_t> p = battle_party(), o = order();
    EXPECT_EQ(holds(p, 1) || holds(p, 2), c.sleepers_come_back) << "flags to " << c.last_flag;
    EXPECT_EQ(holds(o, 1) && holds(o, 2), c.sleepers_come_back) << "flags to " << c.last_flag;
    EXPECT_EQ(p.size() - std::count(p.begin(), p.end(), 0), 6u) << "flags to " << c.last_flag;
  }
}

// A party with ユイナ in it (a save from before, or any other way) entering
// the temple town or the mirage village while the two sleep is put back to
// the story party before the map shows, and told why; after they wake it
// is left alone.
TEST_F(StoryMirage, EnteringTheStoryMapsWithASleeperPutsTheStoryPartyBack) {
  struct Case {
    int32_t map;
    MapPoint at;
    int32_t last_flag;
    bool put_back;
  };
  const Case cases[] = {
      {TEMPLE_TOWN, M19_ENTRY, FLAG_ECHO_HINT, true},
      {VILLAGE, M31_ENTRY, FLAG_ECHO_HINT, true},
      {VILLAGE, M31_MEADOW_ENTRY, FLAG_MIRAGE_WAKE, false},
      {TEMPLE_TOWN, M19_ENTRY, FLAG_MIRAGE_WAKE, false},
  };
  for (const Case& c : cases) {
    reset_game_state();
    party_of_chapter_four();
    set_flags_up_to(c.last_flag);
    stand(c.map, c.at);
    if (c.put_back) {
      EXPECT_EQ(battle_party(), (std::vector<int32_t>{4, 3, 5, 6, 7, 8})) << c.map;
      EXPECT_FALSE(holds(order(), 1)) << c.map;
      ASSERT_EQ(event_table[SLOT_KEEP_STORY_PARTY].trigger, TRIGGER_AUTO) << c.map;
      fire(SLOT_KEEP_STORY_PARTY);
      EXPECT_EQ(event_table[SLOT_KEEP_STORY_PARTY].trigger, TRIGGER_NONE) << c.map;
      EXPECT_EQ(current_event, 0) << c.map;
    } else {
      EXPECT_EQ(battle_party(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6})) << c.map;
      EXPECT_NE(event_table[SLOT_KEEP_STORY_PARTY].trigger, TRIGGER_AUTO) << c.map;
    }
  }
}

// The village's beats in order: the echo's long scene (66) makes the story
// party and shows the sleepers; her hint (67); with the sword (72) the
// sleepers start the dream (73), the memory and the cut (74, 75), the
// minstrel's flight and the echo's farewell (76, 77), and the waking (78):
// both back in the reserve behind the six, on the meadow.
TEST_F(StoryMirage, TheVillageBeatsRunInOrderAndEndWithBothInTheReserve) {
  party_of_chapter_four();
  set_flags_up_to(FLAG_MIRAGE_ARRIVED);
  stand(VILLAGE, below(M31_ECHO_GIRL));
  map_state.facing = DIR_UP;
  fire(ECHO_GIRL);
  EXPECT_TRUE(flag(FLAG_MIRAGE_SLEEP));
  EXPECT_FALSE(flag(FLAG_ECHO_HINT));
  EXPECT_EQ(battle_party(), (std::vector<int32_t>{4, 3, 5, 6, 7, 8}));
  stand(VILLAGE, below(M31_ECHO_GIRL));
  EXPECT_EQ(event_table[YUINA_SLEEPS].sprite, sprite_of_entry(1));
  fire(ECHO_GIRL);
  EXPECT_TRUE(flag(FLAG_ECHO_HINT));
  // Before the sword the sleepers only sleep.
  stand(VILLAGE, M31_WELL_SIDE);
  fire(YUINA_SLEEPS);
  EXPECT_FALSE(flag(FLAG_INTO_THE_DREAM));
  for (int32_t f = 68; f <= SWORD_DRAWN; ++f) story_flags[f] = 1;
  join_party(12, 18);
  stand(VILLAGE, M31_WELL_SIDE);
  fire(YUINA_SLEEPS);
  EXPECT_TRUE(flag(FLAG_INTO_THE_DREAM));
  EXPECT_EQ(map_state.party_x, M31_MEMORY_PARTY.x);
  EXPECT_EQ(map_state.party_y, M31_MEMORY_PARTY.y);
  EXPECT_EQ(event_table[MEMORY_CHILD].trigger, TRIGGER_AUTO);
  fire(MEMORY_CHILD);
  EXPECT_TRUE(flag(FLAG_YUINA_MEMORY) && flag(FLAG_DREAM_CUT));
  EXPECT_EQ(party_sprite_override, 0);
  EXPECT_EQ(map_state.party_x, M31_WELL_SIDE.x);
  EXPECT_EQ(map_state.party_y, M31_WELL_SIDE.y);
  fire(MINSTREL_FLEES);
  EXPECT_TRUE(flag(FLAG_MINSTREL_TO_VALLEY) && flag(FLAG_ECHO_FAREWELL));
  EXPECT_FALSE(flag(FLAG_MIRAGE_WAKE));
  run_event_scripts();
  fire(WAKE);
  EXPECT_TRUE(flag(FLAG_MIRAGE_WAKE));
  EXPECT_EQ(battle_party(), (std::vector<int32_t>{4, 3, 5, 6, 7, 8}));
  const std::vector<int32_t> want_order = {4, 3, 5, 6, 7, 8, 9, 10, 12, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(order(), want_order);
  EXPECT_EQ(map_state.party_x, M31_MEADOW_ENTRY.x);
  EXPECT_EQ(map_state.party_y, M31_MEADOW_ENTRY.y);
  for (int32_t f = 63; f <= 78; ++f)
    if (f < 68 || f > SWORD_DRAWN) EXPECT_TRUE(flag(f)) << f;
}

}  // namespace
