// The opening area: the world map's first places, the stone room, the first
// house, the southern village, the northern cave and the test room.
#include "core/frame.h"
#include "events/scripts.h"
#include "field/field.h"

namespace {

// Screen effects that warp_tile and warp take in pairs. Going from map 1 into a place uses SPLIT
// then OPEN, and going back out to map 1 uses CLOSE then JOIN.
constexpr int32_t FX_NONE = 0, FX_SPLIT = 1, FX_JOIN = 2, FX_CLOSE = 3, FX_OPEN = 4;
// Must match the story flag of the same name in events/story_flags.h.
constexpr int32_t FLAG_VILLAGE_CHANGED = 24;

// Each script_map_N returns at once unless map N is the current map, so every one of them can be
// run on each frame.
bool on_map(int32_t n) { return map_state.map_number == n; }

}  // namespace

void script_map_1() {
  if (!on_map(1)) return;
  warp_tile(1, M1_HOUSE, 3, M3_GUARD, FX_SPLIT, FX_OPEN, 1, ";　　　　　　　　　　　リゼットのいえ");
  // Once flag 24 is 1, the same tile leads to map 14 instead of map 4, at the same point.
  warp_tile(2, M1_SOUTH_VILLAGE, story_flags[FLAG_VILLAGE_CHANGED] == 1 ? 14 : 4, M4_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　　　みなみのむら");
  warp_tile(3, M1_NORTH_CAVE, 5, M5_ENTRY, FX_SPLIT, FX_OPEN, 1, ";　　　　　　　　　　　きたのどうくつ");
}

// The stone room: the black knights' ambush, then the heroine wakes in the
// first house.
void script_map_2() {
  if (!on_map(2)) return;
  constexpr int32_t AMBUSH = 2;
  place_slot(AMBUSH, M2_START.x, M2_START.y);
  if (event_table[AMBUSH].active == 1) configure_slot(AMBUSH, SPRITE_NONE, 3, 0, 0, 1, 0);
  // From here on, the code runs only in the frame in which the ambush slot is the current event.
  if (current_event != AMBUSH) return;
  full_recovery(0);
  // The arguments are troop 1, background 2 and music 9; losing does not end the game, and escape
  // is barred.
  start_battle(1, 2, 9, 0, 1);
  full_recovery(0);
  warp(3, M3_START.x, M3_START.y, FX_NONE, FX_JOIN);
  // Clears the fill so that the single frame presented next shows map 3 before end_event.
  fill_screen = 0;
  fill_color_r = fill_color_g = fill_color_b = 0;
  begin_frame();
  draw_field();
  present_frame();
  end_event();
}

void script_map_3() {
  if (!on_map(3)) return;
  // The two stairs lead to each other within map 3.
  warp_tile(31, M3_STAIRS_DOWN, 3, M3_STAIRS_UP, FX_CLOSE, FX_OPEN);
  warp_tile(32, M3_STAIRS_UP, 3, M3_STAIRS_DOWN, FX_CLOSE, FX_OPEN);
  warp_tile(33, M3_DOOR, 1, M1_HOUSE_ARRIVAL, FX_CLOSE, FX_JOIN);
}

void script_map_4() {
  if (!on_map(4)) return;
  warp_tile(31, M4_EXIT1, 1, M1_SOUTH_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(32, M4_EXIT2, 1, M1_SOUTH_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(33, M4_EXIT3, 1, M1_SOUTH_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(34, M4_EXIT4, 1, M1_SOUTH_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  // Into the houses and out again.
  const MapPoint doors[6] = {M4_INN_DOOR, M4_SHOP_DOOR, M4_MAGIC_DOOR, M4_SCHOOL_DOOR, M4_HOME1_DOOR, M4_HOME2_DOOR};
  const MapPoint inside[6] = {M4_INN_IN, M4_SHOP_IN, M4_MAGIC_IN, M4_SCHOOL_IN, M4_HOME1_IN, M4_HOME2_IN};
  const MapPoint outs[6] = {M4_INN_OUT, M4_SHOP_OUT, M4_MAGIC_OUT, M4_SCHOOL_OUT, M4_HOME1_OUT, M4_HOME2_OUT};
  // Slots 35-40 are the doors in, and slots 41-46 are the ways out, one tile below each door.
  for (int32_t i = 0; i < 6; ++i) {
    warp_tile(35 + i, doors[i], 4, inside[i], FX_CLOSE, FX_OPEN);
    warp_tile(41 + i, outs[i], 4, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}

void script_map_5() {
  if (!on_map(5)) return;
  warp_tile(31, M5_EXIT1, 1, M1_NORTH_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(32, M5_EXIT2, 1, M1_NORTH_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
}

void script_map_15() {
  if (!on_map(15)) return;
  // Leads from the test room to map 3.
  warp_tile(31, M15_WARP, 3, M3_TESTROOM_ARRIVAL, FX_CLOSE, FX_OPEN);
}
