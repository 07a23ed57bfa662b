// Map sources: a legend naming tiles by character, layouts placed in the
// 480 × 480 grid, the tile that fills the rest, encounter zones and named
// points.
//
//   map N                       the map number (must match the file name)
//   name TEXT                   what the place is (comment for the header)
//   fill TILE                   the tile everywhere no layout covers
//   zone CODE                   the zone of every block not listed in `zones`
//   legend ... end              lines "C TILE [POINT]"; a point character
//                               must occur exactly once in the map
//   layout at X Y ... end       lines of the layout, its first character
//   layout anchor POINT X Y     at (X, Y), or placed so that POINT lands on
//                               (X, Y); a space leaves the tile below
//   point NAME X Y              a point given by coordinates
//   zonekey ... end             lines "C CODE" for the zones block
//   zones ... end               one character per block of 20 × 15 tiles
//   world SIZE SCALE            the world map (see world.cpp): a coarse
//   coarse ... end              layout of SCALE × SCALE tiles a character,
//                               then painting lines
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "mapc.h"

namespace {

std::vector<std::string> words_of(const std::string& s) {
  std::vector<std::string> w;
  std::stringstream ss(s);
  std::string x;
  while (ss >> x) {
    if (x[0] == '#') break;
    w.push_back(x);
  }
  return w;
}

struct LegendEntry {
  int tile;
  std::string point;
};

struct Cell {
  int dx, dy, tile;
  std::string point;
};

struct Layout {
  int line;
  bool anchored;
  std::string anchor;
  int x, y;
  std::vector<Cell> cells;  // resolved with the legend as it stood at the layout
};

struct Parser {
  const char* path;
  const TileTable& t;
  MapData& m;
  std::string& err;
  std::map<char, LegendEntry> legend;
  std::vector<Layout> layouts;
  std::map<char, int> zonekey;
  std::vector<std::string> zone_rows;
  int zone_rows_line = 0;
  int fill = -1;
  int default_zone = 0;
  int world_size = 0, world_scale = 0;
  std::vector<std::string> coarse;
  std::map<char, int> coarse_legend;
  std::vector<SourceLine> world_ops;

  Parser(const char* p, const TileTable& table, MapData& map, std::string& e) : path(p), t(table), m(map), err(e) {}

  bool fail(int line, const std::string& why) {
    err = std::string(path) + ":" + std::to_string(line) + ": " + why;
    return false;
  }

  bool tile_of(int line, const std::string& w, int& code) {
    code = t.lookup(w);
    return code > 0 || fail(line, "unknown tile " + w);
  }

  bool parse(std::istream& in);
  bool build();
};

bool Parser::parse(std::istream& in) {
  std::vector<std::string> lines;
  std::string s;
  while (std::getline(in, s)) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    lines.push_back(s);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const int ln = int(i) + 1;
    std::vector<std::string> w = words_of(lines[i]);
    if (w.empty()) continue;
    const std::string op = w[0];
    // Blocks end with a line "end"; their lines are read verbatim.
    auto block = [&](std::vector<std::string>& out) {
      for (++i; i < lines.size(); ++i) {
        if (words_of(lines[i]) == std::vector<std::string>{"end"}) return true;
        out.push_back(lines[i]);
      }
      return fail(ln, "block without end");
    };
    int a = 0, b = 0;
    if (op == "map" && w.size() == 2 && to_int(w[1], a)) {
      m.number = a;
    } else if (op == "name") {
      m.title = lines[i].substr(lines[i].find("name") + 4);
      while (!m.title.empty() && m.title[0] == ' ') m.title.erase(0, 1);
    } else if (op == "fill" && w.size() == 2) {
      if (!tile_of(ln, w[1], fill)) return false;
    } else if (op == "zone" && w.size() == 2 && to_int(w[1], a)) {
      default_zone = a;
    } else if (op == "legend" || op == "zonekey") {
      std::vector<std::string> body;
      if (!block(body)) return false;
      for (size_t k = 0; k < body.size(); ++k) {
        const int bl = ln + 1 + int(k);
        const std::string& row = body[k];
        const size_t p = row.find_first_not_of(' ');
        if (p == std::string::npos) continue;
        const char c = row[p];
        std::vector<std::string> rest = words_of(row.substr(p + 1));
        if (op == "zonekey") {
          if (rest.size() != 1 || !to_int(rest[0], a)) return fail(bl, "zone key: C CODE");
          zonekey[c] = a;
          continue;
        }
        if (rest.empty() || rest.size() > 2) return fail(bl, "legend: C TILE [POINT]");
        LegendEntry e;
        if (!tile_of(bl, rest[0], e.tile)) return false;
        if (rest.size() == 2) e.point = rest[1];
        legend[c] = e;
      }
    } else if (op == "layout") {
      Layout l{ln, false, "", 0, 0, {}};
      if (w.size() == 4 && w[1] == "at" && to_int(w[2], l.x) && to_int(w[3], l.y)) {
      } else if (w.size() == 5 && w[1] == "anchor" && to_int(w[3], l.x) && to_int(w[4], l.y)) {
        l.anchored = true;
        l.anchor = w[2];
      } else {
        return fail(ln, "layout at X Y | layout anchor POINT X Y");
      }
      std::vector<std::string> rows;
      if (!block(rows)) return false;
      for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
          const char ch = rows[r][c];
          if (ch == ' ') continue;
          auto it = legend.find(ch);
          if (it == legend.end())
            return fail(ln + 1 + int(r), std::string("character not in the legend: ") + ch);
          l.cells.push_back({int(c), int(r), it->second.tile, it->second.point});
        }
      layouts.push_back(l);
    } else if (op == "point" && w.size() == 4 && to_int(w[2], a) && to_int(w[3], b)) {
      m.points.push_back({w[1], a, b});
    } else if (op == "zones") {
      zone_rows_line = ln;
      if (!block(zone_rows)) return false;
    } else if (op == "world" && w.size() == 3 && to_int(w[1], world_size) && to_int(w[2], world_scale) &&
               world_size > 0 && world_size <= GRID && world_scale > 0) {
    } else if (op == "coarse" && world_size > 0) {
      if (!block(coarse)) return false;
      coarse_legend.clear();
      for (auto& [c, e] : legend) coarse_legend[c] = e.tile;
    } else if (world_size > 0 && op != "end") {
      world_ops.push_back({ln, w});
    } else {
      return fail(ln, "unknown line: " + lines[i]);
    }
  }
  return true;
}

bool Parser::build() {
  if (m.number < 1 || m.number > 48) return fail(1, "missing or bad `map N` (1..48)");
  if (world_size > 0) {
    if (!build_world(coarse, world_scale, world_size, coarse_legend, world_ops, t, m, err)) return false;
  } else {
    if (fill < 0) return fail(1, "missing `fill TILE`");
    for (int& v : m.tiles) v = fill;
  }
  std::set<std::string> seen;
  for (const Point& p : m.points) seen.insert(p.name);
  for (Layout& l : layouts) {
    int ox = l.x, oy = l.y;
    if (l.anchored) {
      const Cell* a = nullptr;
      for (const Cell& c : l.cells)
        if (c.point == l.anchor) a = &c;
      if (!a) return fail(l.line, "anchor point not in this layout: " + l.anchor);
      ox = l.x - a->dx;
      oy = l.y - a->dy;
    }
    for (const Cell& c : l.cells) {
      const int x = ox + c.dx, y = oy + c.dy;
      if (x < 0 || y < 0 || x >= GRID || y >= GRID) return fail(l.line, "layout leaves the 480 x 480 grid");
      m.at(x, y) = c.tile;
      if (c.point.empty()) continue;
      if (!seen.insert(c.point).second) return fail(l.line, "point placed twice: " + c.point);
      m.points.push_back({c.point, x, y});
    }
  }
  for (int& z : m.zones) z = default_zone;
  if (zone_rows.size() > size_t(ZROWS)) return fail(zone_rows_line, "more than 32 zone rows");
  for (size_t zy = 0; zy < zone_rows.size(); ++zy) {
    const std::string& row = zone_rows[zy];
    if (row.size() > size_t(ZCOLS)) return fail(zone_rows_line + 1 + int(zy), "more than 24 zone columns");
    for (size_t zx = 0; zx < row.size(); ++zx) {
      auto it = zonekey.find(row[zx]);
      if (it == zonekey.end()) return fail(zone_rows_line + 1 + int(zy), std::string("not in the zone key: ") + row[zx]);
      m.zones[zy * ZCOLS + zx] = it->second;
    }
  }
  std::set<std::string> names;
  for (const Point& p : m.points)
    if (!names.insert(p.name).second) return fail(1, "point named twice: " + p.name);
  for (const Point& p : m.points)
    if (p.x < 0 || p.y < 0 || p.x >= GRID || p.y >= GRID) return fail(1, "point outside the grid: " + p.name);
  return true;
}

}  // namespace

bool compile_map_source(const char* path, const TileTable& t, MapData& m, std::string& err) {
  std::ifstream in(path);
  if (!in) {
    err = std::string("cannot read ") + path;
    return false;
  }
  Parser p(path, t, m, err);
  return p.parse(in) && p.build();
}
