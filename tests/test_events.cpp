// The event primitives and the opening's scripts, run headless: the message
// box and its scrolling, warps after Esc and with the event's music, chests,
// recovery, wanderers, the house's jars and portal, and the field's vehicle
// and debug-menu mends.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/frame.h"
#include "core/keys.h"
#include "core/random.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "stats/growth.h"
#include "events/events.h"
#include "events/story_flags.h"
#include "field_driver.h"
#include "harness.h"
#include "script_fixture.h"
#include "stats/stats.h"
#include "title/staff_roll.h"
#include "title/title.h"

namespace {

class Events : public FieldScriptTest {
 protected:
  // Runs one event of the current map to its end.
  static void run_event(int32_t slot) {
    // run_event_scripts works on the slot in current_event, so the slot is chosen first.
    current_event = slot;
    run_event_scripts();
  }
};

// Copies message row r so that EXPECT_EQ compares text and not char pointers.
std::string row(int32_t r) { return std::string(message_rows[r]); }

TEST_F(Events, MessageRowsFromTheLinesOfATextAndAtMostFour) {
  struct Case {
    const char* text;
    const char* rows[5];  // rows 1..5 after the message
  };
  // Each ';' ends a line, and that ';' stays in its row. A fifth line is dropped, so "１;…;５" fills
  // rows 1 to 4 and leaves row 5 empty.
  const Case cases[] = {
      {"あ;い", {"あ;", "い", "", "", ""}},
      {"１;２;３;４;５", {"１;", "２;", "３;", "４;", ""}},
      {"かきくけこ", {"かきくけこ", "", "", "", ""}},
  };
  place_party(3, 63, 25);
  for (const Case& c : cases) {
    // Clears the rows that the previous case left behind.
    close_message();
    show_message(c.text);
    for (int32_t r = 1; r <= 5; ++r) EXPECT_EQ(row(r), c.rows[r - 1]) << c.text << " row " << r;
    EXPECT_EQ(message_open, 1);
  }
}

TEST_F(Events, OverLongLineIsCutAtTheRowAndTheNextLineStillStartsARow) {
  place_party(3, 63, 25);
  std::string long_line;
  for (int32_t i = 0; i < 50; ++i) long_line += "あ";  // 100 bytes
  show_message((long_line + ";い").c_str());
  // 100 bytes is more than the row holds, so row 1 is filled to exactly MESSAGE_ROW_BYTES and the
  // rest of the line is lost. The "い" after the ';' still opens row 2.
  EXPECT_EQ(std::strlen(message_rows[1]), static_cast<size_t>(MESSAGE_ROW_BYTES));
  EXPECT_EQ(row(2), "い");
}

TEST_F(Events, SecondMessageScrollsInOneRowEveryFiveFrames) {
  place_party(3, 63, 25);
  // With the box full, a new message pushes the old rows up one row per five frames. Row 1 shows Ｂ
  // for frames 0–4, Ｃ for 5–9, Ｄ for 10–14, and the new Ｅ from frame 15.
  show_message("Ａ;Ｂ;Ｃ;Ｄ");
  std::vector<std::string> first_row;
  const int64_t start = g_frames;
  g_keys = [&](int64_t n) {
    first_row.push_back(row(1));
    // g_keys runs once a frame with the frame count. Z is held once, 25 frames in, after the
    // scroll has ended, so that show_message can return.
    hold_keys(n - start == 25 ? std::initializer_list<int32_t>{SC_Z} : std::initializer_list<int32_t>{});
  };
  show_message("Ｅ;Ｆ");
  ASSERT_GE(first_row.size(), 17u);
  for (int32_t f = 0; f < 16; ++f) {
    const char* want = f < 5 ? "Ｂ;" : f < 10 ? "Ｃ;" : f < 15 ? "Ｄ" : "Ｅ;";
    EXPECT_EQ(first_row[f], want) << "scroll frame " << f;
  }
  EXPECT_EQ(row(1), "Ｅ;");
  EXPECT_EQ(row(2), "Ｆ");
  EXPECT_EQ(row(3), "");
}

TEST_F(Events, WarpDoesNothingAfterEsc) {
  place_party(3, 63, 25);
  // With return_to_title set, warp returns at once. Map, position and frame counter stay as they
  // were, so not even the screen effects run.
  return_to_title = 1;
  const int64_t frames = g_frames;
  warp(4, 60, 43, FX_SPLIT, FX_OPEN);
  EXPECT_EQ(map_state.map_number, 3);
  EXPECT_EQ(map_state.party_x, 63);
  EXPECT_EQ(g_frames, frames);
}

TEST_F(Events, KeepMusicCarriesTheEventsTrackAcrossAWarp) {
  place_party(3, 63, 25);
  // Flag 1 keeps track 19 playing across the warp. With 0, the next warp goes back to the map's
  // own music.
  set_event_music(19, 1);
  warp(4, 60, 43, FX_NONE, FX_NONE);
  EXPECT_EQ(map_state.map_number, 4);
  EXPECT_EQ(bgm_track, 19);
  set_event_music(19, 0);
  warp(3, 63, 25, FX_NONE, FX_NONE);
  EXPECT_EQ(bgm_track, map_music[3]);
}

TEST_F(Events, ChestGivesItsItemOnceAndShowsOpenAfterReentry) {
  place_party(3, 65, 28);
  constexpr int32_t CHEST_SLOT = 50;
  // Slot 50 holds sprite 6002 before opening. The first run sets CHEST_HOUSE_1 and puts one of
  // item 1 in bag place 1. The second run adds nothing, and placing the party again shows 6003.
  ASSERT_EQ(event_table[CHEST_SLOT].sprite, 6002);
  run_event(CHEST_SLOT);
  EXPECT_EQ(story_flags[CHEST_HOUSE_1], 1);
  EXPECT_EQ(bag[1].item_id, 1);
  EXPECT_EQ(bag[1].count, 1);
  run_event(CHEST_SLOT);
  EXPECT_EQ(bag[1].count, 1);
  place_party(3, 63, 25);
  EXPECT_EQ(event_table[CHEST_SLOT].sprite, 6003);
}

TEST_F(Events, FullRecoveryRevivesAndKeepsTheLaterAilments) {
  join_party(2, 5);
  roster[2].hp = 0;
  roster[2].ailment[1] = 1;  // knocked out
  roster[2].ailment[2] = 3;  // poisoned
  roster[2].ailment[25] = 4;
  roster[1].mp = 0;
  // Brings HP to max_hp and MP to max_mp and clears ailments 1 and 2, while ailment 25 keeps its
  // value of 4.
  full_recovery(0);
  EXPECT_EQ(roster[2].hp, max_hp(2));
  EXPECT_EQ(roster[2].ailment[1], 0);
  EXPECT_EQ(roster[2].ailment[2], 0);
  EXPECT_EQ(roster[2].ailment[25], 4);
  EXPECT_EQ(roster[1].mp, max_mp(1));
}

TEST_F(Events, WandererNeverStepsOntoTheParty) {
  place_party(4, 61, 56);  // the village square
  constexpr int32_t SLOT = 120;
  place_slot(SLOT, 62, 56);
  configure_slot(SLOT, 1210, TRIGGER_TALK, DIR_DOWN, 1, 0, 1);
  int32_t moves = 0;
  // Forty seeds, each run for 600 frames. step is zeroed each frame so she may try to move on
  // every call. She is put back beside the party at frames 0, 120, 240 and so on, so that the
  // party's tile stays within her reach. Requiring more than 100 moves keeps a wanderer that never
  // moves from passing.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    seed_random(seed);
    for (int32_t f = 0; f < 60 * 10; ++f) {
      const int32_t x = event_table[SLOT].x, y = event_table[SLOT].y;
      wander(SLOT);
      tick_timer(SLOT);
      event_table[SLOT].step = 0;
      moves += x != event_table[SLOT].x || y != event_table[SLOT].y;
      ASSERT_FALSE(event_table[SLOT].x == map_state.party_x && event_table[SLOT].y == map_state.party_y);
      // Walk her back beside the party now and then.
      if (f % 120 == 0) event_table[SLOT].x = 62, event_table[SLOT].y = 56;
    }
  }
  EXPECT_GT(moves, 100);
}

TEST_F(Events, JarsGiveThePrizeOnlyInOrderAndOnlyOnce) {
  constexpr int32_t JAR_1 = 7, JAR_2 = 8, JAR_3 = 9;
  // Counts item 240 in the used bag places, or 0 if it is not held.
  auto held = [] {
    for (int32_t i = 1; i <= BAG_USED; ++i)
      if (bag[i].item_id == 240) return bag[i].count;
    return 0;
  };
  place_party(3, 63, 25);
  // Wrong orders, here 2-1-3 and 1-3-2, give nothing and set no flag.
  for (int32_t jar : {JAR_2, JAR_1, JAR_3, JAR_1, JAR_3, JAR_2}) run_event(jar);
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(story_flags[FLAG_SPELLS_LEARNED], 0);
  // Jars 1, 2 and 3 in order give one item 240, set FLAG_SPELLS_LEARNED, and put skills 191 and
  // 109 in entry 2's slots 16 and 17. The same order again gives no second prize.
  for (int32_t jar : {JAR_1, JAR_2, JAR_3}) run_event(jar);
  EXPECT_EQ(held(), 1);
  EXPECT_EQ(story_flags[FLAG_SPELLS_LEARNED], 1);
  EXPECT_EQ(roster[2].skill_slot[16].skill_id, 191);
  EXPECT_EQ(roster[2].skill_slot[17].skill_id, 109);
  for (int32_t jar : {JAR_1, JAR_2, JAR_3}) run_event(jar);
  EXPECT_EQ(held(), 1);
}

TEST_F(Events, PortalStandsWithTheMoonPathAndGoesWithTheSpells) {
  constexpr int32_t PORTAL = 34;
  // Placing the party reads the flags again, so the portal appears only once FLAG_MOON_PATH is set
  // and the map is re-entered. FLAG_SPELLS_LEARNED removes it on the next script pass without
  // re-entry, and it stays gone after re-entry.
  place_party(3, 63, 25);
  EXPECT_EQ(event_table[PORTAL].active, 0);
  story_flags[FLAG_MOON_PATH] = 1;
  place_party(3, 63, 25);
  EXPECT_EQ(event_table[PORTAL].active, 1);
  EXPECT_EQ(event_table[PORTAL].sprite, 6028);
  story_flags[FLAG_SPELLS_LEARNED] = 1;
  run_event_scripts();
  EXPECT_EQ(event_table[PORTAL].active, 0);
  place_party(3, 63, 25);
  EXPECT_EQ(event_table[PORTAL].active, 0);
}

TEST_F(Events, GuardTileSendsTheHeroineBackUntilLisetteHasSpoken) {
  // Facing down on the guard tile at y 34, slot 15 pushes the party back to y 33. Once
  // FLAG_TALKED_TO_LISETTE is set and the map is re-entered, the tile loses its trigger.
  place_party(3, 16, 34);
  map_state.facing = DIR_DOWN;
  run_event(15);
  EXPECT_EQ(map_state.party_y, 33);
  story_flags[FLAG_TALKED_TO_LISETTE] = 1;
  place_party(3, 16, 34);
  run_event_scripts();
  EXPECT_EQ(event_table[15].trigger, TRIGGER_NONE);
}

TEST_F(Events, WakeUpSceneWaitsAgainOnEveryEntryUntilItsFlagIsSet) {
  constexpr int32_t WAKE_UP = 3;
  place_party(3, 63, 25);
  EXPECT_EQ(event_table[WAKE_UP].trigger, TRIGGER_AUTO);
  // Leaving for map 1 and coming back sets the auto trigger again. Only FLAG_WOKE_UP removes it,
  // and its sprite with it.
  place_party(1, 90, 76);
  place_party(3, 63, 25);
  EXPECT_EQ(event_table[WAKE_UP].trigger, TRIGGER_AUTO);
  story_flags[FLAG_WOKE_UP] = 1;
  place_party(3, 63, 25);
  EXPECT_EQ(event_table[WAKE_UP].trigger, TRIGGER_NONE);
  EXPECT_EQ(event_table[WAKE_UP].sprite, SPRITE_NONE);
}

TEST_F(Events, PersonWhoHasLeftIsInvisibleWalkableAndSilent) {
  constexpr int32_t LISETTE = 5;
  story_flags[FLAG_WOKE_UP] = story_flags[FLAG_LISETTE_JOINED] = 1;
  place_party(3, 14, 32);  // below Lisette's place
  map_state.facing = DIR_UP;
  // Slot 5 has no sprite and can be walked on. Talking while facing her place picks no event.
  // Stepping up onto that place gives 0 and moves the party to y 31.
  const EventSlot& s = event_table[LISETTE];
  EXPECT_EQ(s.sprite, SPRITE_NONE);
  EXPECT_EQ(s.walk_on, 1);
  EXPECT_EQ(slot_free(14, 31), 1);
  current_event = 0;
  check_talk();
  EXPECT_EQ(current_event, 0);
  EXPECT_EQ(try_step(DIR_UP), 0);
  EXPECT_EQ(map_state.party_y, 31);
}

TEST_F(Events, LockedDoorOpensOnlyWithItsKeyAndThenLetsThePartyThrough) {
  place_party(15, 17, 17);
  constexpr int32_t DOOR = 150, OPEN = 1900, KEY = 1901;
  story_flags[OPEN] = story_flags[KEY] = 0;
  // door_event runs as a map script. Called while another event is current, it places the closed
  // door at 17,16 and blocks the tile. Called as the current event, it opens only when the key
  // flag is set. Once open, it removes the sprite, lets the party through and drops the trigger.
  auto door = [&] { door_event(DOOR, 17, 16, OPEN, KEY, nullptr); };
  door();
  EXPECT_EQ(event_table[DOOR].sprite, CELL_DOOR);
  EXPECT_EQ(event_table[DOOR].walk_on, 0);
  current_event = DOOR;
  door();
  EXPECT_EQ(story_flags[OPEN], 0);
  story_flags[KEY] = 1;
  current_event = DOOR;
  door();
  EXPECT_EQ(story_flags[OPEN], 1);
  door();
  EXPECT_EQ(event_table[DOOR].sprite, SPRITE_NONE);
  EXPECT_EQ(event_table[DOOR].walk_on, 1);
  EXPECT_EQ(event_table[DOOR].trigger, TRIGGER_NONE);
  // Both flags are cleared so that no later test finds them set.
  story_flags[OPEN] = story_flags[KEY] = 0;
}

TEST_F(Events, MapSectionThatWarpsPlacesNothingOnTheNewMap) {
  place_party(1, 96, 106);  // the village's tile: slot 2 of the world map
  map_state.step_event_latch = 0;
  // Slot 2 of world map 1 is the village tile and warps to map 4. The world map's slot 3 at 82,44
  // must not be placed on map 4 as well.
  run_event(2);
  ASSERT_EQ(map_state.map_number, 4);
  // The world map's cave entrance (its slot 3) was not placed in the village.
  EXPECT_FALSE(event_table[3].active == 1 && event_table[3].x == 82 && event_table[3].y == 44);
}

TEST_F(Events, StaffRollComesToRestAndOnlyEscEndsIt) {
  std::vector<uint32_t> at_rest, later;
  // Every key but Esc is held in turn, one per frame. Frames 2170 and 2400 are captured and must
  // match, which shows the roll has stopped. Esc is held from frame 2401, and staff_roll returns 0
  // with return_to_title set only after at least ESC_HOLD_FRAMES of Esc.
  g_keys = [&](int64_t n) {
    // Every key but Esc is pressed on the way: none of them does anything.
    static const int32_t OTHERS[] = {SC_Z, 45, 46, 57, 200, 208, 203, 205};
    hold_keys({OTHERS[n % 8]});
    const uint32_t* f = kit_headless_frame();
    if (n == 2170) at_rest.assign(f, f + KIT_SCREEN_W * KIT_SCREEN_H);
    if (n == 2400) later.assign(f, f + KIT_SCREEN_W * KIT_SCREEN_H);
    if (n > 2400) hold_keys({1});  // Esc
  };
  EXPECT_EQ(staff_roll(), 0);
  EXPECT_EQ(return_to_title, 1);
  EXPECT_GE(g_frames, 2400 + ESC_HOLD_FRAMES);
  ASSERT_FALSE(at_rest.empty());
  EXPECT_TRUE(at_rest == later);
  // THE END stands in the middle: lit pixels on its row, none at the top.
  int32_t lit_middle = 0, lit_top = 0;
  // Rows 112 to 127 make up the middle band. A lit pixel on any other row, such as y 0 or y 200,
  // counts in lit_top, so lit_top == 0 means nothing is drawn outside the band.
  for (int32_t y = 0; y < KIT_SCREEN_H; ++y)
    for (int32_t x = 0; x < KIT_SCREEN_W; ++x)
      if (later[static_cast<size_t>(y) * KIT_SCREEN_W + x] != 0) (y >= 112 && y < 128 ? lit_middle : lit_top) += 1;
  EXPECT_GT(lit_middle, 0);
  EXPECT_EQ(lit_top, 0);
}

}  // namespace

// ---- The field's mends, through the real frame loop ---------------------

namespace {
using namespace field_test;

// Tiles of map 1: an open road tile, and the house entrance three tiles north of it.
constexpr int32_t ROAD_X = 90, ROAD_Y = 76;
constexpr int32_t HOUSE_X = 90, HOUSE_Y = 73;

// Puts the party on a map with the airship over the same tile, at altitude 16 and with no
// transition under way. State 2 is what these tests expect while flying, and 1 after landing.
void fly_at(int32_t map, int32_t x, int32_t y) {
  place_party(map, x, y);
  MapState& m = map_state;
  m.step_event_latch = 1;
  m.airship_state = 2;
  m.airship_altitude = 16;
  m.airship_transition = 0;
  m.airship_x = x;
  m.airship_y = y;
}

// Z while flying over a tile: the ship stays in the air.
void expect_landing_refused(int32_t x, int32_t y, const char* what) {
  // The -1 starts make the checks fail if frame 60 is never reached. Z is held at frame 2, and
  // returning false at frame 60 ends play.
  int32_t state = -1, transition = -1, map = -1;
  play([&] { fly_at(1, x, y); },
       [&](int64_t n) {
         if (n == 2) hold_keys({K_Z});
         if (n == 60) {
           state = map_state.airship_state;
           transition = map_state.airship_transition;
           map = map_state.map_number;
           return false;
         }
         return true;
       });
  EXPECT_EQ(state, 2) << what;
  EXPECT_EQ(transition, 0) << what;
  EXPECT_EQ(map, 1) << what;
}

TEST(FieldMends, FlyingShipDoesNotLandOnAPlacesEntrance) { expect_landing_refused(HOUSE_X, HOUSE_Y, "house"); }

TEST(FieldMends, FlyingShipDoesNotLandOnWater) {
  // The sea west of the home valley.
  expect_landing_refused(10, 200, "sea");
}

TEST(FieldMends, FlyingShipStillLandsOnOpenGround) {
  int32_t state = -1;
  play([] { fly_at(1, ROAD_X, ROAD_Y); },
       [&](int64_t n) {
         if (n == 2) hold_keys({K_Z});
         if (n == 60) {
           state = map_state.airship_state;
           return false;
         }
         return true;
       });
  EXPECT_EQ(state, 1);
}

TEST(FieldMends, FlyingOverTheShipsTileBoardsNothing) {
  // For both ship states, the ship sits one tile east of the party. Flying onto it must neither
  // change ship_state nor end the flight.
  for (int32_t ship : {0, 1}) {
    int32_t ship_state = -1, flying = -1;
    play(
        [&] {
          fly_at(1, ROAD_X, ROAD_Y);
          map_state.ship_state = ship;
          map_state.ship_x = ROAD_X + 1;
          map_state.ship_y = ROAD_Y;
        },
        [&](int64_t n) {
          if (n == 2) hold_keys({K_RIGHT});  // one step, then she hovers on the tile
          if (n == 30) {
            ship_state = map_state.ship_state;
            flying = map_state.airship_state;
            return false;
          }
          return true;
        });
    EXPECT_EQ(ship_state, ship) << "ship state " << ship;
    EXPECT_EQ(flying, 2);
  }
}

TEST(FieldMends, WarpTileNeverFiresWhileFlying) {
  int32_t map = -1;
  // Starts one tile south of the house entrance and holds Up for the first frames, passing over
  // the entrance; the map must still be 1.
  play([] { fly_at(1, HOUSE_X, HOUSE_Y + 1); },
       [&](int64_t n) {
         if (n < 4) hold_keys({K_UP});
         if (n == 40) {
           map = map_state.map_number;
           return false;
         }
         return true;
       });
  EXPECT_EQ(map, 1);
}

TEST(FieldMends, DebugMenuCursorWrapsRoundItsTwoRows) {
  int32_t speed = -1, quiet = -1;
  play(
      [] {
        debug_enabled = 1;
        debug_speed = 0;
        debug_no_encounters = 0;
      },
      [&](int64_t n) {
        // T opens the menu; Up from the first row wraps to the second.
        if (n == 2) hold_keys({20});
        if (n == 6) hold_keys({K_UP});
        // Z toggles the second row, so debug_no_encounters becomes 1 while debug_speed stays 0.
        // Both are read at frame 14, before X closes the menu, and play stops at frame 20.
        if (n == 10) hold_keys({K_Z});
        if (n == 14) {
          speed = debug_speed;
          quiet = debug_no_encounters;
          hold_keys({K_X});
        }
        return n < 20;
      });
  EXPECT_EQ(speed, 0);
  EXPECT_EQ(quiet, 1);
}

}  // namespace
