// Flood fills over the wrapping world map, for the tests of what the party
// reaches on foot, by ship and by the flying ship. Ground is read as the
// party's steps read it (tile_blocked), the sea as the ship sails it.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "field/map.h"
#include "map_points.h"

namespace world_flood {

constexpr int32_t WORLD = 399;

// Tiles reached from some start tiles, over the wrapping world, by one kind
// of step (on foot or by ship), with some tiles counted as shut.
struct Flood {
  bool seen[WORLD][WORLD];
  int32_t stack[WORLD * WORLD][2];

  template <typename Open>
  void from(std::initializer_list<MapPoint> starts, std::initializer_list<MapPoint> shut, Open open) {
    for (auto& row : seen)
      for (bool& b : row) b = false;
    for (MapPoint s : shut) seen[s.x][s.y] = true;  // never entered
    int32_t top = 0;
    for (MapPoint s : starts) {
      seen[s.x][s.y] = true;
      stack[top][0] = s.x;
      stack[top++][1] = s.y;
    }
    while (top > 0) {
      --top;
      const int32_t x = stack[top][0], y = stack[top][1];
      const int32_t d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& v : d) {
        const int32_t a = (x + v[0] + WORLD) % WORLD, b = (y + v[1] + WORLD) % WORLD;
        if (seen[a][b] || !open(a, b)) continue;
        seen[a][b] = true;
        stack[top][0] = a;
        stack[top++][1] = b;
      }
    }
    for (MapPoint s : shut) seen[s.x][s.y] = false;
  }
  bool at(MapPoint p) const { return seen[p.x][p.y]; }
  bool at(int32_t x, int32_t y) const { return seen[(x + WORLD) % WORLD][(y + WORLD) % WORLD]; }
};

inline bool on_foot(int32_t x, int32_t y) { return tile_blocked(x, y) == 0; }
inline bool water(int32_t x, int32_t y) {
  const int32_t t = tile_at(x, y);
  return t > 0 && t < TILE_CODES && tile_passability[t] == PASS_WATER;
}
// The flying ship passes over everything but the high peaks.
inline bool flown_over(int32_t x, int32_t y) {
  const int32_t t = tile_at(x, y);
  return t > 0 && t < TILE_CODES && tile_terrain[t] != TERRAIN_NO_FLYING;
}

}  // namespace world_flood
