// What the battle's own files share: the state functions, the command input
// and the drawing. Nothing outside src/battle/ includes this.
#pragma once
#include <cstdint>

// A state function returns STATE_NEXT when the battle switched to another
// state (a later one runs in the same frame), STATE_STAY when the frame ends.
constexpr int32_t STATE_STAY = 0;
constexpr int32_t STATE_NEXT = 1;

void set_battle_state(int32_t s);
void set_battle_result(int32_t r);

// Flow (flow.cpp).
int32_t state_intro();
int32_t state_turn_setup();
int32_t state_input();
int32_t state_enemy_choice();
int32_t state_action_start();
int32_t state_resolve();
int32_t state_apply();
int32_t state_defeat_check();
int32_t state_ailments();
void advance_turn();

// Rewards (rewards.cpp).
int32_t state_victory();
int32_t state_experience();
int32_t state_defeat();

// Command input (commands.cpp).
void reset_command_input();
void input_start_turn();
void handle_command_keys();

// The presentation numbers of the current action.
struct ActionFx {
  int32_t msg[3];
  int32_t anim_kind, anim_variant;
  int32_t sound[3];
};
extern ActionFx action_fx;
extern int32_t anim_frame;

// Drawing (draw.cpp).
void draw_battle_backdrop();
void draw_battle_panel();
void draw_log_panel();
// Plays one frame of the current action's animation; 1 when it has finished.
int32_t animation_step();
