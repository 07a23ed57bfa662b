// The title scene, and the state of a new game that it prepares on entry.
#pragma once
#include <cstdint>

void title_scene();

// The map state of a new game: map 2 at (63, 25) facing down, no vehicles.
void reset_map_state();
// Every other table of a new game: working tables, the party of one,
// money, bag and story tables.
void reset_game_state();
