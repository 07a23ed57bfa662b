// The four layers of the field picture: ground, parked vehicles, the party
// and the event slots, all following the party with the step's scroll.
#include "core/resources.h"
#include "field/field.h"
#include "field/leader.h"
#include "text/text.h"

int32_t party_sprite_override = 0;
int32_t party_sprite_base = 0;

namespace {

constexpr int32_t CELL_TILE_BASE = 5000;
constexpr int32_t CELL_SHIP = 481;
constexpr int32_t CELL_AIRSHIP = 491;
constexpr int32_t CELL_AIRSHIP_SHADOW = 501;

// The picture lags behind the party's tile by the part of the step not yet
// scrolled.
void scroll_offset(int32_t& dx, int32_t& dy) {
  const int32_t s = map_state.step_remaining;
  dx = dy = 0;
  switch (map_state.facing) {
    case DIR_DOWN: dy = s; break;
    case DIR_LEFT: dx = -s; break;
    case DIR_UP: dy = -s; break;
    case DIR_RIGHT: dx = s; break;
    default: break;
  }
}

// Moving ground: water, lava, waterfalls, fires and torches cycle through
// two or three pictures, kept as further tile codes of the map sheets
// ("NAME~2", "NAME~3" in the tile table). A picture lasts ANIM_STEP field
// frames; the field frame counter wraps at 60, which both cycles divide.
constexpr int32_t ANIM_STEP = 10;
struct AnimatedTile {
  int32_t code, frames, pictures[3];
};
constexpr AnimatedTile kAnimated[] = {
    {18, 3, {18, 158, 159}},  // lava
    {22, 3, {22, 156, 157}},  // sea_deep
    {23, 3, {23, 154, 155}},  // sea
    {36, 2, {36, 160, 0}},  // river_ns
    {37, 2, {37, 161, 0}},  // river_ew
    {38, 2, {38, 162, 0}},  // river_ne
    {39, 2, {39, 163, 0}},  // river_nw
    {40, 2, {40, 164, 0}},  // river_se
    {41, 2, {41, 165, 0}},  // river_sw
    {223, 2, {223, 365, 0}},  // pond
    {228, 3, {228, 366, 367}},  // hearth
    {255, 3, {255, 368, 369}},  // fireplace
    {283, 3, {283, 284, 285}},  // house_torch
    {297, 3, {297, 298, 299}},  // town_torch
    {311, 3, {311, 312, 313}},  // port_torch
    {325, 3, {325, 326, 327}},  // ruined_torch
    {339, 3, {339, 340, 341}},  // bamboo_torch
    {391, 2, {391, 532, 0}},  // cave_water
    {392, 3, {392, 536, 537}},  // cave_lava
    {412, 2, {412, 533, 0}},  // canal_water
    {416, 3, {416, 538, 539}},  // torch_wall
    {439, 3, {439, 534, 535}},  // waterfall
    {453, 3, {453, 454, 455}},  // shaft_torch
    {467, 3, {467, 468, 469}},  // grotto_torch
    {481, 3, {481, 482, 483}},  // under_torch
    {495, 3, {495, 496, 497}},  // glacier_torch
    {508, 3, {508, 512, 513}},  // volcano_prop2
    {509, 3, {509, 510, 511}},  // volcano_torch
    {525, 3, {525, 526, 527}},  // mirage_torch
    {589, 2, {589, 752, 0}},  // holy_water
    {594, 2, {594, 751, 0}},  // spirit_river
    {605, 3, {605, 753, 754}},  // demon_lava
    {613, 3, {613, 757, 758}},  // candles
    {619, 3, {619, 755, 756}},  // brazier
    {644, 3, {644, 645, 646}},  // manor_torch
    {657, 3, {657, 661, 662}},  // shrine_prop2
    {658, 3, {658, 659, 660}},  // shrine_torch
    {674, 3, {674, 675, 676}},  // tower_torch
    {688, 3, {688, 689, 690}},  // beyond_torch
    {702, 3, {702, 703, 704}},  // sky_torch
    {715, 3, {715, 719, 720}},  // abyss_prop2
    {716, 3, {716, 717, 718}},  // abyss_torch
    {732, 3, {732, 733, 734}},  // celestial_torch
    {745, 3, {745, 749, 750}},  // lastgate_prop2
    {746, 3, {746, 747, 748}},  // lastgate_torch
};
constexpr int32_t ANIM_CODES = 769;
struct AnimIndex {
  int8_t entry[ANIM_CODES];  // 1-based index into kAnimated, 0 = still
};
constexpr AnimIndex make_anim_index() {
  AnimIndex ix{};
  int8_t n = 0;
  for (const AnimatedTile& a : kAnimated) ix.entry[a.code] = ++n;
  return ix;
}
constexpr AnimIndex kAnimIndex = make_anim_index();

int32_t wrap_once(int32_t v) {
  if (v < 0) return v + map_size;
  if (v >= map_size) return v - map_size;
  return v;
}

}  // namespace

int32_t ground_cell(int32_t code, int32_t frame) {
  if (code <= 0 || code >= ANIM_CODES || kAnimIndex.entry[code] == 0) return CELL_TILE_BASE + code;
  const AnimatedTile& a = kAnimated[kAnimIndex.entry[code] - 1];
  const int32_t step = (frame < 0 ? 0 : frame) / ANIM_STEP;
  return CELL_TILE_BASE + a.pictures[step % a.frames];
}

void draw_ground() {
  int32_t dx, dy;
  scroll_offset(dx, dy);
  const int32_t px = map_state.party_x, py = map_state.party_y;
  for (int32_t c = 0; c < 22; ++c) {
    const int32_t x = wrap_once(px - 10 + c);
    for (int32_t r = 0; r < 17; ++r) {
      const int32_t y = wrap_once(py - 8 + r);
      draw_cell(0, ground_cell(tile_at(x, y), field_frame), 16 * c - 16 + dx, 16 * r - 16 + dy);
    }
  }
}

void draw_parked_vehicles() {
  int32_t dx, dy;
  scroll_offset(dx, dy);
  const MapState& m = map_state;
  if (m.map_number != WORLD_MAP) return;
  if (m.ship_state == 1)
    draw_cell(1, CELL_SHIP, (m.ship_x - m.party_x + 9) * 16 + dx - 8, (m.ship_y - m.party_y + 7) * 16 + dy - 8);
  if (m.airship_state == 1)
    draw_cell(1, CELL_AIRSHIP, (m.airship_x - m.party_x + 9) * 16 + dx - 8,
              (m.airship_y - m.party_y + 7) * 16 + dy - 8);
}

void draw_party() {
  const MapState& m = map_state;
  if (party_sprite_override == 1) {
    draw_cell(1, party_sprite_base + 2 * m.facing - 1 + m.step_remaining / 8, 144, 112);
  } else if (m.airship_state == 2) {
    if (field_frame % 2 == 0) draw_cell(1, CELL_AIRSHIP_SHADOW, 136, 104);
    draw_cell(1, CELL_AIRSHIP + m.facing - 1, 136, 104 - m.airship_altitude);
  } else if (m.ship_state == 2) {
    draw_cell(1, CELL_SHIP + m.facing - 1, 136, 104);
  } else {
    draw_cell(1, leader_field_sprite() + 2 * m.facing - 2 + m.step_remaining / 8, 144, 112);
  }
}

void draw_event_slots() {
  int32_t dx, dy;
  scroll_offset(dx, dy);
  const MapState& m = map_state;
  for (EventSlot& s : event_table) {
    if (s.active != 1) continue;
    s.screen_x = (s.x - m.party_x + 9) * 16 + dx;
    s.screen_y = (s.y - m.party_y + 7) * 16 + dy;
    const int32_t t = s.step;
    if (t > 0) {
      if (s.dir == DIR_DOWN) s.screen_y -= t;
      else if (s.dir == DIR_LEFT) s.screen_x += t;
      else if (s.dir == DIR_UP) s.screen_y += t;
      else if (s.dir == DIR_RIGHT) s.screen_x -= t;
    }
    const int32_t cell = s.dir == 0 ? s.sprite : s.sprite + 2 * s.dir - 1 + (t - 1) / 8;
    draw_cell(1, cell, s.screen_x, s.screen_y);
  }
}
