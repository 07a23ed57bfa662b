// Scripted walks of slots and of the party, waits, flashes, the music of
// events, treasure chests, the inn and the glue to joins and shops.
#include <cstdio>
#include <cstring>

#include "core/dump.h"
#include "core/frame.h"
#include "core/keys.h"
#include "core/random.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "events/events.h"
#include "menu/shop.h"
#include "stats/growth.h"
#include "text/utf8.h"
#include "title/staff_roll.h"
#include "platform/kit.h"

namespace {

// A picture that flash stretches over the whole screen.
constexpr int32_t CELL_FLASH = 439;
// tick_timer cycles a slot's timer through 1..60, and wander steps only when the timer reaches 30,
// so a wanderer moves at most once per 60 ticks.
constexpr int32_t WANDER_PERIOD = 60;
constexpr int32_t WANDER_MOMENT = 30;

// Slot 0 is never valid, so current_event 0 matches no slot.
bool valid_slot(int32_t slot) { return slot >= 1 && slot < SLOT_COUNT; }

// Any direction outside the four leaves x and y unchanged.
void neighbour(int32_t dir, int32_t& x, int32_t& y) {
  if (dir == DIR_DOWN) ++y;
  else if (dir == DIR_LEFT) --x;
  else if (dir == DIR_UP) --y;
  else if (dir == DIR_RIGHT) ++x;
}

// Wraps a single step past an edge. With map_size 100, -1 becomes 99 and 100 becomes 0.
int32_t wrap(int32_t v) {
  if (v >= map_size) return 0;
  if (v < 0) return map_size - 1;
  return v;
}

// A tile a slot may step onto: open ground, not the party's tile and not
// the tile of any other slot (solid or not: a townsperson never stands on
// a door or in a warp).
bool slot_may_enter(int32_t slot, int32_t x, int32_t y) {
  const MapState& m = map_state;
  if (x == m.party_x && y == m.party_y) return false;
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    // Another slot blocks when it is solid (walk_on 0) or when it has any trigger.
    if (i != slot && s.active == 1 && s.x == x && s.y == y && (s.walk_on == 0 || s.trigger != 0)) return false;
  }
  // A tile code outside 0..TILE_CODES-1 counts as closed.
  const int32_t t = tile_at(x, y);
  return t >= 0 && t < TILE_CODES && tile_passability[t] == PASS_OPEN;
}

// One frame of the plain field; 1 when the frames must stop.
int32_t field_frame_shown() {
  begin_frame();
  draw_field();
  return frame_step();
}

}  // namespace

// Only an active slot that is not mid-step can move. The direction is turned even when the tile
// ahead refuses the slot. A step sets step to 16.
void slot_step(int32_t slot, int32_t dir) {
  if (!valid_slot(slot) || dir < DIR_DOWN || dir > DIR_RIGHT) return;
  EventSlot& s = event_table[slot];
  if (s.active != 1 || s.step != 0) return;
  s.dir = dir;
  int32_t x = s.x, y = s.y;
  neighbour(dir, x, y);
  x = wrap(x);
  y = wrap(y);
  if (!slot_may_enter(slot, x, y)) return;
  s.x = x;
  s.y = y;
  s.step = 16;
}

// Turns the slot even when it is inactive. When the step is refused, the frames still run and step
// stays at 0.
void move_slot(int32_t mode, int32_t slot, int32_t dir) {
  if (!valid_slot(slot)) return;
  EventSlot& s = event_table[slot];
  s.dir = dir;
  if (mode != 1) return;
  slot_step(slot, dir);
  // A speed of 0 or less counts as 1. At speed 1, 16 frames bring step from 16 to 0. At speed 4,
  // four frames leave step at 12.
  const int32_t frames = 16 / (s.speed > 0 ? s.speed : 1);
  for (int32_t f = 0; f < frames; ++f) {
    if (s.step > 0) --s.step;
    if (field_frame_shown()) break;
  }
}

void face_party(int32_t slot) {
  if (!valid_slot(slot) || event_table[slot].turns != 1) return;
  // Turns the slot opposite the party's facing, keeping the result in 1..4. Facing 3 gives 5,
  // which becomes 1, and facing 1 gives 3.
  int32_t d = map_state.facing + 2;
  if (d > 4) d -= 4;
  event_table[slot].dir = d;
}

void wander(int32_t slot) {
  if (!valid_slot(slot) || event_table[slot].active != 1) return;
  // A random number is drawn on every call, even when no step follows, so each call advances the
  // random sequence.
  const int32_t dir = static_cast<int32_t>(random_next() % 4) + 1;
  EventSlot& s = event_table[slot];
  int32_t x = s.x, y = s.y;
  neighbour(dir, x, y);
  if (x == map_state.party_x && y == map_state.party_y) return;
  // Steps only at the moment the timer reaches 30. slot_step checks the target tile again.
  if (s.timer == WANDER_MOMENT) slot_step(slot, dir);
}

void tick_timer(int32_t slot) {
  if (!valid_slot(slot)) return;
  EventSlot& s = event_table[slot];
  // A placed slot starts at 0, so scripts can use timer 0 to detect the pass before the first
  // tick, as chest_event and warp_event do.
  if (++s.timer > WANDER_PERIOD) s.timer = 1;
}

void move_party(int32_t mode, int32_t dir) {
  map_state.facing = dir;
  if (mode != 1) return;
  try_step(dir);
  // These sixteen frames always run, so the party never stops between tiles.
  for (int32_t f = 0; f < 16; ++f) {
    // Each of the sixteen frames advances the party's step before drawing.
    advance_step();
    begin_frame();
    draw_field();
    frame_step();
  }
}

void wait_frames(int32_t n) {
  // Runs 6·n frames, so n of 1 gives 6 frames and n of 0 or less gives none.
  for (int32_t f = 0; f < 6 * n; ++f)
    if (field_frame_shown()) return;
}

void flash() {
  for (int32_t f = 0; f < 2; ++f) {
    begin_frame();
    draw_field();
    kit_draw_stretched(0, 0, KIT_SCREEN_W, KIT_SCREEN_H, cell_image[CELL_FLASH], 0);
    if (frame_step()) return;
  }
}

void set_event_music(int32_t track, int32_t keep) {
  if (track != 0)
    play_music(track);
  else
    stop_music();
  // keep_music is recorded even when the track is 0. warp and place_party then skip the map's own
  // music while it is nonzero.
  keep_music = keep;
}

int32_t has_joined(int32_t entry) {
  // An entry outside 1..19 counts as not joined.
  return entry >= 1 && entry < ROSTER_SIZE && roster[entry].joined == 1 ? 1 : 0;
}

void chest_event(int32_t slot, int32_t x, int32_t y, int32_t item, int32_t flag_index,
                 int32_t closed_sprite, int32_t open_sprite, const char* text) {
  if (!valid_slot(slot) || flag_index < 1 || flag_index >= STORY_SIZE) return;
  place_slot(slot, x, y);
  if (event_table[slot].timer == 0)
    configure_slot(slot, story_flags[flag_index] == 1 ? open_sprite : closed_sprite, TRIGGER_TALK, 0, 0, 0, 1);
  // The chest acts only when it is the running event and has not been opened. An opened chest's
  // talk returns here without calling end_event.
  if (current_event != slot || story_flags[flag_index] != 0) return;
  // Music that was silent before the jingle stays silent after it.
  const int32_t was_playing = kit_sound_playing(bgm_handle);
  stop_music();
  play_se(SE_TREASURE);
  show_message(text);
  close_message();
  // The flag is set after the message, so a message cut off by Esc still opens the chest.
  story_flags[flag_index] = 1;
  event_table[slot].sprite = open_sprite;
  add_item(item, 1);  // a full bag leaves the chest opened all the same
  stop_music();
  if (was_playing == 1) kit_play_sound(bgm_handle, KIT_PLAY_LOOP, 0);
  end_event();
}

void inn() {
  show_message("「やどや　です。　やすんでいってください！！");
  close_message();
  flash();
  wait_frames(1);
  flash();
  wait_frames(1);
  full_recovery(0);
  show_message("ＨＰ　ＭＰ　ステータス　かいふく！");
  close_message();
  end_event();
}

// Both flags must lie in 1..STORY_SIZE-1, or the door is not placed. A null refusal shows the
// default text.
void door_event(int32_t slot, int32_t x, int32_t y, int32_t open_flag, int32_t key_flag, const char* refusal) {
  if (!valid_slot(slot) || open_flag < 1 || open_flag >= STORY_SIZE || key_flag < 1 || key_flag >= STORY_SIZE) return;
  place_slot(slot, x, y);
  const int32_t open = story_flags[open_flag] == 1;
  // Unlike a chest, the door is configured on every pass, so on the pass after open_flag is set it
  // becomes an invisible, walkable slot with no trigger.
  configure_slot(slot, open ? SPRITE_NONE : CELL_DOOR, open ? TRIGGER_NONE : TRIGGER_TALK, open ? DIR_DOWN : 0, 1,
                 open ? 1 : 0, 1);
  if (current_event != slot || open) return;
  // Without the key, the flag stays 0 and the door is shown again the next time it is talked to.
  if (story_flags[key_flag] == 1) {
    show_message("かぎが　あいた！！");
    story_flags[open_flag] = 1;
  } else {
    show_message(refusal ? refusal : "とびらは　かたく　とざされている");
  }
  close_message();
  end_event();
}

void set_story_party() {
  static const int32_t STORY_PARTY[6] = {4, 3, 5, 6, 7, 8};
  // Whoever else stood in the menu order keeps her place behind the six, in
  // the same order; ユイナ and リゼット (1, 2) leave it while they sleep and
  // come back through join_party. Written over in place, the six would
  // stand in the list twice and the members in front of them would be lost.
  int32_t rest[20] = {};
  int32_t n = 0;
  for (int32_t p = 1; p <= 19; ++p) {
    const int32_t e = roster_order[p];
    bool keep = e > 2 && e < ROSTER_SIZE;
    for (int32_t k = 0; k < 6 && keep; ++k) keep = STORY_PARTY[k] != e;
    for (int32_t k = 0; k < n && keep; ++k) keep = rest[k] != e;
    if (keep) rest[n++] = e;
  }
  // Example: an order of 1, 4, 9, 2, 10 keeps rest 9, 10, and the new order becomes 4, 3, 5, 6, 7,
  // 8, 9, 10.
  for (int32_t p = 1; p <= 19; ++p) roster_order[p] = 0;
  for (int32_t i = 0; i < 6; ++i) {
    roster_order[i + 1] = STORY_PARTY[i];
    party[i + 1] = STORY_PARTY[i];
  }
  // Positions 7..19 hold at most 13 of the kept entries. Any further entries are dropped.
  for (int32_t k = 0; k < n && 7 + k <= 19; ++k) roster_order[7 + k] = rest[k];
}

// Joins first, then equips, then calls full_recovery.
void recruit(int32_t entry, int32_t level, int32_t right, int32_t left, int32_t body, int32_t arm) {
  join_party(entry, level);
  set_equipment(entry, right, left, body, arm);
  full_recovery(entry);
}

void open_shop(int32_t face_cell, const int32_t* goods, int32_t count) {
  // Position 0 stays zero, and goods fill positions from 1. At most SHOP_GOODS goods are copied.
  for (int32_t& g : shop_list) g = 0;
  for (int32_t i = 0; i < count && i < SHOP_GOODS; ++i) shop_list[i + 1] = goods[i];
  shop_screen(face_cell);
}

void open_magic_shop(const int32_t* goods, int32_t count) {
  // Fills the list the same way as open_shop, then shows the magic shop's introduction instead of
  // calling shop_screen.
  for (int32_t& g : shop_list) g = 0;
  for (int32_t i = 0; i < count && i < SHOP_GOODS; ++i) shop_list[i + 1] = goods[i];
  magic_shop_introduction();
}

// ---- Dump ----------------------------------------------------------------

namespace {

// Shift-JIS bytes to UTF-8 for the dump (the ';' separators left out).
void to_utf8(const char* sjis, char* out, size_t out_size) {
  // Reads at most one row's 80 bytes. Removing the separators can only shorten the text, so n
  // still fits in the buffer.
  char in[MESSAGE_ROW_BYTES + 1];
  size_t n = 0;
  for (const char* p = sjis; *p && n < MESSAGE_ROW_BYTES; ++p)
    if (*p != ';') in[n++] = *p;
  in[n] = 0;
  sjis_to_utf8(in, n, out, out_size);
}

void append(char* buf, size_t size, const char* text) {
  const size_t len = std::strlen(buf);
  // snprintf cuts the text at the space left in buf and always ends it with a zero, so a full
  // value is truncated instead of overrunning.
  std::snprintf(buf + len, size - len, "%s", text);
}

}  // namespace

void dump_events(DumpSink& sink) {
  char v[DumpSink::VALUE_SIZE];
  v[0] = 0;
  // Only the four shown rows are dumped, joined by " | ".
  for (int32_t r = 1; r <= 4; ++r) {
    char row[4 * MESSAGE_ROW_BYTES];
    to_utf8(message_rows[r], row, sizeof row);
    if (r > 1) append(v, sizeof v, " | ");
    append(v, sizeof v, row);
  }
  sink.add("message", v);
  v[0] = 0;
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active != 1) continue;
    char item[64];
    // Each active slot is written as index:x,y:sprite:trigger. Slots are separated by ';', and the
    // first slot has no separator because v is still empty.
    std::snprintf(item, sizeof item, "%s%d:%d,%d:%d:%d", v[0] ? ";" : "", static_cast<int>(i), static_cast<int>(s.x),
                  static_cast<int>(s.y), static_cast<int>(s.sprite), static_cast<int>(s.trigger));
    append(v, sizeof v, item);
  }
  sink.add("slots", v);
  v[0] = 0;
  for (int32_t i = 1; i <= BAG_USED; ++i) {
    // Bag positions with no item or a count of 0 are left out. Each remaining item is written as
    // id:count.
    if (bag[i].item_id == 0 || bag[i].count == 0) continue;
    char item[32];
    std::snprintf(item, sizeof item, "%s%d:%d", v[0] ? "," : "", static_cast<int>(bag[i].item_id),
                  static_cast<int>(bag[i].count));
    append(v, sizeof v, item);
  }
  sink.add("bag", v);
  v[0] = 0;
  for (int32_t i = 1; i <= 6; ++i) {
    char item[16];
    const int32_t e = party[i];
    // Always writes six values, using 0 for an empty or out-of-range slot. Example: a full party
    // at level 5 except an empty slot 6 gives 5,5,5,5,5,0.
    std::snprintf(item, sizeof item, "%s%d", i > 1 ? "," : "", static_cast<int>(e > 0 && e < ROSTER_SIZE ? roster[e].level : 0));
    append(v, sizeof v, item);
  }
  sink.add("levels", v);
  sink.add_int("message_open", message_open);
  sink.add_int("shop", shop_open);
  sink.add_int("staff_roll", staff_roll_running);
  sink.add_int("keep_music", keep_music);
}
