// The map compiler: tile table, map sources, the world generator and the
// map-file writer.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

constexpr int GRID = 480;
constexpr int ZCOLS = 24, ZROWS = 32;
constexpr int ZBW = 20, ZBH = 15;

struct TileInfo {
  int code = 0;
  std::string name;
  int pass = 1;
  int terrain = 0;
};

struct TileTable {
  std::map<std::string, int> by_name;
  std::map<int, TileInfo> by_code;
  // Code of a name or a decimal code; -1 if unknown.
  int lookup(const std::string& word) const;
  bool water(int code) const;
};

// Reads "code<TAB>name<TAB>pass<TAB>terrain<TAB>description"; false with a
// message on err.
bool read_tile_table(const char* path, TileTable& t, std::string& err);

struct Point {
  std::string name;
  int x, y;
};

struct MapData {
  int number = -1;
  std::string title;
  std::vector<int> tiles = std::vector<int>(GRID * GRID, 0);  // [y * GRID + x]
  std::vector<int> zones = std::vector<int>(ZCOLS * ZROWS, 0);  // [zy * ZCOLS + zx]
  std::vector<Point> points;
  int& at(int x, int y) { return tiles[size_t(y) * GRID + x]; }
};

// Parses and builds one map source; false with "file:line: reason" on err.
bool compile_map_source(const char* path, const TileTable& t, MapData& m, std::string& err);

// Writers of the two kinds of map file and of the points header fragment.
bool write_place_file(const char* path, const MapData& m);
bool write_attribute_file(const char* path, const TileTable& t);
std::string points_fragment(const MapData& m);

// The world: coarse layout, painting, shores and wrapping (world.cpp).
struct WorldOps;
struct SourceLine {
  int line;
  std::vector<std::string> words;
};
bool build_world(const std::vector<std::string>& coarse, int scale, int size,
                 const std::map<char, int>& legend, const std::vector<SourceLine>& ops,
                 const TileTable& t, MapData& m, std::string& err);

// A whole word as a decimal number; false for anything else.
inline bool to_int(const std::string& s, int& v) {
  char* end = nullptr;
  const long x = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end) return false;
  v = int(x);
  return true;
}
