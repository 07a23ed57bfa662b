// More cave tiles: crystals, mine rails with their bends and a cart,
// shores of underground water, glowing mushrooms, webs, ore.
#include <cmath>

#include "tiles.h"

namespace {

// Runs the painter registered under name in s; std::map::at throws std::out_of_range if no painter
// has been added under that name.
Canvas base(const TileSet& s, const char* name) { return s.at(name)(); }
Canvas put(Canvas b, const Canvas& sprite, int x, int y) { return on(b, outlined(sprite), x, y); }

// Mine rails on the cave floor, laid the same way as rail_ns/rail_ew:
// sleepers across 2..13, rails at 4/5 and 11/12 across the track. Mask
// bits as for rivers: 1 north, 2 south, 4 west, 8 east.
Canvas rails(const TileSet& s, int mask) {
  // Each curve is drawn on a fresh cave_floor, so its ground matches the straight rail tiles.
  Canvas c = base(s, "cave_floor");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      int along = 0, across = 0;
      bool on_track = true;
      // On a crossing, rail pixels of either track are drawn over everything, the square where
      // both sleeper bands meet is solid brown, and outside it each track keeps its own sleepers.
      if (mask == 15) {  // a crossing: both tracks, the rails on top
        const bool ns = (x >= 2 && x <= 13), ew = (y >= 2 && y <= 13);
        const auto rail = [](int a) { return a == 4 || a == 5 || a == 11 || a == 12; };
        if (rail(x) || rail(y)) c.set(x, y, pal((x == 4 || x == 11 || y == 4 || y == 11) ? "silver" : "grey"));
        else if (ns && ew) c.set(x, y, pal("brown"));
        else if ((ns && (y % 4 == 1 || y % 4 == 2)) || (ew && (x % 4 == 1 || x % 4 == 2)))
          c.set(x, y, pal(((ns ? y : x) % 4) == 1 ? "umber" : "brown"));
        continue;
      }
      // A bend is drawn as arcs around the corner between its two open sides: mask 1|8 puts the
      // centre at (16, 0), the top-right corner.
      const double cx = (mask & 8) ? 16 : 0, cy = (mask & 1) ? 0 : 16;
      const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Both branches reduce to r or 16 - r: for a centre on the west side, across is the distance
      // from the corner, and for one on the east side it counts the other way, so the rails at 4/5
      // and 11/12 line up with the straight tiles at the edges.
      across = int(std::floor(cx == 0 ? r - 0.5 + 0.5 : 15.5 - r + 0.5));
      // The angle from the corner, 0 to π/2, is scaled to about 0..16, so along % 4 places the
      // sleepers at an even angular spacing around the arc.
      along = int(std::atan2(std::abs(y + 0.5 - cy), std::abs(x + 0.5 - cx)) * 8 / 1.5708 * 2);
      // Pixels 16 or more from the corner keep the bare floor.
      on_track = r < 16;
      if (!on_track) continue;
      if (along % 4 == 1 && across >= 2 && across <= 13) c.set(x, y, pal("umber"));
      if (along % 4 == 2 && across >= 2 && across <= 13) c.set(x, y, pal("brown"));
      if (across == 4 || across == 11) c.set(x, y, pal("silver"));
      if (across == 5 || across == 12) c.set(x, y, pal("grey"));
    }
  return c;
}

// Underground water with floor along one edge (1 north, 2 south, 4 west,
// 8 east): a lit lip of rock where the floor ends.
Canvas water_edge(const TileSet& s, int side) {
  Canvas c = base(s, "cave_water");
  const Canvas f = base(s, "cave_floor");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // North and south edges vary along x, west and east along y; depth is the distance in from
      // the floor side, and any side other than 1, 2 or 4 is treated as east.
      const int along = (side & 3) ? x : y;
      const int depth = (side == 1) ? y : (side == 2) ? 15 - y : (side == 4) ? x : 15 - x;
      // The shoreline sits 4 or 5 pixels in, chosen for each run of 3 pixels along the edge, which
      // makes it uneven.
      const int edge = 4 + (hash_noise(along / 3, 0, 140) % 2);
      if (depth < edge) c.set(x, y, f.get(x, y));
      else if (depth == edge) c.set(x, y, pal("night"));
      else if (depth == edge + 1 && along % 5 != 0) c.set(x, y, pal("blue"));
      // The last floor row is relit tan as the lip, and beyond it comes a night line and then a
      // broken blue ripple that skips every fifth pixel.
      if (depth == edge - 1) c.set(x, y, pal("tan"));
    }
  return c;
}

// A cluster of crystal shards standing on the floor.
Canvas shards(const char* light, const char* mid, const char* dark) {
  Canvas s(14, 15);
  const int xs[4] = {1, 4, 8, 11}, hs[4] = {8, 14, 11, 7};
  for (int k = 0; k < 4; ++k) {
    // Each shard rises hs[k] pixels from the sprite's foot: it widens over its first two rows to a
    // 5-pixel body, lit on the left, mid in its centre column and dark on the right, with a white
    // tip.
    const int top = 15 - hs[k];
    for (int y = top; y < 15; ++y) {
      const int half = y < top + 2 ? y - top : 2;
      for (int x = xs[k] - half; x <= xs[k] + half; ++x)
        s.set(x, y, pal(x < xs[k] ? light : (x == xs[k] ? mid : dark)));
    }
    s.set(xs[k], top, pal("white"));
  }
  return s;
}

}  // namespace

void add_cave_extras(TileSet& set, const Grids&) {
  // The painters look up other tiles through this pointer only when they run, so cave_floor,
  // cave_water, cave_wall, rail_ns and mine_floor must be in this same set by then, and the set
  // must still exist; a copied TileSet would still send these lookups to the original.
  const TileSet* ps = &set;  // painters run while the set is alive
  set["crystal_floor"] = [ps] {
    Canvas c = base(*ps, "cave_floor");
    const int p[4][2] = {{3, 4}, {11, 3}, {7, 10}, {13, 12}};
    for (const auto& q : p) {
      c.set(q[0], q[1], pal("white"));
      c.set(q[0], q[1] + 1, pal("cyan"));
      c.set(q[0] + 1, q[1] + 1, pal("sky"));
      c.set(q[0], q[1] + 2, pal("night"));
    }
    return c;
  };
  set["crystal_cluster"] = [ps] { return put(base(*ps, "cave_floor"), shards("ice", "cyan", "sky"), 1, 0); };
  set["crystal_red"] = [ps] { return put(base(*ps, "cave_floor"), shards("pink", "rose", "red"), 1, 0); };
  set["mine_cart"] = [ps] {
    Canvas c = base(*ps, "rail_ns");
    Canvas k(14, 14);
    // The box fills rows 2..11, with black blocks at the four corners above and below it.
    k.fill(0, 2, 14, 10, pal("stone"));
    k.fill(0, 2, 14, 1, pal("silver"));
    k.fill(1, 3, 12, 5, pal("ash"));
    for (int i = 0; i < 5; ++i) disc(k, 3 + 2 * i, 4 + i % 2, 1, pal(i % 2 ? "yellow" : "grey"));
    k.fill(0, 12, 3, 2, pal("black")), k.fill(11, 12, 3, 2, pal("black"));
    k.fill(0, 0, 3, 2, pal("black")), k.fill(11, 0, 3, 2, pal("black"));
    return put(c, k, 1, 1);
  };
  set["rail_cross"] = [ps] { return rails(*ps, 15); };
  set["rail_ne"] = [ps] { return rails(*ps, 1 | 8); };
  set["rail_nw"] = [ps] { return rails(*ps, 1 | 4); };
  set["rail_se"] = [ps] { return rails(*ps, 2 | 8); };
  set["rail_sw"] = [ps] { return rails(*ps, 2 | 4); };
  set["rail_end"] = [ps] {
    Canvas c = base(*ps, "rail_ns");
    const Canvas f = base(*ps, "cave_floor");
    // Rows 10..15 go back to plain floor so the track stops, and the beam sprite is placed over
    // the cut at y = 8.
    for (int y = 10; y < 16; ++y)
      for (int x = 0; x < 16; ++x) c.set(x, y, f.get(x, y));
    Canvas b(14, 5);
    b.fill(0, 0, 14, 3, pal("brown"));
    b.fill(0, 0, 14, 1, pal("tan"));
    b.fill(1, 3, 2, 2, pal("umber")), b.fill(11, 3, 2, 2, pal("umber"));
    return put(c, b, 1, 8);
  };
  set["water_edge_n"] = [ps] { return water_edge(*ps, 1); };
  set["water_edge_s"] = [ps] { return water_edge(*ps, 2); };
  set["water_edge_w"] = [ps] { return water_edge(*ps, 4); };
  set["water_edge_e"] = [ps] { return water_edge(*ps, 8); };
  set["mushrooms"] = [ps] {
    Canvas c = base(*ps, "cave_floor");
    const int p[3][2] = {{3, 3}, {10, 6}, {5, 11}};
    for (const auto& q : p) {
      c.set(q[0], q[1] + 2, pal("ice"));
      c.set(q[0], q[1] + 3, pal("silver"));
      c.fill(q[0] - 1, q[1], 3, 2, pal("cyan"));
      c.set(q[0], q[1], pal("white"));
      c.set(q[0] + 1, q[1] + 1, pal("teal"));
    }
    return c;
  };
  set["mushroom_big"] = [ps] {
    Canvas c = base(*ps, "cave_floor");
    Canvas m(14, 15);
    ellipse(m, 0, 0, 14, 8, pal("teal"));
    ellipse(m, 1, 0, 11, 6, pal("cyan"));
    ellipse(m, 3, 1, 4, 2, pal("white"));
    m.set(9, 3, pal("white")), m.set(5, 5, pal("ice"));
    m.fill(5, 8, 4, 7, pal("ice"));
    m.fill(7, 8, 2, 7, pal("silver"));
    return put(c, m, 1, 0);
  };
  set["web_wall"] = [ps] {
    Canvas c = base(*ps, "cave_wall");
    // Five strands fan out from the top-left corner, their ends clamped to row 15, and at r = 4, 8
    // and 12 a dotted cross thread runs from (r, 0) down to (0, 12r/(r+1)), for r = 4 from (4, 0)
    // to (0, 9).
    for (int k = 0; k < 5; ++k) line(c, 0, 0, 15 - k * 3, 3 + k * 3 > 15 ? 15 : 3 + k * 3, pal("silver"));
    for (int r = 4; r < 16; r += 4)
      for (int t = 0; t <= r; ++t) c.set(r - t, t * 12 / (r + 1), pal("white"));
    return c;
  };
  set["waterfall"] = [ps] {
    Canvas c = base(*ps, "cave_wall");
    for (int y = 0; y < 16; ++y)
      for (int x = 4; x < 12; ++x) {
        // The value shifts by one per row, so the streaks slant; 0 is white, 1–2 cyan and 3–5 sky,
        // and the odd columns are offset by 5 to break up the pattern.
        const int streak = (x * 3 + y + (x % 2) * 5) % 6;
        c.set(x, y, pal(streak == 0 ? "white" : (streak < 3 ? "cyan" : "sky")));
      }
    for (int x = 3; x < 13; ++x) c.set(x, 15, pal("white")), c.set(x, 14, pal(x % 2 ? "ice" : "cyan"));
    return c;
  };
  set["ore_wall"] = [ps] {
    Canvas c = base(*ps, "cave_wall");
    const int p[5][2] = {{3, 6}, {5, 8}, {9, 5}, {11, 10}, {7, 12}};
    for (const auto& q : p) {
      c.set(q[0], q[1], pal("yellow"));
      c.set(q[0] + 1, q[1], pal("ochre"));
      c.set(q[0], q[1] - 1, pal("white"));
    }
    return c;
  };
  set["mine_lamp"] = [ps] {
    Canvas c = base(*ps, "mine_floor");
    Canvas l(8, 16);
    l.fill(3, 4, 2, 12, pal("brown"));
    l.fill(3, 4, 1, 12, pal("tan"));
    l.fill(1, 0, 6, 5, pal("night"));
    l.fill(2, 1, 4, 3, pal("yellow"));
    l.set(2, 1, pal("white"));
    l.fill(1, 14, 6, 2, pal("umber"));
    return put(c, l, 4, 0);
  };
}
