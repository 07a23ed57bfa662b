// The shop screen every shopkeeper opens, and the magic shop's introduction.
#pragma once
#include <cstdint>

constexpr int32_t SHOP_GOODS = 10;  // list positions 1..10
// The goods on sale in display order (position 0 unused, 0 = nothing);
// written by the event that opens the shop.
extern int32_t shop_list[SHOP_GOODS + 1];
// 1 while the shop screen (or the magic shop's introduction) is open.
extern int32_t shop_open;

// Runs the shop with the keeper's face cell (a 48×48 face, or the first cell
// of a walking set for keepers without a face) until the player leaves.
void shop_screen(int32_t face_cell);
// The magic-shop keeper introduces herself, then her shop opens.
void magic_shop_introduction();
