// The battle scene: the enemy and party tables of one battle, its turn state,
// the battle log, and run_battle, which plays a battle out in its own frame
// loop and returns its result.
#pragma once
#include <cstdint>

#include "db/monsters.h"

struct DumpSink;

// ---- states ----------------------------------------------------------------------
enum BattleState : int32_t {
  BS_INTRO = -1,
  BS_TURN_SETUP = 0,
  BS_INPUT = 1,
  BS_ENEMY_CHOICE = 101,
  BS_ACTION_START = 2,
  BS_RESOLVE = 3,
  BS_APPLY = 4,
  BS_DEFEAT_CHECK = 5,
  BS_AILMENTS = 6,
  BS_VICTORY = 99,
  BS_EXPERIENCE = 100,
  BS_DEFEAT = 999,
};

// Commands of party_command[slot][0].
enum BattleCommand : int32_t {
  CMD_ATTACK = 1,
  CMD_SKILL = 2,
  CMD_DEFEND = 3,
  CMD_RUN = 4,
  CMD_ITEM = 5,
};

constexpr int32_t RANGE_ALL = 4;  // target list mode and skill/item range that hits everyone
constexpr int32_t ITEM_SMOKE = 11;

// Ailment numbers.
enum Ailment : int32_t {
  AIL_DEAD = 1, AIL_POISON, AIL_STONE, AIL_STUN, AIL_BLIND, AIL_PARALYSIS, AIL_SILENCE,
  AIL_FREEZE, AIL_CURSE, AIL_SLEEP, AIL_SPEED_UP = 21,
};

// ---- enemy slots 1..9 (enemy_monster, enemy_hp, enemy_present and
// enemy_column live with the troops in db/monsters.h) ------------------------------
extern int32_t enemy_flash[10];
extern int32_t enemy_fade[10];
extern int32_t enemy_skill[10];
extern int32_t enemy_targets[10][10];
extern int32_t enemy_ailment[10][100];
extern int32_t enemy_slot_state[10];

// ---- party slots 1..6 ------------------------------------------------------------
extern int32_t party_slot_state[7];
extern int32_t party_command[7][3];
extern int32_t party_targets[7][10];
extern int32_t party_target_side[7];
extern int32_t item_reserved_pos[7];

// ---- turn state ------------------------------------------------------------------
extern int32_t battle_state;
extern int32_t state_frames;
extern int32_t turn_order[20];
extern int32_t turn_pos;
extern int32_t actor_side;  // 1 party, 2 enemy
extern int32_t actor;
extern int32_t target;
extern int32_t target_cursor;
extern int32_t hits_landed;
extern int32_t result_value;
extern int32_t no_result;
extern int32_t ailment_result[5];  // entries 1..4
extern int32_t ailment_shown;
extern int32_t ailment_none;
extern int32_t spoils_exp, spoils_money;
extern int32_t no_escape;
extern int32_t battle_overlay;
extern int32_t shake_frames;
extern int32_t battle_background;
extern int32_t battle_turns;  // turns begun in this battle (tools, dump)

// ---- command input -----------------------------------------------------------------
enum MenuLevel : int32_t {
  LEVEL_COMMAND = 1,
  LEVEL_ENEMY_TARGET = 2,
  LEVEL_ALLY_TARGET = 3,
  LEVEL_SKILLS = 4,
  LEVEL_ITEMS = 5,
};
struct CommandInput {
  int32_t slot;          // party slot whose command is being given
  int32_t depth;         // levels open, 1..3
  int32_t level[4];      // level kind at each depth 1..3
  int32_t cursor_x[4];
  int32_t cursor_y[4];
  int32_t hits_all;      // the command being built hits everyone
  int32_t item_list[9];  // the turn's item list: bag positions, entries 1..8
  int32_t item_count;
};
extern CommandInput command_input;
// Items of a bag position reserved this turn by members other than except_slot.
int32_t reserved_count(int32_t bag_pos, int32_t except_slot);

// ---- the battle log: 4 lines of 60 bytes -------------------------------------------
constexpr int32_t LOG_LINES = 4;
constexpr int32_t LOG_LINE_SIZE = 60;
extern char battle_log[LOG_LINES + 1][LOG_LINE_SIZE];  // lines 1..4
extern int32_t log_line;
extern int32_t log_pos;
void log_clear();
void log_append(const char* text);
void log_append_number(int32_t n);

// ---- the scene -------------------------------------------------------------------
// Plays a battle: 1 won or escaped, -1 wiped out, 0 the window closed or
// Esc held (return_to_title set).
int32_t run_battle(int32_t music, int32_t troop, int32_t background, int32_t no_escape_arg);

// Resets the battle tables as a new battle does, without music or frames
// (run_battle's set-up; tests and tools).
void battle_setup(int32_t troop, int32_t background, int32_t no_escape_arg);

// Draws the battle screen as it stands, without running a state (bench).
void draw_battle_screen();

// Dump fields: battle_state, enemies, hp, mp, log.
void dump_battle(DumpSink& sink);

// Sound effects the battle plays.
constexpr int32_t SE_ATTACK = 1;
constexpr int32_t SE_HIT = 2;
constexpr int32_t SE_MISS = 3;
constexpr int32_t SE_SPELL = 4;
constexpr int32_t SE_FALL = 5;
constexpr int32_t SE_OK = 6;
constexpr int32_t MUSIC_VICTORY = 10;
constexpr int32_t MUSIC_DEFEAT = 11;
