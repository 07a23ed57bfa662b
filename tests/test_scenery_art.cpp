// The scenery as the player sees it: moving tiles cycle through pictures the
// tile table names, walkers seen from behind are not a slab, and every
// picture keeps to the game's one palette.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "core/resources.h"
#include "field/field.h"
#include "harness.h"

namespace {

constexpr int32_t KEY = 0x050505;

std::map<std::string, int32_t> tile_codes() {
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/tiles/tiles.txt");
  std::map<std::string, int32_t> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    int32_t code = 0;
    std::string name;
    ls >> code >> name;
    out[name] = code;
  }
  return out;
}

// Number of pixels in which two cells of the same size differ.
int32_t differing(int32_t cell_a, int32_t cell_b) {
  const int32_t a = cell_image[cell_a], b = cell_image[cell_b];
  int32_t n = 0;
  for (int32_t y = 0; y < kit_image_height(a); ++y)
    for (int32_t x = 0; x < kit_image_width(a); ++x) n += kit_image_pixel(a, x, y) != kit_image_pixel(b, x, y);
  return n;
}

class SceneryArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { start_headless(); }
  static void TearDownTestSuite() { stop_headless(); }
};

// "NAME~2", "NAME~3" in the table are the later pictures of NAME: the field
// must show exactly NAME and those, in turn, over its frame counter, and each
// picture must differ from the first (or the tile would not move).
TEST_F(SceneryArt, MovingTilesCycleThroughEveryNamedFrame) {
  const std::map<std::string, int32_t> codes = tile_codes();
  std::map<std::string, std::set<int32_t>> named;  // base name -> codes of all its pictures
  for (const auto& [name, code] : codes) {
    const size_t tilde = name.find('~');
    if (tilde == std::string::npos) continue;
    const std::string base = name.substr(0, tilde);
    ASSERT_TRUE(codes.count(base)) << name << " has no still tile " << base;
    named[base].insert(code);
    named[base].insert(codes.at(base));
  }
  ASSERT_GE(named.size(), 10u);
  for (const char* must : {"sea", "sea_deep", "lava", "cave_water", "waterfall", "cave_lava", "torch_wall", "brazier"})
    EXPECT_TRUE(named.count(must)) << must << " should move";
  for (const auto& [base, pictures] : named) {
    SCOPED_TRACE(base);
    std::set<int32_t> shown;
    for (int32_t f = 0; f < 60; ++f) shown.insert(ground_cell(codes.at(base), f) - 5000);
    EXPECT_EQ(shown, pictures);
    for (int32_t code : pictures)
      if (code != codes.at(base)) EXPECT_GT(differing(5000 + codes.at(base), 5000 + code), 4) << "frame " << code;
  }
  // And nothing moves that the table does not name.
  for (int32_t code = 1; code <= 799; ++code) {
    bool moves = false;
    for (int32_t f = 0; f < 60; ++f) moves |= ground_cell(code, f) != 5000 + code;
    if (!moves) continue;
    bool listed = false;
    for (const auto& [base, pictures] : named) listed |= codes.at(base) == code;
    EXPECT_TRUE(listed) << "code " << code << " moves but the table names no frames for it";
  }
}

TEST_F(SceneryArt, StillTilesAndOddCountersDrawTheirOwnCell) {
  const std::map<std::string, int32_t> codes = tile_codes();
  for (int32_t f : {0, 9, 59, -5, 1000}) {
    EXPECT_EQ(ground_cell(codes.at("grass"), f), 5000 + codes.at("grass"));
    EXPECT_EQ(ground_cell(0, f), 5000);
    EXPECT_EQ(ground_cell(768, f), 5768);
    EXPECT_EQ(ground_cell(769, f), 5769);  // the added sheet, past the table of moving tiles
    EXPECT_EQ(ground_cell(799, f), 5799);
  }
  // A frame counter out of the usual range still picks one of the pictures.
  const int32_t sea = codes.at("sea");
  for (int32_t f : {-1, 60, 12345}) {
    const int32_t c = ground_cell(sea, f) - 5000;
    EXPECT_TRUE(c == sea || c == codes.at("sea~2") || c == codes.at("sea~3")) << f;
  }
}

// A tile picture of one flat colour means its painter drew nothing on its
// ground; only `void` (the dark around rooms) is meant to be flat.
TEST_F(SceneryArt, EveryNamedTileIsAPictureNotAFlatFill) {
  const std::map<std::string, int32_t> codes = tile_codes();
  ASSERT_GT(codes.size(), 600u);
  for (const auto& [name, code] : codes) {
    if (name == "void") continue;
    const int32_t h = cell_image[5000 + code];
    ASSERT_GT(h, 0) << name;
    std::set<int32_t> colours;
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) colours.insert(kit_image_pixel(h, x, y));
    EXPECT_GE(colours.size(), 2u) << name << " is a flat fill";
    EXPECT_FALSE(colours.count(KEY)) << name << " shows the colour key";
  }
}

// The edge pieces of mountain ranges, hill country and bamboo groves open
// toward the side their name gives: the strip along that side differs from
// the inside of the mass (meadow instead of upland or grove floor), and the
// strip along the opposite side does not. A piece drawn the wrong way round
// puts a band of meadow in the middle of a range.
TEST_F(SceneryArt, MassEdgesOpenOnTheirNamedSide) {
  const std::map<std::string, int32_t> codes = tile_codes();
  const struct {
    const char* edge;
    const char* inside;
  } masses[] = {{"mountain_edge_", "mountain_range"}, {"hills_edge_", "hills_range"}, {"bamboo_edge_", "bamboo_range"}};
  // pixels of a 2-pixel strip along side d (0 n, 1 s, 2 w, 3 e) that differ
  auto strip = [](int32_t a, int32_t b, int32_t d) {
    int32_t n = 0;
    for (int32_t i = 0; i < 16; ++i)
      for (int32_t k = 0; k < 2; ++k) {
        const int32_t x = d < 2 ? i : (d == 2 ? k : 15 - k), y = d < 2 ? (d == 0 ? k : 15 - k) : i;
        n += kit_image_pixel(cell_image[a], x, y) != kit_image_pixel(cell_image[b], x, y);
      }
    return n;
  };
  static const char* sides[4] = {"n", "s", "w", "e"};
  for (const auto& m : masses)
    for (int32_t d = 0; d < 4; ++d) {
      SCOPED_TRACE(std::string(m.edge) + sides[d]);
      const int32_t edge = 5000 + codes.at(std::string(m.edge) + sides[d]), inside = 5000 + codes.at(m.inside);
      EXPECT_GE(strip(edge, inside, d), 12) << "no meadow on the open side";
      EXPECT_LE(strip(edge, inside, d ^ 1), 4) << "meadow on the side that faces the mass";
    }
}

// First cells of every walking block of the sprite table
// content/actors/sprites.md.
std::vector<int32_t> table_blocks() {
  std::vector<int32_t> out;
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/actors/sprites.md");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string bar, first;
    if (ls >> bar >> first && bar == "|" && !first.empty() && std::isdigit(static_cast<unsigned char>(first[0])))
      out.push_back(std::stoi(first));
  }
  return out;
}

// First cells of the walking blocks that show animals and field monsters
// (critters.txt), read from the sprite table content/actors/sprites.md.
std::set<int32_t> critter_blocks() {
  std::set<std::string> ids;
  std::ifstream cin(std::string(NOVARETH_SOURCE_DIR) + "/content/actors/critters.txt");
  std::string line;
  while (std::getline(cin, line))
    if (line.rfind("critter ", 0) == 0) ids.insert(line.substr(8));
  std::set<int32_t> out;
  std::ifstream tin(std::string(NOVARETH_SOURCE_DIR) + "/content/actors/sprites.md");
  while (std::getline(tin, line)) {
    std::istringstream ls(line);
    std::string bar, first, bar2, id;
    if (ls >> bar >> first >> bar2 >> id && bar == "|" && ids.count(id)) out.insert(std::stoi(first));
  }
  return out;
}

// Every walking block of the people sheet: the back (facing up) is a real
// picture of the person from behind, not the front again and not a slab of
// one or two colours, and the two frames of every facing differ. Animals
// turn their back too, with fewer marks to show.
TEST_F(SceneryArt, WalkersHaveBacksAndTwoStepsInEveryFacing) {
  const std::set<int32_t> critters = critter_blocks();
  ASSERT_GE(critters.size(), 4u);
  const std::vector<int32_t> blocks = table_blocks();
  ASSERT_GE(blocks.size(), 97u);  // every block the table lists, the chapters 4–5 sets among them
  for (int32_t first : blocks) {
    SCOPED_TRACE("block " + std::to_string(first));
    ASSERT_GT(cell_image[first], 0);
    const bool person = !critters.count(first);
    EXPECT_GT(differing(first, first + 4), person ? 12 : 3) << "back looks like the front";
    EXPECT_GT(differing(first + 1, first + 5), person ? 12 : 3) << "back looks like the front";
    for (int32_t d = 0; d < 4; ++d) EXPECT_GE(differing(first + 2 * d, first + 2 * d + 1), 3) << "facing " << d + 1;
    if (!person) continue;
    // The head seen from behind (rows 0..8) shows at least four colours.
    std::set<int32_t> colours;
    const int32_t back = cell_image[first + 4];
    for (int32_t y = 0; y < 9; ++y)
      for (int32_t x = 0; x < 16; ++x)
        if (kit_image_pixel(back, x, y) != KEY) colours.insert(kit_image_pixel(back, x, y));
    EXPECT_GE(colours.size(), 4u) << "the back of the head is a slab";
  }
}

// Every picture cell keeps to content/palette.txt. The exceptions: the font,
// drawn by its own tool with its white ink and soft shadow, and the window
// frames, whose stretched interiors are blended steps between two blues.
TEST_F(SceneryArt, EveryPictureKeepsToThePalette) {
  std::set<int32_t> palette = {KEY};
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/palette.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string name, hex;
    ls >> name >> hex;
    palette.insert(int32_t(std::stoul(hex, nullptr, 16)));
  }
  ASSERT_EQ(palette.size(), 33u);
  int32_t checked = 0;
  for (int32_t cell = 331; cell < 7000; ++cell) {
    const int32_t h = cell_image[cell];
    if (h <= 0 || (cell >= 401 && cell <= 419)) continue;
    ++checked;
    int32_t outside = 0, first = 0;
    for (int32_t y = 0; y < kit_image_height(h); ++y)
      for (int32_t x = 0; x < kit_image_width(h); ++x) {
        const int32_t p = kit_image_pixel(h, x, y);
        if (!palette.count(p) && outside++ == 0) first = p;
      }
    EXPECT_EQ(outside, 0) << "cell " << cell << " uses colours outside the palette, e.g. " << std::hex << first;
  }
  EXPECT_GT(checked, 1500);
}

}  // namespace
