// The field scene: walking the maps, vehicles, encounters and the debug menu,
// and the four drawing layers every field frame is made of.
#pragma once
#include <cstdint>

#include "field/map.h"

struct DumpSink;

// The field scene.
void field_scene();
inline void run_field_scene() { field_scene(); }

// The per-frame pass of the story scripts. The script layer sits above the
// field and hands its pass over at start-up; without one the field runs no
// scripts.
using ScriptPass = void (*)();
void set_script_pass(ScriptPass pass);
void run_script_pass();

// Warps leave the music alone while this is 1.
extern int32_t keep_music;

// The field's frame counter 0..59 and the three debug switches.
extern int32_t field_frame;
extern int32_t debug_enabled;
extern int32_t debug_speed;
extern int32_t debug_no_encounters;

// Movement (also used by scripted walks).
int32_t try_step(int32_t dir);      // 0 a step started, 1 not
int32_t advance_step();             // the new step_remaining
int32_t slot_free(int32_t x, int32_t y);
void check_step_on(int32_t x, int32_t y);
void check_talk();

// Drawing, always in this order after the picture was cleared.
extern int32_t party_sprite_override;
extern int32_t party_sprite_base;
void draw_ground();
// The cell drawn for a ground tile code at a field frame: moving water, lava
// and fire cycle through their pictures, every other code is its own cell.
int32_t ground_cell(int32_t code, int32_t frame);
void draw_parked_vehicles();
void draw_party();
void draw_event_slots();
inline void draw_field() {
  draw_ground();
  draw_parked_vehicles();
  draw_party();
  draw_event_slots();
}

// Battles started from the field and by events.
int32_t start_battle(int32_t troop, int32_t background, int32_t music, int32_t lose_ends_game,
                     int32_t no_escape);
int32_t encounter_for_zone(int32_t zone);
void run_debug_menu();

// The music of a map: its track, or silence for track 0.
void play_map_music(int32_t map);
void stop_music();

// Encounter table of a zone: the troops (count 0 for none), background (-1
// means the terrain of the party's tile) and music.
struct ZoneEncounters {
  int32_t count;
  int32_t troops[9];
  int32_t background;
  int32_t music;
};
const ZoneEncounters& zone_encounters(int32_t zone);
constexpr int32_t SEA_ZONE = 99;

// The last battle the field asked for (tests and the dump).
struct BattleRequest {
  int32_t count;  // battles requested since start-up
  int32_t troop, background, music, lose_ends_game, no_escape;
};
extern BattleRequest last_battle;
// 1 while start_battle runs (the flash frames before the battle and the
// battle itself), else 0.
extern int32_t battle_starting;

// What start_battle calls to play the battle: run_battle, or a stand-in a
// test puts there to count the field's requests without playing them.
using BattleRunner = int32_t (*)(int32_t music, int32_t troop, int32_t background, int32_t no_escape);
extern BattleRunner battle_runner;

// Dump fields of the map state: map, x, y, facing, flags, step, vehicles, event, zone.
void dump_field(DumpSink& sink);
