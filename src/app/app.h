// Start-up, the scene loop and the end of every frame.
#pragma once
#include <cstdint>

// Scene numbers held in scene_no.
constexpr int32_t SCENE_TITLE = 1;
constexpr int32_t SCENE_FIELD = 2;
constexpr int32_t SCENE_MENU = 3;
constexpr int32_t SCENE_QUIT = 99;

extern int32_t scene_no;
extern int32_t return_to_title;
extern int32_t screen_image;
extern int32_t fill_screen;
extern int32_t fill_color_r, fill_color_g, fill_color_b;
extern int32_t in_battle;

// Key for the resource archives; kept as a named constant so it is never
// spelled out anywhere else.
extern const char ARCHIVE_KEY[];

// Ends every frame of every scene and nested screen: the black (or coloured)
// cover of the field, the doubled copy to the window, and the wait for the
// display.
void present_frame();

// Start of every frame: select the off-screen image and clear it.
void begin_frame();

// Steps 6 and 7 of a frame, after the keys were read and acted on: Esc held
// (outside the title) asks to return to the title; a closed window or that
// request ends the loop. Returns 1 when the caller's loop must end.
int32_t frame_should_end();

// Start-up after the kit is running: the off-screen image, the colour key,
// the master tables and every picture and sound. Tests and benchmarks call
// it on the headless kit to get the game's state without the scene loop.
void load_game_data();

// The whole program: start-up, the scene loop, shut-down. Returns the exit
// code (0, or -1 when the kit could not start).
int32_t run_game();

// A seed set here before run_game replaces the time at start-up (replay tool).
void set_start_seed(uint32_t seed);
void clear_start_seed();

// The game's one random generator: 0..32767, reproducible from a seed.
void seed_random(uint32_t seed);
int32_t random_next();
uint32_t random_state();
