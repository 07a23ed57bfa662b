// Start-up, the scene switch and shut-down: the program around the scenes.
#pragma once
#include <cstdint>

// Key for the resource archives; kept as a named constant so it is never
// spelled out anywhere else.
extern const char ARCHIVE_KEY[];
// Extension of the archive that may stand in for a resource folder.
extern const char ARCHIVE_EXT[];

// Start-up after the kit is running: the off-screen image, the colour key,
// the master tables, every picture and sound, and the wiring between the
// field and the story scripts. Tests and benchmarks call it on the headless
// kit to get the game's state without the scene loop. Every damaged or
// missing file is named on stderr; returns -1 when the game cannot be played
// (no pictures folder, no font or title picture, no map folder or first
// maps), else 0.
int32_t load_game_data();

// Exit code of a game folder that cannot be played (after the messages).
constexpr int32_t EXIT_DAMAGED_FOLDER = 3;
// The first place a new game needs: maps 0 (the tile attributes) to this one
// must be present.
constexpr int32_t FIRST_PLACE_MAP = 2;

// The whole program: start-up, the scene loop, shut-down. Returns the exit
// code (0; -1 when the kit could not start; EXIT_DAMAGED_FOLDER).
int32_t run_game();

// A seed set here before run_game replaces the time at start-up (replay tool).
void set_start_seed(uint32_t seed);
void clear_start_seed();
