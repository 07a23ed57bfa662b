// World-map tiles: ground, water with its shores and rivers, roads and the
// icons of the places.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tiles.h"

namespace {

Canvas grass(int seed = 1) {
  Canvas c = texture({"moss", "green", "green", "green", "green"}, seed, 4, 20);
  // Little tufts: a light blade over a dark one.
  for (int i = 0; i < 6; ++i) {
    const int x = hash_noise(i, 1, seed) % 16, y = hash_noise(i, 2, seed) % 16;
    c.set(x, y, pal("lime"));
    c.set(x + 1 > 15 ? 0 : x + 1, y, pal("moss"));
    c.set(x, (y + 1) % 16, pal("moss"));
  }
  return c;
}

// The sea; frame 0..2 moves the wave crests along (animated tiles).
Canvas sea(bool deep, int frame = 0) {
  Canvas c = deep ? texture({"indigo", "indigo", "indigo", "navy"}, 5, 4, 10)
                  : texture({"navy", "navy", "navy", "blue"}, 6, 4, 10);
  // Wave crests: short light strokes in a staggered pattern.
  const Rgb crest = deep ? pal("navy") : pal("sky");
  const int xs[3] = {2, 10, 6}, ys[3] = {3, 7, 12};
  for (int i = 0; i < 3; ++i) {
    const int len = frame == 1 ? 5 : (frame == 2 ? 3 : 4);
    for (int k = 0; k < len; ++k)
      c.set((xs[i] + k + 2 * frame + 16) % 16, ys[i] - (k == 1 || k == 2 ? 1 : 0), crest);
  }
  if (!deep && frame == 1) c.set((xs[0] + 4) % 16, ys[0] - 1, pal("white"));
  return c;
}

// The snowfield: white, soft blue hollows and a few glints; built from
// seamless noise so no tile edge shows.
Canvas snow_ground(int seed = 17) {
  Canvas c(16, 16, pal("white"));
  // Faint hollows: a sparse dither of pale blue, wrapped so they may cross
  // the tile edge without a seam; solid shapes would show the tile grid.
  for (int k = 0; k < 2; ++k) {
    Canvas h(7, 3);
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 3; ++y)
        if ((x + 2 * y) % 4 == 0 && !(y != 1 && (x == 0 || x == 6))) h.set(x, y, pal("ice"));
    wrap_blit(c, h, hash_noise(k, 1, seed) % 16, hash_noise(k, 2, seed) % 16);
  }
  for (int i = 0; i < 3; ++i) c.set(hash_noise(i, 4, seed) % 16, hash_noise(i, 5, seed) % 16, pal("silver"));
  return c;
}

// The ground a shore, road or icon stands on, by kind.
Canvas land_of(const std::string& kind, int seed = 3);

// The wobble of a shore line, periodic over 16 so that shores join.
int wobble(int t) {
  static const int w[16] = {5, 5, 6, 6, 5, 5, 4, 4, 5, 5, 6, 5, 5, 4, 4, 5};
  return w[((t % 16) + 16) % 16];
}

// Land mask of a shore tile: bit 1 north, 2 south, 4 west, 8 east edges;
// 16.. 128 the corner spits nw, ne, sw, se.
bool land_at(int kind, int x, int y) {
  if ((kind & 1) && y < wobble(x)) return true;
  if ((kind & 2) && 15 - y < wobble(x + 3)) return true;
  if ((kind & 4) && x < wobble(y + 5)) return true;
  if ((kind & 8) && 15 - x < wobble(y + 9)) return true;
  if ((kind & 16) && x < wobble(y + 5) && y < wobble(x)) return true;
  if ((kind & 32) && 15 - x < wobble(y + 9) && y < wobble(x)) return true;
  if ((kind & 64) && x < wobble(y + 5) && 15 - y < wobble(x + 3)) return true;
  if ((kind & 128) && 15 - x < wobble(y + 9) && 15 - y < wobble(x + 3)) return true;
  return false;
}

const char* rim_of(const std::string& kind) {
  if (kind == "snow") return "silver";
  if (kind == "sand") return "ochre";
  if (kind == "ash") return "ash";
  if (kind == "dark") return "night";
  return "tan";
}

Canvas river_water(int frame) {
  Canvas w = texture({"navy", "navy", "blue", "sky"}, 9, 4, 30);
  if (frame) {
    // the current: light ripples move down the stream
    Canvas m(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) m.set(x, y, w.get((x + 5) % 16, (y + 16 - 4) % 16));
    return m;
  }
  return w;
}

// Water with land (grass unless said) where the mask says land, a rim and a foam line.
template <class Mask>
Canvas water_edge(Mask land, bool river, const std::string& kind = "grass", int frame = 0) {
  const Canvas g = land_of(kind), w = river ? river_water(frame) : sea(false, frame);
  Canvas c(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool l = land(x, y);
      bool near_water = false, near_land = false;
      for (int d = 0; d < 4; ++d) {
        const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
        if (land(nx, ny)) near_land = true;
        else near_water = true;
      }
      if (l) c.set(x, y, near_water ? pal(rim_of(kind)) : g.get(x, y));
      else c.set(x, y, near_land ? pal(river ? "sky" : "ice") : w.get(x, y));
    }
  return c;
}

Canvas shore(int kind, const std::string& land = "grass") {
  return water_edge([kind](int x, int y) { return land_at(kind, x, y); }, false, land);
}

// River: a band of water through the tile; bends are quarter rings about a
// corner. ends: 1 north, 2 south, 4 west, 8 east.
bool river_water(int ends, int x, int y) {
  auto band = [](int t, int across) { return std::abs(2 * across - 15) < 2 * (4 + (wobble(t) - 5) / 2) + 1; };
  if (ends == 3) return band(y, x);
  if (ends == 12) return band(x, y);
  const int cx = (ends & 8) ? 16 : 0, cy = (ends & 1) ? 0 : 16;
  const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
  return d > 3.5 && d < 12.5;
}

Canvas river(int ends, int frame = 0) {
  return water_edge([ends](int x, int y) { return !river_water(ends, x, y); }, true, "grass", frame);
}

Canvas bridge(bool walk_ns) {
  Canvas c = river(walk_ns ? 12 : 3);
  Canvas p = planks("umber", "brown", "tan", walk_ns, 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int across = walk_ns ? x : y;
      if (across >= 3 && across <= 12) c.set(x, y, (across == 3 || across == 12) ? pal("umber") : p.get(x, y));
    }
  return c;
}

Canvas road(int ends, const std::string& kind = "grass") {
  Canvas c = kind == "grass" ? grass(11) : land_of(kind, 11);
  const Canvas dirt = texture({"brown", "tan", "tan"}, 12, 4, 40);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool ns = (ends & 1) && std::abs(2 * x - 15) <= 9 - (wobble(y) > 5);
      const bool ew = (ends & 2) && std::abs(2 * y - 15) <= 9 - (wobble(x) > 5);
      if (ns || ew) c.set(x, y, dirt.get(x, y));
    }
  return c;
}

// A mountain of the given rock colours (dark, mid, light), optionally capped.
Canvas mountain(Canvas base, const char* dark, const char* mid, const char* light, const char* cap,
                bool crater) {
  Canvas m(16, 16);
  for (int y = 1; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double half = (y + 1) * 0.52;
      const double dx = x + 0.5 - 8.0;
      if (std::abs(dx) > half || y > 14) continue;
      if (crater && y < 4) continue;
      Rgb col = dx < -half * 0.15 ? pal(light) : (dx < half * 0.45 ? pal(mid) : pal(dark));
      if (cap && y < 6) col = dx < half * 0.2 ? pal(cap) : pal("silver");
      if (!cap && !crater && hash_noise(x, y, 21) < 25) col = pal(dark);
      m.set(x, y, col);
    }
  if (crater)
    for (int x = 6; x < 10; ++x) m.set(x, 4, pal("orange")), m.set(x, 3, pal("red"));
  return on(base, outlined(m));
}

Canvas trees(Canvas base, const Canvas& tree, int dx, int dy) {
  const Canvas t = outlined(tree);
  wrap_blit(base, t, 0, -1);
  wrap_blit(base, t, 8, 7);
  if (dx) wrap_blit(base, t, dx, dy);
  return base;
}

Canvas icon(const Canvas& base, const Canvas& sprite) {
  const Canvas s = outlined(sprite);
  return on(base, s, (16 - s.w) / 2 + 1, 1);
}

Canvas lava(int frame) {
  Canvas t = texture({"red", "orange", "orange", "yellow"}, 23, 4, 40);
  speckle(t, "umber", 18, 24);
  // the molten surface creeps: each frame the pattern moves on
  Canvas c(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.set(x, y, t.get((x + 16 - 3 * frame) % 16, (y + 16 - 2 * frame) % 16));
  return c;
}

Canvas marsh() {
  Canvas c = texture({"olive", "moss", "moss", "khaki"}, 21, 4, 40);
  for (int i = 0; i < 3; ++i) {
    const int x = 2 + 5 * i, y = 3 + (i * 5) % 10;
    ellipse(c, x, y + 1, 4, 2, pal("slate"));
    c.set(x + 1, y, pal("khaki"));
    c.set(x + 1, y - 1, pal("khaki"));
  }
  return c;
}

Canvas land_of(const std::string& kind, int seed) {
  if (kind == "snow") return snow_ground(17 + seed);
  if (kind == "marsh") return marsh();
  if (kind == "sand") return texture({"ochre", "tan", "tan", "tan", "skin"}, 15, 8, 50);
  if (kind == "ash") return texture({"ash", "stone", "stone", "grey"}, 22, 4, 50);
  if (kind == "dark") {
    Canvas c = texture({"night", "plum", "plum", "purple"}, 25, 4, 40);
    line(c, 1, 4, 6, 6, pal("red"));
    line(c, 9, 11, 14, 10, pal("red"));
    return c;
  }
  return grass(seed);
}

}  // namespace

// Shores, roads and icons for every kind of ground, and the second and third
// frames of the moving water and lava. The compiler of the world map picks
// the kind by the neighbours (`NAME_snow` next to snow, and so on).
void add_world_lands(TileSet& set, const Grids& g) {
  const struct {
    const char* name;
    int kind;
  } shores[] = {{"shore_n", 1},   {"shore_s", 2},    {"shore_w", 4},    {"shore_e", 8},
                {"shore_nw", 5},  {"shore_ne", 9},   {"shore_sw", 6},   {"shore_se", 10},
                {"shore_cnw", 16}, {"shore_cne", 32}, {"shore_csw", 64}, {"shore_cse", 128}};
  for (const char* land : {"snow", "sand", "ash", "dark"}) {
    const std::string l = land;
    for (const auto& s : shores) {
      const int kind = s.kind;
      set[std::string(s.name) + "_" + l] = [kind, l] { return shore(kind, l); };
    }
    set["road_ns_" + l] = [l] { return road(1, l); };
    set["road_ew_" + l] = [l] { return road(2, l); };
    set["road_cross_" + l] = [l] { return road(3, l); };
  }
  // Fringes between grounds: grass with snow, sand or ash drifting in from
  // one side, ash with the dark ground creeping in. A ragged, dithered band
  // so the border between two grounds does not follow the tile grid.
  const struct {
    const char* base;
    const char* other;
  } fringes[] = {{"grass", "snow"}, {"grass", "sand"}, {"grass", "ash"}, {"ash", "dark"}, {"grass", "marsh"}};
  for (const auto& fr : fringes)
    for (int dir = 0; dir < 4; ++dir) {
      static const char* names[4] = {"n", "s", "w", "e"};
      const std::string base = fr.base, other = fr.other;
      set[base + "_" + other + "_" + names[dir]] = [base, other, dir] {
        Canvas c = land_of(base == "grass" ? "grass" : base, 5);
        const Canvas o = land_of(other, 5);
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 16; ++x) {
            const int along = dir < 2 ? x : y;
            const int depth = dir == 0 ? y : (dir == 1 ? 15 - y : (dir == 2 ? x : 15 - x));
            const int reach = 2 + (wobble(along * 2 + dir) - 4);  // 1..4
            if (depth < reach || (depth < reach + 2 && (x + y) % 2 == 0)) c.set(x, y, o.get(x, y));
          }
        return c;
      };
    }
  // Corners of the fringes: the other ground on two sides at once
  // (grass_snow_nw: snow to the north and to the west), and only a corner of
  // it reaching in diagonally (grass_snow_cnw: snow beyond the north-west
  // corner alone), so a border turning a corner keeps its ragged band.
  for (const auto& fr : fringes) {
    const std::string base = fr.base, other = fr.other;
    static const char* corners[4] = {"nw", "ne", "sw", "se"};
    for (int k = 0; k < 4; ++k) {
      const bool north = k < 2, west = k % 2 == 0;
      for (int diagonal = 0; diagonal < (base == "ash" ? 1 : 2); ++diagonal) {
        const std::string name = base + "_" + other + "_" + (diagonal ? "c" : "") + corners[k];
        set[name] = [base, other, north, west, diagonal, k] {
          Canvas c = land_of(base, 5);
          const Canvas o = land_of(other, 5);
          for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
              const int dy = north ? y : 15 - y, dx = west ? x : 15 - x;  // depth from the two sides
              bool in = false, dither = false;
              if (!diagonal) {
                const int reach_y = 2 + (wobble(x * 2 + (north ? 0 : 1)) - 4);
                const int reach_x = 2 + (wobble(y * 2 + (west ? 2 : 3)) - 4);
                in = dy < reach_y || dx < reach_x;
                dither = dy < reach_y + 2 || dx < reach_x + 2;
              } else {
                // a rounded nook of the other ground in the corner
                const int reach = 4 + (wobble(k * 7 + x + y) - 4) / 2;
                in = dx + dy < reach;
                dither = dx + dy < reach + 2;
              }
              if (in || (dither && (x + y) % 2 == 0)) c.set(x, y, o.get(x, y));
            }
          return c;
        };
      }
    }
  }
  set["snow"] = [] { return snow_ground(); };
  const Canvas pine = grid(g, "pine");
  set["snow_pine"] = [pine] {
    // dark pines with snow on their boughs, standing on the same snow
    Canvas p = pine;
    recolor(p, pal("lime"), pal("white"));
    recolor(p, pal("green"), pal("teal"));
    Canvas base = snow_ground();
    const Canvas t = outlined(p);
    wrap_blit(base, t, 1, 0);
    wrap_blit(base, t, 8, 6);
    return base;
  };
  set["snow_peak"] = [] { return mountain(snow_ground(19), "sky", "ice", "white", "white", false); };
  set["mountain_ash"] = [] { return mountain(land_of("ash"), "black", "umber", "brown", nullptr, false); };
  set["mountain_snow"] = [] { return mountain(snow_ground(21), "umber", "brown", "tan", "white", false); };
  set["mountain_lava"] = [] { return mountain(lava(0), "black", "umber", "brown", nullptr, false); };
  set["volcano_lava"] = [] { return mountain(lava(0), "black", "umber", "ash", nullptr, true); };
  set["peak_snow"] = [] { return mountain(snow_ground(25), "ash", "stone", "silver", "white", false); };
  set["peak_ash"] = [] { return mountain(land_of("ash"), "night", "ash", "stone", "grey", false); };
  set["hills_snow"] = [] {
    Canvas c = snow_ground(23);
    for (int h = 0; h < 2; ++h) {
      const int cx = h ? 11 : 4, cy = h ? 12 : 7;
      for (int y = cy - 4; y <= cy; ++y)
        for (int x = cx - 5; x <= cx + 5; ++x) {
          const double d = std::hypot((x - cx) / 5.0, (y - cy) / 4.0);
          if (d > 1.0) continue;
          c.set(x, y, d > 0.85 ? pal("silver") : (x < cx ? pal("white") : pal("ice")));
        }
    }
    return c;
  };
  // Icons by kind of site, and on the ground they stand on.
  for (const char* name : {"house", "village", "volcano_mouth", "glacier", "portal"}) {
    const Canvas s = grid(g, name);
    set[name] = [s] { return icon(grass(8), s); };
  }
  set["village"] = [s = grid(g, "village")] { return on(grass(8), outlined(s), 0, 1); };
  set["volcano_mouth"] = [s = grid(g, "volcano_mouth")] { return on(land_of("ash"), outlined(s), 0, 2); };
  set["glacier"] = [s = grid(g, "glacier")] { return on(snow_ground(), outlined(s), 0, 2); };
  set["portal"] = [s = grid(g, "portal")] { return icon(grass(8), s); };
  set["portal_marsh"] = [s = grid(g, "portal")] { return icon(marsh(), s); };
  set["portal_dark"] = [s = grid(g, "portal")] { return icon(land_of("dark"), s); };
  set["snow_cave"] = [s = grid(g, "snow_cave")] { return on(snow_ground(), outlined(s), 0, 3); };
  set["cave_ash"] = [s = grid(g, "cave")] { return on(land_of("ash"), outlined(s), 0, 3); };
  set["cave_sand"] = [s = grid(g, "cave")] { return on(land_of("sand"), outlined(s), 0, 3); };
  set["cave_snow"] = [s = grid(g, "cave")] { return on(snow_ground(), outlined(s), 0, 3); };
  set["tower_snow"] = [s = grid(g, "tower")] { return icon(snow_ground(), s); };
  set["shrine_snow"] = [s = grid(g, "shrine")] { return icon(snow_ground(), s); };
  set["temple_sand"] = [s = grid(g, "temple")] { return icon(land_of("sand"), s); };
  set["ruins_sand"] = [s = grid(g, "ruins")] { return icon(land_of("sand"), s); };
  set["gate"] = [s = grid(g, "gate")] { return icon(land_of("dark"), s); };
  set["gate_ash"] = [s = grid(g, "gate")] { return icon(land_of("ash"), s); };
  // Moving water and lava: frames 2 and 3.
  for (int f = 1; f <= 2; ++f) {
    const std::string n = "~" + std::to_string(f + 1);
    set["sea" + n] = [f] { return sea(false, f); };
    set["sea_deep" + n] = [f] { return sea(true, f); };
    set["lava" + n] = [f] { return lava(f); };
  }
  const struct {
    const char* name;
    int ends;
  } rivers[] = {{"river_ns", 3}, {"river_ew", 12}, {"river_ne", 9}, {"river_nw", 5}, {"river_se", 10}, {"river_sw", 6}};
  for (const auto& r : rivers) {
    const int ends = r.ends;
    set[std::string(r.name) + "~2"] = [ends] { return river(ends, 1); };
  }
}

void add_world_tiles(TileSet& set, const Grids& g) {
  set["grass"] = [] { return grass(1); };
  set["grass_flowers"] = [] {
    Canvas c = grass(2);
    const int xs[5] = {2, 9, 13, 5, 11}, ys[5] = {3, 2, 9, 11, 14};
    for (int i = 0; i < 5; ++i) {
      c.set(xs[i], ys[i], pal(i % 2 ? "yellow" : "white"));
      c.set(xs[i] + 1, ys[i], pal("rose"));
    }
    return c;
  };
  set["grass_tall"] = [] {
    Canvas c = grass(4);
    for (int i = 0; i < 5; ++i) {
      const int x = (i * 7 + 2) % 16, y = (i * 5 + 4) % 16;
      for (int k = 0; k < 3; ++k) c.set(x, (y + k) % 16, pal("moss"));
      c.set(x + 1, (y + 1) % 16, pal("lime"));
      c.set(x - 1 < 0 ? 15 : x - 1, (y + 1) % 16, pal("teal"));
    }
    return c;
  };
  const Canvas tree = grid(g, "tree"), pine = grid(g, "pine");
  set["forest"] = [tree] { return trees(texture({"moss", "moss", "green"}, 13, 8), tree, 0, 0); };
  set["forest_pine"] = [pine] { return trees(texture({"moss", "moss", "green"}, 14, 8), pine, 0, 0); };
  // The forest's edge: meadow in a ragged band on the open sides, the dark
  // floor within, the same trees over both so the canopy overhangs the grass.
  for (int kind = 0; kind < 2; ++kind) {
    static const char* names[8] = {"n", "s", "w", "e", "nw", "ne", "sw", "se"};
    static const int sides[8] = {1, 2, 4, 8, 5, 9, 6, 10};  // bits: north south west east
    const Canvas t = kind ? pine : tree;
    const int seed = kind ? 14 : 13;
    for (int k = 0; k < 8; ++k) {
      const int bits = sides[k];
      set[std::string(kind ? "forest_pine_edge_" : "forest_edge_") + names[k]] = [t, bits, seed] {
        Canvas c = texture({"moss", "moss", "green"}, seed, 8);
        const Canvas g = grass(5);
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 16; ++x) {
            const int reach[4] = {3 + (wobble(x * 2) - 4), 3 + (wobble(x * 2 + 1) - 4), 3 + (wobble(y * 2 + 2) - 4),
                                  3 + (wobble(y * 2 + 3) - 4)};
            const int depth[4] = {y, 15 - y, x, 15 - x};
            bool in = false, dither = false;
            for (int d = 0; d < 4; ++d)
              if (bits & (1 << d)) in = in || depth[d] < reach[d], dither = dither || depth[d] < reach[d] + 2;
            if (in || (dither && (x + y) % 2 == 0)) c.set(x, y, g.get(x, y));
          }
        return trees(c, t, 0, 0);
      };
    }
  }
  set["hills"] = [] {
    Canvas c = grass(5);
    for (int h = 0; h < 2; ++h) {
      const int cx = h ? 11 : 4, cy = h ? 12 : 7;
      for (int y = cy - 4; y <= cy; ++y)
        for (int x = cx - 5; x <= cx + 5; ++x) {
          const double d = std::hypot((x - cx) / 5.0, (y - cy) / 4.0);
          if (d > 1.0) continue;
          c.set(x, y, d > 0.85 ? pal("moss") : (x < cx ? pal("lime") : pal("green")));
        }
      for (int x = cx - 5; x <= cx + 5; ++x) c.set(x, cy + 1, pal("moss"));
    }
    return c;
  };
  set["mountain"] = [] { return mountain(grass(6), "umber", "brown", "tan", nullptr, false); };
  set["peak"] = [] { return mountain(grass(7), "ash", "stone", "silver", "white", false); };
  set["desert"] = [] { return texture({"ochre", "tan", "tan", "tan", "skin"}, 15, 8, 50); };
  set["dunes"] = [] {
    Canvas c = texture({"tan", "tan", "skin"}, 16, 8, 30);
    for (int x = 0; x < 16; ++x) {
      const int y = 5 + int(2 * std::sin(x * 3.14159 / 8));
      c.set(x, y, pal("ochre"));
      c.set(x, (y + 8) % 16, pal("ochre"));
      c.set(x, y - 1, pal("skin"));
    }
    return c;
  };
  const Canvas cactus = grid(g, "cactus");
  set["cactus"] = [cactus] { return on(texture({"ochre", "tan", "tan", "tan", "skin"}, 15, 8, 50), outlined(cactus), 4, 3); };
  set["snow"] = [] { return texture({"ice", "white", "white", "white"}, 17, 8, 30); };
  set["snow_pine"] = [pine] {
    Canvas p = pine;
    recolor(p, pal("green"), pal("white"));
    return trees(texture({"ice", "white", "white"}, 18, 8), p, 0, 0);
  };
  set["snow_peak"] = [] { return mountain(texture({"ice", "white", "white"}, 19, 8), "sky", "ice", "white", "white", false); };
  set["ice_field"] = [] {
    Canvas c = texture({"sky", "cyan", "ice", "ice"}, 20, 8, 20);
    line(c, 2, 3, 7, 8, pal("white"));
    line(c, 10, 10, 14, 12, pal("white"));
    return c;
  };
  set["swamp"] = [] { return marsh(); };
  set["swamp_reeds"] = [] {
    // tall reeds standing in the marsh water, drawn on the marsh itself
    Canvas c = marsh();
    for (int k = 0; k < 5; ++k) {
      const int x = 1 + 3 * k + (k % 2), top = 3 + (k * 5) % 6;
      for (int y = top; y < 14; ++y) c.set(x, y, pal(y < top + 2 ? "khaki" : "moss"));
      c.set(x, top - 1, pal("ochre"));
      c.set(x, top, pal("umber"));
    }
    return c;
  };
  set["wasteland"] = [] { return texture({"ash", "stone", "stone", "grey"}, 22, 4, 50); };
  set["lava"] = [] { return lava(0); };
  set["volcano"] = [] { return mountain(texture({"ash", "stone", "stone"}, 22, 4, 50), "black", "umber", "ash", nullptr, true); };
  set["dark_ground"] = [] {
    Canvas c = texture({"night", "plum", "plum", "purple"}, 25, 4, 40);
    line(c, 1, 4, 6, 6, pal("red"));
    line(c, 9, 11, 14, 10, pal("red"));
    return c;
  };
  set["cloud"] = [] {
    Canvas c = texture({"ice", "white", "white", "white"}, 26, 8, 10);
    for (int k = 0; k < 2; ++k) {
      const int cx = k ? 11 : 4, cy = k ? 11 : 4;
      for (int x = -3; x <= 3; ++x) c.set(cx + x, cy + 2 - (x * x) / 4, pal("sky"));
    }
    return c;
  };
  set["sea_deep"] = [] { return sea(true); };
  set["sea"] = [] { return sea(false); };
  const struct {
    const char* name;
    int kind;
  } shores[] = {{"shore_n", 1},   {"shore_s", 2},    {"shore_w", 4},    {"shore_e", 8},
                {"shore_nw", 5},  {"shore_ne", 9},   {"shore_sw", 6},   {"shore_se", 10},
                {"shore_cnw", 16}, {"shore_cne", 32}, {"shore_csw", 64}, {"shore_cse", 128}};
  for (const auto& s : shores) {
    const int kind = s.kind;
    set[s.name] = [kind] { return shore(kind); };
  }
  set["river_ns"] = [] { return river(3); };
  set["river_ew"] = [] { return river(12); };
  set["river_ne"] = [] { return river(1 | 8); };
  set["river_nw"] = [] { return river(1 | 4); };
  set["river_se"] = [] { return river(2 | 8); };
  set["river_sw"] = [] { return river(2 | 4); };
  set["bridge_ns"] = [] { return bridge(true); };
  set["bridge_ew"] = [] { return bridge(false); };
  set["road_ns"] = [] { return road(1); };
  set["road_ew"] = [] { return road(2); };
  set["road_cross"] = [] { return road(3); };
  set["reef"] = [] {
    Canvas c = sea(false);
    Canvas r(16, 16);
    ellipse(r, 2, 4, 7, 6, pal("stone"));
    ellipse(r, 8, 8, 6, 5, pal("grey"));
    r.set(4, 5, pal("silver"));
    r.set(10, 9, pal("silver"));
    return on(c, outlined(r));
  };
  const char* icons[] = {"village", "town", "castle", "shrine", "tower", "mansion", "temple", "ruins", "harbour", "gate"};
  for (const char* name : icons) {
    const Canvas s = grid(g, name);
    const bool dark = std::string(name) == "gate";
    set[name] = [s, dark] { return icon(dark ? texture({"night", "plum", "plum", "purple"}, 25, 4, 40) : grass(8), s); };
  }
  const Canvas cave = grid(g, "cave"), mine = grid(g, "mine"), snow_cave = grid(g, "snow_cave");
  set["cave"] = [cave] { return on(grass(9), outlined(cave), 0, 3); };
  set["mine"] = [mine] { return on(grass(9), outlined(mine), 0, 3); };
  set["snow_cave"] = [snow_cave] { return on(texture({"ice", "white", "white", "white"}, 17, 8, 30), outlined(snow_cave), 0, 3); };
  set["bamboo"] = [] {
    Canvas c = texture({"moss", "green", "green"}, 27, 8);
    for (int k = 0; k < 4; ++k) {
      const int x = 1 + 4 * k + (k % 2);
      for (int y = 0; y < 16; ++y) {
        c.set(x, y, (y + 3 * k) % 6 == 0 ? pal("moss") : pal("lime"));
        c.set(x + 1, y, (y + 3 * k) % 6 == 0 ? pal("moss") : pal("khaki"));
      }
      c.set(x + 2, (5 + 3 * k) % 16, pal("green"));
      c.set(x + 3, (4 + 3 * k) % 16, pal("green"));
    }
    return c;
  };
  set["mirage_tree"] = [tree] {
    Canvas t = tree;
    recolor(t, pal("green"), pal("purple"));
    recolor(t, pal("lime"), pal("pink"));
    recolor(t, pal("moss"), pal("plum"));
    return trees(texture({"plum", "purple", "indigo"}, 28, 8), t, 0, 0);
  };
}

// Where the world's masses meet open ground: mountain ranges and hill
// country stand on their own upland ground inside (`mountain_range`,
// `hills_range`) and give way to meadow in a ragged band on their open sides
// (`mountain_edge_n` ... `_se`, named like the forest edges by where the open
// ground lies); bamboo groves do the same with their mossy floor; snowy pine
// woods thin out toward open snow, a sapling and drifts where the last trees
// stood. The world compiler places them.
void add_world_edges(TileSet& set, const Grids& g) {
  static const char* names[8] = {"n", "s", "w", "e", "nw", "ne", "sw", "se"};
  static const int sides[8] = {1, 2, 4, 8, 5, 9, 6, 10};  // bits: north south west east
  // 2: inside the open band, 1: its dithered border, 0: the mass
  auto band = [](int bits, int x, int y, int widen) {
    const int reach[4] = {3 + widen + (wobble(x * 2) - 4), 3 + widen + (wobble(x * 2 + 1) - 4),
                          3 + widen + (wobble(y * 2 + 2) - 4), 3 + widen + (wobble(y * 2 + 3) - 4)};
    const int depth[4] = {y, 15 - y, x, 15 - x};
    int v = 0;
    for (int d = 0; d < 4; ++d)
      if (bits & (1 << d)) v = std::max(v, depth[d] < reach[d] ? 2 : (depth[d] < reach[d] + 2 ? 1 : 0));
    return v;
  };
  auto open_band = [band](Canvas mass, const Canvas& open, int bits, int widen) {
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int b = band(bits, x, y, widen);
        if (b == 2 || (b == 1 && (x + y) % 2 == 0)) mass.set(x, y, open.get(x, y));
      }
    return mass;
  };
  // upland ground: scrub and stones between the peaks of a range
  auto upland = [] {
    Canvas c = texture({"moss", "olive", "khaki", "khaki"}, 31, 4, 40);
    speckle(c, "ochre", 14, 32);
    return c;
  };
  // the peak without the dark foot line a lone mountain has, so the rows of
  // a range run into each other without a seam
  auto peak_on = [](const Canvas& base) {
    Canvas c = mountain(base, "umber", "brown", "tan", nullptr, false);
    for (int x = 0; x < 16; ++x) c.set(x, 15, base.get(x, 15));
    return c;
  };
  set["mountain_range"] = [upland, peak_on] { return peak_on(upland()); };
  // hill country: darker rolling ground with two hills
  auto rolling = [] { return texture({"moss", "moss", "green", "green"}, 33, 4, 30); };
  auto hills_on = [](Canvas c) {
    for (int h = 0; h < 2; ++h) {
      const int cx = h ? 11 : 4, cy = h ? 12 : 7;
      for (int y = cy - 4; y <= cy; ++y)
        for (int x = cx - 5; x <= cx + 5; ++x) {
          const double d = std::hypot((x - cx) / 5.0, (y - cy) / 4.0);
          if (d > 1.0) continue;
          c.set(x, y, d > 0.85 ? pal("moss") : (x < cx ? pal("lime") : pal("green")));
        }
      for (int x = cx - 5; x <= cx + 5; ++x) c.set((x + 16) % 16, cy + 1, pal("moss"));
    }
    return c;
  };
  set["hills_range"] = [rolling, hills_on] { return hills_on(rolling()); };
  // A bamboo grove: culms near and far at uneven spacing, their joints at
  // different heights, over a shaded floor, with sprays of leaves, so a
  // grove reads as a thicket and not as stripes. Inside (`bits` 0) the
  // thicket fills the tile; on an open side the floor gives way to meadow,
  // the culms there are left out or end short, and no leaves hang there.
  auto grove = [band, open_band](int bits) {
    Canvas c = open_band(texture({"olive", "moss", "moss", "green"}, 29, 8), grass(5), bits, 0);
    struct Culm {
      int x, w, joint;
      bool near;
    };
    static const Culm culm[] = {{0, 1, 2, false}, {2, 2, 9, true}, {5, 1, 13, false}, {7, 2, 4, true},
                                {10, 1, 7, false}, {12, 2, 11, true}, {15, 1, 0, false}};
    for (const Culm& k : culm) {
      if (((bits & 4) && k.x < 4) || ((bits & 8) && k.x > 11)) continue;
      const int top = (bits & 1) ? 3 + k.x % 3 : 0, bottom = (bits & 2) ? 12 - k.x % 3 : 15;
      for (int y = top; y <= bottom; ++y)
        for (int i = 0; i < k.w; ++i) {
          const bool joint = (y - k.joint + 16) % 7 == 0;
          const char* col = k.near ? (joint ? "moss" : (i == 0 ? "lime" : "khaki")) : (joint ? "olive" : "green");
          c.set(k.x + i, y, pal(col));
        }
    }
    // clumps of leaves over the culms at uneven places, so the culms do not
    // run on as a comb from tile to tile
    static const char* clump[4] = {"..ll..", ".lggg.", "lgggmm", ".gmm.."};
    static const int at[3][2] = {{2, 1}, {10, 7}, {5, 12}};
    for (const auto& a : at) {
      if (band(bits, a[0], a[1], 1) > 0 || band(bits, (a[0] + 5) % 16, (a[1] + 3) % 16, 1) > 0) continue;
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
          const char ch = clump[y][x];
          if (ch != '.') c.set((a[0] + x) % 16, (a[1] + y) % 16, pal(ch == 'l' ? "lime" : ch == 'g' ? "green" : "moss"));
        }
    }
    return c;
  };
  set["bamboo_range"] = [grove] { return grove(0); };
  // snowy pines: the trees of `snow_pine`, a sapling where the wood thins
  Canvas pine = grid(g, "pine");
  recolor(pine, pal("lime"), pal("white"));
  recolor(pine, pal("green"), pal("teal"));
  Canvas sapling(5, 6);
  {
    const char* rows[6] = {"..w..", ".wtm.", ".ttm.", "wttmm", "..u..", "....."};
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 5; ++x) {
        const char ch = rows[y][x];
        if (ch != '.') sapling.set(x, y, pal(ch == 'w' ? "white" : ch == 't' ? "teal" : ch == 'm' ? "moss" : "umber"));
      }
  }
  for (int k = 0; k < 8; ++k) {
    const int bits = sides[k];
    const std::string side = names[k];
    set["mountain_edge_" + side] = [=] { return peak_on(open_band(upland(), grass(6), bits, 0)); };
    set["hills_edge_" + side] = [=] { return hills_on(open_band(rolling(), grass(5), bits, 0)); };
    set["bamboo_edge_" + side] = [=] { return grove(bits); };
    set["snow_pine_edge_" + side] = [=] {
      // the tree nearest an open side gives way to a sapling and a drift
      Canvas c = snow_ground();
      const Canvas t = outlined(pine), s = outlined(sapling);
      const bool keep_a = !(bits & 1) && !(bits & 4);  // the tree at the top left
      const bool keep_b = !(bits & 2) && !(bits & 8);  // the tree at the bottom right
      if (keep_a) wrap_blit(c, t, 1, 0);
      if (keep_b) wrap_blit(c, t, 8, 6);
      if (!keep_a) wrap_blit(c, s, (bits & 4) ? 4 : 2, (bits & 1) ? 6 : 3);
      if (!keep_b) wrap_blit(c, s, (bits & 8) ? 8 : 10, (bits & 2) ? 6 : 9);
      if (!keep_a && !keep_b) wrap_blit(c, t, 4, 2);  // a corner keeps one tree in the middle
      for (int i = 0; i < 3; ++i) c.set((3 + 5 * i + k) % 16, (11 + 3 * i) % 16, pal("ice"));
      return c;
    };
  }
  // Inside a snowy pine wood: trees closer together than on the plain
  // tile, snow heaped on their tops and lit sides, blue shade on the snow
  // at their feet, so the wood reads as one mass and still as snow.
  set["snow_pine_range"] = [pine] {
    Canvas c = texture({"ice", "ice", "white", "white"}, 41, 8, 30);
    Canvas p = pine;
    recolor(p, pal("green"), pal("white"));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < p.w; ++x)
        if (p.get(x, y) == pal("teal")) p.set(x, y, pal("white"));
    const Canvas t = outlined(p);
    static const int at[3][2] = {{0, -1}, {8, 2}, {3, 8}};
    for (const auto& a : at) {
      for (int i = 0; i < 6; ++i) c.set(((a[0] + 1 + i) % 16 + 16) % 16, ((a[1] + 10) % 16 + 16) % 16, pal("sky"));
      wrap_blit(c, t, a[0], a[1]);
    }
    return c;
  };
  // The kappa valley's own icon: a round pond with reeds and a small hut
  // on stilts beside it.
  set["kappa_valley"] = [s = grid(g, "kappa_valley")] { return icon(grass(8), s); };
}
