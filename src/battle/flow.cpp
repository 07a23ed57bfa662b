// The battle's frame loop and the states that play a turn out.
#include "battle/actions.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/internal.h"
#include "core/frame.h"
#include "core/keys.h"
#include "core/resources.h"
#include "db/items.h"
#include "platform/kit.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"
#include "stats/stats.h"

// Runs a battle frame by frame: each frame draws the backdrop, runs the current state through
// STATE_ORDER, draws the panel, steps the frame and reads command keys, until a result is set. A
// turn goes turn setup, input, enemy choice, then per actor in turn_order action start, resolve,
// apply, defeat check and ailments, with advance_turn picking the next target, the next actor or
// the turn's end. actor_side, actor, target and target_cursor name the action being played out.
// States return STATE_NEXT to let later states run this frame, STATE_STAY to wait.
int32_t enemy_flash[10];
// Dissolve countdown from 32 per enemy position; 0 means none.
int32_t enemy_fade[10];
int32_t enemy_skill[10];
// Per enemy position: entry 0 is RANGE_ALL or 1, the targets follow from entry 1.
int32_t enemy_targets[10][10];
int32_t enemy_ailment[10][100];
int32_t enemy_slot_state[10];
// Per party slot: 0 can act, states up to 1 can still be targeted by enemies, 2 is out.
int32_t party_slot_state[7];
// Entry 0 is the command; entry 1 the skill id for a skill or the bag position for an item.
int32_t party_command[7][3];
int32_t party_targets[7][10];
int32_t party_target_side[7];
// Item-list entry each slot has reserved, 0 for none; cleared at every turn setup.
int32_t item_reserved_pos[7];
int32_t battle_state;
int32_t state_frames;
// Unit numbers in acting order from entry 1, party 1..6 and enemies 11..19; 0 ends the list.
int32_t turn_order[20];
int32_t turn_pos;
int32_t actor_side;
int32_t actor;
int32_t target;
// Index into the actor's target list of the target being resolved.
int32_t target_cursor;
int32_t hits_landed;
int32_t result_value;
int32_t no_result;
int32_t ailment_result[5];
int32_t ailment_shown;
int32_t ailment_none;
int32_t spoils_exp, spoils_money;
int32_t no_escape;
int32_t battle_overlay;
int32_t shake_frames;
int32_t battle_background;
int32_t battle_turns;
ActionFx action_fx;
int32_t anim_frame;

namespace {

int32_t battle_result;
// Once set, the apply state holds and run_battle leaves its loop with battle_result.
int32_t result_set;
int32_t ailment_frames_end;  // length of the current ailment step

bool is_party_unit(int32_t unit) { return unit >= 1 && unit <= 6; }
bool is_enemy_unit(int32_t unit) { return unit >= 11 && unit <= 19; }

// An enemy must be present and have slot state 0; numbers outside both ranges never act.
bool unit_can_act(int32_t unit) {
  if (is_party_unit(unit)) return party_slot_state[unit] == 0;
  if (is_enemy_unit(unit)) return enemy_present[unit - 10] == 1 && enemy_slot_state[unit - 10] == 0;
  return false;
}

const ItemRecord& command_item(int32_t slot) {
  const int32_t pos = party_command[slot][1];
  const int32_t id = pos >= 1 && pos <= BAG_USED ? bag[pos].item_id : 0;
  return item_table[id > 0 && id < ITEM_COUNT ? id : 0];
}

// The target list of the actor and its length.
int32_t* actor_targets() { return actor_side == 1 ? party_targets[actor] : enemy_targets[actor]; }

// Enemies always aim at the party; a member does when their target side is 1.
bool actor_targets_party() { return actor_side == 2 || party_target_side[actor] == 1; }

// Whether an entry of the actor's target list counts as a target now.
bool target_counts(int32_t t) {
  if (t == 0) return false;
  if (actor_side == 1) {
    // Ally targets count whatever the slot holds; enemy targets only while present; an enemy's
    // target while its slot state is at most 1.
    if (party_target_side[actor] == 1) return t >= 1 && t <= 6;
    return t >= 1 && t <= 9 && enemy_present[t] == 1;
  }
  return t >= 1 && t <= 6 && party_slot_state[t] <= 1;
}

// Moves target_cursor to the first entry from `from` that counts; 0 when none.
int32_t find_target(int32_t from) {
  // Party-side lists hold at most six targets, enemy-side lists nine. When nothing counts, target
  // and target_cursor keep their values.
  const int32_t last = actor_targets_party() ? 6 : 9;
  const int32_t* list = actor_targets();
  for (int32_t c = from; c <= last; ++c) {
    if (target_counts(list[c])) {
      target_cursor = c;
      target = list[c];
      return 1;
    }
  }
  return 0;
}

void set_action_fx() {
  ActionFx f{};
  if (actor_side == 2) {
    const SkillRecord& s = skill_ref(enemy_skill[actor]);
    for (int32_t i = 0; i < 3; ++i) f.msg[i] = s.fx_msg[i], f.sound[i] = s.fx_sound[i];
    f.anim_kind = s.fx_anim[0];
    f.anim_variant = s.fx_anim[1];
  } else {
    const int32_t cmd = party_command[actor][0];
    // Defend and run use fixed messages and animation kind 0, so animation_step only shows the
    // start message.
    if (cmd == CMD_DEFEND) {
      f.msg[0] = 18;
    } else if (cmd == CMD_RUN) {
      f.msg[0] = 15;
      f.msg[1] = 16;
      f.msg[2] = 17;
    } else {
      const int32_t* msg;
      const int32_t* anim;
      const int32_t* sound;
      if (cmd == CMD_SKILL) {
        const SkillRecord& s = skill_ref(party_command[actor][1]);
        msg = s.fx_msg, anim = s.fx_anim, sound = s.fx_sound;
      } else if (cmd == CMD_ITEM) {
        const ItemRecord& it = command_item(actor);
        msg = it.fx_msg, anim = it.fx_anim, sound = it.fx_sound;
      } else {
        // A plain attack takes its effects from the right-hand weapon, record 0 when none is held.
        const int32_t id = roster[member_in(actor)].equip[EQUIP_RIGHT];
        const ItemRecord& w = item_table[id > 0 && id < ITEM_COUNT ? id : 0];
        msg = w.fx_msg, anim = w.fx_anim, sound = w.fx_sound;
      }
      for (int32_t i = 0; i < 3; ++i) f.msg[i] = msg[i], f.sound[i] = sound[i];
      f.anim_kind = anim[0];
      f.anim_variant = anim[1];
    }
  }
  action_fx = f;
}

// The actor at turn_pos starts: state 2 with its first target.
void next_actor_from(int32_t pos) {
  while (pos <= 19 && turn_order[pos] != 0 && !unit_can_act(turn_order[pos])) ++pos;
  // Units that cannot act are skipped; an empty entry or the end of the list ends the turn with
  // poison and recovery, then a new turn setup.
  turn_pos = pos > 19 ? 19 : pos;
  target_cursor = 1;
  if (pos > 19 || turn_order[pos] == 0) {
    // The end of the list: the turn ends.
    poison_damage();
    natural_recovery();
    turn_pos = 1;
    set_battle_state(BS_TURN_SETUP);
    return;
  }
  log_clear();
  set_battle_state(BS_ACTION_START);
}

}  // namespace

void set_battle_state(int32_t s) {
  battle_state = s;
  state_frames = 0;
}

void set_battle_result(int32_t r) {
  battle_result = r;
  result_set = 1;
}

void advance_turn() {
  // 1. The next target of the same actor.
  if (target_cursor < 9 && find_target(target_cursor + 1)) {
    set_battle_state(BS_RESOLVE);
    return;
  }
  // 2. The next actor, or 3. the end of the turn.
  if (turn_pos >= 19) {
    next_actor_from(20);
    return;
  }
  next_actor_from(turn_pos + 1);
}

// ---- states ------------------------------------------------------------------------

int32_t state_intro() {
  if (state_frames == 0) announce(WORDING_PARTY, 9, 0);
  // The opening message stays for 60 frames.
  if (++state_frames < 60) return STATE_STAY;
  log_clear();
  set_battle_state(BS_TURN_SETUP);
  return STATE_NEXT;
}

int32_t state_turn_setup() {
  target_cursor = 1;
  for (int32_t s = 1; s <= 6; ++s) {
    // Reservations and all target lists are cleared before slot states are recomputed.
    item_reserved_pos[s] = 0;
    party_target_side[s] = 0;
    for (int32_t i = 0; i < 10; ++i) party_targets[s][i] = 0;
  }
  for (int32_t k = 1; k <= 9; ++k)
    for (int32_t i = 0; i < 10; ++i) enemy_targets[k][i] = 0;
  update_slot_states();
  for (int32_t s = 1; s <= 6; ++s)
    if (party_slot_state[s] != 0) party_command[s][0] = CMD_ATTACK, party_command[s][1] = 0;
  bool enemies = false;
  for (int32_t k = 1; k <= 9; ++k) enemies = enemies || enemy_present[k] == 1;
  if (!enemies) {
    log_clear();
    set_battle_state(BS_VICTORY);
    return STATE_NEXT;
  }
  ++battle_turns;
  input_start_turn();
  // With nobody able to act, input is skipped.
  if (command_input.slot > 6) {
    set_battle_state(BS_ENEMY_CHOICE);
    return STATE_NEXT;
  }
  set_battle_state(BS_INPUT);
  return STATE_NEXT;
}

// Stays until command input, run from handle_command_keys, completes and changes the state.
int32_t state_input() { return STATE_STAY; }

int32_t state_enemy_choice() {
  // Enemy actions and the turn order are fixed on the first frame, then 15 frames pass before the
  // first actor.
  if (state_frames == 0) {
    choose_enemy_actions();
    build_turn_order();
  }
  if (++state_frames < 15) return STATE_STAY;
  next_actor_from(1);
  return STATE_NEXT;
}

namespace {

// The actor loses its action and the turn moves on to the next one.
int32_t skip_actor() {
  // next_actor_from has already set the next state; STATE_STAY leaves it for the next frame.
  next_actor_from(turn_pos >= 19 ? 20 : turn_pos + 1);
  return STATE_STAY;
}

}  // namespace

int32_t state_action_start() {
  if (state_frames == 0) {
    const int32_t unit = turn_order[turn_pos];
    actor_side = is_party_unit(unit) ? 1 : 2;
    actor = actor_side == 1 ? unit : unit - 10;
    // Every target of this actor has gone (an ailment can defeat an enemy
    // without redrawing the targets aimed at it): it loses its action.
    if (!find_target(1)) return skip_actor();
    set_action_fx();
    // MP is taken when the skill starts, not when it is chosen.
    if (actor_side == 1 && party_command[actor][0] == CMD_SKILL) {
      const int32_t cost = skill_ref(party_command[actor][1]).mp_cost;
      RosterEntry& r = roster[member_in(actor)];
      // Affordable when chosen; if something has taken the points since, the
      // action fails rather than driving them below zero.
      if (r.mp < cost) return skip_actor();
      r.mp -= cost;
    }
    anim_frame = 0;
    hits_landed = 0;
    result_value = 0;
    no_result = 0;
  }
  ++state_frames;
  // Drawn here, so panel_drawn makes the frame's later draw_battle_panel skip.
  draw_log_panel();
  if (!animation_step()) return STATE_STAY;
  battle_overlay = 0;
  set_battle_state(BS_RESOLVE);
  return STATE_NEXT;
}

int32_t state_resolve() {
  hits_landed = count_hits();
  result_value = 0;
  no_result = 0;
  if (hits_landed > 0) {
    const int32_t cmd = actor_side == 1 ? party_command[actor][0] : 0;
    // A party attack or skill on an enemy makes it blink for 16 frames.
    if (actor_side == 1 && party_target_side[actor] == 0 && (cmd == CMD_ATTACK || cmd == CMD_SKILL))
      enemy_flash[target] = 16;
    result_value = compute_result();
    // A hit that yields 0 sets no_result, and the apply step then shows no damage.
    no_result = result_value == 0;
  }
  set_battle_state(BS_APPLY);
  return STATE_NEXT;
}

namespace {

// Frame 0 of state 4 for a party member's action; returns how many frames the
// state lasts.
int32_t apply_party_action() {
  const int32_t cmd = party_command[actor][0];
  const int32_t e = member_in(target);
  if (hits_landed == 0) {
    // A miss shows the third message for 30 frames.
    announce(WORDING_PARTY, action_fx.msg[2], 1);
    play_se(SE_MISS);
    return 30;
  }
  if (cmd == CMD_DEFEND) return 11;
  if (cmd == CMD_RUN) {
    log_clear();
    // A run that lands sets result 1; run_battle then leaves its loop.
    set_battle_result(1);
    return 30;
  }
  if (cmd == CMD_ITEM && party_target_side[actor] == 1) {
    const int32_t pos = party_command[actor][1];
    const ItemRecord& it = command_item(actor);
    play_se(action_fx.sound[1]);
    int32_t did = 0;
    // Recovery and status items restore hp, then mp, of a living member, each capped at the
    // maximum; with both, result_value ends as the mp amount.
    if (e && (it.item_class == IC_RECOVERY || it.item_class == IC_STATUS)) {
      RosterEntry& r = roster[e];
      if (it.hp > 0 && r.ailment[AIL_DEAD] == 0) {
        r.hp += it.hp;
        if (r.hp > max_hp(e)) r.hp = max_hp(e);
        result_value = it.hp;
        announce(WORDING_PARTY, 11, 1);
        did = 1;
      }
      if (it.mp > 0 && r.ailment[AIL_DEAD] == 0) {
        r.mp += it.mp;
        if (r.mp > max_mp(e)) r.mp = max_mp(e);
        result_value = it.mp;
        announce(WORDING_PARTY, 12, 1);
        did = 1;
      }
    }
    // The item is used up whether or not it did anything; emptying a stack clears its item id.
    if (pos >= 1 && pos <= BAG_USED && bag[pos].count > 0) {
      if (--bag[pos].count == 0) bag[pos].item_id = 0;
    }
    if (!did) result_value = 0;
    // One frame when nothing was restored.
    return did ? 30 : 1;
  }
  if (party_target_side[actor] == 1) {
    // A skill on a member: healing, or a support skill that only gives ailments.
    const SkillRecord& s = skill_ref(party_command[actor][1]);
    if (s.effect == 1) play_se(action_fx.sound[1]);
    // Only a healing skill (effect 1) with a positive result on a living member adds hp; the rest
    // end in one frame and leave the work to the ailment step.
    if (s.effect != 1 || result_value <= 0 || !e || roster[e].ailment[AIL_DEAD] > 0) return 1;
    announce(WORDING_PARTY, action_fx.msg[1], 1);
    roster[e].hp += result_value;
    if (roster[e].hp > max_hp(e)) roster[e].hp = max_hp(e);
    return 30;
  }
  if (cmd == CMD_ITEM) {
    // An item thrown at an enemy is used up and does what its ailments do.
    const int32_t pos = party_command[actor][1];
    if (pos >= 1 && pos <= BAG_USED && bag[pos].count > 0 && --bag[pos].count == 0) bag[pos].item_id = 0;
    return 1;
  }
  if (no_result) return 1;
  announce(WORDING_PARTY, action_fx.msg[1], 1);
  play_se(action_fx.sound[1]);
  // Damage may take enemy_hp below 0; the defeat check tests for 0 or less. A hit also ends freeze
  // and sleep.
  enemy_hp[target] -= result_value;
  enemy_ailment[target][AIL_FREEZE] = 0;
  enemy_ailment[target][AIL_SLEEP] = 0;
  return 30;
}

int32_t apply_enemy_action() {
  if (hits_landed == 0) {
    announce(WORDING_ENEMY, action_fx.msg[2], 1);
    play_se(SE_MISS);
    return 30;
  }
  if (no_result) return 1;
  const int32_t e = member_in(target);
  announce(WORDING_ENEMY, 4, 1);
  play_se(SE_HIT);
  // Party hp may go negative here; the defeat check then sets it to 0. Each hit adds ten frames of
  // panel shake.
  roster[e].hp -= result_value;
  shake_frames += 10;
  roster[e].ailment[AIL_FREEZE] = 0;
  roster[e].ailment[AIL_SLEEP] = 0;
  return 30;
}

int32_t apply_length;

}  // namespace

int32_t state_apply() {
  // The action is applied once, on frame 0, which also sets how many frames the state lasts.
  if (state_frames == 0) apply_length = actor_side == 1 ? apply_party_action() : apply_enemy_action();
  if (result_set) return STATE_STAY;
  if (++state_frames < apply_length) return STATE_STAY;
  set_battle_state(BS_DEFEAT_CHECK);
  return STATE_NEXT;
}

int32_t state_defeat_check() {
  const bool on_enemy = actor_side == 1 && party_target_side[actor] == 0;
  // A felled enemy gets message, sound and spoils on frame 0, then a 32-frame dissolve before it
  // is removed.
  if (on_enemy && target >= 1 && target <= 9 && enemy_present[target] == 1 && enemy_hp[target] <= 0) {
    if (state_frames == 0) {
      announce(WORDING_PARTY, 6, 1);
      play_se(SE_FALL);
      enemy_fade[target] = 32;
      const int32_t m = enemy_monster[target];
      if (m >= 0 && m < MONSTER_COUNT) {
        spoils_exp += monster_table.exp[m];
        spoils_money += monster_table.money[m];
      }
    }
    if (enemy_fade[target] > 0) --enemy_fade[target];
    if (++state_frames < 32) return STATE_STAY;
    enemy_present[target] = 0;
    enemy_fade[target] = 0;
    bool left = false;
    for (int32_t k = 1; k <= 9; ++k) left = left || enemy_present[k] == 1;
    // With enemies left, targets on the fallen one are redrawn; with none, turn_pos 19 makes
    // advance_turn end the turn, and the next turn setup finds no enemies and goes to victory.
    if (left) retarget(target);
    else turn_pos = 19;
    advance_turn();
    return STATE_NEXT;
  }
  const int32_t e = actor_side == 2 ? member_in(target) : 0;
  // A member at 0 hp or less who is not yet out falls after 30 frames, and the ailment step is
  // then skipped.
  if (e && roster[e].hp <= 0 && party_slot_state[target] < 2) {
    if (state_frames == 0) announce(WORDING_ENEMY, 6, 1);
    if (++state_frames < 30) return STATE_STAY;
    roster[e].hp = 0;
    roster[e].ailment[AIL_DEAD] = 1;
    // A nonzero return from update_slot_states goes to the defeat state.
    if (update_slot_states()) {
      log_clear();
      set_battle_state(BS_DEFEAT);
      return STATE_NEXT;
    }
    retarget(target);
    advance_turn();
    return STATE_NEXT;
  }
  set_battle_state(BS_AILMENTS);
  return STATE_NEXT;
}

namespace {

// Frame 0 of the ailment step: gives or cures, and sets how long it lasts.
void start_ailment_step() {
  ailment_none = 1;
  for (int32_t i = 0; i < 5; ++i) ailment_result[i] = 0;
  // 80 frames by default, 90 when an enemy misses or gives nothing. Setting state_frames to 61
  // shows the nothing-happened message instead of ailment lines, the last of which is shown at
  // frame 60.
  ailment_frames_end = 80;
  if (actor_side == 2) {
    if (hits_landed == 0) {
      ailment_frames_end = 90;
      return;
    }
    ailment_none = give_ailments(2);
    if (ailment_none) ailment_frames_end = 90;
    if (ailment_none && result_value == 0) {
      announce(WORDING_ENEMY, 19, 1);
      state_frames = 61;
    }
    return;
  }
  const int32_t cmd = party_command[actor][0];
  if (party_target_side[actor] == 0) {
    ailment_none = give_ailments(1);
    // For a party action on an enemy, the no-effect message also needs exactly one hit.
    if (ailment_none && result_value == 0 && hits_landed == 1) {
      announce(WORDING_PARTY, 19, 1);
      state_frames = 61;
    }
    return;
  }
  // Ally actions cure for a healing skill or recovery item and give ailments for effect 3 or a
  // status item; anything else leaves ailment_none at 1.
  const int32_t effect = cmd == CMD_SKILL ? skill_ref(party_command[actor][1]).effect : 0;
  const int32_t item_class = cmd == CMD_ITEM ? command_item(actor).item_class : 0;
  // The item was used up in the apply step; its record is read from the table.
  if (effect == 1 || item_class == IC_RECOVERY) ailment_none = cure_ailments();
  else if (effect == 3 || item_class == IC_STATUS) ailment_none = give_ailments(3);
  if (ailment_none && result_value == 0) {
    announce(WORDING_PARTY, 20, 1);
    state_frames = 61;
  }
}

void show_next_ailment() {
  // Called on frames 0, 20, 40 and 60, which read ailment_result entries 1..4; an entry of 0 shows
  // nothing.
  const int32_t i = state_frames / 20 + 1;
  if (i < 1 || i > 4) return;
  const int32_t n = ailment_result[i];
  if (n <= 0) return;
  ailment_shown = n;
  const int32_t wording = actor_side == 2 || party_target_side[actor] == 1 ? WORDING_ENEMY : WORDING_PARTY;
  const bool cured = actor_side == 1 && party_target_side[actor] == 1 &&
                     ((party_command[actor][0] == CMD_SKILL && skill_ref(party_command[actor][1]).effect == 1) ||
                      (party_command[actor][0] == CMD_ITEM && command_item(actor).item_class == IC_RECOVERY));
  // Ailment number n picks message 50+n when cured and 30+n when given, with 62 and 61 above 20: a
  // cured ailment 3 shows message 53.
  if (cured) announce(wording, n <= 20 ? 50 + n : 62, 1);
  else announce(wording, n <= 20 ? 30 + n : 61, 1);
}

}  // namespace

int32_t state_ailments() {
  if (state_frames == 0) {
    const int32_t cmd = actor_side == 1 ? party_command[actor][0] : 0;
    // Party attacks, defends, runs and misses have no ailment step.
    if (actor_side == 1 && (cmd == CMD_ATTACK || cmd == CMD_DEFEND || cmd == CMD_RUN || hits_landed == 0)) {
      advance_turn();
      return STATE_NEXT;
    }
    start_ailment_step();
  }
  if (state_frames % 20 == 0 && state_frames <= 60) show_next_ailment();
  if (++state_frames < ailment_frames_end) return STATE_STAY;
  // After an enemy's ailments a party wipe goes to defeat; otherwise targets on the target slot
  // are redrawn.
  if (actor_side == 2) {
    if (update_slot_states()) {
      log_clear();
      set_battle_state(BS_DEFEAT);
      return STATE_NEXT;
    }
    retarget(target);
  }
  advance_turn();
  return STATE_NEXT;
}

// ---- the scene ---------------------------------------------------------------------

void battle_setup(int32_t troop, int32_t background, int32_t no_escape_arg) {
  // Every enemy position is cleared before place_troop fills the troop.
  for (int32_t k = 1; k <= 9; ++k) {
    enemy_present[k] = 0;
    enemy_monster[k] = 0;
    enemy_hp[k] = 0;
    enemy_flash[k] = 0;
    enemy_fade[k] = 0;
    enemy_skill[k] = 0;
    for (int32_t i = 0; i < 100; ++i) enemy_ailment[k][i] = 0;
    for (int32_t i = 0; i < 10; ++i) enemy_targets[k][i] = 0;
  }
  place_troop(troop);
  for (int32_t s = 1; s <= 6; ++s) {
    party_command[s][0] = party_command[s][1] = party_command[s][2] = 0;
    item_reserved_pos[s] = 0;
  }
  result_value = hits_landed = spoils_exp = spoils_money = 0;
  // Any nonzero argument is stored as 1.
  no_escape = no_escape_arg != 0 ? 1 : 0;
  battle_background = background;
  battle_overlay = 0;
  shake_frames = 0;
  set_battle_state(BS_INTRO);
  turn_pos = 1;
  battle_turns = 0;
  battle_result = 0;
  result_set = 0;
  update_slot_states();
  reset_command_input();
  log_clear();
}

namespace {

struct StateRow {
  int32_t state;
  int32_t (*run)();
};

// The fixed order in which the states are tested each frame: a state that
// switches to a later one lets that one run in the same frame.
const StateRow STATE_ORDER[] = {
    {BS_INTRO, state_intro},
    {BS_TURN_SETUP, state_turn_setup},
    {BS_INPUT, state_input},
    {BS_ENEMY_CHOICE, state_enemy_choice},
    {BS_ACTION_START, state_action_start},
    {BS_RESOLVE, state_resolve},
    {BS_APPLY, state_apply},
    {BS_DEFEAT_CHECK, state_defeat_check},
    {BS_AILMENTS, state_ailments},
    {BS_VICTORY, state_victory},
    {BS_EXPERIENCE, state_experience},
    {BS_DEFEAT, state_defeat},
};

void run_states() {
  for (const StateRow& row : STATE_ORDER) {
    if (battle_state != row.state) continue;
    // The loop never goes back, so a state that switches to an earlier row runs next frame.
    if (row.run() == STATE_STAY) return;
  }
}

}  // namespace

int32_t run_battle(int32_t music, int32_t troop, int32_t background, int32_t no_escape_arg) {
  battle_setup(troop, background, no_escape_arg);
  // Music 0 stops the current background music instead.
  if (music != 0) play_music(music);
  else kit_stop_sound(bgm_handle);
  in_battle = 1;
  for (;;) {
    begin_frame();
    draw_battle_backdrop();
    if (battle_state == BS_INTRO)
      key_latch[KEY_DOWN] = key_latch[KEY_LEFT] = key_latch[KEY_UP] = key_latch[KEY_RIGHT] = 1;
    run_states();
    draw_battle_panel();
    const int32_t stop = frame_step();
    // Keys are read after the frame step, so input acts on the next frame's states and draws.
    handle_command_keys();
    if (result_set || stop) break;
  }
  log_clear();
  in_battle = 0;
  battle_overlay = 0;
  // 0 unless a result was set, as when frame_step stops the loop first.
  return result_set ? battle_result : 0;
}
