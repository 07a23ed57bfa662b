// Walking and talking for the replay tool, through the keys alone: each
// frame the path is planned anew from where the party stands, so wanderers
// in the way and events on the road are met as a player meets them.
#include "app/replay_play.h"

#include <cstdio>
#include <cstring>

#include "battle/autoplay.h"
#include "core/frame.h"
#include "db/roster.h"
#include "db/skills.h"
#include "events/events.h"
#include "field/field.h"
#include "menu/menu_common.h"
#include "menu/shop.h"
#include "platform/kit.h"
#include "stats/stats.h"
#include "title/staff_roll.h"

namespace {

constexpr int32_t SC_Z = 44, SC_X = 45, SC_C = 46, SC_UP = 200, SC_DOWN = 208, SC_LEFT = 203, SC_RIGHT = 205;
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
  int32_t other_x = 0, other_y = 0;  // grind: the other end of the beat
  int32_t level = 0;                 // grind: the party's level to reach
  int32_t fighting = 0;              // grind: a battle is under way
  int32_t won = 0;                   // grind: battles come through
  int32_t key_count = 0, key_next = 0, key_wait = 0;  // spend: the key plan
  int32_t keys[4096];
};
PlayState g_play;
int32_t g_flee = 0;  // the play lines run from battles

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
  // In the air, every tile but the high peaks (the places' warp tiles lie
  // inert below the flying ship).
  if (map_state.airship_state == 2) return tile_terrain[t] != TERRAIN_NO_FLYING;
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

// One frame of walking toward the goal: holds the arrow of the next step,
// or fails with `stuck` when the way has not shortened for too long.
int32_t step_toward_goal(const char* stuck, const char** why) {
  PlayState& p = g_play;
  int32_t dist = 0;
  const int32_t dir = plan_step(dist);
  if (dist != p.last_dist) {
    p.last_dist = dist;
    p.best = 0;
  } else if (++p.best > STUCK_FRAMES) {
    *why = stuck;
    return -1;
  }
  static const int32_t KEYS[5] = {0, SC_DOWN, SC_LEFT, SC_UP, SC_RIGHT};
  hold(KEYS[dir]);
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
  return step_toward_goal("walk: no way to the goal", why);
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

// The lowest level in the party, and whether it wants a rest: a member down
// or below a third of her HP, or less than half of the party's HP left.
int32_t party_lowest_level() {
  int32_t low = 0;
  for (int32_t s = 1; s <= 6; ++s) {
    const int32_t e = party[s];
    if (e <= 0 || e >= ROSTER_SIZE) continue;
    if (low == 0 || roster[e].level < low) low = roster[e].level;
  }
  return low;
}

bool party_wants_rest() {
  int32_t hp = 0, most = 0;
  for (int32_t s = 1; s <= 6; ++s) {
    const int32_t e = party[s];
    if (e <= 0 || e >= ROSTER_SIZE) continue;
    if (roster[e].hp <= 0 || 3 * roster[e].hp < max_hp(e)) return true;
    hp += roster[e].hp;
    most += max_hp(e);
  }
  return 2 * hp < most;
}

int32_t grind_frame(const char** why) {
  PlayState& p = g_play;
  if (in_battle == 1) {
    p.fighting = 1;
    play_battle_frame();
    return 0;
  }
  if (answer_event_screens()) return 0;
  hold(0);
  if (scene_no != SCENE_FIELD) {
    *why = "grind: left the field";
    return -1;
  }
  const MapState& m = map_state;
  if (m.map_number != p.start_map) {
    *why = "grind: carried off the map";
    return -1;
  }
  if (p.fighting) {
    p.fighting = 0;
    ++p.won;
  }
  if (m.step_remaining == 0 && current_event == 0) {
    const bool done = party_lowest_level() >= p.level;
    if (done || party_wants_rest()) {
      std::fprintf(stderr, "grind: %d battles, lowest level %d%s\n", p.won, party_lowest_level(),
                   done ? "" : ", resting");
      return 1;
    }
    if (m.party_x == p.x && m.party_y == p.y) {
      const int32_t x = p.x, y = p.y;
      p.x = p.other_x, p.y = p.other_y;
      p.other_x = x, p.other_y = y;
      p.last_dist = -1;
    }
  }
  return step_toward_goal("grind: no way between the two tiles", why);
}

// Spending points: the whole walk through the menu is planned when the line
// starts, from the points each member holds, and then pressed key by key.
void add_key(int32_t code) {
  if (g_play.key_count < static_cast<int32_t>(sizeof g_play.keys / sizeof g_play.keys[0]))
    g_play.keys[g_play.key_count++] = code;
}

// Moves a cursor from (row, col) to (to_row, to_col) with single steps.
void add_moves(int32_t& row, int32_t& col, int32_t to_row, int32_t to_col) {
  for (; row < to_row; ++row) add_key(SC_DOWN);
  for (; row > to_row; --row) add_key(SC_UP);
  for (; col < to_col; ++col) add_key(SC_RIGHT);
  for (; col > to_col; --col) add_key(SC_LEFT);
}

bool caster(int32_t e) { return e == 2 || e == 6 || e == 10 || e == 11 || e == 12; }

// The statistic the next point goes to: the one of the member's plan that
// lags most behind its share (weights in the plan).
int32_t next_stat(RosterEntry& r, const int32_t (&spent)[6], int32_t e) {
  struct Share { int32_t stat, weight; };
  static const Share HEROINE[2] = {{STAT_VIT, 2}, {STAT_STR, 1}};
  static const Share MAGE[2] = {{STAT_INT, 2}, {STAT_DEX, 1}};
  static const Share FIGHTER[3] = {{STAT_STR, 1}, {STAT_VIT, 1}, {STAT_DEX, 1}};
  const Share* plan = e == 1 ? HEROINE : caster(e) ? MAGE : FIGHTER;
  const int32_t n = e == 1 || caster(e) ? 2 : 3;
  int32_t best = plan[0].stat, best_score = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t have = alloc_stat(r, plan[i].stat) + spent[plan[i].stat];
    const int32_t score = have * 2 / plan[i].weight;
    if (i == 0 || score < best_score) best = plan[i].stat, best_score = score;
  }
  return best;
}

bool skill_counts(int32_t id) {
  const SkillRecord& k = skill_ref(id);
  return k.base_rate > 0 || k.ailments[0].ailment > 0;
}

void plan_spending() {
  int32_t members[21];
  const int32_t n = build_member_list(members);
  // The main menu opens on its first entry; きょうか is row 2, column 3.
  add_key(SC_C);
  add_key(SC_DOWN);
  add_key(SC_RIGHT);
  add_key(SC_RIGHT);
  add_key(SC_Z);
  int32_t row = 1;
  for (int32_t i = 1; i <= n; ++i) {
    if (i > 1) add_key(SC_RIGHT);
    RosterEntry& r = roster[members[i]];
    int32_t spent[6] = {};
    for (int32_t k = 0; k < r.status_points; ++k) {
      const int32_t st = next_stat(r, spent, members[i]);
      ++spent[st];
      int32_t col = 1;
      add_moves(row, col, st + 1, 1);
      add_key(SC_Z);
    }
  }
  add_key(SC_X);
  // スキル is row 2, column 1: members two to a row, then raise (column 2 of
  // the choice), then the learned skills two to a row.
  add_key(SC_LEFT);
  add_key(SC_LEFT);
  add_key(SC_Z);
  int32_t mrow = 1, mcol = 1;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t e = members[i];
    const RosterEntry& r = roster[e];
    int32_t level_at[9] = {}, usable = 0;
    for (int32_t q = 1; q <= 8; ++q) {
      const int32_t sl = r.learned_slots[q];
      if (sl <= 0 || sl >= SKILL_SLOTS || !skill_counts(r.skill_slot[sl].skill_id)) continue;
      level_at[q] = r.skill_slot[sl].skill_level;
      ++usable;
    }
    if (usable == 0 || r.skill_points <= 0) continue;
    add_moves(mrow, mcol, (i - 1) / 2 + 1, (i - 1) % 2 + 1);
    add_key(SC_Z);
    add_key(SC_RIGHT);
    add_key(SC_Z);
    int32_t lrow = 1, lcol = 1;
    for (int32_t k = 0; k < r.skill_points; ++k) {
      int32_t q = 0;
      for (int32_t c = 1; c <= 8; ++c)
        if (r.learned_slots[c] > 0 && r.learned_slots[c] < SKILL_SLOTS &&
            skill_counts(r.skill_slot[r.learned_slots[c]].skill_id) && level_at[c] < 10 &&
            (q == 0 || level_at[c] < level_at[q]))
          q = c;
      if (q == 0) break;
      ++level_at[q];
      add_moves(lrow, lcol, (q - 1) / 2 + 1, (q - 1) % 2 + 1);
      add_key(SC_Z);
    }
    add_key(SC_X);
    add_key(SC_X);
  }
  add_key(SC_X);
  add_key(SC_X);
}

// Each key is held one frame and let go for three, so every press is fresh
// and a screen that opens has its frame to do so.
constexpr int32_t SPEND_GAP = 3;

int32_t spend_frame(const char** why) {
  PlayState& p = g_play;
  if (p.key_wait > 0) {
    --p.key_wait;
    hold(0);
    return 0;
  }
  if (p.key_next < p.key_count) {
    hold(p.keys[p.key_next++]);
    p.key_wait = SPEND_GAP;
    return 0;
  }
  hold(0);
  if (scene_no != SCENE_FIELD) {
    if (p.frames > STUCK_FRAMES) {
      *why = "spend: the menu never closed";
      return -1;
    }
    return 0;
  }
  if (++p.quiet < QUIET_FRAMES) return 0;
  for (int32_t i = 1; i < ROSTER_SIZE; ++i)
    if (roster[i].joined == 1 && roster[i].status_points > 0) {
      *why = "spend: status points left";
      return -1;
    }
  return 1;
}

}  // namespace

void play_begin(int32_t kind, const int32_t* args) {
  g_play = PlayState{};
  g_play.kind = kind;
  g_play.start_map = map_state.map_number;
  if (kind == PLAY_WALK || kind == PLAY_GRIND) {
    g_play.x = args[0];
    g_play.y = args[1];
  }
  if (kind == PLAY_GRIND) {
    g_play.other_x = args[2];
    g_play.other_y = args[3];
    g_play.level = args[4];
  }
  if (kind == PLAY_SPEND) plan_spending();
  if (kind == PLAY_FLEE) g_flee = args[0] != 0 ? 1 : 0;
}

int32_t play_frame(const char** why) {
  // A long boss fight inside an event is progress, not a stuck line.
  if (in_battle == 0) ++g_play.frames;
  if (g_play.kind == PLAY_WALK) return walk_frame(why);
  if (g_play.kind == PLAY_TALK) return talk_frame(why);
  if (g_play.kind == PLAY_GRIND) return grind_frame(why);
  if (g_play.kind == PLAY_SPEND) return spend_frame(why);
  return 1;
}

// A battle met on the way is played by the battle's simple player, through
// the battle's own keys.
void play_battle_frame() {
  kit_headless_release_all();
  int32_t keys[4];
  const int32_t n = g_flee ? battle_autoplay_run_keys(keys, 4) : battle_autoplay_keys(keys, 4);
  for (int32_t i = 0; i < n; ++i) kit_headless_set_key(keys[i], 1);
}
