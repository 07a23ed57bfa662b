// novareth-mkfont TTF OUT.bmp
//
// Builds the font sheet. Every character the game's glyph table gives a cell
// is rasterised from the 8-px misaki gothic font (monochrome, through
// FreeType) into that cell: white glyph pixels with a dark shadow one pixel
// to the lower right, on the colour key. The voicing and half-voicing marks
// are drawn by hand at the lower right of their cells, so that drawn 8 px
// above a kana they sit just above its upper right corner.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#include <cstdio>

#include "core/resources.h"
#include "bmp.h"
#include "text/text.h"

namespace {

constexpr Rgb INK{255, 255, 255};
constexpr Rgb SHADOW{24, 24, 56};
constexpr int SHEET_W = 96, SHEET_H = 160;

// Top-left corner of a font cell on the sheet.
bool cell_origin(int cell, int& x, int& y) {
  if (cell >= 101 && cell <= 165) {
    x = 8 * ((cell - 101) % 5);
    y = 8 * ((cell - 101) / 5);
  } else if (cell >= 181 && cell <= 245) {
    x = 48 + 8 * ((cell - 181) % 5);
    y = 8 * ((cell - 181) / 5);
  } else if (cell >= 261 && cell <= 330) {
    x = 8 * ((cell - 261) % 10);
    y = 104 + 8 * ((cell - 261) / 10);
  } else {
    return false;
  }
  return true;
}

// Unicode code point of a two-byte Shift-JIS (CP932) character, or 0.
uint32_t to_unicode(iconv_t cd, uint8_t lead, uint8_t trail) {
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  uint32_t out = 0;
  char* ip = in;
  char* op = reinterpret_cast<char*>(&out);
  size_t il = 2, ol = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return 0;
  return out;
}

// Draws one glyph into an 8×8 cell: ink plus shadow, kept inside the cell.
bool render(FT_Face face, uint32_t code, Canvas& sheet, int cx, int cy) {
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
    return false;
  const FT_GlyphSlot g = face->glyph;
  const FT_Bitmap& bm = g->bitmap;
  const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  bool mask[8][8] = {};
  bool any = false;
  for (int r = 0; r < static_cast<int>(bm.rows); ++r)
    for (int c = 0; c < static_cast<int>(bm.width); ++c) {
      const uint8_t byte = bm.buffer[r * bm.pitch + (c >> 3)];
      if (!(byte & (0x80 >> (c & 7)))) continue;
      const int x = g->bitmap_left + c, y = ascender - g->bitmap_top + r;
      if (x < 0 || y < 0 || x > 7 || y > 7) continue;
      mask[y][x] = true;
      any = true;
    }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (mask[y][x] && x + 1 < 8 && y + 1 < 8 && !mask[y + 1][x + 1]) sheet.set(cx + x + 1, cy + y + 1, SHADOW);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (mask[y][x]) sheet.set(cx + x, cy + y, INK);
  return any;
}

void draw_marks(Canvas& sheet) {
  int x, y;
  // Voicing mark: two short strokes in the lower right corner.
  cell_origin(CELL_VOICED_MARK, x, y);
  const int dots[][2] = {{4, 5}, {4, 6}, {6, 5}, {6, 6}};
  for (const auto& d : dots) {
    sheet.set(x + d[0] + 1, y + d[1] + 1, SHADOW);
  }
  for (const auto& d : dots) sheet.set(x + d[0], y + d[1], INK);
  // Half-voicing mark: a small ring in the lower right corner.
  cell_origin(CELL_HALF_VOICED_MARK, x, y);
  const int ring[][2] = {{5, 4}, {4, 5}, {6, 5}, {5, 6}};
  for (const auto& d : ring) sheet.set(x + d[0] + 1, y + d[1] + 1, SHADOW);
  for (const auto& d : ring) sheet.set(x + d[0], y + d[1], INK);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: novareth-mkfont FONT.ttf OUT.bmp\n");
    return 2;
  }
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, argv[1], 0, &face) != 0) {
    std::fprintf(stderr, "novareth-mkfont: cannot open %s\n", argv[1]);
    return 1;
  }
  FT_Set_Pixel_Sizes(face, 0, 8);
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "novareth-mkfont: no CP932 converter\n");
    return 1;
  }
  Canvas sheet(SHEET_W, SHEET_H);
  int drawn = 0, missing = 0;
  for (int lead = 0x81; lead <= 0x84; ++lead)
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const GlyphCells g = glyph_cells(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
      if (!g.cell || g.mark) continue;  // voiced kana reuse the plain kana's cell
      int x, y;
      if (!cell_origin(g.cell, x, y)) continue;
      const uint32_t code = to_unicode(cd, static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
      if (code && render(face, code, sheet, x, y)) {
        ++drawn;
      } else {
        std::fprintf(stderr, "novareth-mkfont: no glyph for %02X%02X\n", lead, trail);
        ++missing;
      }
    }
  draw_marks(sheet);
  iconv_close(cd);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  if (missing || !write_bmp24(argv[2], sheet)) {
    std::fprintf(stderr, "novareth-mkfont: %d glyphs missing or %s not written\n", missing, argv[2]);
    return 1;
  }
  std::printf("font sheet: %d glyphs\n", drawn);
  return 0;
}
