// Play lines of the replay tool: long scenarios walk and talk through the
// game's own keys instead of setting state.
//
//   walk X Y   walk by the shortest path on the current map to (X, Y); the
//              line ends there, or on another map when (X, Y) was a warp
//   talk       Z at what stands in front, then Z through the messages until
//              the event is over (a shop is left with X); a battle inside
//              the event is played however long it lasts
//   grind X1 Y1 X2 Y2 LEVEL
//              walk back and forth between two tiles of the current map,
//              playing every battle met, until every member of the party
//              stands at LEVEL or above; it stops sooner, for a rest, once a
//              battle leaves a member down or below a third of her HP, or the
//              party below half its HP
//   spend      open the menu and spend every member's status points (きょうか)
//              and skill points (スキル) as a player would: fighters STR, VIT,
//              DEX in turn, casters INT, INT, DEX, the heroine VIT, VIT, STR;
//              skill points round the skills that do something
//   flee 1|0   from now on the play lines run from battles that can be run
//              from (every member picks RUN), as a player crossing land too
//              strong for the party does; 0 goes back to fighting them
//
// Battles met on the way are played by play_battle_frame.
#pragma once
#include <cstdint>

constexpr int32_t PLAY_WALK = 1, PLAY_TALK = 2, PLAY_GRIND = 3, PLAY_SPEND = 4, PLAY_FLEE = 5;

// Starts a play line; args are the line's numbers (walk: X Y; grind: X1 Y1
// X2 Y2 LEVEL).
void play_begin(int32_t kind, const int32_t* args);
// Called after every presented frame while the line runs: holds the keys of
// the next frame. 0 while playing, 1 when done, -1 when stuck (with a reason).
int32_t play_frame(const char** why);
// The keys of one frame of a battle.
void play_battle_frame();
