// The save loader: any bytes as slot 1, read as the title's CONTINUE reads
// it (a new game's state first, the slot list drawn, the slot loaded when
// the list calls it usable). Afterwards every id, count and position the
// game took from the file must index its table, the derived values of the
// party are computed, the field and the slot list are drawn and the replay
// dump is collected over the loaded state.
#include <string>

#include "app/app.h"
#include "app/dump.h"
#include "core/dump.h"
#include "core/frame.h"
#include "db/items.h"
#include "db/roster.h"
#include "field/field.h"
#include "field/map.h"
#include "fuzz_common.h"
#include "stats/growth.h"
#include "stats/stats.h"
#include "title/save_io.h"
#include "title/save_layout.h"
#include "title/slots.h"
#include "title/title.h"

namespace {

// A value outside its table stops the run where the fuzzer sees it.
void check(bool ok) {
  if (!ok) __builtin_trap();
}

bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void check_roster_entry(int32_t e) {
  const RosterEntry& r = roster[e];
  check(in(r.joined, 0, 1));
  check(in(r.level, r.joined ? 1 : 0, MAX_LEVEL));
  check(r.exp >= 0 && r.exp_to_next >= 0 && in(r.skill_points, 0, 999));
  check(in(r.hp, 0, 999) && in(r.mp, 0, 999));
  for (int32_t k = 1; k <= 6; ++k) check(in(r.equip[k], 0, ITEM_COUNT - 1));
  for (int32_t s = 1; s < SKILL_SLOTS; ++s) check(in(r.skill_slot[s].skill_level, 0, 10));
  for (int32_t p = 1; p <= LEARNED_POSITIONS; ++p) check(in(r.learned_slots[p], 0, SKILL_SLOTS - 1));
  for (int32_t i = 0; i < AILMENT_COUNT; ++i) check(r.ailment[i] >= 0);
  for (int32_t s : {r.alloc_str, r.alloc_agi, r.alloc_vit, r.alloc_int, r.alloc_dex, r.alloc_luk})
    check(in(s, 0, 99));
  check(in(r.status_points, 0, 2 * MAX_LEVEL));
}

void check_loaded_state() {
  for (int32_t e = 1; e < ROSTER_SIZE; ++e) check_roster_entry(e);
  for (int32_t p = 1; p <= 19; ++p) check(in(roster_order[p], 0, ROSTER_SIZE - 1));
  for (int32_t k = 0; k <= 6; ++k) check(in(party[k], 0, ROSTER_SIZE - 1));
  check(money >= 0);
  for (int32_t b = 1; b <= BAG_USED; ++b) {
    check(in(bag[b].item_id, 0, ITEM_COUNT - 1));
    check(in(bag[b].count, 0, STACK_MAX));
  }
  const MapState& m = map_state;
  check(in(m.map_number, 1, MAP_COUNT - 1));
  check(in(m.party_x, 0, map_size - 1) && in(m.party_y, 0, map_size - 1));
  check(in(m.step_event_latch, 0, 1));
  check(in(m.ship_state, 0, 2) && in(m.airship_state, 0, 2));
  check(in(m.ship_x, 0, map_size - 1) && in(m.ship_y, 0, map_size - 1));
  check(in(m.airship_x, 0, map_size - 1) && in(m.airship_y, 0, map_size - 1));
  check(story_flags[0] == 0 && story_values[0] == 0);
  for (int32_t s : {debug_enabled, debug_speed, debug_no_encounters}) check(in(s, 0, 1));
}

// What the menus and battles compute from the loaded party.
int64_t derived_values() {
  int64_t sum = 0;
  for (int32_t k = 1; k <= 6; ++k) {
    const int32_t e = party[k];
    sum += max_hp(e) + max_mp(e);
    for (int32_t s = STAT_STR; s <= STAT_LUK; ++s) sum += stat_total(e, s);
    for (int32_t v = CV_ATK; v <= CV_CRI; ++v) sum += combat_value(e, v);
  }
  return sum;
}

volatile int64_t g_derived;  // kept so the computations are not left out
MapState g_new_game_place;   // the map state the title prepares

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_kit(NOVARETH_GAME_DIR, ARCHIVE_KEY);
  if (load_game_data() != 0) std::abort();
  const std::string saves = scratch_dir() + "/Save";
  set_save_folder(saves.c_str());
  reset_map_state();
  g_new_game_place = map_state;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(SAVE_FILE_SIZE) + 64) return 0;
  write_scratch("Save/Save01.dat", data, size);
  // The title's new-game state. Its map files (0 and 2) are read once at
  // start: the loader reads the slot's own map, and that read is what
  // matters here.
  map_state = g_new_game_place;
  current_event = 0;
  reset_game_state();
  kit_select_target(screen_image);
  kit_clear();
  draw_slot_list();
  if (slot_usable(1) == 0) {
    check(load_slot(1) == 0);
    check_loaded_state();
  }
  g_derived = derived_values();
  kit_clear();
  draw_field();
  static DumpSink sink;
  dump_collect(sink);
  return 0;
}
