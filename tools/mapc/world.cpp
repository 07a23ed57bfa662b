// The world map: a coarse layout (one character for SCALE × SCALE tiles)
// whose borders are roughened by a smooth noise, then painting lines in
// source order, then the shores, and the grid beyond the wrap size made a
// copy of the start so that a step off one edge reads the tile it lands on.
//
//   scatter BASE EXTRA PERCENT     sprinkle EXTRA over BASE in small clumps
//   rect TILE X1 Y1 X2 Y2          fill a rectangle (inclusive)
//   disc TILE X Y R                fill a disc
//   ridge TILE R X Y X Y ...       a band along a line through the points:
//                                  a disc of radius R - 1 .. R + 1 (a slow
//                                  noise picks it) round every cell of the
//                                  4-connected line, so a ridge of
//                                  mountains or a strait of sea has no gap
//   river X Y X Y ...              a river through the points (4-connected);
//                                  its pieces are chosen by its neighbours
//   road X Y X Y ...               a road; over a river it becomes a bridge
//   tile TILE X Y                  one tile
//   site POINT TILE X Y            a place's icon and its entrance point
//
// Shores, roads, icons and mountains take the look of the ground around
// them: where the table has TILE_snow, TILE_sand, TILE_ash, TILE_lava or TILE_dark and
// that ground is the most common land next to the tile, that variant is
// used (a shore on a snowfield, a road over ash, a cave icon on sand).
//   point NAME X Y                 a point
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "mapc.h"

namespace {

uint32_t hash3(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

double lattice(int x, int y, int seed) { return (hash3(x, y, seed) & 0xFFFF) / 65535.0 * 2.0 - 1.0; }

// Smooth value noise in -1..1 with the given wavelength in tiles.
double noise(double x, double y, double wave, int seed) {
  const double fx = x / wave, fy = y / wave;
  const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

struct World {
  const TileTable& t;
  MapData& m;
  int size;
  std::vector<uint8_t> river;  // river cells, [y * size + x]
  std::vector<uint8_t> road;

  std::vector<std::string> road_kind;  // ground under each road cell

  int wrap(int v) const { return ((v % size) + size) % size; }

  // Kind of land of a tile: "" grass (and anything green), "snow", "sand",
  // "ash", "lava", "marsh" or "dark"; water has none.
  std::string kind_of(int c) const {
    auto it = t.by_code.find(c);
    if (it == t.by_code.end() || it->second.pass == 2) return "";
    const std::string& n = it->second.name;
    const int terrain = it->second.terrain;
    auto ends = [&](const char* suf) {
      const std::string s = std::string("_") + suf;
      return n.size() > s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0;
    };
    for (const char* k : {"snow", "sand", "ash", "lava", "dark"})
      if (ends(k)) return k;
    if (terrain == 7 || terrain == 14 || n == "snow_peak" || n == "snow_cave") return "snow";
    if (terrain == 11) return "sand";
    if (n == "dark_ground" || n == "gate") return "dark";
    if (n == "swamp" || n == "swamp_reeds") return "marsh";
    if (n == "lava" || n.rfind("lava_river", 0) == 0) return "lava";
    if (terrain == 5 || n == "volcano") return "ash";
    return "";
  }
  // The most common land kind among the eight neighbours ("" when green or none).
  std::string kind_around(int x, int y) {
    std::map<std::string, int> count;
    int best = 0;
    std::string pick;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        const int c = at(x + dx, y + dy);
        if (t.water(c)) continue;
        const int n = ++count[kind_of(c)];
        if (n > best) best = n, pick = kind_of(c);
      }
    return pick;
  }
  // NAME_kind when the table has it, else NAME.
  int variant(const std::string& name, const std::string& kind) const {
    if (!kind.empty()) {
      const int v = t.lookup(name + "_" + kind);
      if (v > 0) return v;
    }
    return t.lookup(name);
  }
  int& at(int x, int y) { return m.at(wrap(x), wrap(y)); }
  bool water(int x, int y) { return t.water(at(x, y)); }
  int code(const char* name) const { return t.lookup(name); }

  // Cells of a 4-connected line through the points.
  static std::vector<std::pair<int, int>> path(const std::vector<int>& pts) {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i + 3 < pts.size(); i += 2) {
      int x = pts[i], y = pts[i + 1];
      const int x1 = pts[i + 2], y1 = pts[i + 3];
      const int dx = std::abs(x1 - x), dy = std::abs(y1 - y);
      const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
      int e = dx - dy;
      out.push_back({x, y});
      while (x != x1 || y != y1) {
        // One axis at a time keeps the line 4-connected.
        if (2 * e > -dy && x != x1) {
          e -= dy;
          x += sx;
        } else {
          e += dx;
          y += sy;
        }
        out.push_back({x, y});
      }
    }
    return out;
  }

  void mark(std::vector<uint8_t>& mask, const std::vector<std::pair<int, int>>& cells) {
    for (auto [x, y] : cells) mask[size_t(wrap(y)) * size + wrap(x)] = 1;
  }
  bool in(const std::vector<uint8_t>& mask, int x, int y) const {
    return mask[size_t(wrap(y)) * size + wrap(x)] != 0;
  }

  // Piece of a line cell from its four neighbours (n, s, w, e).
  int piece(bool n, bool s, bool w, bool e, const char* ns, const char* ew, const char* ne,
            const char* nw, const char* se, const char* sw, const char* cross, const std::string& kind = "") {
    const int count = n + s + w + e;
    if (count >= 3 && cross) return variant(cross, kind);
    if (n && e && !s && !w) return variant(ne, kind);
    if (n && w && !s && !e) return variant(nw, kind);
    if (s && e && !n && !w) return variant(se, kind);
    if (s && w && !n && !e) return variant(sw, kind);
    if ((w || e) && !(n || s)) return variant(ew, kind);
    return variant(ns, kind);
  }

  void draw_river(const std::vector<std::pair<int, int>>& cells) {
    mark(river, cells);
    for (auto [x, y] : cells) {
      auto link = [&](int ax, int ay) { return in(river, ax, ay) || (water(ax, ay) && !in(river, ax, ay)); };
      const bool n = link(x, y - 1), s = link(x, y + 1), w = link(x - 1, y), e = link(x + 1, y);
      at(x, y) = piece(n, s, w, e, "river_ns", "river_ew", "river_ne", "river_nw", "river_se", "river_sw", nullptr);
    }
  }

  void repiece_rivers() {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        if (!in(river, x, y) || in(road, x, y)) continue;
        auto link = [&](int ax, int ay) { return in(river, ax, ay) || (!in(river, ax, ay) && water(ax, ay)); };
        at(x, y) = piece(link(x, y - 1), link(x, y + 1), link(x - 1, y), link(x + 1, y), "river_ns", "river_ew",
                         "river_ne", "river_nw", "river_se", "river_sw", nullptr);
      }
  }

  void draw_road(const std::vector<std::pair<int, int>>& cells) {
    for (auto [x, y] : cells)
      if (!in(road, x, y)) road_kind[size_t(wrap(y)) * size + wrap(x)] = kind_of(at(x, y));
    mark(road, cells);
    for (auto [x, y] : cells) {
      if (in(river, x, y)) {
        const bool ns_river = in(river, x, y - 1) || in(river, x, y + 1);
        at(x, y) = code(ns_river ? "bridge_ew" : "bridge_ns");
        continue;
      }
      at(x, y) = piece(in(road, x, y - 1), in(road, x, y + 1), in(road, x - 1, y), in(road, x + 1, y),
                       "road_ns", "road_ew", "road_cross", "road_cross", "road_cross", "road_cross", "road_cross",
                       road_kind[size_t(wrap(y)) * size + wrap(x)]);
    }
  }

  // Sea tiles take the shore piece of the land around them; open sea away
  // from land is deep.
  // Mountains and hills standing in snow or ash take the variant that
  // stands on that ground. Only flat ground and already placed variants
  // count as neighbours, and the pass repeats so that a whole range takes
  // the ground around it from its edges inwards.
  static bool standing(const std::string& n) {
    return n == "mountain" || n == "peak" || n == "hills" || n == "volcano";
  }
  void grounds() {
    for (int pass = 0; pass < 4; ++pass) {
      std::vector<int> out(m.tiles.begin(), m.tiles.end());
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          auto it = t.by_code.find(at(x, y));
          if (it == t.by_code.end() || !standing(it->second.name)) continue;
          std::map<std::string, int> count;
          int best = 0;
          std::string pick;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int c = at(x + dx, y + dy);
              auto n = t.by_code.find(c);
              if ((!dx && !dy) || t.water(c) || n == t.by_code.end() || standing(n->second.name)) continue;
              const int k = ++count[kind_of(c)];
              if (k > best) best = k, pick = kind_of(c);
            }
          if (best == 0) continue;
          const int v = variant(it->second.name, pick);
          if (v > 0) out[size_t(y) * GRID + x] = v;
        }
      m.tiles.assign(out.begin(), out.end());
    }
  }

  // Plain grass (and plain ash) next to another ground takes a fringe of it
  // on that side (grass_snow_n: snow drifting in from the north); where the
  // other ground lies on two sides that meet at a corner it takes the corner
  // piece (grass_snow_nw), and where it only touches a corner diagonally, the
  // nook (grass_snow_cnw).
  void fringes() {
    const int grass = code("grass"), ash = code("wasteland");
    std::vector<int> out(m.tiles.begin(), m.tiles.end());
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const int c = at(x, y);
        if (c != grass && c != ash) continue;
        const std::string own = c == grass ? "grass" : "ash";
        // the other ground beside each side (n s w e) and corner (nw ne sw se)
        auto other = [&](int dx, int dy) -> std::string {
          const int n = at(x + dx, y + dy);
          if (t.water(n) || in(road, x + dx, y + dy)) return "";
          const std::string kind = kind_of(n);
          return kind == kind_of(c) ? "" : kind;
        };
        const std::string side[4] = {other(0, -1), other(0, 1), other(-1, 0), other(1, 0)};
        static const char* dirs[4] = {"n", "s", "w", "e"};
        int v = 0;
        static const int pairs[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};
        static const char* corner[4] = {"nw", "ne", "sw", "se"};
        for (int k = 0; k < 4 && v <= 0; ++k) {
          const std::string& a = side[pairs[k][0]];
          if (!a.empty() && a == side[pairs[k][1]]) v = t.lookup(own + "_" + a + "_" + corner[k]);
        }
        for (int d = 0; d < 4 && v <= 0; ++d)
          if (!side[d].empty()) v = t.lookup(own + "_" + side[d] + "_" + dirs[d]);
        static const int diag[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (int k = 0; k < 4 && v <= 0; ++k) {
          const std::string kind = other(diag[k][0], diag[k][1]);
          if (!kind.empty()) v = t.lookup(own + "_" + kind + "_c" + corner[k]);
        }
        if (v > 0) out[size_t(y) * GRID + x] = v;
      }
    m.tiles.assign(out.begin(), out.end());
  }

  // Forest (broadleaf or pine) beside open meadow takes an edge piece:
  // meadow in a ragged band on the open side or the two open sides of a
  // corner.
  void forest_edges() {
    auto open = [&](int c) {
      auto it = t.by_code.find(c);
      if (it == t.by_code.end() || t.water(c) || it->second.pass != 0) return false;
      const std::string& n = it->second.name;
      return kind_of(c).empty() && n.rfind("forest", 0) != 0 && it->second.terrain == 1;
    };
    std::vector<int> out(m.tiles.begin(), m.tiles.end());
    for (const char* wood : {"forest", "forest_pine"}) {
      const int forest = code(wood);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          if (at(x, y) != forest) continue;
          const bool n = open(at(x, y - 1)), s = open(at(x, y + 1)), w = open(at(x - 1, y)), e = open(at(x + 1, y));
          const char* side = n && w ? "nw" : n && e ? "ne" : s && w ? "sw" : s && e ? "se"
                           : n ? "n" : s ? "s" : w ? "w" : e ? "e" : nullptr;
          const int v = side ? t.lookup(std::string(wood) + "_edge_" + side) : -1;
          if (v > 0) out[size_t(y) * GRID + x] = v;
        }
    }
    m.tiles.assign(out.begin(), out.end());
  }

  // Mountain ranges, hill country, bamboo groves and snowy pine woods: a
  // tile with its own kind on all four sides becomes the inside of the mass
  // (KIND_range, where the table has one); one open side, or two that meet
  // at a corner, take the edge piece (KIND_edge_n ... _se) whose ground gives
  // way to the open side; a tile open on opposite sides or on three keeps
  // its plain picture, which stands on open ground all round.
  void mass_edges() {
    std::vector<int> out(m.tiles.begin(), m.tiles.end());
    for (const char* mass : {"mountain", "hills", "bamboo", "snow_pine"}) {
      const int plain = code(mass);
      if (plain <= 0) continue;
      const std::string kind = mass;
      auto closed = [&](int c) {
        auto it = t.by_code.find(c);
        if (it == t.by_code.end()) return false;
        const std::string& n = it->second.name;
        return n.rfind(kind, 0) == 0 || (kind == "mountain" && n.rfind("peak", 0) == 0);
      };
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          if (at(x, y) != plain) continue;
          const bool n = !closed(at(x, y - 1)), s = !closed(at(x, y + 1)), w = !closed(at(x - 1, y)),
                     e = !closed(at(x + 1, y));
          const int open = n + s + w + e;
          const char* side = nullptr;
          if (open == 0) side = "range";
          else if (open == 1) side = n ? "n" : s ? "s" : w ? "w" : "e";
          else if (open == 2) side = n && w ? "nw" : n && e ? "ne" : s && w ? "sw" : s && e ? "se" : nullptr;
          if (!side) continue;
          const int v = t.lookup(kind + (std::string(side) == "range" ? "_range" : std::string("_edge_") + side));
          if (v > 0) out[size_t(y) * GRID + x] = v;
        }
    }
    m.tiles.assign(out.begin(), out.end());
  }

  void shores() {
    const int sea = code("sea"), deep = code("sea_deep");
    std::vector<int> dist(size_t(size) * size, 99);
    auto is_sea = [&](int x, int y) { int c = at(x, y); return c == sea || c == deep; };
    auto land = [&](int x, int y) { return !water(x, y); };
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (land(x, y)) dist[size_t(y) * size + x] = 0;
    for (int pass = 0; pass < 3; ++pass)
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          int& d = dist[size_t(y) * size + x];
          for (int k = 0; k < 4; ++k) {
            const int ax = wrap(x + (k == 0) - (k == 1)), ay = wrap(y + (k == 2) - (k == 3));
            d = std::min(d, dist[size_t(ay) * size + ax] + 1);
          }
        }
    std::vector<int> out(size_t(size) * size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        int c = at(x, y);
        if (is_sea(x, y)) {
          const bool n = land(x, y - 1), s = land(x, y + 1), w = land(x - 1, y), e = land(x + 1, y);
          const char* name = nullptr;
          if (n && w) name = "shore_nw";
          else if (n && e) name = "shore_ne";
          else if (s && w) name = "shore_sw";
          else if (s && e) name = "shore_se";
          else if (n) name = "shore_n";
          else if (s) name = "shore_s";
          else if (w) name = "shore_w";
          else if (e) name = "shore_e";
          else if (land(x - 1, y - 1)) name = "shore_cnw";
          else if (land(x + 1, y - 1)) name = "shore_cne";
          else if (land(x - 1, y + 1)) name = "shore_csw";
          else if (land(x + 1, y + 1)) name = "shore_cse";
          if (name) c = variant(name, kind_around(x, y));
          else c = dist[size_t(y) * size + x] >= 3 ? deep : sea;
        }
        out[size_t(y) * size + x] = c;
      }
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) m.at(x, y) = out[size_t(y) * size + x];
  }
};

}  // namespace

bool build_world(const std::vector<std::string>& coarse, int scale, int size,
                 const std::map<char, int>& legend, const std::vector<SourceLine>& ops,
                 const TileTable& t, MapData& m, std::string& err) {
  World w{t, m, size, std::vector<uint8_t>(size_t(size) * size), std::vector<uint8_t>(size_t(size) * size),
          std::vector<std::string>(size_t(size) * size)};
  const int cw = (size + scale - 1) / scale;
  if (int(coarse.size()) != cw) {
    err = "the coarse layout needs " + std::to_string(cw) + " rows";
    return false;
  }
  for (const std::string& row : coarse)
    if (int(row.size()) != cw) {
      err = "every coarse row needs " + std::to_string(cw) + " characters: " + row;
      return false;
    }
  // The coarse layout, sampled through a smooth displacement so that its
  // square borders become coasts, forest edges and ridges.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double amp = scale * 1.1;
      const double dx = amp * (noise(x, y, 11, 1) + 0.5 * noise(x, y, 5, 2));
      const double dy = amp * (noise(x, y, 11, 3) + 0.5 * noise(x, y, 5, 4));
      const int sx = w.wrap(int(std::lround(x + dx))), sy = w.wrap(int(std::lround(y + dy)));
      const char c = coarse[size_t(sy / scale)][size_t(sx / scale)];
      auto it = legend.find(c);
      if (it == legend.end()) {
        err = std::string("coarse character not in the legend: ") + c;
        return false;
      }
      m.at(x, y) = it->second;
    }
  for (const SourceLine& op : ops) {
    const auto& v = op.words;
    auto bad = [&](const char* why) {
      err = "line " + std::to_string(op.line) + ": " + why;
      return false;
    };
    std::vector<int> n;
    const size_t first_num = v[0] == "scatter" || v[0] == "site" ? 3
                             : v[0] == "river" || v[0] == "road"  ? 1
                                                                  : 2;  // rect, disc, ridge, tile, point
    for (size_t i = first_num; i < v.size(); ++i) {
      int k;
      if (!to_int(v[i], k)) return bad("number expected");
      n.push_back(k);
    }
    auto tile = [&](const std::string& name, int& c) {
      c = t.lookup(name);
      return c > 0;
    };
    int a = 0, b = 0;
    if (v[0] == "scatter" && v.size() == 4 && tile(v[1], a) && tile(v[2], b)) {
      // Denser where a slow noise is high, so the extra tile comes in clumps.
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const double clump = (noise(x, y, 6, 7 + b) + 1) / 2;
          if (m.at(x, y) == a && int(hash3(x, y, b) % 1000) < int(10 * n[0] * (0.2 + 1.6 * clump)))
            m.at(x, y) = b;
        }
    } else if (v[0] == "rect" && n.size() == 4 && tile(v[1], a)) {
      for (int y = n[1]; y <= n[3]; ++y)
        for (int x = n[0]; x <= n[2]; ++x) w.at(x, y) = a;
    } else if (v[0] == "disc" && n.size() == 3 && tile(v[1], a)) {
      for (int y = -n[2]; y <= n[2]; ++y)
        for (int x = -n[2]; x <= n[2]; ++x)
          if (x * x + y * y <= n[2] * n[2] + n[2]) w.at(n[0] + x, n[1] + y) = a;
    } else if (v[0] == "ridge" && n.size() >= 5 && n.size() % 2 == 1 && n[0] >= 1 && tile(v[1], a)) {
      const std::vector<int> pts(n.begin() + 1, n.end());
      for (auto [cx, cy] : World::path(pts)) {
        const int r = std::max(1, n[0] + int(std::lround(1.4 * noise(cx, cy, 9, 11))));
        for (int y = -r; y <= r; ++y)
          for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r) w.at(cx + x, cy + y) = a;
      }
    } else if (v[0] == "tile" && n.size() == 2 && tile(v[1], a)) {
      w.at(n[0], n[1]) = a;
    } else if ((v[0] == "river" || v[0] == "road") && n.size() >= 4 && n.size() % 2 == 0) {
      if (v[0] == "river") w.draw_river(World::path(n));
      else w.draw_road(World::path(n));
    } else if (v[0] == "site" && v.size() == 5 && n.size() == 2 && tile(v[2], a)) {
      // The icon on the ground it stands on (a road or river under it does not count).
      const int under = w.at(n[0], n[1]);
      const std::string kind = w.in(w.road, n[0], n[1]) || t.water(under) ? w.kind_around(n[0], n[1]) : w.kind_of(under);
      w.at(n[0], n[1]) = w.variant(v[2], kind);
      m.points.push_back({v[1], n[0], n[1]});
    } else if (v[0] == "point" && v.size() == 4 && n.size() == 2) {
      m.points.push_back({v[1], n[0], n[1]});
    } else {
      return bad("unknown or malformed world line");
    }
  }
  w.repiece_rivers();
  w.grounds();
  w.fringes();
  w.forest_edges();
  w.mass_edges();
  w.shores();
  // Beyond the wrap size the grid repeats the map.
  for (int y = 0; y < GRID; ++y)
    for (int x = 0; x < GRID; ++x)
      if (x >= size || y >= size) m.at(x, y) = m.at(x % size, y % size);
  return true;
}
