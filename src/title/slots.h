// The five save slots: the slot list both the save screen and the continue
// screen draw, saving and loading.
#pragma once
#include <cstdint>

// 0 if the slot can be loaded (its file is complete and marked as saved),
// -1 otherwise.
int32_t slot_usable(int32_t slot);
// The heading and the five slots of the list.
void draw_slot_list();
// Writes the current game into the slot's file: 0 saved, -1 nothing saved
// (no such file, or a write failed; the slot then keeps what it held).
int32_t save_slot(int32_t slot);
// Reads the slot into the game; -1 if it cannot be opened or is not a
// complete slot file, else 0.
int32_t load_slot(int32_t slot);
