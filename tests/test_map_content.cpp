// The maps of the opening: the places the story names, and the ground the
// scripted walks need.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "field/map.h"
#include "harness.h"
#include "map_points.h"

namespace {

class MapContent : public testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    map_state = MapState{};
    map_state.ship_x = map_state.ship_y = 1;
    map_size = 399;
    load_map_file(0);
  }
  void TearDown() override { stop_headless(); }
  static bool open(MapPoint p) { return tile_blocked(p.x, p.y) == 0; }
};

TEST_F(MapContent, PointsTheStoryNames) {
  const struct {
    MapPoint p;
    int32_t x, y;
  } cases[] = {{M2_START, 63, 25},   {M3_START, 63, 25},           {M3_COMPANION, 62, 25},
               {M3_GUARD, 16, 34},   {M3_DOOR, 16, 35},            {M3_TESTROOM_ARRIVAL, 45, 25},
               {M15_WARP, 17, 18},   {M1_HOUSE_ARRIVAL, 90, 74}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.p.x, c.x);
    EXPECT_EQ(c.p.y, c.y);
  }
}

TEST_F(MapContent, CompanionCanWalkOutOfTheBedroom) {
  load_map_file(3);
  // Left, left, down, six times left, twelve times up.
  const int32_t path[] = {2, 2, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  MapPoint p = M3_COMPANION;
  for (int32_t dir : path) {
    p.x += dir == 2 ? -1 : 0;
    p.y += dir == 1 ? 1 : dir == 3 ? -1 : 0;
    ASSERT_TRUE(open(p)) << p.x << "," << p.y;
  }
  EXPECT_EQ(p.x, M3_COMPANION_EXIT.x);
  EXPECT_EQ(p.y, M3_COMPANION_EXIT.y);
}

TEST_F(MapContent, EveryArrivalAndExitIsOpenGround) {
  struct Case {
    int32_t map;
    MapPoint p;
  };
  const Case cases[] = {{3, M3_START},     {3, M3_GUARD},        {3, M3_DOOR},          {3, M3_STAIRS_UP},
                        {3, M3_STAIRS_DOWN}, {3, M3_TESTROOM_ARRIVAL}, {1, M1_HOUSE},      {1, M1_HOUSE_ARRIVAL},
                        {1, M1_SOUTH_VILLAGE}, {1, M1_SOUTH_VILLAGE_ARRIVAL}, {1, M1_NORTH_CAVE},
                        {1, M1_NORTH_CAVE_ARRIVAL}, {4, M4_ENTRY}, {4, M4_EXIT1},   {4, M4_EXIT4},
                        {4, M4_INN_DOOR},  {4, M4_INN_IN},       {4, M4_INN_OUT},       {5, M5_ENTRY},
                        {5, M5_EXIT1},     {5, M5_MONSTER},      {5, M5_CHILD},         {15, M15_WARP}};
  for (const Case& c : cases) {
    load_map_file(c.map);
    EXPECT_TRUE(open(c.p)) << "map " << c.map << " at " << c.p.x << "," << c.p.y;
  }
}

TEST_F(MapContent, WorldRepeatsItselfBeyondItsSize) {
  load_map_file(1);
  for (int32_t i = 0; i < 80; ++i)
    for (int32_t j = 0; j < GRID_SIZE; j += 13) {
      ASSERT_EQ(tile_grid[(399 + i) * GRID_SIZE + j], tile_grid[i * GRID_SIZE + j % 399]) << i << "," << j;
      ASSERT_EQ(tile_grid[j * GRID_SIZE + 399 + i], tile_grid[(j % 399) * GRID_SIZE + i]) << j << "," << i;
    }
}

TEST_F(MapContent, OnlyTheOpeningPlacesCanBeReachedOnFootFromHome) {
  load_map_file(1);
  static bool seen[399][399];
  for (auto& row : seen)
    for (bool& b : row) b = false;
  static int32_t stack[399 * 399][2];
  int32_t top = 0;
  seen[90][74] = true;
  stack[top][0] = 90;
  stack[top++][1] = 74;
  while (top > 0) {
    --top;
    const int32_t x = stack[top][0], y = stack[top][1];
    const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& v : d) {
      const int32_t a = (x + v[0] + 399) % 399, b = (y + v[1] + 399) % 399;
      if (seen[a][b] || tile_blocked(a, b) != 0) continue;
      seen[a][b] = true;
      stack[top][0] = a;
      stack[top++][1] = b;
    }
  }
  EXPECT_TRUE(seen[M1_SOUTH_VILLAGE.x][M1_SOUTH_VILLAGE.y]);
  EXPECT_TRUE(seen[M1_NORTH_CAVE.x][M1_NORTH_CAVE.y]);
  // The kappa valley and the great rock cave's west mouth lie in the home
  // valley; the cave is the only way beyond the ridge.
  EXPECT_TRUE(seen[M1_KAPPA_VALLEY.x][M1_KAPPA_VALLEY.y]);
  EXPECT_TRUE(seen[M1_ROCK_CAVE_WEST.x][M1_ROCK_CAVE_WEST.y]);
  EXPECT_LT(M1_KAPPA_VALLEY.x, M1_ROCK_CAVE_WEST.x);
  EXPECT_FALSE(seen[M1_ROCK_CAVE_EAST.x][M1_ROCK_CAVE_EAST.y]);
  EXPECT_FALSE(seen[M1_LAKE_VILLAGE.x][M1_LAKE_VILLAGE.y]);
  EXPECT_FALSE(seen[M1_MANSION.x][M1_MANSION.y]);
  EXPECT_FALSE(seen[M1_TEMPLE_TOWN.x][M1_TEMPLE_TOWN.y]);
}

MapPoint below(MapPoint p) { return MapPoint{p.x, p.y + 1}; }

// Tiles reachable on foot from a point of the loaded map (tiles only: no
// slots), with up to two tiles counted as blocked (-1, -1 for none).
struct Reach {
  static constexpr int32_t N = GRID_SIZE;
  bool seen[N][N];
  int32_t stack[N * N][2];
  void from(MapPoint start, MapPoint closed = {-1, -1}, MapPoint closed2 = {-1, -1}) {
    for (auto& row : seen)
      for (bool& b : row) b = false;
    int32_t top = 0;
    seen[start.x][start.y] = true;
    stack[top][0] = start.x;
    stack[top++][1] = start.y;
    while (top > 0) {
      --top;
      const int32_t x = stack[top][0], y = stack[top][1];
      const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& v : d) {
        const int32_t a = x + v[0], b = y + v[1];
        if (a < 0 || b < 0 || a >= N || b >= N || seen[a][b] || tile_blocked(a, b) != 0) continue;
        if ((a == closed.x && b == closed.y) || (a == closed2.x && b == closed2.y)) continue;
        seen[a][b] = true;
        stack[top][0] = a;
        stack[top++][1] = b;
      }
    }
  }
  bool at(MapPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < N && p.y < N && seen[p.x][p.y]; }
};

// Every warp of the kappa valley, the great rock cave and the lakeside
// village: the tile it stands on is reached from where the party arrives,
// and it lets out on open ground. The world map's entrances are reached
// from the home (the first two) or from the east mouth (the last).
TEST_F(MapContent, TheValleyTheCaveAndTheLakeVillageAreWalkedThrough) {
  struct Warp {
    int32_t map;
    MapPoint arrive, tile;
    int32_t to_map;
    MapPoint to;
  };
  const Warp warps[] = {
      {1, M1_HOUSE_ARRIVAL, M1_KAPPA_VALLEY, 6, M6_ENTRY},
      {1, M1_HOUSE_ARRIVAL, M1_ROCK_CAVE_WEST, 7, M7_WEST_ENTRY},
      {1, M1_ROCK_CAVE_EAST_ARRIVAL, M1_ROCK_CAVE_EAST, 7, M7_EAST_ENTRY},
      {1, M1_ROCK_CAVE_EAST_ARRIVAL, M1_LAKE_VILLAGE, 8, M8_ENTRY},
      {6, M6_ENTRY, M6_EXIT1, 1, M1_KAPPA_VALLEY_ARRIVAL},
      {6, M6_ENTRY, M6_SHED_DOOR, 6, M6_SHED_IN},
      {6, M6_ENTRY, M6_ELDER_DOOR, 6, M6_ELDER_IN},
      {6, M6_ENTRY, M6_HOME1_DOOR, 6, M6_HOME1_IN},
      {6, M6_ENTRY, M6_HOME2_DOOR, 6, M6_HOME2_IN},
      {6, M6_SHED_IN, M6_SHED_OUT, 6, below(M6_SHED_DOOR)},
      {6, M6_ELDER_IN, M6_ELDER_OUT, 6, below(M6_ELDER_DOOR)},
      {6, M6_HOME1_IN, M6_HOME1_OUT, 6, below(M6_HOME1_DOOR)},
      {6, M6_HOME2_IN, M6_HOME2_OUT, 6, below(M6_HOME2_DOOR)},
      {7, M7_WEST_ENTRY, M7_WEST_EXIT1, 1, M1_ROCK_CAVE_WEST_ARRIVAL},
      {7, M7_WEST_ENTRY, M7_WEST_EXIT2, 1, M1_ROCK_CAVE_WEST_ARRIVAL},
      {7, M7_EAST_ENTRY, M7_EAST_EXIT1, 1, M1_ROCK_CAVE_EAST_ARRIVAL},
      {7, M7_EAST_ENTRY, M7_EAST_EXIT2, 1, M1_ROCK_CAVE_EAST_ARRIVAL},
      {8, M8_ENTRY, M8_EXIT1, 1, M1_LAKE_VILLAGE_ARRIVAL},
      {8, M8_ENTRY, M8_EXIT4, 1, M1_LAKE_VILLAGE_ARRIVAL},
      {8, M8_ENTRY, M8_INN_DOOR, 8, M8_INN_IN},
      {8, M8_ENTRY, M8_ITEM_DOOR, 8, M8_ITEM_IN},
      {8, M8_ENTRY, M8_WEAPON_DOOR, 8, M8_WEAPON_IN},
      {8, M8_ENTRY, M8_ARMOUR_DOOR, 8, M8_ARMOUR_IN},
      {8, M8_ENTRY, M8_OLDWOMAN_DOOR, 8, M8_OLDWOMAN_IN},
      {8, M8_ENTRY, M8_WIDOW_DOOR, 8, M8_WIDOW_IN},
      {8, M8_ENTRY, M8_FARM_DOOR, 8, M8_FARM_IN},
      {8, M8_ENTRY, M8_FISHER_DOOR, 8, M8_FISHER_IN},
      {8, M8_INN_IN, M8_INN_OUT, 8, below(M8_INN_DOOR)},
      {8, M8_FISHER_IN, M8_FISHER_OUT, 8, below(M8_FISHER_DOOR)},
  };
  static Reach reach;
  for (const Warp& w : warps) {
    load_map_file(w.map);
    reach.from(w.arrive);
    EXPECT_TRUE(reach.at(w.tile)) << "map " << w.map << ": " << w.tile.x << "," << w.tile.y;
    load_map_file(w.to_map);
    EXPECT_TRUE(open(w.to)) << "map " << w.to_map << ": " << w.to.x << "," << w.to.y;
  }
}

// The great rock stands in the one passage between the cave's halves, and
// the dam keeper in the kappa valley's only mouth: a slot on those tiles
// really shuts the way.
TEST_F(MapContent, TheRockAndTheKeeperStandWhereNobodyGetsPast) {
  static Reach reach;
  load_map_file(7);
  reach.from(M7_WEST_ENTRY, M7_ROCK);
  EXPECT_TRUE(reach.at(M7_CHEST1007));
  EXPECT_TRUE(reach.at(M7_MIZUHA_STANDS));
  EXPECT_FALSE(reach.at(M7_EAST_EXIT1));
  reach.from(M7_WEST_ENTRY);
  EXPECT_TRUE(reach.at(M7_EAST_EXIT1));
  // The two thorns shut the west mouth off from the rest of the cave, and
  // the wounded man lies on the cave's side of them.
  reach.from(M7_THORN_SCENE, M7_THORN1, M7_THORN2);
  EXPECT_TRUE(reach.at(M7_VILLAGER));
  EXPECT_FALSE(reach.at(M7_WEST_EXIT1));
  EXPECT_FALSE(reach.at(M7_WEST_ENTRY));
  reach.from(M7_THORN_SCENE, M7_THORN1);
  EXPECT_TRUE(reach.at(M7_WEST_EXIT1));
  load_map_file(6);
  reach.from(M6_ENTRY, M6_KEEPER);
  EXPECT_FALSE(reach.at(M6_SHED_DOOR));
  EXPECT_TRUE(open(M6_KEEPER_ASIDE));
  reach.from(M6_ENTRY);
  EXPECT_TRUE(reach.at(M6_SHED_DOOR));
}

// Where grass meets snow, sand, ash or marsh, the grass tile next to it is
// always dressed with a fringe: on one side, on two sides at a corner, or
// in a corner nook where the other ground only touches diagonally. A plain
// grass tile beside another ground shows the tile grid as a hard seam.
TEST_F(MapContent, NoPlainGrassTouchesAnotherGround) {
  std::set<int32_t> other;
  int32_t grass = 0;
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/tiles/tiles.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    int32_t code = 0;
    std::string name;
    if (!(ls >> code >> name)) continue;
    if (name == "grass") grass = code;
    for (const char* g : {"snow", "snow_pine", "desert", "wasteland", "swamp", "swamp_reeds"})
      if (name == g) other.insert(code);
  }
  ASSERT_GT(grass, 0);
  ASSERT_EQ(other.size(), 6u);
  load_map_file(1);
  auto at = [](int32_t x, int32_t y) { return tile_grid[((x + 399) % 399) * GRID_SIZE + (y + 399) % 399]; };
  int32_t seams = 0;
  for (int32_t y = 0; y < 399; ++y)
    for (int32_t x = 0; x < 399; ++x) {
      if (at(x, y) != grass) continue;
      for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
          if ((dx || dy) && other.count(at(x + dx, y + dy)) && ++seams <= 5)
            ADD_FAILURE() << "plain grass at " << x << "," << y << " beside " << at(x + dx, y + dy);
    }
  EXPECT_EQ(seams, 0);
}

// On the built world, every edge piece of a mountain range, hill country,
// bamboo grove or snowy pine wood has open ground on exactly the sides its
// name gives and its own mass on the others, and every inside piece has its
// mass all round; a piece facing the wrong way shows a band of meadow inside
// a range or a hard seam at its border.
TEST_F(MapContent, MassEdgesFaceTheOpenGround) {
  std::map<int32_t, std::string> name_of;
  std::ifstream in(std::string(NOVARETH_SOURCE_DIR) + "/content/tiles/tiles.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    int32_t code = 0;
    std::string name;
    if (ls >> code >> name) name_of[code] = name;
  }
  load_map_file(1);
  auto at = [&](int32_t x, int32_t y) { return name_of[tile_grid[((x + 399) % 399) * GRID_SIZE + (y + 399) % 399]]; };
  std::map<std::string, int32_t> placed;
  int32_t wrong = 0;
  for (int32_t y = 0; y < 399; ++y)
    for (int32_t x = 0; x < 399; ++x) {
      const std::string n = at(x, y);
      for (const std::string kind : {"mountain", "hills", "bamboo", "snow_pine"}) {
        std::string sides;
        if (n == kind + "_range") sides = "";
        else if (n.rfind(kind + "_edge_", 0) == 0) sides = n.substr(kind.size() + 6);
        else continue;
        ++placed[kind];
        auto mass = [&](int32_t dx, int32_t dy) {
          const std::string m = at(x + dx, y + dy);
          return m.rfind(kind, 0) == 0 || (kind == "mountain" && m.rfind("peak", 0) == 0);
        };
        const bool open[4] = {!mass(0, -1), !mass(0, 1), !mass(-1, 0), !mass(1, 0)};
        const char* letters = "nswe";
        for (int32_t d = 0; d < 4; ++d)
          if (open[d] != (sides.find(letters[d]) != std::string::npos) && ++wrong <= 5)
            ADD_FAILURE() << n << " at " << x << "," << y << ": side " << letters[d] << (open[d] ? " open" : " closed");
      }
    }
  EXPECT_EQ(wrong, 0);
  for (const char* kind : {"mountain", "hills", "snow_pine"}) EXPECT_GT(placed[kind], 20) << kind;
}

}  // namespace
