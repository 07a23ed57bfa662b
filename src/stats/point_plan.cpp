// Spending a member's points by a plan, for the tools that level members.
#include "stats/point_plan.h"

#include "db/roster.h"
#include "db/skills.h"
#include "stats/stats.h"

namespace {

constexpr int32_t TOP_SKILL_LEVEL = 10;

bool caster(int32_t entry) { return entry == 2 || entry == 6 || entry == 10 || entry == 11 || entry == 12; }

// True when the skill has a positive base rate or a positive first ailment; only ailments[0] is
// checked.
bool does_something(int32_t skill_id) {
  const SkillRecord& s = skill_ref(skill_id);
  return s.base_rate > 0 || s.ailments[0].ailment > 0;
}

}  // namespace

PointPlan default_point_plan(int32_t entry) {
  if (caster(entry)) return PointPlan{{STAT_INT, STAT_INT, STAT_DEX}, 3, 0};
  return PointPlan{{STAT_STR, STAT_VIT, STAT_DEX}, 3, 0};
}

void spend_points(int32_t entry, const PointPlan& plan) {
  if (entry < 1 || entry >= ROSTER_SIZE) return;
  RosterEntry& r = roster[entry];
  // Clamped to 0..8 to stay inside stats[8]; k then cycles through 0..count-1, so count 3 with 5
  // points raises stats[0], stats[1], stats[2], stats[0], stats[1].
  const int32_t count = plan.count < 0 ? 0 : plan.count > 8 ? 8 : plan.count;
  for (int32_t k = 0; count > 0 && r.status_points > 0; k = k + 1 == count ? 0 : k + 1) {
    const int32_t stat = plan.stats[k];
    // Returns from the whole function, so a statistic out of range also leaves every skill point
    // unspent.
    if (stat < STAT_STR || stat > STAT_LUK) return;
    ++alloc_stat(r, stat);
    --r.status_points;
  }
  if (plan.favour > 0) {
    // Only the first position holding the favoured skill is raised; the round of usable skills
    // below can raise it further if points remain and it is under level 10.
    for (int32_t p = 1; p <= LEARNED_POSITIONS; ++p) {
      const int32_t sl = r.learned_slots[p];
      if (sl <= 0 || sl >= SKILL_SLOTS || r.skill_slot[sl].skill_id != plan.favour) continue;
      SkillSlot& s = r.skill_slot[sl];
      while (r.skill_points > 0 && s.skill_level < TOP_SKILL_LEVEL) ++s.skill_level, --r.skill_points;
      break;
    }
  }
  int32_t usable[8], count_usable = 0;
  for (int32_t p = 1; p <= 8; ++p) {
    const int32_t sl = r.learned_slots[p];
    if (sl > 0 && sl < SKILL_SLOTS && does_something(r.skill_slot[sl].skill_id)) usable[count_usable++] = sl;
  }
  // Round the usable skills until the points run out or every one is full.
  while (count_usable > 0 && r.skill_points > 0) {
    int32_t raised = 0;
    for (int32_t i = 0; i < count_usable && r.skill_points > 0; ++i) {
      SkillSlot& s = r.skill_slot[usable[i]];
      if (s.skill_level >= TOP_SKILL_LEVEL) continue;
      ++s.skill_level;
      --r.skill_points;
      raised = 1;
    }
    // No skill rose this round, so all are at level 10 and the rest stay unspent: levels 9 and 10
    // with 3 points end at 10 and 10 with 2 left.
    if (!raised) break;
  }
}
