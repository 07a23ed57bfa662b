// Helpers shared by the item table's data files (start-up only).
#pragma once
#include <cstdint>

#include "db/items.h"

// One extra bonus a row may carry beside its attack or defence values.
enum ItemBonus : int32_t {
  B_NONE, B_HIT, B_FLEE, B_ASPD, B_CRI, B_STR, B_AGI, B_VIT, B_INT, B_DEX, B_LUK, B_HP, B_DEF, B_MDEF,
};

struct WeaponRow {
  int32_t id;
  const char* name;
  int32_t atk, matk;
  int32_t bonus_field, bonus;
  int32_t price;
  const char* flavour;  // second description line
  int32_t range;        // 0 = one enemy
};

struct ArmourRow {
  int32_t id;
  const char* name;
  int32_t kind;
  int32_t def, mdef;
  int32_t bonus_field, bonus;
  int32_t price;
  const char* flavour;
};

void item_copy_text(char* dst, int32_t size, const char* src);
void item_add_bonus(ItemRecord& r, int32_t field, int32_t value);
// First description line from the item's numbers: a lead word, then its
// ATK, MATK and bonus values ("たんけん　ＡＴＫ＋２").
void item_stat_line(ItemRecord& r, const char* lead, int32_t bonus_field, int32_t bonus);

void define_weapons(int32_t kind, const WeaponRow* rows, int32_t count);
void define_armour(const ArmourRow* rows, int32_t count);

// The data files.
void define_weapon_rows_light();  // knives .. charms
void define_weapon_rows_heavy();  // bows .. axes
void define_armour_rows();
