// The monster table and the troops the battles are made of.
#pragma once
#include <cstdint>

constexpr int32_t MONSTER_COUNT = 400;  // numbers 0..399
constexpr int32_t MONSTER_NAME_SIZE = 21;
constexpr int32_t TROOP_SLOTS = 9;      // enemy slots 1..9

// One array per field, indexed by monster number; an undefined number is
// all zero (empty name, 0 HP).
struct MonsterTable {
  char name[MONSTER_COUNT][MONSTER_NAME_SIZE];
  int32_t max_hp[MONSTER_COUNT];
  int32_t atk[MONSTER_COUNT];
  int32_t matk[MONSTER_COUNT];
  int32_t def_rate[MONSTER_COUNT];
  int32_t mdef_rate[MONSTER_COUNT];
  int32_t hit[MONSTER_COUNT];
  int32_t flee[MONSTER_COUNT];
  int32_t swings[MONSTER_COUNT];
  int32_t agi[MONSTER_COUNT];
  int32_t def[MONSTER_COUNT];
  int32_t mdef[MONSTER_COUNT];
  int32_t element_rate[MONSTER_COUNT][11];
  int32_t exp[MONSTER_COUNT];
  int32_t money[MONSTER_COUNT];
  int32_t pic_sheet[MONSTER_COUNT];
  int32_t pic_frame[MONSTER_COUNT];
  int32_t pic_w[MONSTER_COUNT];
  int32_t pic_h[MONSTER_COUNT];
  int32_t actions[MONSTER_COUNT][9];  // [0] mode (always 0), [1..8] skill numbers
};

extern MonsterTable monster_table;   // the working table battles read
extern MonsterTable monster_master;  // built once at start-up

// The element profiles 0..9: rates for elements 0..10 (slot 10 stays 0).
extern const int32_t element_profile[10][11];

void build_monster_table();
void define_monster(int32_t number, const char* name, int32_t max_hp, int32_t atk, int32_t matk,
                    int32_t def_rate, int32_t mdef_rate, int32_t hit, int32_t flee, int32_t swings,
                    int32_t agi, int32_t def, int32_t mdef, int32_t element_profile, int32_t money,
                    int32_t exp, int32_t pic_sheet, int32_t pic_frame, int32_t size_class);
void set_monster_actions(int32_t number, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                         int32_t a6, int32_t a7, int32_t a8);
// The picture cell of a monster: 1996 + 5 x sheet + frame.
int32_t monster_cell(int32_t number);

// Troops: a troop number lists up to nine (monster, column) pairs; the k-th
// fills enemy slot k. A number the table does not list has no enemies.
struct TroopPair {
  int32_t monster;
  int32_t column;
};
struct TroopEntry {
  int32_t troop;
  int32_t count;
  TroopPair pair[TROOP_SLOTS];
};
// The entry of a troop number, or nullptr when the table does not list it.
const TroopEntry* find_troop(int32_t troop);
// Every listed troop in table order (for tools and tests).
int32_t troop_entry_count();
const TroopEntry& troop_entry(int32_t index);

// Enemy slots 1..9 that place_troop fills; the battle owns the rest of its
// per-slot state.
extern int32_t enemy_monster[10];
extern int32_t enemy_hp[10];
extern int32_t enemy_present[10];
extern int32_t enemy_column[10];

// For each pair of the troop: slot k present, its monster, full HP, column.
// The battle empties slots 1..9 first.
void place_troop(int32_t troop);
