// novareth-mapc: builds the map files of the game.
//
//   novareth-mapc attr TILES OUT.dat               the attribute file (map 0)
//   novareth-mapc map TILES SOURCE OUT.dat OUT.h   one map and its points
//   novareth-mapc header STAMP OUT.h PART.h...     the points header, written
//                                                  only when it changes
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "mapc.h"

namespace {

// Stores v as four little-endian bytes, so 0x01020304 becomes 04 03 02 01 at offset. The caller
// must leave room for four bytes there.
void put(std::vector<uint8_t>& f, size_t offset, int32_t v) {
  const uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i) f[offset + i] = uint8_t(u >> (8 * i));
}

// True only when every byte was written and the close succeeded. Buffered write errors can first
// show up at fclose.
bool write_all(const char* path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// A path that cannot be opened reads as an empty string rather than failing.
std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Returns 2 for a wrong command line, apart from the 1 that reports a failed read or write.
int usage() {
  std::fprintf(stderr,
               "usage: novareth-mapc attr TILES OUT.dat\n"
               "       novareth-mapc map TILES SOURCE OUT.dat OUT.h\n"
               "       novareth-mapc header STAMP OUT.h PART.h...\n");
  return 2;
}

}  // namespace

// Byte 0 stays zero. The 768 zone values follow from offset 1, one four-byte entry per block, and
// the tiles start at 10001, so tile (2, 1) lands at 10001 + 4 * (480 + 2) = 11929.
bool write_place_file(const char* path, const MapData& m) {
  std::vector<uint8_t> f(size_t(10001) + 4 * GRID * GRID, 0);
  for (int zy = 0; zy < ZROWS; ++zy)
    for (int zx = 0; zx < ZCOLS; ++zx) put(f, 1 + 4 * size_t(zy * ZCOLS + zx), m.zones[size_t(zy) * ZCOLS + zx]);
  for (int y = 0; y < GRID; ++y)
    for (int x = 0; x < GRID; ++x) put(f, 10001 + 4 * (size_t(y) * GRID + x), m.tiles[size_t(y) * GRID + x]);
  return write_all(path, f);
}

// Pass values sit at 10001 + 4 * code and terrain at 15001 + 4 * code for codes 0..799. Code 0 is
// never in the table, so it is written as pass 1 with terrain 0.
bool write_attribute_file(const char* path, const TileTable& t) {
  std::vector<uint8_t> f(size_t(15001) + 4 * 800, 0);
  for (int code = 0; code < 800; ++code) {
    auto it = t.by_code.find(code);
    // Codes without a picture are walls.
    put(f, 10001 + 4 * size_t(code), it == t.by_code.end() ? 1 : it->second.pass);
    put(f, 15001 + 4 * size_t(code), it == t.by_code.end() ? 0 : it->second.terrain);
  }
  return write_all(path, f);
}

// Map 3 with a point door at (5, 7) gives "constexpr MapPoint M3_door{5, 7};".
std::string points_fragment(const MapData& m) {
  std::string s = "// Map " + std::to_string(m.number) + (m.title.empty() ? "" : ": " + m.title) + "\n";
  for (const Point& p : m.points)
    s += "constexpr MapPoint M" + std::to_string(m.number) + "_" + p.name + "{" + std::to_string(p.x) + ", " +
         std::to_string(p.y) + "};\n";
  return s;
}

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string cmd = argv[1];
  std::string err;
  if (cmd == "attr" && argc == 4) {
    TileTable t;
    if (!read_tile_table(argv[2], t, err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 1;
    }
    if (!write_attribute_file(argv[3], t)) {
      std::fprintf(stderr, "cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (cmd == "map" && argc == 6) {
    TileTable t;
    MapData m;
    if (!read_tile_table(argv[2], t, err) || !compile_map_source(argv[3], t, m, err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 1;
    }
    // The file name carries the map number: 003_house.txt is map 3.
    const char* base = std::strrchr(argv[3], '/');
    base = base ? base + 1 : argv[3];
    if (std::atoi(base) != m.number) {
      std::fprintf(stderr, "%s: the file name does not start with map number %d\n", argv[3], m.number);
      return 1;
    }
    if (!write_place_file(argv[4], m)) {
      std::fprintf(stderr, "cannot write %s\n", argv[4]);
      return 1;
    }
    // The header fragment counts as written only if the stream is still good after the insertion.
    std::ofstream h(argv[5]);
    h << points_fragment(m);
    return h ? 0 : 1;
  }
  if (cmd == "header" && argc >= 4) {
    std::string s =
        "// Named points of the maps, made by the map compiler from content/maps.\n"
        "#pragma once\n#include <cstdint>\n\n"
        "struct MapPoint {\n  int32_t x, y;\n};\n\n";
    // Parts are joined in argument order, each followed by a newline.
    for (int i = 4; i < argc; ++i) s += read_file(argv[i]) + "\n";
    // OUT.h is rewritten only when its text would change, so its timestamp stays put and its
    // dependents are not rebuilt. The stamp is written every time to mark the step as done.
    if (read_file(argv[3]) != s) {
      std::ofstream h(argv[3], std::ios::binary);
      h << s;
      if (!h) return 1;
    }
    std::ofstream stamp(argv[2]);
    stamp << "ok\n";
    return 0;
  }
  return usage();
}
