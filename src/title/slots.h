// The five save slots as the continue screen sees them.
#pragma once
#include <cstdint>

// 0 if the slot can be loaded, -1 otherwise.
int32_t slot_usable(int32_t slot);
// The heading and the five slots of the list.
void draw_slot_list();
// Reads the slot into the game; -1 if it cannot be opened, else 0.
int32_t load_slot(int32_t slot);
