// Play lines of the replay tool: long scenarios walk and talk through the
// game's own keys instead of setting state.
//
//   walk X Y   walk by the shortest path on the current map to (X, Y); the
//              line ends there, or on another map when (X, Y) was a warp
//   talk       Z at what stands in front, then Z through the messages until
//              the event is over (a shop is left with X)
//
// Battles met on the way are played by play_battle_frame.
#pragma once
#include <cstdint>

constexpr int32_t PLAY_WALK = 1, PLAY_TALK = 2;

// Starts a play line.
void play_begin(int32_t kind, int32_t x, int32_t y);
// Called after every presented frame while the line runs: holds the keys of
// the next frame. 0 while playing, 1 when done, -1 when stuck (with a reason).
int32_t play_frame(const char** why);
// The keys of one frame of a battle.
void play_battle_frame();
