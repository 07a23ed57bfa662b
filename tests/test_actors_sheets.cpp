// The people and monster sheets, read back through the game's own cutting:
// every cell the game draws for the party and for each monster must be cut
// whole from its sheet and show a picture on the transparent key colour.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "core/resources.h"
#include "harness.h"

namespace {

constexpr int32_t KEY = 0x050505;

struct CellCheck {
  int32_t cell, w, h;
  bool keyed_corner;  // the top-left pixel is background
};

// Counts the pixels of a cell that are not the key colour; -1 when the cell
// is missing or not cut whole.
int32_t drawn_pixels(const CellCheck& c) {
  const int32_t h = cell_image[c.cell];
  if (h <= 0 || kit_image_width(h) != c.w || kit_image_height(h) != c.h) return -1;
  int32_t n = 0;
  for (int32_t y = 0; y < c.h; ++y)
    for (int32_t x = 0; x < c.w; ++x) n += kit_image_pixel(h, x, y) != KEY;
  return n;
}

class ActorSheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { start_headless(); }
  static void TearDownTestSuite() { stop_headless(); }
};

void expect_drawn(const std::vector<CellCheck>& cells, int32_t min_pixels) {
  for (const CellCheck& c : cells) {
    const int32_t n = drawn_pixels(c);
    EXPECT_GE(n, min_pixels) << "cell " << c.cell << (n < 0 ? " is not cut whole" : " is (nearly) blank");
    if (c.keyed_corner && n > 0) EXPECT_EQ(kit_image_pixel(cell_image[c.cell], 0, 0), KEY) << "cell " << c.cell;
  }
}

TEST_F(ActorSheets, PartyWalkingSetsHaveEveryFacingAndFrame) {
  // field_sprite of roster entries 1..14 (entry 9 walks with 1381)
  const int32_t first[] = {1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1381, 1101, 1111, 1121, 1131, 1141};
  std::vector<CellCheck> cells;
  for (int32_t f : first)
    for (int32_t k = 0; k < 8; ++k) cells.push_back({f + k, 16, 16, true});
  expect_drawn(cells, 40);
}

TEST_F(ActorSheets, WalkingFramesDifferBetweenTheTwoSteps) {
  // a set whose two frames are the same picture would not look like walking
  const int32_t h0 = cell_image[1011], h1 = cell_image[1012];
  ASSERT_GT(h0, 0);
  ASSERT_GT(h1, 0);
  int32_t differ = 0;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) differ += kit_image_pixel(h0, x, y) != kit_image_pixel(h1, x, y);
  EXPECT_GT(differ, 0);
}

TEST_F(ActorSheets, SharedBlocksShowTheSamePicture) {
  for (const auto& pair : {std::pair<int32_t, int32_t>{1491, 1501}, {1591, 1601}})
    for (int32_t k = 0; k < 8; ++k) {
      const int32_t a = cell_image[pair.first + k], b = cell_image[pair.second + k];
      ASSERT_GT(a, 0);
      ASSERT_GT(b, 0);
      bool same = true;
      for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) same = same && kit_image_pixel(a, x, y) == kit_image_pixel(b, x, y);
      EXPECT_TRUE(same) << pair.first + k;
      EXPECT_GT(drawn_pixels({pair.first + k, 16, 16, true}), 20);
    }
}

TEST_F(ActorSheets, FacesFiguresAndTheKeeperAreDrawn) {
  std::vector<CellCheck> faces, figures, battle;
  for (int32_t k = 0; k <= 10; ++k) faces.push_back({1009 + 10 * k, 48, 48, false});
  for (int32_t c : {1119, 1129, 1139, 1229}) faces.push_back({c, 48, 48, false});
  // the status page shows cell 2900 + entry; entries 1..12 have a figure
  for (int32_t e = 1; e <= 12; ++e) figures.push_back({2900 + e, 128, 208, true});
  for (int32_t c = 2921; c <= 2932; ++c) battle.push_back({c, 32, 80, true});
  expect_drawn(faces, 1000);
  expect_drawn(figures, 3000);
  expect_drawn(battle, 300);
  expect_drawn({{461, 160, 160, true}}, 8000);
}

TEST_F(ActorSheets, PartyFiguresStandWholeInTheirCells) {
  // a prop or a hem cut off by the cell edge shows as a hard straight line:
  // nothing may touch the left, right or top edge, and the feet stand on
  // the last rows of the cell
  std::vector<CellCheck> cells;
  for (int32_t e = 1; e <= 12; ++e) cells.push_back({2900 + e, 128, 208, true});
  for (int32_t c = 2921; c <= 2932; ++c) cells.push_back({c, 32, 80, true});
  for (const CellCheck& c : cells) {
    const int32_t h = cell_image[c.cell];
    ASSERT_GT(h, 0) << c.cell;
    int32_t edge = 0, feet = 0;
    for (int32_t y = 0; y < c.h; ++y) edge += (kit_image_pixel(h, 0, y) != KEY) + (kit_image_pixel(h, c.w - 1, y) != KEY);
    for (int32_t x = 0; x < c.w; ++x) edge += kit_image_pixel(h, x, 0) != KEY;
    for (int32_t y = c.h - 4; y < c.h; ++y)
      for (int32_t x = 0; x < c.w; ++x) feet += kit_image_pixel(h, x, y) != KEY;
    EXPECT_EQ(edge, 0) << "cell " << c.cell << " is cut at its edge";
    EXPECT_GT(feet, 0) << "cell " << c.cell << " floats above the floor";
  }
}

TEST_F(ActorSheets, EveryMonsterOfTheRosterHasItsPicture) {
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/monster_roster.txt");
  ASSERT_TRUE(in.good());
  static const int32_t size_w[6] = {64, 64, 64, 96, 128, 192}, size_h[6] = {96, 64, 96, 96, 128, 128};
  std::string line;
  int32_t checked = 0;
  bool serpent_checked = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> col;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, '\t')) col.push_back(field);
    ASSERT_GE(col.size(), 5u) << line;
    const int32_t number = std::stoi(col[0]), sheet = std::stoi(col[2]), pos = std::stoi(col[3]);
    int32_t size = std::stoi(col[4]);
    if (size < 1 || size > 5) size = 0;
    const int32_t cell = 1996 + 5 * sheet + pos;
    // sheet 0 position 0 is cut by no rule: only monsters no troop places
    // point there; position 1 is the feathered serpent's cell under the
    // second large sheet
    if (cell == 1996) continue;
    const CellCheck c{cell, size_w[size], size_h[size], true};
    const int32_t n = drawn_pixels(c);
    EXPECT_GE(n, c.w * c.h / 12) << "monster " << number << " (cell " << cell << ")";
    ++checked;
    serpent_checked = serpent_checked || number == 201;
  }
  EXPECT_GE(checked, 100);
  EXPECT_TRUE(serpent_checked) << "monster 201 sits in cell 1997 and must have a 128x128 picture";
}

TEST_F(ActorSheets, TallSheetsFifthRowDoesNotShowTheFourthRowsFeet) {
  // the left half's fifth row (cells 2021..2025) starts at y 374, ten pixels
  // inside the fourth row: its top ten rows must be background
  for (int32_t cell = 2016; cell <= 2025; ++cell) {
    const int32_t h = cell_image[cell];
    ASSERT_GT(h, 0);
    const int32_t band_top = cell <= 2020 ? 86 : 0;  // the shared band inside each cell
    for (int32_t y = band_top; y < band_top + 10; ++y)
      for (int32_t x = 0; x < 64; ++x)
        ASSERT_EQ(kit_image_pixel(h, x, y), KEY) << "cell " << cell << " at " << x << "," << y;
  }
}

}  // namespace
