// Start-up, the scene switch and shut-down: the program around the scenes.
#pragma once
#include <cstdint>

// Key for the resource archives; kept as a named constant so it is never
// spelled out anywhere else.
extern const char ARCHIVE_KEY[];

// Start-up after the kit is running: the off-screen image, the colour key,
// the master tables, every picture and sound, and the wiring between the
// field and the story scripts. Tests and benchmarks call it on the headless
// kit to get the game's state without the scene loop.
void load_game_data();

// The whole program: start-up, the scene loop, shut-down. Returns the exit
// code (0, or -1 when the kit could not start).
int32_t run_game();

// A seed set here before run_game replaces the time at start-up (replay tool).
void set_start_seed(uint32_t seed);
void clear_start_seed();
