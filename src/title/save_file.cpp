// Saving and loading a slot, field by field at the offsets of
// save_layout.h.
//
// Saving writes a copy of the slot beside it and puts the copy in the
// slot's place only when every write succeeded, so a failed save leaves the
// game saved before intact. Loading trusts nothing in the file: every value
// that could index a table or put the party off the map is brought back into
// range first.
#ifdef _WIN32
#include <io.h>
#define fsync(fd) _commit(fd)
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <cstring>

#include "db/items.h"
#include "db/roster.h"
#include "field/field.h"
#include "platform/kit.h"
#include "stats/growth.h"
#include "stats/stats.h"
#include "title/save_io.h"
#include "title/save_layout.h"
#include "title/slots.h"

namespace {

constexpr int32_t LAST_MAP = 48;
constexpr int32_t FLAG_SPELLS_TAUGHT = 102;  // entry 2 has learned the two spells
constexpr int32_t SPELL_ENTRY = 2;
constexpr int32_t SPELL_SLOT_1 = 16, SPELL_SKILL_1 = 191;
constexpr int32_t SPELL_SLOT_2 = 17, SPELL_SKILL_2 = 109;
constexpr int32_t MAX_SKILL_LEVEL = 10;
constexpr int32_t MAX_ALLOC = 99;
constexpr int32_t MAX_HP_MP = 999;

// The bytes of the slot being read (and the copy buffer of a save).
uint8_t g_bytes[SAVE_FILE_SIZE];

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }
int32_t in_range_or(int32_t v, int32_t lo, int32_t hi, int32_t fallback) {
  return v >= lo && v <= hi ? v : fallback;
}

// ---- saving -----------------------------------------------------------------

void write_header(SlotWriter& w) {
  const int32_t leader = roster_order[1];
  put_le32(w, SAVE_FLAG, SAVED_MARK);
  put_le32(w, SAVE_LEADER, leader);
  put_le32(w, SAVE_LEADER_LEVEL, leader >= 1 && leader < ROSTER_SIZE ? roster[leader].level : 0);
  for (int32_t p = 1; p <= 6; ++p) {
    const int32_t e = roster_order[p];
    put_le32(w, SAVE_SPRITES + 4 * (p - 1), e >= 1 && e < ROSTER_SIZE ? roster[e].field_sprite : 0);
  }
}

void write_map_state(SlotWriter& w, const MapState& m) {
  put_le32(w, SAVE_PIXEL_X, m.pixel_x);
  put_le32(w, SAVE_PIXEL_Y, m.pixel_y);
  put_le32(w, SAVE_PARTY_X, m.party_x);
  put_le32(w, SAVE_PARTY_Y, m.party_y);
  put_le32(w, SAVE_STEP_EVENT_LATCH, m.step_event_latch);
  put_le32(w, SAVE_MAP_NUMBER, m.map_number);
  put_le32(w, SAVE_SHIP_STATE, m.ship_state);
  put_le32(w, SAVE_SHIP_X, m.ship_x);
  put_le32(w, SAVE_SHIP_Y, m.ship_y);
  put_le32(w, SAVE_AIRSHIP_STATE, m.airship_state);
  put_le32(w, SAVE_AIRSHIP_X, m.airship_x);
  put_le32(w, SAVE_AIRSHIP_Y, m.airship_y);
  put_le32(w, SAVE_DEBUG_ENABLED, debug_enabled);
  put_le32(w, SAVE_DEBUG_SPEED, debug_speed);
  put_le32(w, SAVE_DEBUG_NO_ENCOUNTERS, debug_no_encounters);
}

void write_roster_entry(SlotWriter& w, int32_t e) {
  RosterEntry& r = roster[e];
  const int32_t b = save_roster_base(e);
  put_le32(w, b + SR_LEVEL, r.level);
  put_le32(w, b + SR_EXP, r.exp);
  put_le32(w, b + SR_EXP_TO_NEXT, r.exp_to_next);
  put_le32(w, b + SR_JOINED, r.joined);
  put_le32(w, b + SR_SKILL_POINTS, r.skill_points);
  for (int32_t s = 1; s <= SAVED_SKILL_SLOTS; ++s) put_le32(w, b + SR_SKILL_ID + 4 * (s - 1), r.skill_slot[s].skill_id);
  for (int32_t s = 1; s <= SAVED_SKILL_SLOTS; ++s)
    put_le32(w, b + SR_SKILL_LEVEL + 4 * (s - 1), r.skill_slot[s].skill_level);
  for (int32_t s = 1; s <= SAVED_SKILL_SLOTS; ++s) put_le32(w, b + SR_LEARNED + 4 * (s - 1), r.learned_slots[s]);
  for (int32_t k = 1; k <= 6; ++k) put_le32(w, b + SR_EQUIP + 4 * (k - 1), r.equip[k]);
  put_le32(w, b + SR_ALLOC_STR, r.alloc_str);
  put_le32(w, b + SR_ALLOC_AGI, r.alloc_agi);
  put_le32(w, b + SR_ALLOC_VIT, r.alloc_vit);
  put_le32(w, b + SR_ALLOC_INT, r.alloc_int);
  put_le32(w, b + SR_ALLOC_DEX, r.alloc_dex);
  put_le32(w, b + SR_ALLOC_LUK, r.alloc_luk);
  put_le32(w, b + SR_HP, r.hp);
  put_le32(w, b + SR_MP, r.mp);
  for (int32_t i = 0; i < SAVED_AILMENTS; ++i) put_le32(w, b + SR_AILMENT + 4 * i, r.ailment[i]);
}

void write_party_and_bag(SlotWriter& w) {
  for (int32_t p = 1; p <= 19; ++p) put_le32(w, SAVE_ROSTER_ORDER + 4 * (p - 1), roster_order[p]);
  for (int32_t k = 0; k <= 6; ++k) put_le32(w, SAVE_PARTY + 4 * k, party[k]);
  put_le32(w, SAVE_MONEY, money);
  for (int32_t b = 1; b <= BAG_USED; ++b) put_le32(w, SAVE_BAG_ID + 4 * (b - 1), bag[b].item_id);
  for (int32_t b = 1; b <= BAG_USED; ++b) put_le32(w, SAVE_BAG_COUNT + 4 * (b - 1), bag[b].count);
}

void write_story(SlotWriter& w) {
  for (int32_t i = 1; i <= SAVED_STORY_ENTRIES; ++i) put_le32(w, SAVE_STORY_FLAGS + 4 * (i - 1), story_flags[i]);
  for (int32_t i = 1; i <= SAVED_STORY_ENTRIES; ++i) put_le32(w, SAVE_STORY_VALUES + 4 * (i - 1), story_values[i]);
}

// Copies the slot's present bytes into the new file, so that bytes the game
// does not use stay as they were.
bool copy_bytes(FILE* from, FILE* to) {
  size_t n;
  while ((n = std::fread(g_bytes, 1, sizeof g_bytes, from)) > 0)
    if (std::fwrite(g_bytes, 1, n, to) != n) return false;
  return std::ferror(from) == 0;
}

// ---- loading ----------------------------------------------------------------

// Reads the whole slot; false when it is missing or shorter than a slot file.
bool read_slot_bytes(int32_t slot) {
  char path[1024];
  if (slot_file_path(slot, path, sizeof path) != 0) return false;
  FILE* f = open_slot_for_reading(path);
  if (!f) return false;
  const size_t got = std::fread(g_bytes, 1, sizeof g_bytes, f);
  std::fclose(f);
  return got == sizeof g_bytes;
}

int32_t get(int32_t offset) { return get_le32(g_bytes, offset); }

bool map_file_exists(int32_t n) {
  char rel[64], path[1024];
  map_file_path(n, rel, sizeof rel);
  if (kit_resolve_path(rel, path, sizeof path) != 0) return false;
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

void read_story() {
  story_flags[0] = story_values[0] = 0;
  for (int32_t i = 1; i <= SAVED_STORY_ENTRIES; ++i) {
    story_flags[i] = get(SAVE_STORY_FLAGS + 4 * (i - 1));
    story_values[i] = get(SAVE_STORY_VALUES + 4 * (i - 1));
  }
}

void read_debug_switches() {
  debug_enabled = get(SAVE_DEBUG_ENABLED) == 1 ? 1 : 0;
  debug_speed = get(SAVE_DEBUG_SPEED) == 1 ? 1 : 0;
  debug_no_encounters = get(SAVE_DEBUG_NO_ENCOUNTERS) == 1 ? 1 : 0;
}

void teach_saved_spells() {
  learn_skill(SPELL_SLOT_1, SPELL_ENTRY, SPELL_SKILL_1);
  learn_skill(SPELL_SLOT_2, SPELL_ENTRY, SPELL_SKILL_2);
}

// Skill ids come from the level (and the spells of flag 102); the file gives
// their levels and the order of the list.
void read_skills(RosterEntry& r, int32_t b) {
  for (int32_t s = 1; s <= SAVED_SKILL_SLOTS; ++s)
    r.skill_slot[s].skill_level = clamp(get(b + SR_SKILL_LEVEL + 4 * (s - 1)), 0, MAX_SKILL_LEVEL);
  for (int32_t p = 1; p <= LEARNED_POSITIONS; ++p)
    r.learned_slots[p] = in_range_or(get(b + SR_LEARNED + 4 * (p - 1)), 0, SKILL_SLOTS - 1, 0);
  for (int32_t s = 1; s <= SAVED_SKILL_SLOTS; ++s) {
    if (r.skill_slot[s].skill_id < 1) continue;
    bool listed = false;
    for (int32_t p = 1; p <= LEARNED_POSITIONS; ++p) listed = listed || r.learned_slots[p] == s;
    for (int32_t p = 1; p <= LEARNED_POSITIONS && !listed; ++p)
      if (r.learned_slots[p] == 0) {
        r.learned_slots[p] = s;
        listed = true;
      }
  }
}

void read_roster_entry(int32_t e) {
  RosterEntry& r = roster[e];
  const int32_t b = save_roster_base(e);
  r.joined = get(b + SR_JOINED) == 1 ? 1 : 0;
  // Nameless entries keep level 0; a joined member is always 1..99.
  r.level = clamp(get(b + SR_LEVEL), r.joined == 1 ? 1 : 0, MAX_LEVEL);
  r.exp = clamp(get(b + SR_EXP), 0, 2147483647);
  r.exp_to_next = clamp(get(b + SR_EXP_TO_NEXT), 0, 2147483647);
  r.skill_points = clamp(get(b + SR_SKILL_POINTS), 0, 999);
  if (r.joined == 1 && e <= 12)
    for (int32_t lv = 1; lv <= r.level; ++lv) learn_level_skills(lv, e);
  if (e == SPELL_ENTRY && story_flags[FLAG_SPELLS_TAUGHT] == 1) teach_saved_spells();
  if (r.joined == 1) read_skills(r, b);
  for (int32_t k = 1; k <= 6; ++k)
    r.equip[k] = in_range_or(get(b + SR_EQUIP + 4 * (k - 1)), 0, ITEM_COUNT - 1, 0);
  r.alloc_str = clamp(get(b + SR_ALLOC_STR), 0, MAX_ALLOC);
  r.alloc_agi = clamp(get(b + SR_ALLOC_AGI), 0, MAX_ALLOC);
  r.alloc_vit = clamp(get(b + SR_ALLOC_VIT), 0, MAX_ALLOC);
  r.alloc_int = clamp(get(b + SR_ALLOC_INT), 0, MAX_ALLOC);
  r.alloc_dex = clamp(get(b + SR_ALLOC_DEX), 0, MAX_ALLOC);
  r.alloc_luk = clamp(get(b + SR_ALLOC_LUK), 0, MAX_ALLOC);
  r.hp = clamp(get(b + SR_HP), 0, MAX_HP_MP);
  r.mp = clamp(get(b + SR_MP), 0, MAX_HP_MP);
  grow_to_level(e);
  for (int32_t i = 0; i < SAVED_AILMENTS; ++i) r.ailment[i] = clamp(get(b + SR_AILMENT + 4 * i), 0, 2147483647);
}

void read_party_and_bag() {
  for (int32_t p = 1; p <= 19; ++p)
    roster_order[p] = in_range_or(get(SAVE_ROSTER_ORDER + 4 * (p - 1)), 0, ROSTER_SIZE - 1, 0);
  for (int32_t k = 0; k <= 6; ++k) party[k] = in_range_or(get(SAVE_PARTY + 4 * k), 0, ROSTER_SIZE - 1, 0);
  money = clamp(get(SAVE_MONEY), 0, 2147483647);
  for (int32_t b = 1; b <= BAG_USED; ++b) {
    const int32_t id = get(SAVE_BAG_ID + 4 * (b - 1));
    const int32_t count = get(SAVE_BAG_COUNT + 4 * (b - 1));
    if (id < 0 || id >= ITEM_COUNT) {
      bag[b].item_id = bag[b].count = 0;
      continue;
    }
    bag[b].item_id = id;
    bag[b].count = clamp(count, 0, STACK_MAX);
  }
}

bool on_map(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < map_size && y < map_size; }

// A vehicle placed off the map is taken away.
void check_vehicle(int32_t& state, int32_t& x, int32_t& y) {
  if (state < 0 || state > 2 || !on_map(x, y)) {
    state = 0;
    x = y = 1;
  }
}

void read_map_state() {
  MapState& m = map_state;
  m.pixel_x = get(SAVE_PIXEL_X);
  m.pixel_y = get(SAVE_PIXEL_Y);
  m.party_x = get(SAVE_PARTY_X);
  m.party_y = get(SAVE_PARTY_Y);
  m.step_event_latch = get(SAVE_STEP_EVENT_LATCH) == 1 ? 1 : 0;
  m.map_number = get(SAVE_MAP_NUMBER);
  m.ship_state = get(SAVE_SHIP_STATE);
  m.ship_x = get(SAVE_SHIP_X);
  m.ship_y = get(SAVE_SHIP_Y);
  m.airship_state = get(SAVE_AIRSHIP_STATE);
  m.airship_x = get(SAVE_AIRSHIP_X);
  m.airship_y = get(SAVE_AIRSHIP_Y);
  // A map the game does not have, or a place off the map: the party starts
  // where a new game does.
  if (m.map_number < 1 || m.map_number > LAST_MAP || !map_file_exists(m.map_number) ||
      !on_map(m.party_x, m.party_y)) {
    m.map_number = 2;
    m.party_x = 63;
    m.party_y = 25;
    m.pixel_x = 63 * 16;
    m.pixel_y = 25 * 16;
    m.step_event_latch = 0;
  }
  check_vehicle(m.ship_state, m.ship_x, m.ship_y);
  check_vehicle(m.airship_state, m.airship_x, m.airship_y);
  m.reserved9 = m.ship_state;
  load_map_file(m.map_number);
  reset_map_events(m.map_number);
}

}  // namespace

int32_t save_slot(int32_t slot) {
  char path[1024], temp[1100];
  if (slot_file_path(slot, path, sizeof path) != 0) return -1;
  // The game never creates a slot: a missing file is not saved into.
  FILE* old = open_slot_for_reading(path);
  if (!old) return -1;
  std::snprintf(temp, sizeof temp, "%s.new", path);
  FILE* f = std::fopen(temp, "wb");
  if (!f) {
    std::fclose(old);
    return -1;
  }
  const bool copied = copy_bytes(old, f);
  std::fclose(old);
  const MapState m = map_state;
  SlotWriter w{f, copied ? 0 : 1, -1};
  write_header(w);
  write_map_state(w, m);
  for (int32_t e = 1; e <= SAVED_ROSTER_ENTRIES; ++e) write_roster_entry(w, e);
  write_party_and_bag(w);
  write_story(w);
  if (!w.failed && (std::fflush(f) != 0 || fsync(fileno(f)) != 0)) w.failed = 1;
  if (std::fclose(f) != 0) w.failed = 1;
  if (w.failed || kit_replace_file(temp, path) != 0) {
    std::remove(temp);
    return -1;
  }
  kit_saves_written();  // the browser keeps its save folder only when told
  return 0;
}

int32_t load_slot(int32_t slot) {
  if (!read_slot_bytes(slot)) return -1;
  read_story();
  read_debug_switches();
  for (int32_t e = 1; e <= SAVED_ROSTER_ENTRIES; ++e) read_roster_entry(e);
  read_party_and_bag();
  read_map_state();
  return 0;
}
