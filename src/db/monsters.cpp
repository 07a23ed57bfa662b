// The monster table's builder and the troop placement.
#include "db/monsters.h"

#include <cstring>

MonsterTable monster_table;
MonsterTable monster_master;
// Indexed by enemy slot 1..9; place_troop never writes index 0.
int32_t enemy_monster[10];
int32_t enemy_hp[10];
int32_t enemy_present[10];
int32_t enemy_column[10];

// Fire beats earth, earth beats wind, wind beats water and water beats fire
// (profiles 1..4); profile n resists element n most.
const int32_t element_profile[10][11] = {
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 0},
    {100, 175, 150, 100, 0, 100, 100, 75, 100, 100, 0},
    {100, 0, 175, 150, 100, 100, 100, 75, 100, 100, 0},
    {100, 100, 0, 175, 150, 100, 100, 75, 100, 100, 0},
    {100, 150, 100, 0, 175, 100, 100, 150, 100, 100, 0},
    {100, 150, 150, 150, 150, 175, 0, 150, 150, 150, 0},
    {100, 125, 125, 125, 125, 0, 175, 150, 150, 150, 0},
    {100, 100, 100, 100, 100, 100, 100, 175, 100, 150, 0},
    {100, 100, 100, 100, 100, 100, 100, 150, 0, 100, 0},
    {100, 50, 100, 100, 100, 0, 150, 150, 0, 175, 0},
};

// Writes monster_master only, so battles see the values after copy_master_tables. An out-of-range
// number is ignored, a name longer than 20 bytes is cut, and a profile outside 0..9 uses profile
// 0.
void define_monster(int32_t n, const char* name, int32_t max_hp, int32_t atk, int32_t matk,
                    int32_t def_rate, int32_t mdef_rate, int32_t hit, int32_t flee, int32_t swings,
                    int32_t agi, int32_t def, int32_t mdef, int32_t profile, int32_t money,
                    int32_t exp, int32_t pic_sheet, int32_t pic_frame, int32_t size_class) {
  if (n < 0 || n >= MONSTER_COUNT) return;
  MonsterTable& t = monster_master;
  std::strncpy(t.name[n], name, MONSTER_NAME_SIZE - 1);
  t.name[n][MONSTER_NAME_SIZE - 1] = 0;
  t.max_hp[n] = max_hp;
  t.atk[n] = atk;
  t.matk[n] = matk;
  t.def_rate[n] = def_rate;
  t.mdef_rate[n] = mdef_rate;
  t.hit[n] = hit;
  t.flee[n] = flee;
  t.swings[n] = swings;
  t.agi[n] = agi;
  t.def[n] = def;
  t.mdef[n] = mdef;
  if (profile < 0 || profile > 9) profile = 0;
  for (int32_t e = 0; e < 10; ++e) t.element_rate[n][e] = element_profile[profile][e];
  t.element_rate[n][10] = 0;
  t.exp[n] = exp;
  t.money[n] = money;
  t.pic_sheet[n] = pic_sheet;
  t.pic_frame[n] = pic_frame;
  // Size classes 1..5 pick the picture size; any other class keeps 64×96, the same as class 2.
  int32_t w = 64, h = 96;
  switch (size_class) {
    case 1: w = 64, h = 64; break;
    case 2: w = 64, h = 96; break;
    case 3: w = 96, h = 96; break;
    case 4: w = 128, h = 128; break;
    case 5: w = 192, h = 128; break;
  }
  t.pic_w[n] = w;
  t.pic_h[n] = h;
}

// Slot 0 is always set to 0, and a1..a8 go to slots 1..8.
void set_monster_actions(int32_t n, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                         int32_t a6, int32_t a7, int32_t a8) {
  if (n < 0 || n >= MONSTER_COUNT) return;
  int32_t* a = monster_master.actions[n];
  a[0] = 0;
  a[1] = a1, a[2] = a2, a[3] = a3, a[4] = a4;
  a[5] = a5, a[6] = a6, a[7] = a7, a[8] = a8;
}

// Reads the working table, so it gives the picture only after the copy. Sheet 3 with frame 2 gives
// 1996 + 15 + 2 = 2013, and an out-of-range number gives cell 0.
int32_t monster_cell(int32_t n) {
  if (n < 0 || n >= MONSTER_COUNT) return 0;
  return 1996 + 5 * monster_table.pic_sheet[n] + monster_table.pic_frame[n];
}

// An unlisted troop leaves every slot as it was. Pair 0 fills slot 1, pair 1 fills slot 2 and so
// on, up to nine pairs. HP comes from the working table's max_hp, and slots past count keep
// whatever they held.
void place_troop(int32_t troop) {
  const TroopEntry* t = find_troop(troop);
  if (!t) return;
  for (int32_t k = 0; k < t->count && k < TROOP_SLOTS; ++k) {
    const int32_t slot = k + 1;
    const int32_t m = t->pair[k].monster;
    enemy_present[slot] = 1;
    enemy_monster[slot] = m;
    enemy_hp[slot] = monster_table.max_hp[m];
    enemy_column[slot] = t->pair[k].column;
  }
}
