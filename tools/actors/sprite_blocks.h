// Where each walking block lies on ZEPHRA_char01.bmp (320×640): a block is
// two frames wide (32 px) and four facings tall (64 px). The game cuts the
// same places (src/core/resources.cpp, load_characters); a test holds the
// two tables together.
#pragma once

// Top-left corner of the walking block whose first cell is `first`; false
// when no block starts there.
inline bool block_corner(int first, int& x, int& y) {
  struct Row {
    int first, count, y, x;  // x: where the row's first block starts
  };
  // the sheet's own rows, then the blocks added in the room they leave
  // unused (the place at the end of the row at 576 takes 2101: 1991 and
  // 2001 would share cells with the monster pictures)
  static const Row rows[] = {{1011, 10, 0, 0},   {1111, 4, 64, 0},    {1211, 10, 128, 0},  {1311, 10, 192, 0},
                             {1411, 9, 256, 0},  {1511, 9, 320, 0},   {1711, 3, 448, 0},   {1811, 7, 512, 0},
                             {1911, 7, 576, 0},  {1151, 6, 64, 128},  {1741, 6, 448, 96},  {1611, 10, 384, 0},
                             {1801, 1, 448, 288}, {1881, 3, 512, 224}, {1981, 1, 576, 224}, {2101, 1, 576, 256}};
  for (const Row& r : rows)
    if (first >= r.first && first < r.first + 10 * r.count && (first - r.first) % 10 == 0) {
      x = r.x + 32 * ((first - r.first) / 10);
      y = r.y;
      return true;
    }
  return false;
}
