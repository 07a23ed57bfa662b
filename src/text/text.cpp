// The bitmap font, windows, numbers and cells.
#include "text/text.h"

#include "platform/kit.h"
#include "core/resources.h"

namespace {

// Glyph cells of every two-byte code with lead 0x81..0x84, built once.
struct GlyphTable {
  GlyphCells cell[4][256];
};

// Kana as they stand in the font's five-column blocks; U+3000 marks an
// empty place.
constexpr char16_t KANA_LAYOUT[] =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも"
    u"や\u3000ゆ\u3000よらりるれろわゐをゑんぁぃぅぇぉゃ\u3000ゅ\u3000ょっ";
constexpr char16_t VOICED[] = u"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
constexpr char16_t HALF_VOICED[] = u"ぱぴぷぺぽ";

// Shift-JIS second byte of a hiragana (lead 0x82) or katakana (lead 0x83).
int32_t hiragana_trail(char16_t u) { return 0x9F + (u - 0x3041); }
int32_t katakana_trail(char16_t u) {
  const int32_t i = u - 0x30A1;  // katakana ァ
  return i < 63 ? 0x40 + i : 0x41 + i;  // 0x837F is not a character
}

void put(GlyphTable& t, int32_t lead, int32_t trail, int32_t cell, int32_t mark) {
  t.cell[lead - 0x81][trail & 0xFF] = GlyphCells{cell, mark};
}

// Puts one kana (by its hiragana code point) in both syllabaries.
void put_kana(GlyphTable& t, char16_t hira, int32_t index_in_block, int32_t mark) {
  put(t, 0x82, hiragana_trail(hira), CELL_HIRAGANA + index_in_block, mark);
  put(t, 0x83, katakana_trail(static_cast<char16_t>(hira + 0x60)), CELL_KATAKANA + index_in_block, mark);
}

int32_t layout_index(char16_t hira) {
  for (int32_t i = 0; KANA_LAYOUT[i]; ++i)
    if (KANA_LAYOUT[i] == hira) return i;
  return -1;
}

GlyphTable build_table() {
  GlyphTable t{};
  for (int32_t i = 0; KANA_LAYOUT[i]; ++i)
    if (KANA_LAYOUT[i] != u'\u3000') put_kana(t, KANA_LAYOUT[i], i, 0);
  for (int32_t i = 0; VOICED[i]; ++i)
    put_kana(t, VOICED[i], layout_index(static_cast<char16_t>(VOICED[i] - 1)), CELL_VOICED_MARK);
  for (int32_t i = 0; HALF_VOICED[i]; ++i)
    put_kana(t, HALF_VOICED[i], layout_index(static_cast<char16_t>(HALF_VOICED[i] - 2)),
             CELL_HALF_VOICED_MARK);
  // ヴ is ウ with the voicing mark.
  put(t, 0x83, 0x94, CELL_KATAKANA + layout_index(u'う'), CELL_VOICED_MARK);
  // The long-vowel mark sits in the katakana block.
  put(t, 0x81, 0x5B, CELL_KATAKANA + 62, 0);
  // Full-width digits and capitals.
  for (int32_t d = 0; d < 10; ++d) put(t, 0x82, 0x4F + d, CELL_SYMBOLS + d, 0);
  for (int32_t c = 0; c < 26; ++c) put(t, 0x82, 0x60 + c, CELL_SYMBOLS + 10 + c, 0);
  // Punctuation, brackets and the wave.
  static const int32_t row4[] = {0x49, 0x48, 0x42, 0x41, 0x45, -1, 0x5E, 0x63, 0x7B, 0x7C};
  for (int32_t c = 0; c < 10; ++c)
    if (row4[c] >= 0) put(t, 0x81, row4[c], CELL_SYMBOLS + 40 + c, 0);
  put(t, 0x84, 0x9F, CELL_SYMBOLS + 45, 0);  // box-drawing line
  static const int32_t row5[] = {0x75, 0x76, 0x77, 0x78, 0x69, 0x6A, 0x79, 0x7A, 0x60};
  for (int32_t c = 0; c < 9; ++c) put(t, 0x81, row5[c], CELL_SYMBOLS + 50 + c, 0);
  return t;
}

const GlyphTable& glyphs() {
  static const GlyphTable table = build_table();
  return table;
}

}  // namespace

GlyphCells glyph_cells(uint8_t lead, uint8_t trail) {
  if (lead < 0x81 || lead > 0x84) return GlyphCells{0, 0};
  return glyphs().cell[lead - 0x81][trail];
}

void draw_text(int32_t x, int32_t y, const char* text, int32_t max_bytes) {
  if (!text) return;
  const auto* s = reinterpret_cast<const uint8_t*>(text);
  int32_t pen = x;
  for (int32_t i = 0; i < max_bytes; i += 2, pen += 8) {
    if (s[i] == 0) return;
    // A lone last byte pairs with nothing: never read past max_bytes.
    const uint8_t trail = i + 1 < max_bytes ? s[i + 1] : 0;
    const GlyphCells g = glyph_cells(s[i], trail);
    if (g.cell) kit_draw(pen, y, cell_image[g.cell], 1);
    if (g.mark) kit_draw(pen, y - 8, cell_image[g.mark], 1);
    // A single-byte character just before the terminator ends the text too;
    // what lies past the terminator is not part of it.
    if (trail == 0) return;
  }
}

void draw_window(int32_t rows, int32_t cols, int32_t style, int32_t x, int32_t y) {
  const int32_t base = style == 1 ? 411 : 401;
  const int32_t right = x + 8 * cols, bottom = y + 8 * rows;
  const int32_t* c = cell_image + base;  // c[0] top-left ... c[8] interior
  kit_draw_stretched(x + 8, y + 8, right, bottom, c[8], 0);
  kit_draw(x, y, c[0], 0);
  kit_draw_stretched(x + 8, y, right - 8, y + 8, c[1], 0);
  kit_draw(right - 8, y, c[2], 0);
  kit_draw_stretched(x, y + 8, x + 8, bottom - 8, c[3], 0);
  kit_draw_stretched(right - 8, y + 8, right, bottom - 8, c[4], 0);
  kit_draw(x, bottom - 8, c[5], 0);
  kit_draw_stretched(x + 8, bottom - 8, right - 8, bottom, c[6], 0);
  kit_draw(right - 8, bottom - 8, c[7], 0);
}

void draw_number(int32_t value, int32_t x, int32_t y, int32_t width) {
  const int32_t last_x = x + 8 * (width - 1);
  if (value == 0) {
    kit_draw(last_x, y, cell_image[CELL_SYMBOLS], 1);
    return;
  }
  // Negative values draw nothing; every positive int32 has at most ten digits.
  for (int32_t v = value, pen = last_x; v > 0; v /= 10, pen -= 8)
    kit_draw(pen, y, cell_image[CELL_SYMBOLS + v % 10], 1);
}

void draw_cell(int32_t transparent, int32_t cell, int32_t x, int32_t y) {
  if (cell < 0 || cell >= CELL_COUNT) return;
  kit_draw(x, y, cell_image[cell], transparent);
}
