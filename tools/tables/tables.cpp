// novareth-tables TABLE: prints one master table of the game as
// tab-separated text with a header row of field names. Tables: roster,
// items, skills, monsters, troops, growth, exp, tree. Texts are converted
// from the game's Shift-JIS to UTF-8.
#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "db/db.h"
#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"
#include "stats/growth.h"

namespace {

// Converts a fixed-size CP932 field that may lack a terminator to UTF-8, reading at most size
// bytes and stopping at the first NUL. If the converter cannot be opened it returns the raw bytes
// unchanged, and if any sequence fails to convert it returns "?".
std::string utf8(const char* sjis, size_t size) {
  const size_t len = strnlen(sjis, size);
  // Opened once, on the first call, and shared by every later call; it is never closed.
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(sjis, len);
  std::string in(sjis, len);
  // One CP932 byte or a two-byte pair never becomes more than three UTF-8 bytes, so len * 3 is
  // enough, and the extra 4 keeps the buffer non-empty when len is 0.
  std::string out(len * 3 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = len, ol = out.size();
  // Resets the shared descriptor's conversion state, so a failure on one field cannot carry over
  // into the next.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return std::string("?");
  // ol counts the unused tail, so this keeps only the bytes iconv wrote.
  out.resize(out.size() - ol);
  return out;
}

// Each value becomes a tab-prefixed column. Every row prints its first column without a tab, so
// the columns line up with the header.
void cells(std::initializer_list<long> values) {
  for (long v : values) std::printf("\t%ld", v);
}

// Emits count header names with a running suffix starting at first; for example, numbered("equip",
// 6) gives equip1 through equip6.
void numbered(const char* name, int count, int first = 1) {
  for (int i = 0; i < count; ++i) std::printf("\t%s%d", name, first + i);
}

void roster_table() {
  std::printf("entry\tname\trace_label\thp\tmp\tbase_max_hp\tbase_max_mp"
              "\talloc_str\talloc_agi\talloc_dex\talloc_int\talloc_vit\talloc_luk"
              "\tgrown_str\tgrown_agi\tgrown_dex\tgrown_int\tgrown_vit\tgrown_luk");
  // Starts at 0 because the element rates are printed from index 0 through 10.
  numbered("element_rate", 11, 0);
  std::printf("\tlevel\texp\texp_to_next\tstatus_points\tskill_points\tjoined\tfield_sprite"
              "\tportrait\tstand_picture\tbattle_portrait");
  numbered("equip", 6);
  std::printf("\n");
  for (int e = 0; e < ROSTER_SIZE; ++e) {
    const RosterEntry& r = roster_master[e];
    std::printf("%d\t%s\t%s", e, utf8(r.name, sizeof r.name).c_str(),
                utf8(r.race_label, sizeof r.race_label).c_str());
    cells({r.hp, r.mp, r.base_max_hp, r.base_max_mp, r.alloc_str, r.alloc_agi, r.alloc_dex,
           r.alloc_int, r.alloc_vit, r.alloc_luk, r.grown_str, r.grown_agi, r.grown_dex,
           r.grown_int, r.grown_vit, r.grown_luk});
    for (int k = 0; k < 11; ++k) cells({r.element_rate[k]});
    cells({r.level, r.exp, r.exp_to_next, r.status_points, r.skill_points, r.joined,
           r.field_sprite, r.portrait, r.stand_picture, r.battle_portrait});
    // Prints equip indices 1 through 6 to match the equip1 to equip6 headers; index 0 is not
    // printed.
    for (int k = 1; k <= 6; ++k) cells({r.equip[k]});
    std::printf("\n");
  }
}

void item_table_dump() {
  std::printf("id\tname\tatk\tmatk\tdef\tmdef\thit\tflee\taspd\tcri\thp\tmp\tbonus_str\tbonus_agi"
              "\tbonus_vit\tbonus_int\tbonus_dex\tbonus_luk\telement");
  numbered("ailments", 4);
  std::printf("\tprice\titem_class\tuse_scene\tkind\tatk_stat\treach\tslot_class\trange\tside"
              "\tally_reach");
  numbered("fx_msg", 3);
  numbered("fx_anim", 2);
  numbered("fx_sound", 3);
  std::printf("\tequip_mask\tdesc1\tdesc2\n");
  for (int id = 0; id < ITEM_COUNT; ++id) {
    const ItemRecord& r = item_master[id];
    // Records with an empty name are skipped, so the id column, which is the array index, can have
    // gaps.
    if (!r.name[0]) continue;
    std::printf("%d\t%s", id, utf8(r.name, sizeof r.name).c_str());
    cells({r.atk, r.matk, r.def, r.mdef, r.hit, r.flee, r.aspd, r.cri, r.hp, r.mp, r.bonus_str,
           r.bonus_agi, r.bonus_vit, r.bonus_int, r.bonus_dex, r.bonus_luk, r.element});
    for (int k = 0; k < 4; ++k) cells({r.ailments[k]});
    cells({r.price, r.item_class, r.use_scene, r.kind, r.atk_stat, r.reach, r.slot_class, r.range,
           r.side, r.ally_reach});
    for (int k = 0; k < 3; ++k) cells({r.fx_msg[k]});
    for (int k = 0; k < 2; ++k) cells({r.fx_anim[k]});
    for (int k = 0; k < 3; ++k) cells({r.fx_sound[k]});
    cells({r.equip_mask});
    std::printf("\t%s\t%s\n", utf8(r.desc[0], sizeof r.desc[0]).c_str(),
                utf8(r.desc[1], sizeof r.desc[1]).c_str());
  }
}

void skill_table_dump() {
  std::printf("id\tname\tmp_cost\tkind\tbase_add\tlevel_add\tbase_rate\tlevel_rate\tswings"
              "\thit_bonus\telement\trange\tside\teffect\tuse_scene\tsure_hit\tpierce\tally_reach");
  // Header names alternate ailment and chance to match the two columns each entry prints.
  for (int k = 1; k <= 4; ++k) std::printf("\tailment%d\tchance%d", k, k);
  numbered("fx_msg", 3);
  numbered("fx_anim", 2);
  numbered("fx_sound", 3);
  std::printf("\n");
  for (int id = 0; id < SKILL_COUNT; ++id) {
    const SkillRecord& s = skill_master[id];
    if (!s.name[0]) continue;
    std::printf("%d\t%s", id, utf8(s.name, sizeof s.name).c_str());
    cells({s.mp_cost, s.kind, s.base_add, s.level_add, s.base_rate, s.level_rate, s.swings,
           s.hit_bonus, s.element, s.range, s.side, s.effect, s.use_scene, s.sure_hit, s.pierce,
           s.ally_reach});
    for (int k = 0; k < 4; ++k) cells({s.ailments[k].ailment, s.ailments[k].chance});
    for (int k = 0; k < 3; ++k) cells({s.fx_msg[k]});
    for (int k = 0; k < 2; ++k) cells({s.fx_anim[k]});
    for (int k = 0; k < 3; ++k) cells({s.fx_sound[k]});
    std::printf("\n");
  }
}

void monster_table_dump() {
  std::printf("number\tname\tmax_hp\tatk\tmatk\tdef_rate\tmdef_rate\thit\tflee\tswings\tagi\tdef"
              "\tmdef");
  numbered("element_rate", 11, 0);
  std::printf("\texp\tmoney\tpic_sheet\tpic_frame\tpic_w\tpic_h");
  numbered("action", 8);
  std::printf("\n");
  // Monster fields are stored as parallel arrays indexed by the monster number, not as one record
  // per monster.
  const MonsterTable& t = monster_master;
  for (int n = 0; n < MONSTER_COUNT; ++n) {
    if (!t.name[n][0]) continue;
    std::printf("%d\t%s", n, utf8(t.name[n], MONSTER_NAME_SIZE).c_str());
    cells({t.max_hp[n], t.atk[n], t.matk[n], t.def_rate[n], t.mdef_rate[n], t.hit[n], t.flee[n],
           t.swings[n], t.agi[n], t.def[n], t.mdef[n]});
    for (int k = 0; k < 11; ++k) cells({t.element_rate[n][k]});
    cells({t.exp[n], t.money[n], t.pic_sheet[n], t.pic_frame[n], t.pic_w[n], t.pic_h[n]});
    // Prints action indices 1 through 8, matching action1 to action8; index 0 is not printed.
    for (int k = 1; k <= 8; ++k) cells({t.actions[n][k]});
    std::printf("\n");
  }
}

void troop_table_dump() {
  std::printf("troop\tslot\tmonster\tcolumn\n");
  // Expands each troop entry into one row per member, with the slot numbered from 1. Only the
  // first count pairs are printed.
  for (int i = 0; i < troop_entry_count(); ++i) {
    const TroopEntry& t = troop_entry(i);
    for (int k = 0; k < t.count; ++k) {
      std::printf("%d\t%d\t%d\t%d\n", t.troop, k + 1, t.pair[k].monster, t.pair[k].column);
    }
  }
}

void growth_table_dump() {
  std::printf("entry\tkind\tlevel\tvalue\n");
  // Covers entries 1 to 20, kinds 1 to 9 and levels 0 to 99, for 20 × 9 × 100 = 18000 rows.
  for (int e = 1; e <= 20; ++e) {
    for (int k = 1; k <= 9; ++k) {
      for (int level = 0; level <= 99; ++level) {
        std::printf("%d\t%d\t%d\t%d\n", e, k, level, growth_value(e, k, level));
      }
    }
  }
}

void exp_table_dump() {
  std::printf("level\texp_needed\n");
  // One row for each level from 0 to 99, 100 rows in all.
  for (int level = 0; level <= 99; ++level) std::printf("%d\t%d\n", level, exp_needed(level));
}

void tree_dump() {
  std::printf("entry\tlevel\tslot\tskill_id\n");
  for (int i = 0; i < skill_tree_size(); ++i) {
    const TreeRow& r = skill_tree_row(i);
    std::printf("%d\t%d\t%d\t%d\n", r.entry, r.level, r.slot, r.skill_id);
  }
}

}  // namespace

// Takes exactly one argument, the table name. It returns 0 after printing that table, or prints
// usage and returns 2 for a missing, extra or unknown name.
int main(int argc, char** argv) {
  struct Table {
    const char* name;
    void (*print)();
  };
  const Table tables[] = {
      {"roster", roster_table}, {"items", item_table_dump},     {"skills", skill_table_dump},
      {"monsters", monster_table_dump}, {"troops", troop_table_dump}, {"growth", growth_table_dump},
      {"exp", exp_table_dump},  {"tree", tree_dump},
  };
  if (argc == 2) {
    for (const Table& t : tables) {
      if (std::strcmp(argv[1], t.name) == 0) {
        // Reached only after a name matches, so a usage error never builds the tables. It runs
        // before the print function reads the master data.
        build_master_tables();
        t.print();
        return 0;
      }
    }
  }
  std::fprintf(stderr,
               "usage: novareth-tables TABLE\n"
               "TABLE: roster items skills monsters troops growth exp tree\n");
  return 2;
}
