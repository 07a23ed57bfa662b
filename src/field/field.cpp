// The field scene: one frame draws the map, runs the events, reads the keys,
// moves the party and the flying ship and starts encounters.
#include "field/field.h"

#include "core/frame.h"
#include "core/random.h"
#include "core/keys.h"
#include "platform/kit.h"
#include "core/resources.h"

int32_t field_frame = 0;
int32_t keep_music = 0;
int32_t debug_enabled = 0;
int32_t debug_speed = 0;
int32_t debug_no_encounters = 0;

namespace {
ScriptPass g_script_pass = nullptr;
}  // namespace

void set_script_pass(ScriptPass pass) { g_script_pass = pass; }
void run_script_pass() {
  if (g_script_pass) g_script_pass();
}

void stop_music() { kit_stop_sound(bgm_handle); }

void play_map_music(int32_t map) {
  const int32_t track = map >= 0 && map < MAP_COUNT ? map_music[map] : 0;
  if (track == 0)
    stop_music();
  else
    play_music(track);
}

namespace {

constexpr int32_t SE_REFUSE = 9;

// Ground the flying ship may set down on: open to walking and free of slots
// (a warp tile stays placed, inert, while the ship is in the air).
bool landing_ground(int32_t x, int32_t y) {
  const int32_t t = tile_at(x, y);
  if (t < 0 || t >= TILE_CODES || tile_passability[t] != PASS_OPEN) return false;
  for (int32_t i = 1; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active == 1 && s.x == x && s.y == y) return false;
  }
  return true;
}

// Z: land while flying; otherwise talk, then take off when standing on the
// parked flying ship.
void act_on_z() {
  MapState& m = map_state;
  if (m.airship_state == 2) {
    // Land only where the heroine can stand, and never on a place's entrance
    // or any other event: the flying ship would be left outside for good.
    if (m.airship_transition == 0 && !landing_ground(m.party_x, m.party_y)) {
      play_se(SE_REFUSE);
      return;
    }
    m.airship_transition = 2;
    return;
  }
  check_talk();
  if (m.party_x == m.airship_x && m.party_y == m.airship_y && m.airship_state == 1 && m.map_number == WORLD_MAP) {
    m.airship_state = 2;
    m.airship_transition = 1;
  }
}

void move_airship_altitude() {
  MapState& m = map_state;
  if (m.airship_state != 2 || field_frame % 2 != 0) return;
  if (m.airship_transition == 1) {
    if (m.airship_altitude < 16) ++m.airship_altitude;
    if (m.airship_altitude >= 16) m.airship_transition = 0;
  } else if (m.airship_transition == 2) {
    if (m.airship_altitude > 0) --m.airship_altitude;
    if (m.airship_altitude <= 0) {
      m.airship_altitude = 0;
      m.airship_x = m.party_x;
      m.airship_y = m.party_y;
      m.airship_state = 1;
      m.airship_transition = 0;
    }
  }
}

int32_t slot_with_trigger_under_party() {
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    const EventSlot& s = event_table[i];
    if (s.active == 1 && s.trigger != 0 && s.x == map_state.party_x && s.y == map_state.party_y) return 1;
  }
  return 0;
}

// The battle of a rolled encounter, on the tile the step reached.
void start_encounter() {
  const MapState& m = map_state;
  const int32_t t = tile_at(m.party_x, m.party_y);
  int32_t result = 0;
  if (t >= 0 && t < TILE_CODES && tile_passability[t] == PASS_WATER) {
    const ZoneEncounters& sea = zone_encounters(SEA_ZONE);
    result = start_battle(sea.troops[random_next() % sea.count], sea.background, sea.music, 0, 0);
  } else {
    const int32_t zone = zone_at(m.party_x, m.party_y);
    if (zone != 0) result = encounter_for_zone(zone);
  }
  if (result == -1) return_to_title = 1;
}

}  // namespace

void field_scene() {
  field_frame = 0;
  bool pending_encounter = false;
  int32_t last_advance = 0;
  play_map_music(map_state.map_number);
  for (;;) {
    MapState& m = map_state;
    begin_frame();
    draw_field();
    check_step_on(m.party_x, m.party_y);
    for (int32_t i = 0; i < SLOT_COUNT; ++i)
      if (event_table[i].active == 1 && event_table[i].trigger == 3) {
        current_event = i;
        break;
      }
    run_script_pass();
    for (int32_t i = 1; i < SLOT_COUNT; ++i)
      if (event_table[i].active == 1 && event_table[i].step > 0) --event_table[i].step;
    const int32_t stop = frame_step();

    bool menu = false;
    if (key_pressed(KEY_Z) && m.step_remaining == 0) {
      key_latch[KEY_Z] = 1;
      act_on_z();
    }
    if (key_pressed(KEY_C) && m.step_remaining == 0) {
      key_latch[KEY_C] = 1;
      menu = true;
    }
    if (key_pressed(KEY_T) && m.step_remaining == 0 && debug_enabled == 1) {
      key_latch[KEY_T] = 1;
      run_debug_menu();
    }
    if (last_advance == 0) {
      static const int32_t order[4][2] = {
          {KEY_DOWN, DIR_DOWN}, {KEY_LEFT, DIR_LEFT}, {KEY_UP, DIR_UP}, {KEY_RIGHT, DIR_RIGHT}};
      for (const auto& k : order) {
        if (key_held[k[0]] != 1 || try_step(k[1]) != 0) continue;
        if (m.airship_state != 2 && random_next() % (m.ship_state == 2 ? 91 : 31) == 0)
          pending_encounter = true;
      }
    }
    move_airship_altitude();
    // Only a parked ship is boarded, only on foot and only on the world map.
    if (m.ship_state == 1 && m.airship_state != 2 && m.map_number == WORLD_MAP && m.party_x == m.ship_x &&
        m.party_y == m.ship_y && m.step_remaining == 0)
      m.ship_state = 2;
    last_advance = advance_step();
    if (slot_with_trigger_under_party()) {
      pending_encounter = false;
    } else if (pending_encounter && debug_no_encounters == 0 && last_advance == 0) {
      start_encounter();
      pending_encounter = false;
    }
    field_frame = (field_frame + 1) % 60;

    if (menu) scene_no = SCENE_MENU;
    if (return_to_title == 1) scene_no = SCENE_TITLE;
    if (stop || menu || return_to_title == 1) return;
  }
}
