// The bitmap font, windows, numbers and cells: the drawing vocabulary of
// every screen.
#pragma once
#include <cstdint>

// Cells of the font sheet: hiragana, katakana, digits/capitals/punctuation.
constexpr int32_t CELL_HIRAGANA = 101;
constexpr int32_t CELL_KATAKANA = 181;
constexpr int32_t CELL_SYMBOLS = 261;
constexpr int32_t CELL_VOICED_MARK = 163;
constexpr int32_t CELL_HALF_VOICED_MARK = 165;
constexpr int32_t CELL_CURSOR = 421;

// What a two-byte Shift-JIS character draws: its glyph cell (0 for none) and
// the mark above it (0, 163 voicing or 165 half-voicing).
struct GlyphCells {
  int32_t cell;
  int32_t mark;
};
GlyphCells glyph_cells(uint8_t lead, uint8_t trail);

// Text of double-byte characters, one 8-px column each, marks 8 px above.
void draw_text(int32_t x, int32_t y, const char* text, int32_t max_bytes);
// Framed window cols×8 by rows×8 pixels at (x, y); style 0 or 1.
void draw_window(int32_t rows, int32_t cols, int32_t style, int32_t x, int32_t y);
// Right-aligned non-negative number; the last digit at x + 8 × (width − 1).
void draw_number(int32_t value, int32_t x, int32_t y, int32_t width);
void draw_cell(int32_t transparent, int32_t cell, int32_t x, int32_t y);
