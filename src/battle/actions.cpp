// One action on one target: blows, damage and healing, ailments, slot states.
#include "battle/actions.h"

#include "battle/battle.h"
#include "core/random.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"
#include "stats/stats.h"

namespace {

// Shared counters handed out by enemy_ail and party_ailments for a slot with nothing in it, so
// callers always get an array of AILMENT_COUNT entries; anything written through such a slot lands
// here for every such slot.
int32_t dummy_ailments[AILMENT_COUNT];

// The remainder of random_next by range, so range must not be 0.
int32_t rnd(int32_t range) { return random_next() % range; }

int32_t valid_enemy(int32_t slot) { return slot >= 1 && slot <= 9; }

// A slot outside 1..9 or a monster id outside the table both fall back to entry 0 of
// monster_table, so table reads stay in bounds.
int32_t monster_of(int32_t slot) {
  if (!valid_enemy(slot)) return 0;
  const int32_t m = enemy_monster[slot];
  return m >= 0 && m < MONSTER_COUNT ? m : 0;
}

int32_t* enemy_ail(int32_t slot) { return valid_enemy(slot) ? enemy_ailment[slot] : dummy_ailments; }

// Bag positions outside 1..BAG_USED and ids outside 1..ITEM_COUNT-1 both read item_table[0].
const ItemRecord& item_at(int32_t bag_pos) {
  const int32_t id = bag_pos >= 1 && bag_pos <= BAG_USED ? bag[bag_pos].item_id : 0;
  return item_table[id > 0 && id < ITEM_COUNT ? id : 0];
}

const ItemRecord& right_weapon(int32_t slot) {
  const int32_t id = roster[member_in(slot)].equip[EQUIP_RIGHT];
  return item_table[id > 0 && id < ITEM_COUNT ? id : 0];
}

// True only when a member acts and has picked the party side as the target side, as for a heal on
// an ally.
bool party_on_party() { return actor_side == 1 && party_target_side[actor] == 1; }

// The skill record of the current action, or nullptr when it is not a skill.
const SkillRecord* action_skill() {
  // An enemy always acts through its enemy_skill entry, so for an enemy this never returns
  // nullptr.
  if (actor_side == 2) return &skill_ref(enemy_skill[actor]);
  if (party_command[actor][0] == CMD_SKILL) return &skill_ref(party_command[actor][1]);
  return nullptr;
}

// A front slot (1..3) stands unless update_slot_states marked it 2; a held member (state 1) still
// counts.
bool front_row_standing() {
  for (int32_t s = 1; s <= 3; ++s)
    if (party_slot_state[s] <= 1) return true;
  return false;
}

// A sure hit from the target's sleep, freeze and paralysis values.
int32_t helpless(const int32_t* a) { return a[AIL_SLEEP] + a[AIL_FREEZE] + a[AIL_PARALYSIS]; }

}  // namespace

// Roster index 0 stands for no member; callers either test for 0 or read roster[0].
int32_t member_in(int32_t slot) {
  if (slot < 1 || slot > 6) return 0;
  const int32_t e = party[slot];
  return e > 0 && e < ROSTER_SIZE ? e : 0;
}

int32_t* party_ailments(int32_t slot) {
  const int32_t e = member_in(slot);
  return e ? roster[e].ailment : dummy_ailments;
}

// Items and defending count as one hit. A run with escape allowed succeeds when
// party_command[actor][1] names a bag position, using one up, and otherwise on a coin flip; with
// no_escape set it always fails, still using the item up.
int32_t count_hits() {
  int32_t accuracy, blows, evasion, sure = 0;
  if (actor_side == 1) {
    const int32_t e = member_in(actor);
    const int32_t cmd = party_command[actor][0];
    if (cmd == CMD_ITEM || cmd == CMD_DEFEND) return 1;
    if (cmd == CMD_RUN) {
      const int32_t pos = party_command[actor][1];
      if (no_escape == 0) {
        const int32_t r = rnd(2);
        if (pos > 0 && pos <= BAG_USED) {
          if (bag[pos].count > 0) --bag[pos].count;
          return 1;
        }
        return r;
      }
      if (pos > 0 && pos <= BAG_USED && bag[pos].count > 0) --bag[pos].count;
      return 0;
    }
    // A member acting on a member meets the values of the enemy slot with the
    // same number; only a sure hit really decides.
    const int32_t* their = enemy_ail(target);
    accuracy = combat_value(e, CV_HIT);
    blows = combat_value(e, CV_ASPD);
    evasion = monster_table.flee[monster_of(target)];
    if (cmd == CMD_SKILL) {
      const SkillRecord& s = skill_ref(party_command[actor][1]);
      if (s.swings > 0) blows = s.swings;
      accuracy += s.hit_bonus;
      sure = s.sure_hit;
    }
    const int32_t* mine = roster[e].ailment;
    // Blindness costs 200 per counter here against 30 on the enemy side below, so one counter on a
    // member makes a hit almost impossible unless it is sure.
    accuracy -= 200 * mine[AIL_BLIND];
    evasion -= 200 * their[AIL_BLIND];
    // Each speed-up counter adds one blow.
    blows += mine[AIL_SPEED_UP];
    sure += helpless(their);
  } else {
    const int32_t m = monster_of(actor);
    const SkillRecord& s = skill_ref(enemy_skill[actor]);
    const int32_t* mine = enemy_ail(actor);
    const int32_t e = member_in(target);
    const int32_t* their = party_ailments(target);
    accuracy = monster_table.hit[m] + s.hit_bonus - 30 * mine[AIL_BLIND];
    blows = s.swings > 0 ? s.swings : monster_table.swings[m];
    evasion = combat_value(e, CV_FLEE) - 30 * their[AIL_BLIND];
    blows += mine[AIL_SPEED_UP];
    sure = s.sure_hit + helpless(their);
  }
  // Any positive sure value, from the skill or a helpless target, lands every blow without
  // rolling.
  if (sure >= 1) return blows;
  int32_t hits = 0;
  // Each blow lands when rnd(100) < chance: accuracy 50 against evasion 120 gives 30, about a
  // third of blows; accuracy 150 against 80 gives 170, every blow.
  const int32_t chance = accuracy - evasion + 100;
  for (int32_t b = 0; b < blows; ++b)
    if (rnd(100) < chance) ++hits;
  return hits;
}

// kind 0 keeps only the physical part, 1 only the magical, 2 both. Example with kind 2: atk 100,
// def_pct 20, def_flat 10 gives p = 70; matk 50, mdef_pct 10, mdef_flat 5 gives q = 50 - 7 - 5 =
// 38, so 108. With kind 1, p stays 0 and mdef_pct takes nothing off matk.
int64_t physical_and_magical(int32_t kind, int64_t atk, int64_t matk, int64_t def_flat, int64_t def_pct,
                             int64_t mdef_flat, int64_t mdef_pct) {
  int64_t p = 0, q = 0;
  if (kind == 0 || kind == 2) p = static_cast<int64_t>(atk - atk / 100.0 * def_pct) - def_flat;
  if (kind == 1 || kind == 2) q = static_cast<int64_t>(matk - p / 100.0 * mdef_pct) - mdef_flat;
  return p + q;
}

// A member's command other than attack or skill gives 0 at once; an enemy action always goes
// through the steps.
int32_t compute_result() {
  if (actor_side == 1) {
    const int32_t cmd = party_command[actor][0];
    if (cmd != CMD_ATTACK && cmd != CMD_SKILL) return 0;
  }
  // 1. Attack values.
  int64_t atk, matk;
  const int32_t* attacker_ail;
  if (actor_side == 1) {
    const int32_t e = member_in(actor);
    atk = combat_value(e, CV_ATK);
    matk = combat_value(e, CV_MATK);
    attacker_ail = roster[e].ailment;
  } else {
    const int32_t m = monster_of(actor);
    atk = monster_table.atk[m];
    matk = monster_table.matk[m];
    attacker_ail = enemy_ail(actor);
  }
  // 2. Defence values of the target.
  int64_t def_flat, def_pct, mdef_flat, mdef_pct;
  const int32_t* target_ail;
  const int32_t* rates;
  // Defence comes from a member both when an enemy acts and when a member acts on the party side.
  if (actor_side == 2 || party_on_party()) {
    const int32_t e = member_in(target);
    def_flat = stat_total(e, STAT_VIT);
    def_pct = combat_value(e, CV_DEF);
    mdef_flat = stat_total(e, STAT_INT);
    mdef_pct = combat_value(e, CV_MDEF);
    target_ail = roster[e].ailment;
    rates = roster[e].element_rate;
  } else {
    const int32_t m = monster_of(target);
    def_flat = monster_table.def[m];
    def_pct = monster_table.def_rate[m];
    mdef_flat = monster_table.mdef[m];
    mdef_pct = monster_table.mdef_rate[m];
    target_ail = enemy_ail(target);
    rates = monster_table.element_rate[m];
  }
  // 3. Curse.
  if (attacker_ail[AIL_CURSE] > 0) {
    atk /= 2;
    matk /= 2;
  }
  if (target_ail[AIL_CURSE] > 0) {
    def_flat /= 2;
    def_pct /= 2;
    mdef_flat /= 2;
    mdef_pct /= 2;
  }
  // 4. The action.
  int32_t kind = 0, element = 0;
  int64_t power = 100;
  // A plain attack keeps kind 0 and power 100 and takes the right weapon's element.
  if (actor_side == 1 && party_command[actor][0] == CMD_ATTACK) {
    element = right_weapon(actor).element;
  } else {
    const SkillRecord* s = action_skill();
    kind = s->kind;
    element = s->element;
    // Only a member's skill scales with level: base_rate 100, level_rate 10 at level 3 gives power
    // 130, so ATK 200 becomes 260 plus the flat add. An enemy's skill only supplies kind, element
    // and pierce.
    if (actor_side == 1) {
      const int64_t level = find_skill_level(member_in(actor), party_command[actor][1]);
      power = s->base_rate + level * s->level_rate;
      const int64_t add = level * s->level_add + s->base_add;
      atk = add + static_cast<int64_t>(static_cast<double>(atk) * power / 100);
      matk = add + static_cast<int64_t>(static_cast<double>(matk) * power / 100);
    }
    if (s->pierce == 1) def_flat = def_pct = mdef_flat = mdef_pct = 0;
  }
  // 5, 6. Physical and magical parts.
  const int64_t pq = physical_and_magical(kind, atk, matk, def_flat, def_pct, mdef_flat, mdef_pct);
  // 7. Blows and element.
  const int32_t rate = element >= 0 && element < ELEMENT_COUNT ? rates[element] : 0;
  int64_t d = pq * hits_landed * (200 - rate) / 100;
  // 8. Defending halves an enemy's damage.
  if (actor_side == 2 && party_command[target][0] == CMD_DEFEND) d /= 2;
  // 9. No power, no result.
  if (power == 0) return 0;
  // 10. Chance.
  d = d * (80 + rnd(41)) / 100;
  // 11. A melee weapon from the back row while the front row stands.
  if (actor_side == 1 && actor >= 4 && right_weapon(actor).reach == 1 && front_row_standing()) d /= 2;
  // 12. At least 1.
  if (d < 1) d = 1;
  // The cap keeps the value inside int32_t for the return.
  if (d > 999999) d = 999999;
  return static_cast<int32_t>(d);
}

namespace {

// The four (ailment, chance) pairs and the stored value of the current action.
struct AilmentPairs {
  // Ailment numbers of the four pairs; 0 or anything outside 1..99 is skipped by give_ailments.
  int32_t number[4];
  int32_t chance[4];
  // What each given ailment's counter is set to.
  int32_t value;
};

// A skill adds level × level_add to the value and to every chance, but only in mode 1 with a
// member acting. An item gives every pair chance 100 and takes its atk as the value. Any other
// action leaves everything 0, so nothing is given.
AilmentPairs action_ailments(int32_t mode) {
  AilmentPairs a{};
  const SkillRecord* s = action_skill();
  if (s) {
    a.value = s->base_add;
    for (int32_t i = 0; i < 4; ++i) {
      a.number[i] = s->ailments[i].ailment;
      a.chance[i] = s->ailments[i].chance;
    }
    if (mode == 1 && actor_side == 1) {
      const int32_t level = find_skill_level(member_in(actor), party_command[actor][1]);
      a.value += level * s->level_add;
      for (int32_t i = 0; i < 4; ++i) a.chance[i] += level * s->level_add;
    }
  } else if (actor_side == 1 && party_command[actor][0] == CMD_ITEM) {
    const ItemRecord& it = item_at(party_command[actor][1]);
    a.value = it.atk;
    for (int32_t i = 0; i < 4; ++i) {
      a.number[i] = it.ailments[i];
      a.chance[i] = 100;
    }
  }
  return a;
}

// Removes the enemy at once and credits its exp and money to the spoils on the spot.
void defeat_enemy_at_once(int32_t slot) {
  play_se(SE_FALL);
  enemy_fade[slot] = 32;
  enemy_present[slot] = 0;
  const int32_t m = monster_of(slot);
  spoils_exp += monster_table.exp[m];
  spoils_money += monster_table.money[m];
}

}  // namespace

// Mode 1 writes the enemy target's counters; modes 2 and 3 write the target member's. A pair is
// given when rnd(101), 0..100, falls below its chance: chance 30 passes on 0..29. Its counter is
// overwritten with the value, not added to, and ailment_result[1..4] records it in order.
int32_t give_ailments(int32_t mode) {
  for (int32_t i = 0; i < 5; ++i) ailment_result[i] = 0;
  const AilmentPairs a = action_ailments(mode);
  int32_t* counters = mode == 1 ? enemy_ail(target) : party_ailments(target);
  int32_t given = 0;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t n = a.number[i];
    if (n < 1 || n > 99) continue;
    if (rnd(101) >= a.chance[i]) continue;
    ailment_result[++given] = n;
    counters[n] = a.value;
  }
  // Death and stone act only after all four rolls, so they also wipe ailments given in the same
  // action.
  for (int32_t i = 1; i <= given; ++i) {
    const int32_t n = ailment_result[i];
    if (mode == 1) {
      if ((n == AIL_DEAD || n == AIL_STONE) && valid_enemy(target) && enemy_present[target] == 1)
        defeat_enemy_at_once(target);
    } else if (member_in(target)) {
      // A member's death forces HP 0 and a dead counter of exactly 1, whatever the value, and
      // clears counters 2 and up.
      if (n == AIL_DEAD) {
        roster[member_in(target)].hp = 0;
        counters[AIL_DEAD] = 1;
        for (int32_t k = 2; k < AILMENT_COUNT; ++k) counters[k] = 0;
      } else if (n == AIL_STONE) {
        for (int32_t k = 0; k < AILMENT_COUNT; ++k)
          if (k != AIL_DEAD && k != AIL_STONE) counters[k] = 0;
      }
    }
  }
  return given == 0 ? 1 : 0;
}

// Uses mode 3, so level never raises anything. Only ailments 1..20 that are currently set are
// cured, and a member brought back from death gets 10 HP. An empty target slot returns 1.
int32_t cure_ailments() {
  for (int32_t i = 0; i < 5; ++i) ailment_result[i] = 0;
  const AilmentPairs a = action_ailments(3);
  const int32_t e = member_in(target);
  if (!e) return 1;
  int32_t cured = 0;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t n = a.number[i];
    if (n < 1 || n > 20 || roster[e].ailment[n] <= 0) continue;
    roster[e].ailment[n] = 0;
    ailment_result[++cured] = n;
    if (n == AIL_DEAD) roster[e].hp = 10;
  }
  return cured == 0 ? 1 : 0;
}

// States: 2 down, stoned or empty; 1 held by stun, paralysis, freeze or sleep; 0 free to act. A
// held member still counts as standing, so only a party with every slot in state 2 is wiped out.
int32_t update_slot_states() {
  int32_t standing = 0;
  for (int32_t s = 1; s <= 6; ++s) {
    const int32_t e = member_in(s);
    const int32_t* a = roster[e].ailment;
    if (!e || a[AIL_DEAD] > 0 || a[AIL_STONE] > 0) {
      party_slot_state[s] = 2;
    } else {
      party_slot_state[s] = a[AIL_STUN] > 0 || a[AIL_PARALYSIS] > 0 || a[AIL_FREEZE] > 0 || a[AIL_SLEEP] > 0;
      ++standing;
    }
  }
  // An enemy counts as down as soon as enemy_present is not 1.
  for (int32_t k = 1; k <= 9; ++k) {
    const int32_t* a = enemy_ailment[k];
    if (enemy_present[k] != 1) enemy_slot_state[k] = 2;
    else enemy_slot_state[k] = a[AIL_STUN] > 0 || a[AIL_PARALYSIS] > 0 || a[AIL_FREEZE] > 0 || a[AIL_SLEEP] > 0;
  }
  return standing == 0 ? 1 : 0;
}

void natural_recovery() {
  // Entry n is the percent chance per turn that ailment n wears off. 1 + rnd(100) lies in 1..100,
  // so 100 always clears and 0 never does. Ailments above 20, speed-up among them, are never
  // touched here.
  static const int32_t CHANCE[21] = {0, 0, 20, 0, 100, 10, 1, 10, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int32_t n = 1; n <= 20; ++n) {
    for (int32_t s = 1; s <= 6; ++s) {
      const int32_t e = member_in(s);
      if (!e || roster[e].ailment[n] <= 0) continue;
      if (1 + rnd(100) <= CHANCE[n]) roster[e].ailment[n] = 0;
    }
    for (int32_t k = 1; k <= 9; ++k) {
      if (enemy_ailment[k][n] <= 0) continue;
      if (1 + rnd(100) <= CHANCE[n]) enemy_ailment[k][n] = 0;
    }
  }
}

// Losing a full max HP floored at 1 leaves every poisoned fighter at 1 HP, so poison alone never
// downs anyone. Enemies are hit only while present.
void poison_damage() {
  for (int32_t s = 1; s <= 6; ++s) {
    const int32_t e = member_in(s);
    if (!e || roster[e].ailment[AIL_POISON] <= 0) continue;
    roster[e].hp -= max_hp(e);
    if (roster[e].hp < 1) roster[e].hp = 1;
  }
  for (int32_t k = 1; k <= 9; ++k) {
    if (enemy_present[k] != 1 || enemy_ailment[k][AIL_POISON] <= 0) continue;
    enemy_hp[k] -= monster_table.max_hp[monster_of(k)];
    if (enemy_hp[k] < 1) enemy_hp[k] = 1;
  }
}
