// The skill table: every action of the battle and every passive skill.
#pragma once
#include <cstdint>

constexpr int32_t SKILL_COUNT = 600;  // ids 0..599

// Elements 0..10.
enum Element : int32_t {
  EL_NONE = 0, EL_FIRE, EL_EARTH, EL_WIND, EL_WATER, EL_HOLY, EL_DARK, EL_POISON, EL_SPIRIT,
  EL_UNDEATH, EL_ULTIMATE,
};

struct SkillAilment {
  int32_t ailment;
  int32_t chance;
};

struct SkillRecord {
  char name[30];
  int32_t mp_cost;
  int32_t kind;
  int32_t base_add;
  int32_t level_add;
  int32_t base_rate;
  int32_t level_rate;
  int32_t swings;
  int32_t hit_bonus;
  int32_t element;
  int32_t range;
  int32_t side;
  int32_t effect;
  int32_t use_scene;
  int32_t sure_hit;
  int32_t pierce;
  int32_t ally_reach;
  SkillAilment ailments[4];
  int32_t fx_msg[3];
  int32_t fx_anim[2];
  int32_t fx_sound[3];
};

using SkillTable = SkillRecord[SKILL_COUNT];

extern SkillTable skill_table;   // the working table every reader uses
extern SkillTable skill_master;  // built once at start-up

void build_skill_table();

// Fills one master record: the numbers, then the four (ailment, chance)
// pairs in order. The presentation fields follow from the id.
void define_skill(int32_t id, const char* name, int32_t mp_cost, int32_t kind, int32_t base_add,
                  int32_t level_add, int32_t base_rate, int32_t level_rate, int32_t swings,
                  int32_t hit_bonus, int32_t element, int32_t range, int32_t side, int32_t effect,
                  int32_t sure_hit, int32_t pierce, int32_t ally_reach,
                  const SkillAilment (&ailments)[4]);

// The skill an action number stands for. Skill 0 ("nothing") and any number
// outside the table (the last foe's list holds 1114) stand for the plain
// attack, skill 1, so no reader ever looks outside the table.
int32_t skill_for_action(int32_t skill_id);
// The working record of an action number, through skill_for_action.
const SkillRecord& skill_ref(int32_t skill_id);
