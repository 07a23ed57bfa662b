// The scenery and interface sheets as the game cuts them: every cell is
// whole (not clipped by a small sheet), holds a picture, and is transparent
// or opaque as the way it is drawn needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/resources.h"
#include "harness.h"

namespace {

constexpr int32_t KEY = 0x050505;

struct CellRange {
  int32_t first, last, w, h;
  enum { ANY, OPAQUE, KEYED } fill;  // OPAQUE: drawn without transparency; KEYED: needs see-through parts
};

// Cells painted by the sheet builder, with the size the game cuts them at.
const CellRange kCells[] = {
    {401, 406, 8, 8, CellRange::OPAQUE},  {407, 407, 16, 8, CellRange::OPAQUE},
    {408, 409, 8, 8, CellRange::OPAQUE},  {411, 416, 8, 8, CellRange::OPAQUE},
    {417, 417, 16, 8, CellRange::OPAQUE}, {418, 419, 8, 8, CellRange::OPAQUE},
    {421, 421, 16, 16, CellRange::KEYED}, {422, 423, 8, 8, CellRange::KEYED},
    {424, 424, 16, 16, CellRange::KEYED}, {431, 440, 16, 16, CellRange::OPAQUE},
    {451, 454, 16, 16, CellRange::KEYED}, {455, 455, 16, 16, CellRange::OPAQUE},
    {462, 462, 320, 240, CellRange::ANY}, {481, 484, 32, 32, CellRange::KEYED},
    {491, 494, 32, 32, CellRange::KEYED}, {501, 501, 32, 32, CellRange::KEYED},
    {601, 607, 32, 32, CellRange::OPAQUE}, {611, 618, 32, 32, CellRange::OPAQUE},
    {6001, 6034, 16, 16, CellRange::KEYED},
};

struct Pixels {
  int32_t opaque = 0, keyed = 0;
};

Pixels count(int32_t handle) {
  Pixels p;
  for (int32_t y = 0; y < kit_image_height(handle); ++y)
    for (int32_t x = 0; x < kit_image_width(handle); ++x) (kit_image_pixel(handle, x, y) == KEY ? p.keyed : p.opaque)++;
  return p;
}

void expect_cell(int32_t cell, int32_t w, int32_t h, int fill) {
  SCOPED_TRACE("cell " + std::to_string(cell));
  const int32_t handle = cell_image[cell];
  ASSERT_GT(handle, 0) << "sheet missing";
  EXPECT_EQ(kit_image_width(handle), w) << "cut outside its sheet";
  EXPECT_EQ(kit_image_height(handle), h) << "cut outside its sheet";
  const Pixels p = count(handle);
  EXPECT_GT(p.opaque, 0) << "blank cell";
  if (fill == CellRange::OPAQUE) EXPECT_EQ(p.keyed, 0) << "drawn opaque: key pixels would show dark";
  if (fill == CellRange::KEYED) EXPECT_GT(p.keyed, 0) << "drawn keyed: a sprite needs a transparent surround";
}

struct Tile {
  int32_t code, pass, terrain;
  std::string name;
};

std::vector<Tile> read_tiles() {
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/tiles/tiles.txt");
  std::vector<Tile> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    Tile t{};
    ls >> t.code >> t.name >> t.pass >> t.terrain;
    out.push_back(t);
  }
  return out;
}

class SheetCells : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { start_headless(); }
  static void TearDownTestSuite() { stop_headless(); }
};

TEST_F(SheetCells, EveryCellIsWholeAndPainted) {
  for (const CellRange& r : kCells)
    for (int32_t c = r.first; c <= r.last; ++c) expect_cell(c, r.w, r.h, r.fill);
  for (int32_t n = 0; n < 10; ++n)
    for (int32_t f = 0; f < 8; ++f) expect_cell(3001 + 160 * n + f, 32, 32, CellRange::KEYED);
}

TEST_F(SheetCells, EveryListedTileIsAnOpaqueGroundPicture) {
  const std::vector<Tile> tiles = read_tiles();
  ASSERT_GT(tiles.size(), 150u);
  for (const Tile& t : tiles) {
    ASSERT_GE(t.code, 1);
    ASSERT_LE(t.code, 799);  // the last code the attribute tables cover (the added sheet holds 769..799)
    SCOPED_TRACE(t.name);
    expect_cell(5000 + t.code, 16, 16, CellRange::OPAQUE);
  }
}

TEST_F(SheetCells, TileTableIsConsistent) {
  std::set<int32_t> codes;
  std::set<std::string> names;
  for (const Tile& t : read_tiles()) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(codes.insert(t.code).second) << "duplicate code " << t.code;
    EXPECT_TRUE(names.insert(t.name).second) << "duplicate name";
    EXPECT_TRUE(t.pass == 0 || t.pass == 1 || t.pass == 2);
    if (t.terrain == 4) {
      // Ground the flying ship cannot cross is never walked on, so it never starts a battle.
      EXPECT_EQ(t.pass, 1);
    } else {
      // Any other terrain is a battle background the game can draw.
      const int32_t bg = 600 + t.terrain;
      EXPECT_TRUE((bg >= 601 && bg <= 607) || (bg >= 611 && bg <= 618)) << "terrain " << t.terrain;
    }
    if (t.pass == 2) EXPECT_NE(t.terrain, 4);
  }
  // Map authors rely on these being there.
  for (const char* need : {"grass", "sea", "sea_deep", "shore_n", "shore_cse", "river_ns", "bridge_ns", "peak",
                           "village", "town", "cave", "wall_brick", "floor_wood", "door", "stairs_down", "cave_wall",
                           "cave_floor", "lava", "mansion_floor", "heaven_cloud"})
    EXPECT_TRUE(names.count(need)) << need;
}

// Stretched window parts only look right if they do not change along the
// direction they are stretched: the interior is one colour per row, the top
// and bottom edges the same in every column, the side edges in every row.
TEST_F(SheetCells, WindowPartsSurviveStretching) {
  for (int32_t base : {401, 411}) {
    SCOPED_TRACE("style at cell " + std::to_string(base));
    const int32_t interior = cell_image[base + 8];
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 1; x < 8; ++x) EXPECT_EQ(kit_image_pixel(interior, x, y), kit_image_pixel(interior, 0, y));
    for (int32_t part : {base + 1, base + 6})  // top and bottom edges: stretched sideways
      for (int32_t x = 1; x < kit_image_width(cell_image[part]); ++x)
        for (int32_t y = 0; y < 8; ++y)
          EXPECT_EQ(kit_image_pixel(cell_image[part], x, y), kit_image_pixel(cell_image[part], 0, y));
    for (int32_t part : {base + 3, base + 4})  // left and right edges: stretched downwards
      for (int32_t y = 1; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
          EXPECT_EQ(kit_image_pixel(cell_image[part], x, y), kit_image_pixel(cell_image[part], x, 0));
    // The edges meet the corners without a seam: the top edge's column equals
    // the top-left corner's last column, and the left edge's row equals the
    // corner's last row.
    for (int32_t i = 0; i < 8; ++i) {
      EXPECT_EQ(kit_image_pixel(cell_image[base + 1], 0, i), kit_image_pixel(cell_image[base], 7, i));
      EXPECT_EQ(kit_image_pixel(cell_image[base + 3], i, 0), kit_image_pixel(cell_image[base], i, 7));
    }
  }
}

// The spell bolt plays frames 4..7 of its element at each place it strikes:
// a small start, growth, a peak that fills most of the frame, then a fade
// that thins out. Counted in coloured pixels (the dark outline excluded).
TEST_F(SheetCells, BoltFramesStartSmallPeakAndFade) {
  constexpr int32_t OUTLINE = 0x222034;
  for (int32_t n = 0; n < 10; ++n) {
    SCOPED_TRACE("effect sheet " + std::to_string(n + 1));
    int32_t coloured[4] = {}, span_w[4] = {}, span_h[4] = {};
    for (int32_t f = 0; f < 4; ++f) {
      const int32_t handle = cell_image[3005 + 160 * n + f];
      ASSERT_GT(handle, 0);
      int32_t x0 = 32, x1 = -1, y0 = 32, y1 = -1;
      for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x) {
          const int32_t p = kit_image_pixel(handle, x, y);
          if (p == KEY) continue;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          if (p != OUTLINE) ++coloured[f];
        }
      span_w[f] = x1 - x0 + 1, span_h[f] = y1 - y0 + 1;
    }
    EXPECT_LT(coloured[0], coloured[1]);
    EXPECT_LT(coloured[1], coloured[2]);
    EXPECT_LT(coloured[3], coloured[2]) << "the last frame should fade";
    EXPECT_GE(span_w[2], 24) << "the peak should fill the frame";
    EXPECT_GE(span_h[2], 24) << "the peak should fill the frame";
    EXPECT_LT(span_w[0] * span_h[0], span_w[2] * span_h[2]);
  }
}

// The title menu is written in white at x 128.. and the hand drawn at 112..,
// rows 120..184: the picture there must stay dark enough for it to read.
TEST_F(SheetCells, TitleLeavesTheMenuAreaDark) {
  const int32_t title = cell_image[462];
  int32_t brightest = 0;
  for (int32_t y = 120; y < 184; ++y)
    for (int32_t x = 112; x < 250; ++x) {
      const int32_t p = kit_image_pixel(title, x, y);
      const int32_t lum = (((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10;
      if (lum > brightest) brightest = lum;
    }
  EXPECT_LT(brightest, 128);
}

}  // namespace
