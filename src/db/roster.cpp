// The party roster: the characters, their starting pictures and element
// rates, and who travels in which slot.
#include "db/roster.h"

#include <cstring>

// The working table that the game reads and changes. init_roster_master fills only roster_master
// and never this table.
RosterTable roster;
// init_roster_master rebuilds this table from CAST. Entries 0 and 15..19 stay all zero.
RosterTable roster_master;
// Index 0 of party and roster_order is never used here: party uses slots 1..6 and roster_order
// uses positions 1..19.
int32_t party[7];
int32_t roster_order[20];

// Indexed by EquipSlot. Position 0 is taken by no slot and holds an empty label.
const char* const equip_slot_label[EQUIP_POSITIONS] = {
    "", "みぎて", "ひだりて", "からだ", "うで", "アクセサリ１", "アクセサリ２",
};

// Maps the statistic index to its field. An index outside 0..5, such as 6, zeroes this function's
// own scratch and returns it, so a write through it reaches no record and is lost at the next
// out-of-range call.
int32_t& alloc_stat(RosterEntry& r, int32_t stat) {
  static int32_t scratch;
  switch (stat) {
    case 0: return r.alloc_str;
    case 1: return r.alloc_agi;
    case 2: return r.alloc_vit;
    case 3: return r.alloc_int;
    case 4: return r.alloc_dex;
    case 5: return r.alloc_luk;
  }
  scratch = 0;
  return scratch;
}

// The same mapping for the grown fields, with a separate scratch.
int32_t& grown_stat(RosterEntry& r, int32_t stat) {
  static int32_t scratch;
  switch (stat) {
    case 0: return r.grown_str;
    case 1: return r.grown_agi;
    case 2: return r.grown_vit;
    case 3: return r.grown_int;
    case 4: return r.grown_dex;
    case 5: return r.grown_luk;
  }
  scratch = 0;
  return scratch;
}

namespace {

// One character's start-up data. rates selects a row of CAST_RATES, and the four picture numbers
// are copied into the record as they stand.
struct CastRow {
  const char* name;
  const char* race_label;
  int32_t rates;  // element profile below
  int32_t field_sprite, portrait, stand_picture, battle_portrait;
};

// Element rates 0..10 of the cast: neutral, then the six profiles.
constexpr int32_t CAST_RATES[7][ELEMENT_COUNT] = {
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {100, 125, 125, 125, 125, 0, 175, 150, 150, 150, 100},  // dark magician
    {100, 150, 100, 0, 175, 100, 100, 150, 100, 100, 100},  // water sprite
    {100, 0, 175, 150, 100, 100, 100, 75, 100, 100, 100},   // earth-bound
    {100, 50, 100, 100, 100, 0, 150, 150, 100, 175, 100},   // lantern ghost
    {100, 175, 150, 100, 0, 100, 100, 75, 100, 100, 100},   // fire-bound
};

// Entry 7's battle figure is 2928 and entry 8's 2927; entry 9 walks with
// set 1381; entries 10 and 11 share the full figure 2910.
constexpr CastRow CAST[ROSTER_CAST + 1] = {
    {"", "", 0, 0, 0, 0, 0},
    {"ユイナ", "エスパー", 0, 1011, 1009, 2901, 2921},
    {"リゼット", "まほうつかい", 1, 1021, 1019, 2902, 2922},
    {"ミズハ", "ようかい", 2, 1031, 1029, 2903, 2923},
    {"アマネ", "てんにん", 3, 1041, 1039, 2904, 2924},
    {"カリン", "ようかい", 3, 1051, 1049, 2905, 2925},
    {"シオン", "ぼうれい", 4, 1061, 1059, 2906, 2926},
    {"セツナ", "にんげん", 0, 1071, 1069, 2907, 2928},
    {"ホムラ", "エスパー", 5, 1081, 1079, 2908, 2927},
    {"ミナモ", "ゆうれい", 5, 1381, 1089, 2909, 2929},
    {"ココネ", "エスパー", 5, 1101, 1099, 2910, 2930},
    {"フユネ", "ようかい", 5, 1111, 1109, 2910, 2931},
    {"セイラ", "まほうつかい", 5, 1121, 1119, 2912, 2932},
    {"クレハ", "ようかい", 5, 1131, 1129, 2913, 2933},
    {"ヒナギ", "やくがみ", 5, 1141, 1139, 2914, 2934},
};

// Copies at most size - 1 bytes and always ends dst with a zero. A 25-byte name copied into
// name[20] keeps its first 19 bytes. size must be at least 1.
void copy_text(char* dst, int32_t size, const char* src) {
  std::strncpy(dst, src, size - 1);
  dst[size - 1] = 0;
}

}  // namespace

void init_roster_master() {
  // Zeroing first leaves every field that CAST does not set (statistics, skills, equipment,
  // joined) at 0, and leaves entry 0 empty.
  std::memset(roster_master, 0, sizeof roster_master);
  for (int32_t e = 1; e <= ROSTER_CAST; ++e) {
    RosterEntry& r = roster_master[e];
    const CastRow& c = CAST[e];
    copy_text(r.name, sizeof r.name, c.name);
    copy_text(r.race_label, sizeof r.race_label, c.race_label);
    // c.rates picks the row. Entry 3 has rates 2, so it gets the third row, and its element 3 rate
    // is 0.
    for (int32_t k = 0; k < ELEMENT_COUNT; ++k) r.element_rate[k] = CAST_RATES[c.rates][k];
    r.field_sprite = c.field_sprite;
    r.portrait = c.portrait;
    r.stand_picture = c.stand_picture;
    r.battle_portrait = c.battle_portrait;
    r.level = 1;
  }
}

// An entry outside 1..19 is ignored. roster_order and party each take their first zero position.
// When all 19 positions or all six slots are taken, that list stays unchanged. Nothing checks
// whether the entry is already listed, so a second call lists it a second time.
void list_in_party(int32_t entry) {
  if (entry < 1 || entry >= ROSTER_SIZE) return;
  roster[entry].joined = 1;
  for (int32_t i = 1; i <= 19; ++i) {
    if (roster_order[i] == 0) {
      roster_order[i] = entry;
      break;
    }
  }
  for (int32_t s = 1; s <= 6; ++s) {
    if (party[s] == 0) {
      party[s] = entry;
      break;
    }
  }
}

// Uses the same bounds as list_in_party. All six positions are written.
void set_equipment(int32_t entry, int32_t right, int32_t left, int32_t body, int32_t arm) {
  if (entry < 1 || entry >= ROSTER_SIZE) return;
  int32_t* eq = roster[entry].equip;
  eq[EQUIP_RIGHT] = right;
  eq[EQUIP_LEFT] = left;
  eq[EQUIP_BODY] = body;
  eq[EQUIP_ARM] = arm;
  eq[EQUIP_ACCESSORY1] = 0;
  eq[EQUIP_ACCESSORY2] = 0;
}

// An ailment[1] value above zero counts as knocked out. Entry 0 and any entry past 19 also give 2,
// so callers see an empty slot the same way as a fallen member.
int32_t knockout_state(int32_t entry) {
  if (entry <= 0) return 2;
  if (entry >= ROSTER_SIZE) return 2;
  return roster[entry].ailment[1] > 0 ? 2 : 0;
}
