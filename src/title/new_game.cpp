// The state of a new game, prepared every time the title is entered.
#include "core/frame.h"
#include "db/db.h"
#include "db/items.h"
#include "db/roster.h"
#include "field/field.h"
#include "stats/stats.h"
#include "stats/growth.h"
#include "title/title.h"

// Puts the field back at map 2, tile (63, 25), with the pixel position kept at tile × 16 (1008,
// 400) and both vehicles at (1, 1) with state 0.
void reset_map_state() {
  MapState& m = map_state;
  m.step_remaining = 0;
  m.ship_state = 0;
  m.airship_state = 0;
  m.airship_altitude = 0;
  m.airship_transition = 0;
  keep_music = 0;
  party_sprite_override = 0;
  party_sprite_base = 0;
  m.facing = DIR_DOWN;
  m.ship_x = m.ship_y = 1;
  m.airship_x = m.airship_y = 1;
  m.party_x = 63;
  m.party_y = 25;
  m.map_number = 2;
  m.reserved5 = 2;
  m.reserved9 = 2;
  map_size = 399;
  map_size_second = 399;
  m.pixel_x = 63 * 16;
  m.pixel_y = 25 * 16;
  // Nothing of the game left behind may fire on the new one.
  m.step_event_latch = 0;
  current_event = 0;
  load_map_file(0);
  load_map_file(2);
  reset_map_events(2);
}

void reset_game_state() {
  copy_master_tables();
  for (int32_t e = 1; e < ROSTER_SIZE; ++e) {
    roster[e].status_points = 2;
    roster[e].skill_points = 2;
  }
  // Computed once; every entry starts needing the same experience for its next level.
  const int32_t first_exp = exp_needed(1);
  for (int32_t e = 1; e < ROSTER_SIZE; ++e) {
    RosterEntry& r = roster[e];
    // Growth indices 1..8 give HP, MP, then STR..LUK at level 1; HP and MP start equal to their
    // base maxima.
    r.hp = r.base_max_hp = growth_value(e, 1, 1);
    r.mp = r.base_max_mp = growth_value(e, 2, 1);
    r.grown_str = growth_value(e, 3, 1);
    r.grown_agi = growth_value(e, 4, 1);
    r.grown_vit = growth_value(e, 5, 1);
    r.grown_int = growth_value(e, 6, 1);
    r.grown_dex = growth_value(e, 7, 1);
    r.grown_luk = growth_value(e, 8, 1);
    r.exp_to_next = first_exp;
  }
  for (int32_t& v : roster_order) v = 0;
  for (int32_t& v : party) v = 0;
  money = 0;
  for (BagEntry& b : bag) b = BagEntry{};
  for (int32_t& v : story_flags) v = 0;
  for (int32_t& v : story_values) v = 0;
  join_party(1, 1);
  // Level-1 skills are taught to entries 1..12 only, the same limit the save loader puts on level
  // skills.
  for (int32_t e = 1; e <= 12; ++e) learn_level_skills(1, e);
  full_recovery(3);
  money = 0;
  roster[1].equip[EQUIP_RIGHT] = 131;
}
