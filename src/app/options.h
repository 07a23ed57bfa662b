// The program's command line and the player's settings file, read before the
// window opens.
#pragma once
#include <cstdint>
#include <cstdio>

struct GameOptions {
  int32_t fullscreen;  // -1 as the settings say, 0 --window, 1 --fullscreen
  int32_t scale;       // 0 as the settings say, else --scale N
  int32_t mute;        // --mute: no music and no effects this run
};

// Reads the options. Returns -1 when the game should start, else the exit
// code: 0 after --help (usage on out) or --version, 2 after an unknown or
// broken option (what is wrong and the usage line on err).
int32_t parse_options(int argc, char** argv, GameOptions* options, FILE* out, FILE* err);

// The whole program as started from the desktop: the options, the settings
// file, then run_game. Returns the exit code.
int32_t start_game(int argc, char** argv);
