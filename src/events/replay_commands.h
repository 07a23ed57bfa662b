// Commands of the replay tool that set up the field and the story: not
// reachable from the game. They return 0 on success, -1 when the arguments
// make no sense.
#pragma once
#include <cstdint>

int32_t replay_warp(int32_t map, int32_t x, int32_t y);
int32_t replay_flag(int32_t flag, int32_t value);
// The ship on the world map: state 0 takes it away, 1 parks it at (x, y),
// 2 puts the party aboard at (x, y) (warping there, as the temple harbour's
// scene does).
int32_t replay_ship(int32_t x, int32_t y, int32_t state);
// The flying ship likewise: 0 takes it away, 1 parks it at (x, y), 2 puts
// the party aboard at (x, y), in the air (as the temple town's scene does).
int32_t replay_airship(int32_t x, int32_t y, int32_t state);
// A character joins at a level, healed; items into the bag; the money.
int32_t replay_join(int32_t entry, int32_t level);
int32_t replay_give(int32_t item, int32_t count);
int32_t replay_money(int32_t amount);
// A character raised to a level by experience, as battles raise her (her
// growth and her skills of each level), with the status points spent the way
// the fight tool spends them, in her gear (right, left, body, arm; all 0
// keeps what she wears), healed. Stands in for the levels of earlier
// chapters in the story segments' set-ups.
int32_t replay_raise(int32_t entry, int32_t level, int32_t right, int32_t left, int32_t body, int32_t arm);
