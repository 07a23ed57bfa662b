// Commands of the replay tool that set up the field and the story: not
// reachable from the game. They return 0 on success, -1 when the arguments
// make no sense.
#pragma once
#include <cstdint>

int32_t replay_warp(int32_t map, int32_t x, int32_t y);
int32_t replay_flag(int32_t flag, int32_t value);
// A character joins at a level, healed; items into the bag; the money.
int32_t replay_join(int32_t entry, int32_t level);
int32_t replay_give(int32_t item, int32_t count);
int32_t replay_money(int32_t amount);
