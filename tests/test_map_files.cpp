// Map files: the compiler's output read back by the game, the byte layout,
// missing and short files, and the terrain rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "field/map.h"
#include "harness.h"

namespace {

const std::string kGame = NOVARETH_GAME_DIR;
const std::string kSource = NOVARETH_SOURCE_DIR;
const std::string kMapc = kGame + "/../tools/mapc/novareth-mapc";

std::string temp_dir(const char* name) {
  std::string d = testing::TempDir() + name;
  std::system(("mkdir -p " + d + "/Map").c_str());
  return d;
}

std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int32_t value_at(const std::vector<uint8_t>& f, size_t offset) {
  return static_cast<int32_t>(f[offset] | f[offset + 1] << 8 | f[offset + 2] << 16 |
                              static_cast<uint32_t>(f[offset + 3]) << 24);
}

void write_values(const std::string& path, const std::vector<std::pair<size_t, int32_t>>& values, size_t size) {
  std::vector<uint8_t> f(size, 0);
  for (auto [off, v] : values)
    for (int i = 0; i < 4; ++i) f[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
}

class MapFiles : public testing::Test {
 protected:
  void SetUp() override { start_headless(); }
  void TearDown() override {
    kit_set_base_dir(NOVARETH_GAME_DIR);
    stop_headless();
  }
};

TEST_F(MapFiles, CompilerAndReaderAgreeOnTheFixture) {
  const std::string dir = temp_dir("mapc_fixture");
  const std::string data = kSource + "/tests/data/maps/";
  ASSERT_EQ(std::system((kMapc + " attr " + data + "tiles.txt " + dir + "/Map/MapData_000.dat").c_str()), 0);
  ASSERT_EQ(std::system((kMapc + " map " + data + "tiles.txt " + data + "007_fixture.txt " + dir +
                         "/Map/MapData_007.dat " + dir + "/points.h").c_str()),
            0);
  kit_set_base_dir(dir.c_str());
  load_map_file(0);
  load_map_file(7);

  // The layout sits where its door anchor says; everything else is the fill.
  const char* rows[4] = {"#####", "#.@~#", "#...#", "##D##"};
  auto code_of = [](char c) { return c == '#' ? 2 : c == '~' ? 3 : c == 'D' ? 9 : 1; };
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c)
      EXPECT_EQ(tile_grid[(19 + c) * GRID_SIZE + 13 + r], code_of(rows[r][c])) << c << "," << r;
  EXPECT_EQ(tile_grid[0], 2);
  EXPECT_EQ(tile_grid[479 * GRID_SIZE + 479], 2);
  EXPECT_EQ(tile_grid[100 * GRID_SIZE + 7], 2);

  // Zones: the key's codes where listed, the default elsewhere.
  EXPECT_EQ(zone_grid[0 * ZONE_ROWS + 0], 0);
  EXPECT_EQ(zone_grid[1 * ZONE_ROWS + 0], 12);
  EXPECT_EQ(zone_grid[2 * ZONE_ROWS + 1], 99);
  EXPECT_EQ(zone_grid[0 * ZONE_ROWS + 1], 0);
  EXPECT_EQ(zone_grid[5 * ZONE_ROWS + 9], 3);
  EXPECT_EQ(zone_at(25, 3), 12);

  // The attributes come from the tile table; codes it lacks are walls.
  EXPECT_EQ(tile_passability[1], 0);
  EXPECT_EQ(tile_passability[3], 2);
  EXPECT_EQ(tile_terrain[7], 4);
  EXPECT_EQ(tile_terrain[9], 15);
  EXPECT_EQ(tile_passability[5], 1);
  EXPECT_EQ(tile_passability[0], 1);

  std::stringstream points;
  points << std::ifstream(dir + "/points.h").rdbuf();
  EXPECT_NE(points.str().find("constexpr MapPoint M7_DOOR{21, 16};"), std::string::npos) << points.str();
  EXPECT_NE(points.str().find("constexpr MapPoint M7_START{21, 14};"), std::string::npos);
  EXPECT_NE(points.str().find("constexpr MapPoint M7_SPOT{470, 5};"), std::string::npos);
}

TEST_F(MapFiles, CompilerRefusesBrokenSources) {
  const std::string dir = temp_dir("mapc_broken");
  const std::string tiles = kSource + "/tests/data/maps/tiles.txt";
  const struct {
    const char* why;
    const char* text;
  } cases[] = {
      {"unknown tile", "map 7\nfill lava\n"},
      {"character not in the legend", "map 7\nfill wall\nlegend\n. grass\nend\nlayout at 0 0\n.x.\nend\n"},
      {"point twice", "map 7\nfill wall\nlegend\nP grass HERE\nend\nlayout at 0 0\nPP\nend\n"},
      {"layout off the grid", "map 7\nfill wall\nlegend\n. grass\nend\nlayout at 478 0\n....\nend\n"},
      {"no fill", "map 7\nlegend\n. grass\nend\n"},
      {"block without end", "map 7\nfill wall\nlegend\n. grass\n"},
      {"file name and number differ", "map 8\nfill wall\n"},
  };
  for (const auto& c : cases) {
    const std::string src = dir + "/007_case.txt";
    std::ofstream(src) << c.text;
    const std::string cmd = kMapc + " map " + tiles + " " + src + " " + dir + "/out.dat " + dir + "/out.h 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), 0) << c.why;
  }
}

// The built maps, read by their raw byte offsets and through the reader.
TEST_F(MapFiles, BuiltHouseFileHasTheDocumentedLayout) {
  const std::vector<uint8_t> f = read_bytes(kGame + "/Map/MapData_003.dat");
  ASSERT_EQ(f.size(), 931601u);
  const std::vector<uint8_t> attr = read_bytes(kGame + "/Map/MapData_000.dat");
  ASSERT_GE(attr.size(), 18201u);
  // The front door (16, 35) is a door tile: open, a room's terrain.
  const int32_t door = value_at(f, 10001 + 4 * (35 * 480 + 16));
  EXPECT_EQ(value_at(attr, 10001 + 4 * static_cast<size_t>(door)), 0);
  EXPECT_EQ(value_at(attr, 15001 + 4 * static_cast<size_t>(door)), 12);
  // Left and right of it is the wall.
  const int32_t wall = value_at(f, 10001 + 4 * (35 * 480 + 15));
  EXPECT_EQ(value_at(attr, 10001 + 4 * static_cast<size_t>(wall)), 1);

  load_map_file(0);
  load_map_file(3);
  for (int32_t y = 0; y < GRID_SIZE; y += 7)
    for (int32_t x = 0; x < GRID_SIZE; x += 5) {
      const int32_t v = value_at(f, 10001 + 4 * (static_cast<size_t>(y) * 480 + x));
      ASSERT_EQ(tile_grid[x * GRID_SIZE + y], v == 0 ? 1 : v) << x << "," << y;
    }
  for (int32_t t = 0; t < TILE_CODES; ++t) {
    ASSERT_EQ(tile_passability[t], value_at(attr, 10001 + 4 * static_cast<size_t>(t)));
    ASSERT_EQ(tile_terrain[t], value_at(attr, 15001 + 4 * static_cast<size_t>(t)));
  }
}

TEST_F(MapFiles, WorldZonesSitAtTheirOffsets) {
  const std::vector<uint8_t> f = read_bytes(kGame + "/Map/MapData_001.dat");
  ASSERT_EQ(f.size(), 931601u);
  load_map_file(1);
  for (int32_t zy = 0; zy < ZONE_ROWS; ++zy)
    for (int32_t zx = 0; zx < ZONE_COLS; ++zx)
      ASSERT_EQ(zone_grid[zx * ZONE_ROWS + zy], value_at(f, 1 + 4 * static_cast<size_t>(zy * 24 + zx)));
  // The home valley meets the weakest troops; the tile (398, 398) reads element 634.
  EXPECT_EQ(zone_at(90, 74), 1);
  zone_grid[634] = 77;
  EXPECT_EQ(zone_at(398, 398), 77);
}

TEST_F(MapFiles, PathsCarryThreeDigits) {
  const struct {
    int32_t n;
    const char* path;
  } cases[] = {{0, "Map/MapData_000.dat"}, {7, "Map/MapData_007.dat"}, {47, "Map/MapData_047.dat"},
               {100, "Map/MapData_100.dat"}};
  for (const auto& c : cases) {
    char out[64];
    map_file_path(c.n, out, sizeof out);
    EXPECT_STREQ(out, c.path);
  }
}

TEST_F(MapFiles, MissingFileKeepsThePreviousGrids) {
  load_map_file(3);
  const int32_t before = tile_grid[16 * GRID_SIZE + 35];
  const int32_t zone_before = zone_grid[5];
  testing::internal::CaptureStdout();
  load_map_file(41);  // no map has this number
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "ファイルオープンエラー\n");
  EXPECT_EQ(tile_grid[16 * GRID_SIZE + 35], before);
  EXPECT_EQ(zone_grid[5], zone_before);
}

TEST_F(MapFiles, ShortFileRepeatsTheLastValueAndZeroTilesReadAsOne) {
  const std::string dir = temp_dir("short_map");
  kit_set_base_dir(dir.c_str());
  // A file that ends after two zone values: every later zone and every
  // tile repeats the last one.
  write_values(dir + "/Map/MapData_009.dat", {{1, 0}, {5, 5}}, 9);
  load_map_file(9);
  EXPECT_EQ(zone_grid[0], 0);
  EXPECT_EQ(zone_grid[1 * ZONE_ROWS + 0], 5);
  EXPECT_EQ(zone_grid[23 * ZONE_ROWS + 31], 5);
  EXPECT_EQ(tile_grid[0], 5);
  EXPECT_EQ(tile_grid[479 * GRID_SIZE + 479], 5);

  // Zones complete, tiles (0, 0) = 0 (read as 1) and (1, 0) = 42, then the
  // file ends in the middle of row 0.
  write_values(dir + "/Map/MapData_009.dat", {{1, 0}, {5, 5}, {10001, 0}, {10005, 42}}, 10009);
  load_map_file(9);
  EXPECT_EQ(zone_grid[23 * ZONE_ROWS + 31], 0);
  EXPECT_EQ(tile_grid[0], 1);
  EXPECT_EQ(tile_grid[1 * GRID_SIZE + 0], 42);
  EXPECT_EQ(tile_grid[479 * GRID_SIZE + 479], 42);

  // An attribute file cut off inside the passability table.
  write_values(dir + "/Map/MapData_000.dat", {{10001, 0}, {10005, 2}}, 10009);
  load_map_file(0);
  EXPECT_EQ(tile_passability[0], 0);
  EXPECT_EQ(tile_passability[1], 2);
  EXPECT_EQ(tile_passability[799], 2);
  EXPECT_EQ(tile_terrain[0], 2);
}

// The terrain rule on a hand-made patch of ground.
class TerrainRule : public testing::Test {
 protected:
  static constexpr int32_t OPEN = 1, WALL = 2, WATER = 3, PEAK = 4, STRANGE = 790;
  void SetUp() override {
    for (int32_t& t : tile_grid) t = OPEN;
    for (int32_t i = 0; i < TILE_CODES; ++i) tile_passability[i] = tile_terrain[i] = 0;
    tile_passability[WALL] = 1;
    tile_passability[WATER] = 2;
    tile_terrain[WATER] = 3;
    tile_passability[PEAK] = 1;
    tile_terrain[PEAK] = 4;
    tile_passability[STRANGE] = 7;
    map_state = MapState{};
    map_state.map_number = WORLD_MAP;
    map_state.ship_x = map_state.ship_y = 1;
    map_state.airship_x = map_state.airship_y = 1;
    map_size = 399;
  }
  static void set(int32_t x, int32_t y, int32_t t) { tile_grid[x * GRID_SIZE + y] = t; }
};

TEST_F(TerrainRule, OnFoot) {
  set(5, 5, WALL);
  set(6, 5, WATER);
  set(7, 5, STRANGE);
  EXPECT_EQ(tile_blocked(4, 5), 0);
  EXPECT_EQ(tile_blocked(5, 5), 1);
  EXPECT_EQ(tile_blocked(6, 5), 2);
  EXPECT_EQ(tile_blocked(7, 5), 7);
  // The tile of a parked ship may be entered (to board it); without a ship
  // there its coordinates mean nothing.
  map_state.ship_x = 6;
  map_state.ship_y = 5;
  map_state.ship_state = 0;
  EXPECT_EQ(tile_blocked(6, 5), 2);
  map_state.ship_state = 1;
  EXPECT_EQ(tile_blocked(6, 5), 0);
  set(6, 5, WALL);
  EXPECT_EQ(tile_blocked(6, 5), 0);
  // Inside a place the same coordinates are the place's own ground.
  map_state.map_number = 3;
  EXPECT_EQ(tile_blocked(6, 5), 1);
  map_state.map_number = WORLD_MAP;
  map_state.ship_state = 0;
}

TEST_F(TerrainRule, AboardTheShipLandLeavesItOnTheLastWaterTile) {
  set(10, 10, WATER);
  set(11, 10, WATER);
  set(12, 10, OPEN);
  set(11, 11, WALL);
  // Boarded at (10, 10), sailed on to (11, 10).
  map_state.ship_state = 2;
  map_state.ship_x = map_state.ship_y = 10;
  map_state.party_x = 11;
  map_state.party_y = 10;
  set(11, 9, WATER);
  EXPECT_EQ(tile_blocked(11, 9), 0);   // open water ahead
  EXPECT_EQ(tile_blocked(11, 11), 1);  // a wall stays a wall
  EXPECT_EQ(map_state.ship_state, 2);
  EXPECT_EQ(tile_blocked(12, 10), 0);  // land: the party steps off
  EXPECT_EQ(map_state.ship_state, 1);
  EXPECT_EQ(map_state.ship_x, 11);
  EXPECT_EQ(map_state.ship_y, 10);
}

TEST_F(TerrainRule, FlyingOnlyHighPeaksStopTheShip) {
  set(20, 20, WALL);
  set(21, 20, WATER);
  set(22, 20, PEAK);
  map_state.airship_state = 2;
  EXPECT_EQ(tile_blocked(20, 20), 0);
  EXPECT_EQ(tile_blocked(21, 20), 0);
  EXPECT_EQ(tile_blocked(22, 20), 2);
}

TEST_F(TerrainRule, StrayValuesStayInsideTheTables) {
  set(30, 30, -5);
  set(31, 30, 100000);
  EXPECT_NE(tile_blocked(30, 30), 0);
  EXPECT_NE(tile_blocked(31, 30), 0);
  // A step left from column 0 reads the tile it wraps to.
  set(398, 40, WALL);
  EXPECT_EQ(tile_blocked(-1, 40), 1);
  set(398, 40, OPEN);
  EXPECT_EQ(tile_blocked(-1, 40), 0);
}

}  // namespace
