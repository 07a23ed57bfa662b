// Event slots, messages, waits, walks, warps, treasure, inns and recovery:
// what the scripts of each map are built from. Every primitive that shows
// frames runs them through the one frame step and returns at once after Esc
// or a closed window.
#pragma once
#include <cstdint>

#include "field/field.h"
#include "stats/stats.h"

struct DumpSink;

// One pass of every map's script section (only the current map's acts).
void run_event_scripts();
// Hands the field its per-frame script pass (start-up).
void install_event_scripts();
// The map of the section running now (0 outside the pass). A section that
// has warped away places and configures no more slots.
extern int32_t script_section_map;

// The sprite value of an invisible slot (cell 1000 holds no picture).
constexpr int32_t SPRITE_NONE = 1000;

// Trigger values of a slot.
constexpr int32_t TRIGGER_NONE = 0, TRIGGER_TOUCH = 1, TRIGGER_TALK = 2, TRIGGER_AUTO = 3;

// Screen transitions of a warp.
constexpr int32_t FX_NONE = 0, FX_SPLIT = 1, FX_JOIN = 2, FX_CLOSE = 3, FX_OPEN = 4;

// Sound effects the scripts play themselves.
constexpr int32_t SE_CONFIRM_SOUND = 6, SE_BATTLE_BEAT = 7, SE_TREASURE = 8, SE_REFUSE_SOUND = 9;

// ---- Slots -------------------------------------------------------------
void place_slot(int32_t slot, int32_t x, int32_t y);
void configure_slot(int32_t slot, int32_t sprite, int32_t trigger, int32_t dir, int32_t speed,
                    int32_t walk_on, int32_t turns);
// Starts one step of a slot (shown by the field over the next 16 frames).
void slot_step(int32_t slot, int32_t dir);
// Mode 0 turns the slot; mode 1 turns it, steps and shows the step.
void move_slot(int32_t mode, int32_t slot, int32_t dir);
void face_party(int32_t slot);
// A townsperson's idle walk: one try every 60 frames, never onto the party.
void wander(int32_t slot);
void tick_timer(int32_t slot);

// ---- Party -------------------------------------------------------------
// Mode 0 turns the party; mode 1 turns it, steps and shows the step.
void move_party(int32_t mode, int32_t dir);

// ---- Messages ----------------------------------------------------------
constexpr int32_t MESSAGE_ROWS = 9;        // rows 1..4 shown, 5..8 scroll in, 0 unused
constexpr int32_t MESSAGE_ROW_BYTES = 80;  // bytes of one row (a terminating zero after them)
extern char message_rows[MESSAGE_ROWS][MESSAGE_ROW_BYTES + 1];
extern int32_t message_open;     // 1 while a message shows; the next one scrolls in
extern int32_t message_waiting;  // 1 while a message waits for Z
// Shows up to four ';'-separated lines and waits for a fresh Z press.
void show_message(const char* text);
// Empties the box: the next message starts a new one.
void close_message();
// Draws the box with its four rows over whatever was drawn.
void draw_message_box();

// ---- Timing and effects ------------------------------------------------
void wait_frames(int32_t n);  // 6·n frames of the plain field
void flash();                 // two white frames over the field
void set_event_music(int32_t track, int32_t keep);

// ---- Event control -----------------------------------------------------
void end_event();
int32_t has_joined(int32_t entry);

// ---- Map change --------------------------------------------------------
void warp(int32_t map, int32_t x, int32_t y, int32_t out_effect, int32_t in_effect);
void warp_event(int32_t slot, int32_t x, int32_t y, int32_t sprite, int32_t map, int32_t dest_x,
                int32_t dest_y, int32_t out_effect, int32_t in_effect, int32_t show_banner,
                const char* banner);
// Puts the party on a map and tile as a warp does, without any frames.
void place_party(int32_t map, int32_t x, int32_t y);

// ---- Rewards and care --------------------------------------------------
void chest_event(int32_t slot, int32_t x, int32_t y, int32_t item, int32_t flag_index,
                 int32_t closed_sprite, int32_t open_sprite, const char* text);
void inn();
// A locked door: the door picture, solid and talked to, until open_flag is
// set; then nothing, walkable. Talked to, it opens (and sets open_flag) when
// key_flag is set, else shows the refusal (0 for the usual one).
void door_event(int32_t slot, int32_t x, int32_t y, int32_t open_flag, int32_t key_flag, const char* refusal);
constexpr int32_t CELL_DOOR = 6018;
// Entries 4, 3, 5, 6, 7, 8 become the whole party and the menu order.
void set_story_party();
// Joins a character with her gear, healed (the recruit idiom's glue).
void recruit(int32_t entry, int32_t level, int32_t right, int32_t left, int32_t body, int32_t arm);

// ---- Shops -------------------------------------------------------------
// Clears the shop list, writes the goods (0 ends the list early) and opens
// the shop with the keeper's face cell.
void open_shop(int32_t face_cell, const int32_t* goods, int32_t count);
// The same with the magic shop's introduction first.
void open_magic_shop(const int32_t* goods, int32_t count);

// Dump fields of the events: message, slots, bag, levels.
void dump_events(DumpSink& sink);
