// Cutting sheets into cells, with sheets made for the test whose every
// pixel tells where it came from.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/kit.h"
#include "core/resources.h"
#include "fixtures.h"
#include "../tools/actors/sprite_blocks.h"

namespace {

// Colour that encodes a sheet position (x, y), never the colour key.
Rgb where(int32_t x, int32_t y) {
  return Rgb{static_cast<uint8_t>(x & 255), static_cast<uint8_t>(y & 255),
             static_cast<uint8_t>(128 + ((x >> 8) << 2) + (y >> 8))};
}
int32_t where_rgb(int32_t x, int32_t y) {
  const Rgb c = where(x, y);
  return (c.r << 16) | (c.g << 8) | c.b;
}

Canvas position_sheet(int32_t w, int32_t h) {
  Canvas c(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) c.set(x, y, where(x, y));
  return c;
}

class Cells : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_game_dir();
    write_file(dir_ + "/Data1/ZEPHRA_char01.bmp", bmp24_bytes(position_sheet(320, 640)));
    write_file(dir_ + "/Data1/ZEPHRA_Mob003_1.bmp", bmp24_bytes(position_sheet(640, 480)));
    write_file(dir_ + "/Data1/ZEPHRA_system01.bmp", bmp24_bytes(position_sheet(176, 64)));
    write_file(dir_ + "/Data1/ZEPHRA_MAP02.bmp", bmp24_bytes(position_sheet(192, 256)));
    write_file(dir_ + "/Data1/ZEPHRA_MAP06.bmp", bmp24_bytes(position_sheet(96, 96)));
    write_file(dir_ + "/Data1/ZEPHRA_Mob005_2.bmp", bmp24_bytes(position_sheet(640, 768)));
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_set_base_dir(dir_.c_str());
    ASSERT_EQ(kit_init(), 0);
    kit_set_transparent_color(5, 5, 5);
    load_resources();
  }
  void TearDown() override {
    kit_shutdown();
    kit_set_base_dir(nullptr);
    remove_tree(dir_);
  }
  // The sheet position a cell's top-left pixel came from, checked with its size.
  void expect_cell(int32_t cell, int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t handle = cell_image[cell];
    ASSERT_GT(handle, 0) << "cell " << cell;
    EXPECT_EQ(kit_image_pixel(handle, 0, 0), where_rgb(x, y)) << "cell " << cell;
    EXPECT_EQ(kit_image_pixel(handle, w - 1, h - 1), where_rgb(x + w - 1, y + h - 1)) << "cell " << cell;
    EXPECT_EQ(kit_image_width(handle), w);
    EXPECT_EQ(kit_image_height(handle), h);
  }
  std::string dir_;
};

TEST_F(Cells, SpriteBlocksAreFourFacingsOfTwoFrames) {
  // Block 1011 at (0, 0): facing d, frame f is cell 1011 + 2(d-1) + f.
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 2; ++c) expect_cell(1011 + 2 * r + c, 16 * c, 16 * r, 16, 16);
  expect_cell(1101, 288, 0, 16, 16);
  expect_cell(1141, 96, 64, 16, 16);
  expect_cell(1971 + 7, 192 + 16, 576 + 48, 16, 16);
  expect_cell(1731, 64, 448, 16, 16);
  // The blocks added in the rows' unused room continue their rows.
  expect_cell(1151, 128, 64, 16, 16);
  expect_cell(1191 + 7, 256 + 16, 64 + 48, 16, 16);
  expect_cell(1741, 96, 448, 16, 16);
  expect_cell(1791 + 7, 256 + 16, 448 + 48, 16, 16);
  // The row at y 384, which the first rows leave empty, holds eight added blocks.
  expect_cell(1611, 0, 384, 16, 16);
  expect_cell(1681 + 7, 224 + 16, 384 + 48, 16, 16);
  // Numbers no block starts at hold nothing: 1991 would share cells with
  // the monster pictures (1996 on), 2111 lies past the last block.
  EXPECT_EQ(cell_image[1991], 0);
  EXPECT_EQ(cell_image[2111], 0);
}

// Every walking set of the sprite table (content/actors/sprites.md) is cut
// by the game from the place the sheet builder draws it
// (tools/actors/sprite_blocks.h), all eight cells of it; a block whose
// number the game cuts elsewhere, or whose cells another picture (the
// monster cells from 1996 on) takes over, fails here. No two blocks share
// a place or a cell.
TEST_F(Cells, EveryWalkingSetIsCutWhereTheSheetBuilderDrawsIt) {
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/actors/sprites.md");
  std::string line;
  std::set<int32_t> corners, cells;
  int32_t blocks = 0;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string bar, first_text;
    if (!(ls >> bar >> first_text) || bar != "|" || !std::isdigit(static_cast<unsigned char>(first_text[0]))) continue;
    const int32_t first = std::stoi(first_text);
    SCOPED_TRACE("block " + first_text);
    int x = -1, y = -1;
    ASSERT_TRUE(block_corner(first, x, y));
    EXPECT_TRUE(corners.insert(y * 320 + x).second) << "two blocks on one place";
    for (int32_t r = 0; r < 4; ++r)
      for (int32_t c = 0; c < 2; ++c) {
        expect_cell(first + 2 * r + c, x + 16 * c, y + 16 * r, 16, 16);
        EXPECT_TRUE(cells.insert(first + 2 * r + c).second) << "two blocks share cell " << first + 2 * r + c;
      }
    ++blocks;
  }
  EXPECT_GE(blocks, 97);
}

// The added tile sheet holds codes 769..799 in rows of six; the attribute
// tables end at 799, so nothing past it is cut.
TEST_F(Cells, AddedTileSheetHoldsTheLastCodesInRowsOfSix) {
  expect_cell(5769, 0, 0, 16, 16);
  expect_cell(5769 + 7, 16, 16, 16, 16);
  expect_cell(5799, 0, 80, 16, 16);
  EXPECT_EQ(cell_image[5800], 0);
}

TEST_F(Cells, TwoNumbersShareTheLastBlockOfTheirRows) {
  for (int32_t i = 0; i < 8; ++i) {
    for (int32_t y = 0; y < 16; y += 5)
      for (int32_t x = 0; x < 16; x += 5) {
        EXPECT_EQ(kit_image_pixel(cell_image[1491 + i], x, y), kit_image_pixel(cell_image[1501 + i], x, y));
        EXPECT_EQ(kit_image_pixel(cell_image[1591 + i], x, y), kit_image_pixel(cell_image[1601 + i], x, y));
      }
  }
  expect_cell(1501, 256, 256, 16, 16);
  expect_cell(1601, 256, 320, 16, 16);
}

TEST_F(Cells, TallMonsterSheetHasItsOddFifthRow) {
  expect_cell(2001, 0, 0, 64, 96);
  expect_cell(2025, 256, 374, 64, 96);  // left half: fifth row at 374
  expect_cell(2021, 0, 374, 64, 96);
  expect_cell(2026, 320, 0, 64, 96);
  expect_cell(2046, 320, 384, 64, 96);  // right half: at 384
  expect_cell(2050, 576, 384, 64, 96);
}

TEST_F(Cells, TheSerpentsPictureHasACellOfItsOwn) {
  expect_cell(2526, 0, 0, 128, 128);
  expect_cell(2550, 512, 512, 128, 128);
  expect_cell(monster_cell(0, 1), 0, 640, 128, 128);
}

TEST_F(Cells, FrameStylesCursorAndIcons) {
  expect_cell(401, 32, 0, 8, 8);
  expect_cell(407, 40, 24, 16, 8);
  expect_cell(409, 40, 8, 8, 8);
  expect_cell(413, 24, 0, 8, 8);
  expect_cell(417, 8, 24, 16, 8);
  expect_cell(421, 0, 32, 16, 16);
  expect_cell(423, 24, 32, 8, 8);
  expect_cell(424, 32, 32, 16, 16);
  expect_cell(431, 16, 48, 16, 16);
  expect_cell(440, 160, 48, 16, 16);
}

TEST_F(Cells, MapTilesRunDownTwoColumnsOfSix) {
  const int32_t first = 5001 + 192;  // second tile sheet
  expect_cell(first, 0, 0, 16, 16);
  expect_cell(first + 5, 80, 0, 16, 16);
  expect_cell(first + 6, 0, 16, 16, 16);
  expect_cell(first + 95, 80, 240, 16, 16);
  expect_cell(first + 96, 96, 0, 16, 16);
  expect_cell(first + 191, 176, 240, 16, 16);
}

TEST_F(Cells, MissingSheetsLeaveInvalidCells) {
  // No title picture, font or effects in this folder: their cells are invalid.
  EXPECT_LT(cell_image[462], 1);
  EXPECT_LT(cell_image[101], 1);
  EXPECT_LT(cell_image[3001], 1);
  EXPECT_EQ(cell_image[0], 0);
  EXPECT_EQ(monster_cell(1, 5), 2006);
}

}  // namespace
