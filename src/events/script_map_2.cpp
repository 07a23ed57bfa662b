// The stone room under the hills: the heroine meets the black knights alone
// and falls; she wakes in Lisette's house.
#include "core/frame.h"
#include "events/scripts.h"

namespace {

constexpr int32_t AMBUSH = 2;
constexpr int32_t TROOP_BLACK_KNIGHTS = 1;
constexpr int32_t MAP_HOUSE = 3;

}  // namespace

void script_map_2() {
  if (!on_map(2)) return;
  if (!scene(AMBUSH, M2_START, SPRITE_NONE, true)) return;
  full_recovery(0);
  // A defeat here does not end the game: the story goes on in the house.
  start_battle(TROOP_BLACK_KNIGHTS, BG_STONE_ROOM, MUSIC_BATTLE, 0, 1);
  full_recovery(0);
  warp(MAP_HOUSE, M3_START.x, M3_START.y, FX_NONE, FX_JOIN);
  fill_screen = 0;
  fill_color_r = fill_color_g = fill_color_b = 0;
  begin_frame();
  draw_field();
  frame_step();
  end_event();
}
