// Encounter zones, the start of every battle outside the menus, and the
// debug menu of the field.
#include "battle/battle.h"
#include "core/frame.h"
#include "core/random.h"
#include "core/keys.h"
#include "platform/kit.h"
#include "core/resources.h"
#include "field/field.h"
#include "text/text.h"

BattleRequest last_battle;
int32_t battle_starting = 0;
BattleRunner battle_runner = run_battle;

namespace {

constexpr int32_t TERRAIN_BACKGROUND = -1;  // the terrain of the party's tile
constexpr int32_t CELL_ENCOUNTER_FLASH = 439;
constexpr int32_t SE_CONFIRM = 6;
constexpr int32_t SE_ENCOUNTER = 7;

struct ZoneRow {
  int32_t zone;
  ZoneEncounters e;
};

const ZoneRow ZONES[] = {
    {1, {2, {2, 3}, TERRAIN_BACKGROUND, 9}},
    {2, {2, {3, 4}, TERRAIN_BACKGROUND, 9}},
    {3, {7, {16, 17, 18, 19, 21, 22, 23}, TERRAIN_BACKGROUND, 9}},
    {10, {5, {5, 6, 7, 8, 15}, 13, 9}},
    {11, {4, {11, 12, 13, 14}, 14, 9}},
    {12, {5, {16, 17, 18, 19, 20}, 13, 9}},
    {13, {6, {27, 28, 29, 30, 31, 32}, 1, 9}},
    {14, {8, {41, 42, 43, 44, 45, 46, 47, 48}, 15, 9}},
    {15, {8, {33, 34, 35, 36, 37, 38, 39, 40}, 16, 9}},
    {16, {4, {49, 50, 51, 52}, 12, 9}},
    {17, {4, {49, 50, 51, 52}, 15, 9}},
    {18, {4, {49, 50, 51, 52}, 2, 9}},
    {19, {4, {54, 55, 56, 57}, TERRAIN_BACKGROUND, 9}},
    {20, {4, {58, 59, 60, 61}, 12, 9}},
    {21, {4, {58, 59, 60, 61}, 13, 9}},
    {22, {4, {58, 59, 60, 61}, 15, 9}},
    {23, {6, {74, 75, 76, 77, 78, 79}, 15, 9}},
    {24, {4, {66, 67, 68, 69}, 12, 9}},
    {25, {4, {66, 67, 68, 69}, 13, 9}},
    {26, {4, {70, 71, 72, 73}, 2, 9}},
    {27, {4, {70, 71, 72, 73}, 3, 9}},
    {28, {4, {70, 71, 72, 73}, 17, 9}},
    {29, {9, {74, 75, 76, 77, 78, 79, 80, 81, 82}, 15, 9}},
    {30, {4, {83, 84, 85, 86}, 12, 9}},
    {31, {4, {83, 84, 85, 86}, 15, 9}},
    {32, {7, {111, 112, 113, 114, 115, 116, 117}, 12, 9}},
    {33, {7, {87, 88, 89, 90, 91, 92, 93}, 14, 9}},
    {34, {7, {92, 93, 94, 95, 96, 97, 98}, 15, 9}},
    {35, {9, {92, 93, 94, 95, 96, 97, 98, 99, 100}, 13, 9}},
    {36, {7, {101, 102, 103, 104, 105, 106, 107}, 15, 9}},
    {37, {4, {108, 109, 110, 111}, 18, 18}},
    // The kappa valley road, the great rock cave and the road to the lake:
    // the troops of the kappa valley road on the ground they are met on.
    {38, {4, {11, 12, 13, 14}, TERRAIN_BACKGROUND, 9}},
    {39, {8, {33, 34, 35, 36, 37, 38, 39, 40}, 2, 9}},  // zone 15's troops in the bamboo forest
    // Chapter 3 on the world map, each on the ground it is met on: the
    // temple plains beyond the south bridge (zone 18's troops but the
    // armoured turtle 52, which a party just over the bridge cannot yet
    // beat reliably), the temple town's basin, the coasts the ship reaches
    // and the road to the old mine (zone 20's), and the sky basin (zone
    // 24's, under the sky mountain's clouds).
    {40, {3, {49, 50, 51}, TERRAIN_BACKGROUND, 9}},
    {41, {4, {58, 59, 60, 61}, TERRAIN_BACKGROUND, 9}},
    {42, {4, {66, 67, 68, 69}, 17, 9}},
    {43, {4, {49, 50, 51, 52}, TERRAIN_BACKGROUND, 9}},  // the temple lands' troops in the mithril mine
    // Chapters 4 and 5 on the world map, each on the ground it is met on:
    // the desert road and the mirage forest (zone 26's troops, for a party
    // of about 17), the sword temple's isle and the wind shrine's crag (the
    // first of zone 29's, about 18), the demon-gate island (zone 30's, about
    // 19 to 20) and the ring of the road to the heavens (zone 33's first,
    // for chapter 6 at about 20).
    {44, {4, {70, 71, 72, 73}, TERRAIN_BACKGROUND, 9}},
    {45, {4, {74, 75, 76, 77}, TERRAIN_BACKGROUND, 9}},
    {46, {4, {83, 84, 85, 86}, TERRAIN_BACKGROUND, 9}},
    {47, {4, {87, 88, 89, 91}, TERRAIN_BACKGROUND, 9}},
    {99, {4, {62, 62, 63, 64}, 3, 9}},
};

// One field frame drawn without acting on keys, for the frames around a
// battle's start. Returns 1 when the frames must stop.
int32_t plain_field_frame(int32_t flash) {
  begin_frame();
  draw_field();
  if (flash) kit_draw_stretched(0, 0, KIT_SCREEN_W, KIT_SCREEN_H, cell_image[CELL_ENCOUNTER_FLASH], 0);
  return frame_step();
}

}  // namespace

const ZoneEncounters& zone_encounters(int32_t zone) {
  static const ZoneEncounters none{};
  for (const ZoneRow& r : ZONES)
    if (r.zone == zone) return r.e;
  return none;
}

int32_t start_battle(int32_t troop, int32_t background, int32_t music, int32_t lose_ends_game,
                     int32_t no_escape) {
  battle_starting = 1;
  for (int32_t i = 0; i < 8 && return_to_title == 0; ++i)
    if (plain_field_frame(i < 2)) break;
  play_se(SE_ENCOUNTER);
  ++last_battle.count;
  last_battle.troop = troop;
  last_battle.background = background;
  last_battle.music = music;
  last_battle.lose_ends_game = lose_ends_game;
  last_battle.no_escape = no_escape;
  const int32_t result = return_to_title == 1 ? 0 : battle_runner(music, troop, background, no_escape);
  battle_starting = 0;
  if (result == -1 && lose_ends_game == 1) {
    return_to_title = 1;
    stop_music();
  } else if (return_to_title == 1 || result == -1) {
    stop_music();
  } else {
    play_map_music(map_state.map_number);
  }
  return result;
}

int32_t encounter_for_zone(int32_t zone) {
  if (zone == 0) return 0;
  const ZoneEncounters& e = zone_encounters(zone);
  if (e.count == 0) return 0;  // codes without a troop list are quiet ground
  int32_t background = e.background;
  if (background == TERRAIN_BACKGROUND) {
    const int32_t t = tile_at(map_state.party_x, map_state.party_y);
    background = t >= 0 && t < TILE_CODES ? tile_terrain[t] : 0;
  }
  return start_battle(e.troops[random_next() % e.count], background, e.music, 0, 0);
}

void run_debug_menu() {
  constexpr int32_t DEBUG_ROWS = 2;
  int32_t row = 1;
  for (;;) {
    begin_frame();
    draw_window(30, 40, 0, 0, 0);
    draw_text(16, 16, "スピードヒャック…", 30);
    draw_text(200, 16, debug_speed == 1 ? "ＯＮ" : "ＯＦＦ", 6);
    draw_text(16, 32, "エンカウントキャンセル…", 30);
    draw_text(200, 32, debug_no_encounters == 1 ? "ＯＮ" : "ＯＦＦ", 6);
    draw_cell(1, CELL_CURSOR, 0, 16 * row);
    const int32_t stop = frame_step();
    bool leave = false;
    if (key_take(KEY_Z)) {
      play_se(SE_CONFIRM);
      if (row == 1) debug_speed = debug_speed == 1 ? 0 : 1;
      if (row == 2) debug_no_encounters = debug_no_encounters == 1 ? 0 : 1;
    }
    if (key_take(KEY_DOWN)) row = row % DEBUG_ROWS + 1;
    if (key_take(KEY_UP)) row = (row + DEBUG_ROWS - 2) % DEBUG_ROWS + 1;
    if (key_take(KEY_X)) leave = true;
    if (stop || leave) return;
  }
}
