// Steps of the party and the three ways an event slot is triggered.
#include "field/field.h"

namespace {

// Any dir outside 1..4 leaves x and y as they are.
void neighbour(int32_t dir, int32_t& x, int32_t& y) {
  if (dir == DIR_DOWN) ++y;
  else if (dir == DIR_LEFT) --x;
  else if (dir == DIR_UP) --y;
  else if (dir == DIR_RIGHT) ++x;
}

// Only one tile past either edge is wrapped, which is all a single step needs; with map_size 399,
// 399 becomes 0 and -1 becomes 398.
int32_t wrap(int32_t v) {
  if (v == map_size) return 0;
  if (v == -1) return map_size - 1;
  return v;
}

// Lowest-numbered active slot on (x, y) with the given walk_on, or 0.
int32_t slot_at(int32_t x, int32_t y, int32_t walk_on) {
  // When two slots share a tile, the lower-numbered one wins.
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active == 1 && s.walk_on == walk_on && s.x == x && s.y == y) return i;
  }
  return 0;
}

}  // namespace

// Returns 0 when a step starts and 1 when it is refused; the party turns to dir even when the step
// is blocked.
int32_t try_step(int32_t dir) {
  MapState& m = map_state;
  if (m.airship_transition != 0 || m.step_remaining != 0) return 1;
  if (dir < DIR_DOWN || dir > DIR_RIGHT) return 1;
  m.facing = dir;
  int32_t x = m.party_x, y = m.party_y;
  neighbour(dir, x, y);
  // slot_free runs first, so walking into a solid trigger-1 slot starts its event even though the
  // step is refused.
  if (slot_free(x, y) != 1 || tile_blocked(x, y) != 0) return 1;
  m.party_x = wrap(x);
  m.party_y = wrap(y);
  // A tile is 16 pixels, which advance_step scrolls away; clearing the latch lets the next tile's
  // step-on event fire.
  m.step_remaining = 16;
  m.step_event_latch = 0;
  return 0;
}

int32_t advance_step() {
  MapState& m = map_state;
  int32_t extra = 0;
  if (debug_speed == 1) extra = 3;
  if (m.airship_state == 2) extra = 3;
  // Aboard the ship the speed is 2 pixels a frame, or 4 with debug speed, whatever the airship
  // says; otherwise flying or debug speed gives 4 and walking 1, so a 16-pixel step takes 16
  // frames on foot and 4 in flight.
  if (m.ship_state == 2) extra = debug_speed == 1 ? 3 : 1;
  if (m.step_remaining > 0) m.step_remaining -= 1 + extra;
  if (m.step_remaining < 0) m.step_remaining = 0;
  return m.step_remaining;
}

int32_t slot_free(int32_t x, int32_t y) {
  const int32_t i = slot_at(x, y, 0);
  if (i == 0) return 1;
  if (event_table[i].trigger == 1) current_event = i;
  return 0;
}

void check_step_on(int32_t x, int32_t y) {
  MapState& m = map_state;
  // An event fires only once the step has fully scrolled, and only once per step, because the
  // latch holds until try_step clears it.
  if (m.step_remaining != 0 || m.step_event_latch != 0) return;
  const int32_t i = slot_at(x, y, 1);
  if (i != 0 && event_table[i].trigger == 1) {
    current_event = i;
    m.step_event_latch = 1;
  }
}

// A solid talk slot on the faced tile comes first; a walk-on talk slot under the party is tried
// only when there is none, and current_event stays unchanged when neither is found.
void check_talk() {
  const MapState& m = map_state;
  int32_t x = m.party_x, y = m.party_y;
  neighbour(m.facing, x, y);
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active == 1 && s.walk_on == 0 && s.trigger == 2 && s.x == x && s.y == y) {
      current_event = i;
      return;
    }
  }
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active == 1 && s.walk_on == 1 && s.trigger == 2 && s.x == m.party_x && s.y == m.party_y) {
      current_event = i;
      return;
    }
  }
}
