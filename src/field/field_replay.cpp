// Replay-script commands that set up the field: not reachable from the game.
#include "app/replay.h"

int32_t replay_warp(int32_t, int32_t, int32_t) { return -1; }
int32_t replay_flag(int32_t, int32_t) { return -1; }
