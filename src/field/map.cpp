// Map files, the grids, the map state and the terrain rule.
#include "field/map.h"

#include <cstdio>
#include <cstring>

#include "platform/kit.h"

MapState map_state;
EventSlot event_table[SLOT_COUNT];
int32_t current_event = 0;
int32_t story_flags[STORY_SIZE];
int32_t story_values[STORY_SIZE];

int32_t tile_grid[GRID_SIZE * GRID_SIZE];
int32_t zone_grid[ZONE_COLS * ZONE_ROWS];
int32_t tile_passability[TILE_CODES];
int32_t tile_terrain[TILE_CODES];
int32_t map_size = 399;
int32_t map_size_second = 399;

// Music track of every map; 0 is silence.
const int32_t map_music[MAP_COUNT] = {
    0,  1,  0,  2,  4,  3,  6,  14, 4,  6,   // 0..9
    12, 16, 15, 13, 11, 0,  23, 16, 6,  4,   // 10..19
    14, 3,  16, 4,  20, 14, 21, 14, 6,  24,  // 20..29
    13, 20, 0,  23, 15, 16, 16, 16, 16, 24,  // 30..39
    16, 0,  16, 0,  16, 23, 16, 26, 0,       // 40..48
};

namespace {

// The whole file is read in one go into this buffer (a place's file is the
// largest); the values are then taken from it by their offsets.
uint8_t g_file[MAPFILE_PLACE_BYTES];

// Reads the little-endian value at a byte offset; past the end of the file
// the last value read is repeated.
struct ValueReader {
  const uint8_t* file;
  int32_t size;
  int32_t last = 0;
  int32_t at(int32_t offset) {
    if (offset >= 0 && offset + 4 <= size) {
      const uint8_t* p = file + offset;
      last = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                  static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    }
    return last;
  }
};

// Grid index of a tile; a coordinate just off the grid (a step from column 0
// to the left) is wrapped into the map first. -1 if it cannot be.
int32_t grid_index(int32_t x, int32_t y) {
  if ((x < 0 || x >= GRID_SIZE) && map_size > 0 && map_size <= GRID_SIZE) x = ((x % map_size) + map_size) % map_size;
  if ((y < 0 || y >= GRID_SIZE) && map_size > 0 && map_size <= GRID_SIZE) y = ((y % map_size) + map_size) % map_size;
  if (x < 0 || x >= GRID_SIZE || y < 0 || y >= GRID_SIZE) return -1;
  return x * GRID_SIZE + y;
}

// A tile code the tile table does not know (0 in memory, or anything that
// was written past the table) is nothing: not drawn, never entered.
bool known_tile(int32_t t) { return t > TILE_NONE && t < TILE_CODES; }

int32_t passability_of(int32_t t) { return known_tile(t) ? tile_passability[t] : 1; }
int32_t terrain_of(int32_t t) { return known_tile(t) ? tile_terrain[t] : 0; }

}  // namespace

void map_file_path(int32_t n, char* out, int32_t out_size) {
  if (n >= 100)
    std::snprintf(out, static_cast<size_t>(out_size), "Map/MapData_%d.dat", static_cast<int>(n));
  else if (n >= 10)
    std::snprintf(out, static_cast<size_t>(out_size), "Map/MapData_0%d.dat", static_cast<int>(n));
  else
    std::snprintf(out, static_cast<size_t>(out_size), "Map/MapData_00%d.dat", static_cast<int>(n));
}

void load_map_file(int32_t n) {
  char rel[64], path[1024];
  map_file_path(n, rel, sizeof rel);
  FILE* f = nullptr;
  if (kit_resolve_path(rel, path, sizeof path) == 0) f = std::fopen(path, "rb");
  if (!f) {
    std::printf("ファイルオープンエラー\n");
    std::fflush(stdout);
    std::fprintf(stderr, "novareth: %s: missing or unreadable; the map stays as it was\n", rel);
    return;
  }
  const size_t got = std::fread(g_file, 1, sizeof g_file, f);
  std::fclose(f);
  load_map_bytes(n, g_file, static_cast<int32_t>(got));
}

void load_map_bytes(int32_t n, const uint8_t* data, int32_t size) {
  ValueReader r{data, data && size > 0 ? size : 0};
  if (n == 0) {
    for (int32_t t = 0; t < TILE_CODES; ++t) tile_passability[t] = r.at(MAPFILE_PASS_OFFSET + 4 * t);
    for (int32_t t = 0; t < TILE_CODES; ++t) tile_terrain[t] = r.at(MAPFILE_TERRAIN_OFFSET + 4 * t);
    return;
  }
  for (int32_t zy = 0; zy < ZONE_ROWS; ++zy)
    for (int32_t zx = 0; zx < ZONE_COLS; ++zx)
      zone_grid[zx * ZONE_ROWS + zy] = r.at(MAPFILE_ZONE_OFFSET + 4 * (zy * ZONE_COLS + zx));
  for (int32_t y = 0; y < GRID_SIZE; ++y)
    for (int32_t x = 0; x < GRID_SIZE; ++x) {
      const int32_t v = r.at(MAPFILE_TILE_OFFSET + 4 * (y * GRID_SIZE + x));
      tile_grid[x * GRID_SIZE + y] = v == 0 ? 1 : (known_tile(v) ? v : TILE_NONE);
    }
}

void reset_map_events(int32_t) {
  for (EventSlot& s : event_table) {
    s.active = 0;
    s.dir_set = 0;
  }
}

int32_t tile_at(int32_t x, int32_t y) {
  const int32_t i = grid_index(x, y);
  return i < 0 || !known_tile(tile_grid[i]) ? TILE_NONE : tile_grid[i];
}

int32_t zone_at(int32_t x, int32_t y) {
  const int32_t i = grid_index(x, y);
  if (i < 0) return 0;
  x = i / GRID_SIZE;
  y = i % GRID_SIZE;
  return zone_grid[(x / ZONE_BLOCK_W) * ZONE_ROWS + y / ZONE_BLOCK_H];
}

int32_t tile_blocked(int32_t x, int32_t y) {
  MapState& m = map_state;
  // The parked ship's tile can be walked onto (to board it) from the shore.
  if (m.ship_state == 1 && m.airship_state != 2 && m.map_number == WORLD_MAP && x == m.ship_x && y == m.ship_y)
    return 0;
  const int32_t i = grid_index(x, y);
  if (i < 0) return 1;
  const int32_t t = tile_grid[i];
  if (!known_tile(t)) return 1;
  if (m.ship_state == 2) {
    const int32_t p = passability_of(t);
    if (p == PASS_WATER) return 0;
    if (p == PASS_OPEN) {
      m.ship_x = m.party_x;
      m.ship_y = m.party_y;
      m.ship_state = 1;
    }
  } else if (m.airship_state == 2) {
    return terrain_of(t) == TERRAIN_NO_FLYING ? 2 : 0;
  }
  return passability_of(t);
}
