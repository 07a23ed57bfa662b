// Walking and talking for the replay tool, through the keys alone: each
// frame the path is planned anew from where the party stands, so wanderers
// in the way and events on the road are met as a player meets them.
#include "app/replay_play.h"

#include <cstring>

#include "battle/autoplay.h"
#include "core/frame.h"
#include "events/events.h"
#include "field/field.h"
#include "menu/shop.h"
#include "platform/kit.h"
#include "title/staff_roll.h"

namespace {

constexpr int32_t SC_Z = 44, SC_X = 45, SC_UP = 200, SC_DOWN = 208, SC_LEFT = 203, SC_RIGHT = 205;
constexpr int32_t STUCK_FRAMES = 1800;  // a line that makes no progress this long has failed
constexpr int32_t PLAN_MARGIN = 24;     // tiles searched beyond the party and the goal
constexpr int32_t QUIET_FRAMES = 3;     // frames without an event before a line counts as over

struct PlayState {
  int32_t kind = 0;
  int32_t x = 0, y = 0;
  int32_t start_map = 0;
  int32_t frames = 0;
  int32_t quiet = 0;      // frames in a row with nothing going on
  int32_t toggle = 0;     // Z and X are pressed every other frame
  int32_t pressed = 0;    // talk: the first Z is out
  int32_t reached = 0;    // walk: the party has stood on the goal
  int32_t best = 0;       // walk: frames since the distance last shrank
  int32_t last_dist = -1;
};
PlayState g_play;

void hold(int32_t code) {
  kit_headless_release_all();
  if (code > 0) kit_headless_set_key(code, 1);
}

// Presses a key every other frame, so each press is a fresh one.
void tap(int32_t code) {
  g_play.toggle ^= 1;
  hold(g_play.toggle ? code : 0);
}

// True when a screen of an event wants a key (and gets it).
bool answer_event_screens() {
  if (in_battle == 1) {
    play_battle_frame();
    return true;
  }
  if (shop_open == 1) {
    tap(SC_X);
    return true;
  }
  if (message_waiting == 1) {
    tap(SC_Z);
    return true;
  }
  return false;
}

bool open_for_walking(int32_t x, int32_t y) {
  const int32_t t = tile_at(x, y);
  if (t < 0 || t >= TILE_CODES) return false;
  const bool goal = x == g_play.x && y == g_play.y;
  // Aboard, the ship sails the water and puts in only at the goal itself
  // (a step onto land leaves the ship there); on foot only open ground.
  if (map_state.ship_state == 2) {
    if (tile_passability[t] != PASS_WATER && !(goal && tile_passability[t] == PASS_OPEN)) return false;
  } else if (tile_passability[t] != PASS_OPEN) {
    return false;
  }
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active != 1 || s.x != x || s.y != y) continue;
    if (s.walk_on == 0) return false;
    // Step-on tiles (warps, guards) only as the goal itself.
    if (s.trigger == TRIGGER_TOUCH && !goal) return false;
  }
  return true;
}

// Breadth-first search from the goal inside a box round the party and the
// goal; returns the direction of the party's first step (0 when there is no
// way) and its distance.
int32_t plan_step(int32_t& dist) {
  constexpr int32_t BOX = 2 * 240;
  static int16_t d[BOX * BOX];
  static int32_t queue[BOX * BOX];
  const int32_t px = map_state.party_x, py = map_state.party_y;
  int32_t x0 = (px < g_play.x ? px : g_play.x) - PLAN_MARGIN;
  int32_t y0 = (py < g_play.y ? py : g_play.y) - PLAN_MARGIN;
  int32_t x1 = (px > g_play.x ? px : g_play.x) + PLAN_MARGIN;
  int32_t y1 = (py > g_play.y ? py : g_play.y) + PLAN_MARGIN;
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 >= map_size) x1 = map_size - 1;
  if (y1 >= map_size) y1 = map_size - 1;
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (w <= 0 || h <= 0 || w > BOX || h > BOX) return 0;
  for (int32_t i = 0; i < w * h; ++i) d[i] = -1;
  int32_t head = 0, tail = 0;
  const int32_t goal = (g_play.y - y0) * w + (g_play.x - x0);
  if (g_play.x < x0 || g_play.x > x1 || g_play.y < y0 || g_play.y > y1) return 0;
  d[goal] = 0;
  queue[tail++] = goal;
  const int32_t dx[4] = {0, -1, 0, 1}, dy[4] = {1, 0, -1, 0};
  while (head < tail) {
    const int32_t c = queue[head++];
    const int32_t cx = c % w + x0, cy = c / w + y0;
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t nx = cx + dx[k], ny = cy + dy[k];
      if (nx < x0 || nx > x1 || ny < y0 || ny > y1) continue;
      const int32_t n = (ny - y0) * w + (nx - x0);
      if (d[n] >= 0) continue;
      const bool party_here = nx == px && ny == py;
      if (!party_here && !open_for_walking(nx, ny)) continue;
      d[n] = static_cast<int16_t>(d[c] + 1);
      queue[tail++] = n;
    }
  }
  const int32_t me = (py - y0) * w + (px - x0);
  if (d[me] < 0) return 0;
  dist = d[me];
  // Directions 1 down, 2 left, 3 up, 4 right: the neighbour one closer.
  const int32_t nx[5] = {0, px, px - 1, px, px + 1}, ny[5] = {0, py + 1, py, py - 1, py};
  for (int32_t dir = 1; dir <= 4; ++dir) {
    if (nx[dir] < x0 || nx[dir] > x1 || ny[dir] < y0 || ny[dir] > y1) continue;
    const int32_t n = (ny[dir] - y0) * w + (nx[dir] - x0);
    if (d[n] >= 0 && d[n] == d[me] - 1) return dir;
  }
  return 0;
}

int32_t walk_frame(const char** why) {
  PlayState& p = g_play;
  if (answer_event_screens()) {
    p.quiet = 0;
    return 0;
  }
  hold(0);
  if (scene_no != SCENE_FIELD) {
    *why = "walk: left the field";
    return -1;
  }
  const MapState& m = map_state;
  // A battle met on the last step starts with flash frames in which the
  // field stands still: it is played before the line is over.
  const bool still = m.step_remaining == 0 && current_event == 0 && battle_starting == 0;
  if (m.map_number == p.start_map && m.party_x == p.x && m.party_y == p.y) p.reached = 1;
  if (m.map_number != p.start_map || p.reached) {
    // Arrived (or carried off by the goal's warp): done once all is quiet.
    p.quiet = still ? p.quiet + 1 : 0;
    return p.quiet >= QUIET_FRAMES ? 1 : 0;
  }
  int32_t dist = 0;
  const int32_t dir = plan_step(dist);
  if (dist != p.last_dist) {
    p.last_dist = dist;
    p.best = 0;
  } else if (++p.best > STUCK_FRAMES) {
    *why = "walk: no way to the goal";
    return -1;
  }
  static const int32_t KEYS[5] = {0, SC_DOWN, SC_LEFT, SC_UP, SC_RIGHT};
  hold(KEYS[dir]);
  return 0;
}

int32_t talk_frame(const char** why) {
  PlayState& p = g_play;
  if (!p.pressed) {
    if (scene_no != SCENE_FIELD) {
      *why = "talk: not in the field";
      return -1;
    }
    p.pressed = 1;
    // An event already under way (a scene that started by itself) is
    // played through without a first Z.
    if (current_event == 0 && message_waiting == 0 && in_battle == 0) {
      if (map_state.step_remaining != 0) {
        p.pressed = 0;
        hold(0);
        return 0;
      }
      p.toggle = 1;
      hold(SC_Z);
      return 0;
    }
  }
  if (answer_event_screens()) {
    p.quiet = 0;
    return 0;
  }
  hold(0);
  p.toggle = 0;
  if (staff_roll_running == 1) return 1;
  p.quiet = current_event == 0 ? p.quiet + 1 : 0;
  if (p.quiet >= QUIET_FRAMES) return 1;
  if (p.frames > STUCK_FRAMES) {
    *why = "talk: the event never ended";
    return -1;
  }
  return 0;
}

}  // namespace

void play_begin(int32_t kind, int32_t x, int32_t y) {
  g_play = PlayState{};
  g_play.kind = kind;
  g_play.x = x;
  g_play.y = y;
  g_play.start_map = map_state.map_number;
}

int32_t play_frame(const char** why) {
  ++g_play.frames;
  if (g_play.kind == PLAY_WALK) return walk_frame(why);
  if (g_play.kind == PLAY_TALK) return talk_frame(why);
  return 1;
}

// A battle met on the way is played by the battle's simple player, through
// the battle's own keys.
void play_battle_frame() {
  kit_headless_release_all();
  int32_t keys[4];
  const int32_t n = battle_autoplay_keys(keys, 4);
  for (int32_t i = 0; i < n; ++i) kit_headless_set_key(keys[i], 1);
}
