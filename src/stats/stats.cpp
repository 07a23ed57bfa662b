// Derived statistics of party members.
#include "stats/stats.h"

#include "db/items.h"
#include "db/roster.h"

namespace {

bool valid_entry(int32_t e) { return e >= 1 && e < ROSTER_SIZE; }

// The item in an equipment position; an id outside the table counts as
// nothing.
const ItemRecord& equipped(const RosterEntry& r, int32_t pos) {
  const int32_t id = r.equip[pos];
  // Ids outside 0..ITEM_COUNT-1 read entry 0 of the item table instead of memory past its end.
  return item_table[id >= 0 && id < ITEM_COUNT ? id : 0];
}

int32_t item_bonus(const ItemRecord& it, int32_t stat) {
  switch (stat) {
    case STAT_STR: return it.bonus_str;
    case STAT_AGI: return it.bonus_agi;
    case STAT_VIT: return it.bonus_vit;
    case STAT_INT: return it.bonus_int;
    case STAT_DEX: return it.bonus_dex;
    case STAT_LUK: return it.bonus_luk;
  }
  // Any other statistic index gives no bonus.
  return 0;
}

// Sum of one item field over equipment positions 1..6.
template <typename F>
int32_t equip_sum(const RosterEntry& r, F field) {
  int32_t sum = 0;
  // Position 0 is never summed; only equipment positions 1..6 count.
  for (int32_t pos = 1; pos <= 6; ++pos) sum += field(equipped(r, pos));
  return sum;
}

int32_t lookup(int32_t e, int32_t skill_id) {
  const RosterEntry& r = roster[e];
  int32_t level = -1;
  for (int32_t pos = 1; pos <= LEARNED_POSITIONS; ++pos) {
    const int32_t slot = r.learned_slots[pos];
    if (slot < 0 || slot >= SKILL_SLOTS) continue;
    // No break: if two positions hold the skill, the later one's level wins; -1 when none does.
    // Both callers reject skill_id 0 before calling.
    if (r.skill_slot[slot].skill_id == skill_id) level = r.skill_slot[slot].skill_level;
  }
  return level;
}

}  // namespace

int32_t skill_level_of(int32_t e, int32_t skill_id) {
  if (!valid_entry(e) || skill_id == 0) return 0;
  const int32_t level = lookup(e, skill_id);
  // Unlike find_skill_level, a skill not learned and one learned at level 0 both give 0.
  return level < 0 ? 0 : level;
}

int32_t find_skill_level(int32_t e, int32_t skill_id) {
  if (!valid_entry(e) || skill_id == 0) return -1;
  return lookup(e, skill_id);
}

int32_t stat_total(int32_t e, int32_t stat) {
  // Indices 0..5 are STAT_STR..STAT_LUK; anything else gives 0.
  if (!valid_entry(e) || stat < 0 || stat > 5) return 0;
  RosterEntry& r = roster[e];
  // Example: allocated 5, grown 10, equipment +2 and Fortune Star level 2 give LUK 5 + 10 + 2 + 6
  // = 23.
  int32_t total = alloc_stat(r, stat) + grown_stat(r, stat);
  total += equip_sum(r, [stat](const ItemRecord& it) { return item_bonus(it, stat); });
  if (stat == STAT_LUK) total += 3 * skill_level_of(e, SKILL_FORTUNE_STAR);
  return total;
}

int32_t combat_value(int32_t e, int32_t value) {
  if (!valid_entry(e)) return 0;
  const RosterEntry& r = roster[e];
  switch (value) {
    case CV_ATK: {
      const int32_t w = r.equip[EQUIP_RIGHT];
      const ItemRecord& weapon = equipped(r, EQUIP_RIGHT);
      int32_t atk = equip_sum(r, [](const ItemRecord& it) { return it.atk; });
      // atk_stat is 1-based: 1 adds the STR total, 5 the DEX total; 0 or anything above 6 adds no
      // statistic.
      if (weapon.atk_stat >= 1 && weapon.atk_stat <= 6) atk += stat_total(e, weapon.atk_stat - 1);
      // Bare hands (id 0, not the placeholder 60) turn spent STR into power.
      if (w == 0) {
        // Skill levels run 0..10; a level from a damaged save never
        // divides by zero.
        int32_t level = skill_level_of(e, SKILL_KNUCKLE_MASTERY);
        level = level < 0 ? 0 : level > 10 ? 10 : level;
        // The divisor runs from 11 down to 1: 30 spent STR gives 2 at level 0, 5 at level 5 and 30
        // at level 10.
        atk += r.alloc_str / (11 - level);
      }
      if (weapon.kind == WK_SWORD || weapon.kind == WK_TWO_HANDED) {
        // Mastery counts only when the right-hand item's kind is sword or two-handed; an unlearned
        // skill adds 0.
        atk += 2 * skill_level_of(e, SKILL_SWORD_MASTERY);
      }
      return atk;
    }
    case CV_MATK:
      // Integer division: INT 20 and DEX 7 give 20 + 3 before equipment.
      return stat_total(e, STAT_INT) + stat_total(e, STAT_DEX) / 2 +
             equip_sum(r, [](const ItemRecord& it) { return it.matk; });
    case CV_DEF:
      return equip_sum(r, [](const ItemRecord& it) { return it.def; }) +
             skill_level_of(e, SKILL_STONE_SKIN);
    case CV_MDEF:
      return equip_sum(r, [](const ItemRecord& it) { return it.mdef; });
    case CV_HIT:
      return stat_total(e, STAT_DEX) + equip_sum(r, [](const ItemRecord& it) { return it.hit; });
    case CV_FLEE:
      return stat_total(e, STAT_AGI) + equip_sum(r, [](const ItemRecord& it) { return it.flee; }) +
             skill_level_of(e, SKILL_ADVANCED_FLEE) + skill_level_of(e, SKILL_FORTUNE_STAR);
    case CV_ASPD:
      // AGI 25 gives 25 / 10 + 1 = 3 before equipment.
      return stat_total(e, STAT_AGI) / 10 + 1 +
             equip_sum(r, [](const ItemRecord& it) { return it.aspd; });
    case CV_CRI:
      // LUK 23 gives 23 / 3 + 1 = 8 before equipment.
      return stat_total(e, STAT_LUK) / 3 + 1 +
             equip_sum(r, [](const ItemRecord& it) { return it.cri; });
  }
  return 0;
}

int32_t max_hp(int32_t e) {
  if (!valid_entry(e)) return 0;
  const RosterEntry& r = roster[e];
  const int32_t v = r.base_max_hp + 2 * stat_total(e, STAT_VIT) +
                    equip_sum(r, [](const ItemRecord& it) { return it.hp; });
  // Capped at 999 but not floored; base 300, VIT 40 and +50 from equipment give 300 + 80 + 50 =
  // 430.
  return v < 999 ? v : 999;
}

int32_t max_mp(int32_t e) {
  if (!valid_entry(e)) return 0;
  const RosterEntry& r = roster[e];
  const int32_t v = r.base_max_mp + 2 * stat_total(e, STAT_INT) +
                    equip_sum(r, [](const ItemRecord& it) { return it.mp; });
  return v < 999 ? v : 999;
}
