// Pictures cut into numbered cells, the sound effects and the music.
#pragma once
#include <cstdint>

constexpr int32_t CELL_COUNT = 7000;
constexpr int32_t SE_COUNT = 10;      // effects 1..9
constexpr int32_t MUSIC_TRACKS = 28;  // tracks 1..28; 17 has no file

extern int32_t cell_image[CELL_COUNT];
extern int32_t se_sound[SE_COUNT];
extern int32_t bgm_handle;
extern int32_t bgm_track;

// Loads every picture sheet, cuts every cell, then loads effects 1..9. Each
// sheet or effect that fails is named on stderr and left blank or silent.
// Returns -1 when the font or the title picture failed (the game cannot be
// shown), else 0.
int32_t load_resources();
// Cuts eight 16×16 walking cells (four facings × two frames) of a 32×64
// block at (x, y) of the character sheet.
void cut_sprite_block(int32_t sheet, int32_t first_cell, int32_t y, int32_t x);

void play_music(int32_t track);
void play_se(int32_t index);

// File names of the effects and the tracks, relative to the game folder
// (nullptr where a number has no file).
const char* se_file(int32_t index);
const char* music_file(int32_t track);

// Monster pictures: cell of a sheet number and position.
inline int32_t monster_cell(int32_t sheet, int32_t position) { return 1996 + 5 * sheet + position; }
