// The skill table: the plain attack, the spells of the nine elements, the
// characters' techniques, the passive skills and the monsters' weapons.
#include "db/skills.h"

#include <cstring>

// skill_ref reads this table, while define_skill writes only skill_master.
SkillTable skill_table;
SkillTable skill_master;

namespace {

// The presentation of a skill follows from its id.
void presentation(int32_t id, SkillRecord& s) {
  const bool recovery = (id >= 41 && id <= 44) || id == 236;
  const bool passive = id >= 252 && id <= 268;
  // Passive ids 252..268 keep the zeroed presentation that define_skill left in the record.
  if (passive) return;
  if (id == 1) {
    s.fx_msg[0] = 1, s.fx_msg[1] = 3, s.fx_msg[2] = 5;
    s.fx_anim[0] = 1, s.fx_anim[1] = 0;
    s.fx_sound[0] = 1, s.fx_sound[1] = 4, s.fx_sound[2] = 3;
    return;
  }
  if (recovery) {
    s.fx_msg[0] = 103, s.fx_msg[1] = 11, s.fx_msg[2] = 5;
    s.fx_anim[0] = 11, s.fx_anim[1] = 0;
    s.fx_sound[0] = 0, s.fx_sound[1] = 6, s.fx_sound[2] = 3;
    return;
  }
  // A bolt spell gets animation 12 instead of 11. For example, 112 is a bolt and 111 is not.
  const bool bolt = id == 102 || id == 112 || id == 122 || id == 132 || id == 142 || id == 152 ||
                    id == 162 || id == 172 || (id >= 191 && id <= 194);
  s.fx_msg[0] = 101, s.fx_msg[1] = 4, s.fx_msg[2] = 5;
  s.fx_anim[0] = bolt ? 12 : 11;
  // For ids 101..182 the second animation number is the skill's element, which define_skill has
  // already stored before calling this. Every other id uses 1.
  s.fx_anim[1] = id >= 101 && id <= 182 ? s.element : 1;
  s.fx_sound[0] = 1, s.fx_sound[1] = 4, s.fx_sound[2] = 3;
}

// Ids 41..43 give scene 3, passive ids give 0, and every other id gives 2. That includes 44, even
// though 44 shares the recovery presentation.
int32_t use_scene_of(int32_t id) {
  if (id >= 41 && id <= 43) return 3;
  if (id >= 252 && id <= 268) return 0;
  return 2;
}

}  // namespace

void define_skill(int32_t id, const char* name, int32_t mp_cost, int32_t kind, int32_t base_add,
                  int32_t level_add, int32_t base_rate, int32_t level_rate, int32_t swings,
                  int32_t hit_bonus, int32_t element, int32_t range, int32_t side, int32_t effect,
                  int32_t sure_hit, int32_t pierce, int32_t ally_reach,
                  const SkillAilment (&ailments)[4]) {
  // Ids outside 0..599 are dropped without any effect.
  if (id < 0 || id >= SKILL_COUNT) return;
  SkillRecord& s = skill_master[id];
  // The reset zeroes the name bytes, so the 29 bytes strncpy copies are always followed by a zero.
  // It also clears any presentation left by an earlier definition of the same id.
  s = SkillRecord{};
  std::strncpy(s.name, name, sizeof s.name - 1);
  s.mp_cost = mp_cost;
  s.kind = kind;
  s.base_add = base_add;
  s.level_add = level_add;
  s.base_rate = base_rate;
  s.level_rate = level_rate;
  s.swings = swings;
  s.hit_bonus = hit_bonus;
  s.element = element;
  s.range = range;
  s.side = side;
  s.effect = effect;
  s.use_scene = use_scene_of(id);
  s.sure_hit = sure_hit;
  s.pierce = pierce;
  s.ally_reach = ally_reach;
  for (int32_t i = 0; i < 4; ++i) s.ailments[i] = ailments[i];
  presentation(id, s);
}

int32_t skill_for_action(int32_t skill_id) {
  // Example: 0 and 600 give 1, and 599 gives 599.
  if (skill_id < 1 || skill_id >= SKILL_COUNT) return 1;
  return skill_id;
}

const SkillRecord& skill_ref(int32_t skill_id) { return skill_table[skill_for_action(skill_id)]; }
