// Replay-script commands that set up the field: not reachable from the game.
#include "events/replay_commands.h"

#include <initializer_list>

#include "core/frame.h"
#include "db/items.h"
#include "db/roster.h"
#include "events/events.h"
#include "stats/growth.h"
#include "stats/point_plan.h"
#include "stats/stats.h"

int32_t replay_warp(int32_t map, int32_t x, int32_t y) {
  if (scene_no != SCENE_FIELD || map < 1 || map >= MAP_COUNT || x < 0 || y < 0 || x >= map_size ||
      y >= map_size)
    return -1;
  place_party(map, x, y);
  // As after a warp tile: the arrival tile does not fire until stepped off.
  map_state.step_remaining = 0;
  map_state.step_event_latch = 1;
  current_event = 0;
  fill_screen = 0;
  return 0;
}

int32_t replay_flag(int32_t flag, int32_t value) {
  if (flag < 1 || flag >= STORY_SIZE) return -1;
  story_flags[flag] = value;
  return 0;
}

int32_t replay_ship(int32_t x, int32_t y, int32_t state) {
  if (scene_no != SCENE_FIELD || state < 0 || state > 2 || x < 0 || y < 0 || x >= map_size || y >= map_size)
    return -1;
  if (state == 2 && replay_warp(WORLD_MAP, x, y) != 0) return -1;
  map_state.ship_state = state;
  map_state.ship_x = x;
  map_state.ship_y = y;
  return 0;
}

int32_t replay_airship(int32_t x, int32_t y, int32_t state) {
  if (scene_no != SCENE_FIELD || state < 0 || state > 2 || x < 0 || y < 0 || x >= map_size || y >= map_size)
    return -1;
  if (state == 2 && replay_warp(WORLD_MAP, x, y) != 0) return -1;
  map_state.airship_state = state;
  map_state.airship_x = x;
  map_state.airship_y = y;
  map_state.airship_altitude = state == 2 ? 16 : 0;
  map_state.airship_transition = 0;
  return 0;
}

namespace {

// Raises a member to a level as her battles would have: experience level by
// level (the growth of every statistic and the skills taught on the way),
// then her status and skill points spent as a player would spend them.
void raise_to_level(int32_t entry, int32_t level) {
  RosterEntry& r = roster[entry];
  if (r.level < 1) r.level = 1;
  if (r.exp_to_next <= 0) r.exp_to_next = exp_needed(r.level);
  while (r.level < level) {
    const int32_t before = r.level;
    gain_experience(entry, r.exp_to_next > 0 ? r.exp_to_next : 1);
    if (r.level == before) break;
  }
  spend_points(entry, default_point_plan(entry));
}

}  // namespace

int32_t replay_join(int32_t entry, int32_t level) {
  if (entry < 1 || entry > ROSTER_CAST || level < 1 || level > 99) return -1;
  if (roster[entry].joined != 1) join_party(entry, 1);
  raise_to_level(entry, level);
  full_recovery(entry);
  return 0;
}

int32_t replay_give(int32_t item, int32_t count) {
  if (item < 1 || item >= ITEM_COUNT || count < 1 || count > STACK_MAX * BAG_USED) return -1;
  for (int32_t i = 0; i < count; ++i)
    if (add_item(item, 1) != 0) return -1;
  return 0;
}

int32_t replay_money(int32_t amount) {
  if (amount < 0) return -1;
  money = amount;
  return 0;
}

int32_t replay_raise(int32_t entry, int32_t level, int32_t right, int32_t left, int32_t body, int32_t arm) {
  if (entry < 1 || entry > ROSTER_CAST || level < 1 || level > 99) return -1;
  for (int32_t id : {right, left, body, arm})
    if (id < 0 || id >= ITEM_COUNT) return -1;
  if (roster[entry].joined != 1) join_party(entry, 1);
  raise_to_level(entry, level);
  if (right != 0 || left != 0 || body != 0 || arm != 0) set_equipment(entry, right, left, body, arm);
  full_recovery(entry);
  return 0;
}
