// Slot placement, the end of an event, warps with their screen transitions.
#include "events/events.h"

#include "core/frame.h"
#include "core/keys.h"
#include "platform/kit.h"
#include "core/resources.h"
#include "field/field.h"

namespace {

constexpr int32_t CELL_SHUTTER = 431;
constexpr int32_t EFFECT_FRAMES = 41;

bool valid_slot(int32_t slot) { return slot >= 1 && slot < SLOT_COUNT; }

// False once the running section's map has been left by a warp.
bool section_on_its_map() { return script_section_map == 0 || script_section_map == map_state.map_number; }

// A still copy of the off-screen picture and its two halves, which the
// transitions move about while they draw into the off-screen image itself.
// Made once, and again only when the kit was started anew.
struct TransitionImages {
  int32_t screen = 0, still = 0, top = 0, bottom = 0;
};
TransitionImages g_images;

bool has_size(int32_t h, int32_t w, int32_t hh) {
  return h > 0 && kit_image_width(h) == w && kit_image_height(h) == hh;
}

// True when sub shows the still picture from row dy: a pixel written into the
// still picture is read back through it.
bool shows_still_from(int32_t sub, int32_t still, int32_t dy) {
  const int32_t target = kit_target();
  kit_select_target(still);
  kit_draw_box(0, dy, 1, dy + 1, kit_color(1, 2, 3), 1);
  const bool same = kit_image_pixel(sub, 0, 0) == 0x010203;
  kit_select_target(target);
  return same;
}

const TransitionImages& transition_images() {
  TransitionImages& t = g_images;
  if (t.screen != screen_image || !has_size(t.still, KIT_SCREEN_W, KIT_SCREEN_H) ||
      !has_size(t.top, KIT_SCREEN_W, 120) || !has_size(t.bottom, KIT_SCREEN_W, 120) ||
      !shows_still_from(t.top, t.still, 0) || !shows_still_from(t.bottom, t.still, 120)) {
    t.screen = screen_image;
    t.still = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
    t.top = kit_sub_image(0, 0, KIT_SCREEN_W, 120, t.still);
    t.bottom = kit_sub_image(0, 120, KIT_SCREEN_W, 120, t.still);
  }
  return t;
}

void draw_shutters(int32_t d) {
  if (d <= 0) return;
  kit_draw_stretched(0, 0, KIT_SCREEN_W, d, cell_image[CELL_SHUTTER], 0);
  kit_draw_stretched(0, 240 - d, KIT_SCREEN_W, 480 - d, cell_image[CELL_SHUTTER], 0);
}

// Plays a transition on the halves of the picture last drawn: 1 split,
// 2 join, 3 close, 4 open; any other code shows nothing. The frames are
// shown as drawn, without the field's cover.
void play_effect(int32_t code) {
  if (code < 1 || code > 4) return;
  const TransitionImages& im = transition_images();
  kit_select_target(im.still);
  kit_draw(0, 0, screen_image, 0);
  for (int32_t i = 0; i < EFFECT_FRAMES; ++i) {
    const int32_t d = 3 * i;
    begin_frame();
    if (code == 1) {
      kit_draw(0, -d, im.top, 0);
      kit_draw(0, 120 + d, im.bottom, 0);
    } else if (code == 2) {
      kit_draw(0, -120 + d, im.top, 0);
      kit_draw(0, 240 - d, im.bottom, 0);
    } else {
      kit_draw(0, 0, im.top, 0);
      kit_draw(0, 120, im.bottom, 0);
      draw_shutters(code == 3 ? d : 120 - d);
    }
    if (frame_step(FRAME_NO_FILL)) break;
  }
  kit_select_target(screen_image);
}

void black_frames(int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    begin_frame();
    if (frame_step()) return;
  }
}

// The first script pass of a new map places its slots before it is shown.
void place_new_map_slots() {
  const int32_t saved = current_event;
  current_event = 0;
  run_event_scripts();
  current_event = saved;
}

void set_party_position(int32_t map, int32_t x, int32_t y) {
  MapState& m = map_state;
  m.party_x = x;
  m.party_y = y;
  m.map_number = map;
  m.pixel_x = 16 * x;
  m.pixel_y = 16 * y;
  m.facing = DIR_DOWN;
  reset_map_events(map);
}

}  // namespace

void place_slot(int32_t slot, int32_t x, int32_t y) {
  if (!valid_slot(slot) || !section_on_its_map()) return;
  EventSlot& s = event_table[slot];
  if (s.active != 0) return;
  s.active = 1;
  s.step = 0;
  s.timer = 0;
  s.x = x;
  s.y = y;
}

void configure_slot(int32_t slot, int32_t sprite, int32_t trigger, int32_t dir, int32_t speed,
                    int32_t walk_on, int32_t turns) {
  if (!valid_slot(slot) || !section_on_its_map()) return;
  EventSlot& s = event_table[slot];
  s.sprite = sprite;
  s.trigger = trigger;
  s.speed = speed;
  s.walk_on = walk_on;
  s.turns = turns;
  if (s.dir_set == 0) {
    s.dir = dir;
    s.dir_set = 1;
  }
}

void end_event() {
  key_latch[KEY_Z] = key_latch[KEY_X] = key_latch[KEY_C] = key_latch[KEY_SPACE] = 1;
  if (valid_slot(current_event) && event_table[current_event].trigger == 3) event_table[current_event].trigger = 0;
  current_event = 0;
}

void warp(int32_t map, int32_t x, int32_t y, int32_t out_effect, int32_t in_effect) {
  if (return_to_title == 1 || window_closed()) return;
  const int32_t old_track = bgm_track;
  set_party_position(map, x, y);
  play_effect(out_effect);
  begin_frame();
  load_map_file(map);
  place_new_map_slots();
  draw_field();
  kit_set_volume(bgm_handle, 128);
  black_frames(2);
  kit_set_volume(bgm_handle, 0);
  black_frames(8);
  if (keep_music == 0) play_map_music(map);
  if (bgm_track == old_track) {
    kit_set_volume(bgm_handle, 128);
    black_frames(2);
    kit_set_volume(bgm_handle, 255);
  }
  // The black frames cleared the off-screen image: the new map is drawn again.
  begin_frame();
  draw_field();
  play_effect(in_effect);
}

void warp_event(int32_t slot, int32_t x, int32_t y, int32_t sprite, int32_t map, int32_t dest_x,
                int32_t dest_y, int32_t out_effect, int32_t in_effect, int32_t show_banner,
                const char* banner) {
  if (!valid_slot(slot)) return;
  // While the flying ship is in the air the tile stays where it is but is
  // inert: it never fires, and the ship will not land on it.
  const int32_t flying = map_state.airship_state == 2;
  place_slot(slot, x, y);
  if (event_table[slot].timer == 0) configure_slot(slot, sprite, flying ? 0 : 1, 0, 1, 1, 1);
  if (flying) return;
  if (current_event == slot) {
    warp(map, dest_x, dest_y, out_effect, in_effect);
    if (show_banner == 1 && banner) {
      show_message(banner);
      close_message();
    }
    end_event();
  }
}

void place_party(int32_t map, int32_t x, int32_t y) {
  set_party_position(map, x, y);
  load_map_file(map);
  place_new_map_slots();
  if (keep_music == 0) play_map_music(map);
}
