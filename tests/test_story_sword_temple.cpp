// The temple town's chapter-4 beats, the sword temple, the wind shrine and
// the host's counsels, run headless: both new places are reached from the
// world and every exit is walked to; the sword temple opens only to Seira's
// prayer and its altar only past the behemoth; Seira joins with the echo's
// hint; the flying ship puts the party in the air over open ground by the
// town; the oracle and the swordsman give their gifts in turn; the host's
// counsels come in story order.
#include <gtest/gtest.h>

#include <string>

#include "db/items.h"
#include "db/roster.h"
#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "map_points.h"
#include "script_fixture.h"

namespace {

constexpr int32_t WORLD = 1, TEMPLE_TOWN = 19, SWORD_TEMPLE = 22, WIND_SHRINE = 34, MANSION = 10;
constexpr int32_t FLAG_SOULS_HOME = 89;          // the souls freed below the underground temple
constexpr int32_t ENTRY_SEIRA = 12;
constexpr int32_t ITEM_DAWN_SWORD = 96, ITEM_EXCALIBUR = 97;

int32_t pieces_of(int32_t item) {
  int32_t n = 0;
  for (int32_t i = 1; i <= BAG_USED; ++i)
    if (bag[i].item_id == item) n += bag[i].count;
  return n;
}

class StorySwordTemple : public FieldScriptTest {
 protected:
  // Talks to the person or thing on a point from the tile below it.
  static void talk_from_below(int32_t map, MapPoint at) {
    stand(map, below(at));
    fire(slot_at(at));
  }
};

// Both places from their world entrances; every exit inside is got to and
// lets out on open ground. The world's own tiles round the sites are the
// world map's (its arrivals are checked there), so only the landings inside
// the two places are held to open ground here.
TEST_F(StorySwordTemple, BothPlacesAreReachedFromTheWorldAndEveryExitIsGotTo) {
  set_flags_up_to(FLAG_SWORDS_BLESSED);
  const WarpGraph g = walk_warp_graph(WORLD, {M1_EXCALIBUR_SHRINE, M1_WIND_SHRINE}, [](const Hop& h) {
    if (h.to_map == WORLD) {
      const bool home = (h.from_map == SWORD_TEMPLE && h.landing == Tile{M1_EXCALIBUR_SHRINE_ARRIVAL.x,
                                                                           M1_EXCALIBUR_SHRINE_ARRIVAL.y}) ||
                        (h.from_map == WIND_SHRINE &&
                         h.landing == Tile{M1_WIND_SHRINE_ARRIVAL.x, M1_WIND_SHRINE_ARRIVAL.y});
      EXPECT_TRUE(home) << "map " << h.from_map << " lets out away from its site";
    }
  });
  // Every fault but a landing on the world's side of the two places' exits
  // (the world map's terrain, checked with the world) fails.
  for (const std::string& f : g.faults) {
    const bool world_side = f.rfind("an exit leads off open ground", 0) == 0 &&
                            (f.find("(map 22 ") != std::string::npos || f.find("(map 34 ") != std::string::npos);
    if (!world_side) ADD_FAILURE() << f;
  }
  for (const auto& e : g.unreached)
    ADD_FAILURE() << "map " << e.first << ": exit " << e.second.first << "," << e.second.second
                  << " cannot be got to";
  EXPECT_TRUE(g.reached.count(SWORD_TEMPLE));
  EXPECT_TRUE(g.reached.count(WIND_SHRINE));
}

// The great door holds until Seira is with them and has prayed; the altar
// is reached only once the behemoth in the chamber's gate is beaten. The
// pilgrims' chest and the spring lie beyond the door.
TEST_F(StorySwordTemple, TheDoorAnswersThePrayerAndTheBehemothGuardsTheAltar) {
  struct Case {
    int32_t flags_up_to;
    bool arena, altar;
  };
  const MapPoint arena = below(M22_BEHEMOTH), before_altar = below(M22_SWORD_ALTAR);
  for (const Case c : {Case{FLAG_SEIRA_JOINED, false, false}, Case{FLAG_SANCTUM_OPENED, true, false},
                       Case{FLAG_BEHEMOTH_BEATEN, true, true}}) {
    set_flags_up_to(c.flags_up_to);
    stand(SWORD_TEMPLE, M22_ENTRY);
    const Tiles w = walkable_from(M22_ENTRY);
    EXPECT_EQ(w.count({arena.x, arena.y}) > 0, c.arena) << "flags to " << c.flags_up_to;
    EXPECT_EQ(w.count({before_altar.x, before_altar.y}) > 0, c.altar) << "flags to " << c.flags_up_to;
    EXPECT_EQ(reaches(w, event_table[slot_at(M22_CHEST)]), c.arena) << "flags to " << c.flags_up_to;
  }
  // Without Seira the door only refuses; with her it opens (70).
  for (const bool seira : {false, true}) {
    set_flags_up_to(seira ? FLAG_SEIRA_JOINED : FLAG_SEIRA_JOINED - 1);
    talk_from_below(SWORD_TEMPLE, M22_SANCTUM_DOOR);
    EXPECT_EQ(flag(FLAG_SANCTUM_OPENED), seira);
  }
}

TEST_F(StorySwordTemple, TheSwordIsDrawnOnceAfterTheBehemoth) {
  set_flags_up_to(FLAG_SANCTUM_OPENED);
  talk_from_below(SWORD_TEMPLE, M22_SWORD_ALTAR);
  EXPECT_FALSE(flag(FLAG_SWORD_DRAWN));
  EXPECT_EQ(pieces_of(ITEM_EXCALIBUR), 0);
  set_flag(FLAG_BEHEMOTH_BEATEN);
  for (int32_t talk = 0; talk < 2; ++talk) talk_from_below(SWORD_TEMPLE, M22_SWORD_ALTAR);
  EXPECT_TRUE(flag(FLAG_SWORD_DRAWN));
  EXPECT_EQ(pieces_of(ITEM_EXCALIBUR), 1);
}

// Seira joins only with the echo's hint, at the story's level and gear.
TEST_F(StorySwordTemple, SeiraJoinsWithTheEchosHint) {
  for (const bool hint : {false, true}) {
    reset_game_state();
    set_flags_up_to(hint ? FLAG_ECHO_HINT : FLAG_ECHO_HINT - 1);
    talk_from_below(TEMPLE_TOWN, M19_SEIRA);
    EXPECT_EQ(flag(FLAG_SEIRA_JOINED), hint);
    EXPECT_EQ(roster[ENTRY_SEIRA].joined == 1, hint);
  }
  const RosterEntry& s = roster[ENTRY_SEIRA];
  EXPECT_EQ(s.level, 18);
  EXPECT_EQ(s.equip[EQUIP_RIGHT], 127);
  EXPECT_EQ(s.equip[EQUIP_LEFT], 404);
  EXPECT_EQ(s.equip[EQUIP_BODY], 439);
  EXPECT_EQ(s.equip[EQUIP_ARM], 476);
  stand(TEMPLE_TOWN, below(M19_SEIRA));
  const int32_t left = slot_at(M19_SEIRA);
  EXPECT_TRUE(left == 0 || (event_table[left].sprite == SPRITE_NONE && event_table[left].trigger == TRIGGER_NONE))
      << "Seira has left the temple";
}

// The flying ship: the party in the air over the field by the town's gate,
// at full height, with a ship it came in on left at the harbour's berth; it
// can set down where it is put (open ground, no place's tile).
TEST_F(StorySwordTemple, TheFlyingShipLiftsThePartyOverOpenGroundByTheTown) {
  for (const int32_t ship : {1, 2}) {
    set_flags_up_to(FLAG_SEIRA_JOINED);
    map_state.ship_state = ship;
    map_state.ship_x = map_state.ship_y = 7;
    talk_from_below(TEMPLE_TOWN, M19_SHIPWRIGHT);
    EXPECT_TRUE(flag(FLAG_FLYING_SHIP));
    EXPECT_EQ(map_state.map_number, WORLD);
    EXPECT_EQ(map_state.party_x, M1_TEMPLE_TOWN_AIRFIELD.x);
    EXPECT_EQ(map_state.party_y, M1_TEMPLE_TOWN_AIRFIELD.y);
    EXPECT_EQ(map_state.airship_state, 2);
    EXPECT_EQ(map_state.airship_altitude, 16);
    EXPECT_EQ(map_state.airship_transition, 0);
    EXPECT_EQ(map_state.ship_state, 1);
    EXPECT_EQ(map_state.ship_x, ship == 2 ? M1_TEMPLE_HARBOUR_BERTH.x : 7) << "ship state " << ship;
    // Set down there, it stands on open ground that holds no place.
    map_state.airship_state = 1;
    run_event_scripts();
    EXPECT_TRUE(open_ground(M1_TEMPLE_TOWN_AIRFIELD.x, M1_TEMPLE_TOWN_AIRFIELD.y));
    EXPECT_EQ(slot_at(M1_TEMPLE_TOWN_AIRFIELD), 0);
  }
  // Not before Seira has joined: the shipwright only talks.
  set_flags_up_to(FLAG_ECHO_HINT);
  talk_from_below(TEMPLE_TOWN, M19_SHIPWRIGHT);
  EXPECT_FALSE(flag(FLAG_FLYING_SHIP));
  EXPECT_EQ(map_state.map_number, TEMPLE_TOWN);
}

// The oracle gives the dawn sword after the host's counsel, once; with it
// the swordsman blesses the two blades.
TEST_F(StorySwordTemple, TheOracleAndTheSwordsmanGiveTheirGiftsInTurn) {
  set_flags_up_to(FLAG_KANATA_COUNSEL - 1);
  talk_from_below(WIND_SHRINE, M34_ORACLE);
  EXPECT_FALSE(flag(FLAG_DAWN_SWORD));
  talk_from_below(SWORD_TEMPLE, M22_SWORDSMAN);
  EXPECT_FALSE(flag(FLAG_SWORDS_BLESSED));

  set_flag(FLAG_KANATA_COUNSEL);
  for (int32_t talk = 0; talk < 2; ++talk) talk_from_below(WIND_SHRINE, M34_ORACLE);
  EXPECT_TRUE(flag(FLAG_DAWN_SWORD));
  EXPECT_EQ(pieces_of(ITEM_DAWN_SWORD), 1);
  talk_from_below(SWORD_TEMPLE, M22_SWORDSMAN);
  EXPECT_TRUE(flag(FLAG_SWORDS_BLESSED));
}

// The host's three counsels, each once its news has come, in story order.
TEST_F(StorySwordTemple, TheHostsCounselsComeWithTheirNews) {
  struct Case {
    int32_t news, counsel;
  };
  for (const Case c : {Case{FLAG_STORM_FEATHER, FLAG_MIRAGE_COUNSEL}, Case{FLAG_MINSTREL_CONFESSED, FLAG_KANATA_COUNSEL},
                       Case{FLAG_SOULS_HOME, FLAG_MOON_PATH}}) {
    set_flags_up_to(c.news - 1);
    talk_from_below(MANSION, M10_HOST);
    EXPECT_FALSE(flag(c.counsel)) << "before the news, counsel " << c.counsel;
    set_flag(c.news);
    talk_from_below(MANSION, M10_HOST);
    EXPECT_TRUE(flag(c.counsel)) << "counsel " << c.counsel;
  }
  // All the news at once: the earliest counsel first.
  set_flags_up_to(FLAG_SOULS_HOME);
  story_flags[FLAG_MIRAGE_COUNSEL] = story_flags[FLAG_KANATA_COUNSEL] = 0;
  talk_from_below(MANSION, M10_HOST);
  EXPECT_TRUE(flag(FLAG_MIRAGE_COUNSEL));
  EXPECT_FALSE(flag(FLAG_KANATA_COUNSEL));
  EXPECT_FALSE(flag(FLAG_MOON_PATH));
}

}  // namespace
