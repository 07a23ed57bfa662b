// Start-up of the fixed tables and the copies the title makes of them.
#include "db/db.h"

#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"

void build_master_tables() {
  init_roster_master();
  build_monster_table();
  init_item_master();
  build_skill_table();
}

void copy_master_tables() {
  monster_table = monster_master;
  for (int32_t i = 0; i < ITEM_COUNT; ++i) item_table[i] = item_master[i];
  for (int32_t i = 0; i < SKILL_COUNT; ++i) skill_table[i] = skill_master[i];
  for (int32_t i = 0; i < ROSTER_SIZE; ++i) roster[i] = roster_master[i];
}
