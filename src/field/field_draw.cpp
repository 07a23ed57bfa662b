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

int32_t wrap_once(int32_t v) {
  if (v < 0) return v + map_size;
  if (v >= map_size) return v - map_size;
  return v;
}

}  // namespace

void draw_ground() {
  int32_t dx, dy;
  scroll_offset(dx, dy);
  const int32_t px = map_state.party_x, py = map_state.party_y;
  for (int32_t c = 0; c < 22; ++c) {
    const int32_t x = wrap_once(px - 10 + c);
    for (int32_t r = 0; r < 17; ++r) {
      const int32_t y = wrap_once(py - 8 + r);
      draw_cell(0, CELL_TILE_BASE + tile_at(x, y), 16 * c - 16 + dx, 16 * r - 16 + dy);
    }
  }
}

void draw_parked_vehicles() {
  int32_t dx, dy;
  scroll_offset(dx, dy);
  const MapState& m = map_state;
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
