// Which event slot the field triggers, and the encounters it starts.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "events/events.h"
#include "field_driver.h"

using namespace field_test;

namespace {

constexpr int32_t ROAD_X = 90, ROAD_Y = 76;

// A slot of the test's own, high enough that no map script uses it.
void put_slot(int32_t i, int32_t x, int32_t y, int32_t trigger, int32_t walk_on) {
  EventSlot& s = event_table[i];
  s = EventSlot{};
  s.active = 1;
  s.x = x;
  s.y = y;
  s.trigger = trigger;
  s.walk_on = walk_on;
  s.sprite = SPRITE_NONE;
}

// The party starts at (63, 25) facing down. Down at frame 1, up at 60 and down at 80 make two
// arrivals on the slot, so it must fire exactly twice.
TEST(FieldEvents, StepOnFiresOncePerArrival) {
  int32_t fired = 0, fired_while_standing = 0;
  play([] { put_slot(150, 63, 26, 1, 1); },  // below the heroine in the first house
       [&](int64_t n) {
         if (current_event == 150) {
           ++fired;
           // The 16-frame step down ends well before frame 21, so a firing in frames 21 to 59
           // would mean the slot fires again while the party only stands on it.
           if (n > 20 && n < 60) ++fired_while_standing;
           current_event = 0;  // nothing runs it: play the end of the event
         }
         if (n == 1) hold_keys({K_DOWN});
         if (n == 60) hold_keys({K_UP});
         if (n == 80) hold_keys({K_DOWN});
         return n < 110;
       });
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(fired_while_standing, 0);
}

// Z goes down at frames 1, 3 and 5, and each result is read two frames after its press. Slot 140
// shares the front tile but is a touch slot, so talking skips it. Once 151 and 152 are switched
// off, only the solid 153 on the own tile and 140 remain, and neither answers a talk.
TEST(FieldEvents, TalkFindsTheSlotInFrontBeforeTheOwnTile) {
  int32_t first = -1, second = -1, third = -1;
  play(
      [] {
        put_slot(140, 63, 26, 1, 0);  // solid, but fired by walking into it
        put_slot(151, 63, 26, 2, 0);  // solid, talked to: in front
        put_slot(152, 63, 25, 2, 1);  // under the party
        put_slot(153, 63, 25, 2, 0);  // a solid slot on the own tile never talks
      },
      [&](int64_t n) {
        if (n == 1) hold_keys({K_Z});
        if (n == 3) {
          first = current_event;
          current_event = 0;
          event_table[151].active = 0;
          hold_keys({K_Z});
        }
        if (n == 5) {
          second = current_event;
          current_event = 0;
          event_table[152].active = 0;
          hold_keys({K_Z});
        }
        if (n == 7) {
          third = current_event;
          return false;
        }
        return true;
      });
  EXPECT_EQ(first, 151);
  EXPECT_EQ(second, 152);
  EXPECT_EQ(third, 0);
}

TEST(FieldEvents, WalkingIntoASolidTriggerSlotRunsItWithoutAStep) {
  int32_t event = -1, y = -1;
  play([] { put_slot(140, 63, 26, 1, 0); },
       [&](int64_t n) {
         if (n == 1) hold_keys({K_DOWN});
         if (n == 2) {
           event = current_event;
           y = map_state.party_y;
           return false;
         }
         return true;
       });
  EXPECT_EQ(event, 140);
  EXPECT_EQ(y, 25);
}

struct Battle {
  int32_t count = 0, troop = 0, background = 0, music = 0, zone = -1, terrain = -1;
};

// Walks one step with the encounter roll forced to hit, and reports the
// battle that followed (count 0 for none).
Battle forced_encounter(const std::function<void()>& setup, int32_t key, int32_t modulo) {
  Battle b;
  int32_t base = 0;
  play(
      [&] {
        setup();
        // Encounters are switched on here. base is taken after setup because last_battle.count
        // keeps counting across runs.
        debug_no_encounters = 0;
        base = last_battle.count;
      },
      [&](int64_t n) {
        if (n == 1) {
          // Seeding on frame 1, as the key goes down, makes this step's roll use the chosen seed
          // whatever setup drew. modulo is 91 on the sea and 31 on land in these tests.
          seed_random(seed_rolling_zero(modulo));
          hold_keys({key});
        }
        // Frame 40 is well past one step, which takes 16 frames on foot or 8 by ship. Zone and
        // terrain are read where the step ended.
        if (n == 40) {
          b.count = last_battle.count - base;
          b.troop = last_battle.troop;
          b.background = last_battle.background;
          b.music = last_battle.music;
          b.zone = zone_at(map_state.party_x, map_state.party_y);
          b.terrain = tile_terrain[tile_at(map_state.party_x, map_state.party_y)];
          return false;
        }
        return true;
      });
  return b;
}

// Zone 0 is quiet ground for encounter_for_zone, yet on the sea the sea list still gives troop 62,
// 63 or 64 with background 3.
TEST(FieldEvents, WaterUsesTheSeaListEvenWhereTheZoneIsQuiet) {
  const Battle b = forced_encounter(
      [] {
        place_party(1, 10, 200);
        map_state.ship_state = 2;
        map_state.ship_x = 10;
        map_state.ship_y = 200;
      },
      K_DOWN, 91);
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(b.zone, 0);
  EXPECT_TRUE(b.troop == 62 || b.troop == 63 || b.troop == 64) << b.troop;
  EXPECT_EQ(b.background, 3);
  EXPECT_EQ(b.music, 9);
}

TEST(FieldEvents, LandEncounterComesFromTheZoneWithTheGroundAsBackground) {
  const Battle b = forced_encounter([] { place_party(1, ROAD_X, ROAD_Y); }, K_DOWN, 31);
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(b.zone, 1);
  EXPECT_TRUE(b.troop == 2 || b.troop == 3) << b.troop;
  EXPECT_EQ(b.background, b.terrain);
  EXPECT_EQ(b.music, 9);
}

// The step's destination tile holds a walk-on talk slot, so even the forced hit yields no battle.
TEST(FieldEvents, EncounterIsDroppedOnATileWithAnEvent) {
  const Battle b = forced_encounter(
      [] {
        place_party(1, ROAD_X, ROAD_Y);
        put_slot(150, ROAD_X, ROAD_Y + 1, 2, 1);
      },
      K_DOWN, 31);
  EXPECT_EQ(b.count, 0);
}

TEST(FieldEvents, NoRollWhileFlying) {
  const Battle b = forced_encounter(
      [] {
        place_party(1, ROAD_X, ROAD_Y);
        map_state.airship_state = 2;
        map_state.airship_altitude = 16;
      },
      K_DOWN, 31);
  EXPECT_EQ(b.count, 0);
}

// debug_no_encounters is not cleared here, so the forced hit is held back. From frame 30, T opens
// the menu, down reaches the encounters row, Z toggles it and X closes it. The held-back battle
// then starts, and debug_speed stays 0.
TEST(FieldEvents, HeldBackEncounterStartsWhenTheDebugMenuSwitchesItOn) {
  int32_t battles_before_menu = -1, battles_after = -1, speed = -1;
  int32_t base = 0;
  play(
      [&] {
        place_party(1, ROAD_X, ROAD_Y);
        base = last_battle.count;
      },
      [&](int64_t n) {
        if (n == 1) {
          seed_random(seed_rolling_zero(31));
          hold_keys({K_DOWN});
        }
        if (n == 28) hold_keys({20});  // T while locked: nothing opens
        if (n == 30) {
          debug_enabled = 1;
          battles_before_menu = last_battle.count - base;
          hold_keys({20});
        }
        if (n == 32) hold_keys({K_DOWN});  // row 2: encounters
        if (n == 34) hold_keys({K_Z});
        if (n == 36) hold_keys({K_X});
        if (n == 50) {
          battles_after = last_battle.count - base;
          speed = debug_speed;
          return false;
        }
        return true;
      });
  EXPECT_EQ(battles_before_menu, 0);
  EXPECT_EQ(battles_after, 1);
  EXPECT_EQ(speed, 0);
}

// Counts the field's requests without playing the battles.
int32_t battle_won_at_once(int32_t, int32_t, int32_t, int32_t) { return 1; }

// Seed 7 makes the run repeatable. 200 draws over troops 49 to 52 average 50 each, and each count
// must lie between 31 and 69.
TEST(FieldEvents, ZoneDrawsItsTroopsUniformly) {
  start_headless();
  scene_no = SCENE_FIELD;
  // The stub only counts requests. run_battle is put back at the end so later tests play real
  // battles.
  battle_runner = battle_won_at_once;
  seed_random(7);
  for (int32_t zone : {17, 18}) {
    int32_t seen[4] = {};
    for (int32_t i = 0; i < 200; ++i) {
      encounter_for_zone(zone);
      ASSERT_GE(last_battle.troop, 49);
      ASSERT_LE(last_battle.troop, 52);
      ++seen[last_battle.troop - 49];
    }
    for (int32_t n : seen) {
      EXPECT_GT(n, 30) << zone;
      EXPECT_LT(n, 70) << zone;
    }
  }
  const int32_t before = last_battle.count;
  EXPECT_EQ(encounter_for_zone(0), 0);
  EXPECT_EQ(encounter_for_zone(5), 0);  // codes without a list are quiet ground
  EXPECT_EQ(last_battle.count, before);
  battle_runner = run_battle;
  stop_headless();
}

}  // namespace
