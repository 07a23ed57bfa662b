// More world-map tiles: ruins, farmland, flower fields, dead trees, cliffs,
// rivers of lava and the flying ship's dock.
#include <cmath>

#include "tiles.h"

namespace {

Canvas base(const TileSet& s, const char* name) { return s.at(name)(); }
// Draws the sprite with an outline added, then places it on the copied base canvas at x, y.
Canvas put(Canvas b, const Canvas& sprite, int x, int y) { return on(b, outlined(sprite), x, y); }

// A lava river on ash ground. Mask bits: 1 north, 2 south, 4 west, 8 east;
// a straight run joins opposite edges, a bend two neighbouring ones.
Canvas lava_run(const TileSet& s, int mask) {
  Canvas c = base(s, "wasteland");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      double d;
      // A straight run measures distance from the tile's centre line: mask 3 uses the vertical
      // line x = 8, mask 12 the horizontal line y = 8.
      if (mask == 3) d = std::abs(px - 8);
      else if (mask == 12) d = std::abs(py - 8);
      else {
        // A bend measures distance from a radius-8 arc centred on the tile corner that the two
        // edges share. For mask 1|8 the centre is (16, 0), so the arc meets the north edge at x =
        // 8 and the east edge at y = 8.
        const double cx = (mask & 8) ? 16 : 0, cy = (mask & 1) ? 0 : 16;
        d = std::abs(std::hypot(px - cx, py - cy) - 8);
      }
      const int wob = hash_noise(x, y, 130) % 2;
      // The bands run outward from the river's centre line. For the north-south run, the pixel at
      // x = 10 has d = 2.5, so it is orange. Pixels with d of 5 or more keep the ash ground.
      const char* col = d < 1.2 ? "yellow" : (d < 2.6 ? "orange" : (d < 3.6 + wob ? "red" : (d < 5 ? "black" : nullptr)));
      if (col) c.set(x, y, pal(col));
      // Speckles part of the black crust band with umber. It uses the same wob as the red band, so
      // the two stay aligned.
      if (d >= 3.6 + wob && d < 5 && hash_noise(x, y, 131) < 60) c.set(x, y, pal("umber"));
    }
  return c;
}

}  // namespace

void add_world_extras(TileSet& set, const Grids&) {
  const TileSet* ps = &set;  // painters run while the set is alive
  // Tiles that take a base through ps look it up only when they are painted. The named tiles must
  // therefore exist in the set by then, not when this function runs.
  set["ruins_field"] = [ps] {
    Canvas c = base(*ps, "grass");
    Canvas r(16, 14);
    r.fill(0, 8, 5, 4, pal("grey"));
    r.fill(0, 8, 5, 1, pal("silver"));
    r.fill(9, 2, 4, 3, pal("stone"));
    r.fill(9, 2, 4, 1, pal("grey"));
    r.fill(11, 10, 3, 2, pal("grey"));
    r.set(6, 4, pal("silver")), r.set(3, 1, pal("grey"));
    return put(c, r, 1, 1);
  };
  set["ruin_wall"] = [ps] {
    Canvas c = base(*ps, "grass");
    Canvas w(16, 13);
    // Gives the first wall row for each column. Column 4 starts at row 2, so it is 11 rows tall
    // and ends at row 12.
    const int top[16] = {6, 5, 4, 4, 2, 2, 3, 5, 7, 7, 4, 3, 3, 5, 6, 8};
    for (int x = 0; x < 16; ++x)
      for (int y = top[x]; y < 13; ++y) {
        // Courses are four rows high. The vertical joints shift by four columns per course, so
        // course 0 has joints at x = 0 and 8 and course 1 at x = 4 and 12.
        const bool joint = y % 4 == 0 || (x + (y / 4) * 4) % 8 == 0;
        w.set(x, y, pal(y == top[x] ? "silver" : (joint ? "stone" : "grey")));
      }
    for (int x = 0; x < 16; x += 5) w.set(x, 12, pal("moss")), w.set(x + 1, 11, pal("green"));
    return put(c, w, 0, 2);
  };
  set["farmland"] = [] {
    Canvas c = texture({"umber", "brown", "brown"}, 132, 8, 20);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Each four-row furrow is a dark umber row followed by an ochre ridge row.
        if (y % 4 == 0) c.set(x, y, pal("umber"));
        if (y % 4 == 1) c.set(x, y, pal("ochre"));
      }
    return c;
  };
  set["wheat"] = [] {
    Canvas c = texture({"ochre", "tan", "tan", "yellow"}, 133, 4, 40);
    for (int i = 0; i < 10; ++i) {
      const int x = hash_noise(i, 1, 134) % 16, y = hash_noise(i, 2, 134) % 16;
      // Each stalk is three pixels tall and wraps at the bottom edge, which keeps the tile
      // seamless.
      c.set(x, y, pal("yellow")), c.set(x, (y + 1) % 16, pal("ochre")), c.set(x, (y + 2) % 16, pal("olive"));
    }
    return c;
  };
  set["flower_field"] = [ps] {
    Canvas c = base(*ps, "grass");
    const char* cols[4] = {"pink", "yellow", "white", "rose"};
    for (int i = 0; i < 14; ++i) {
      const int x = hash_noise(i, 3, 135) % 16, y = hash_noise(i, 4, 135) % 16;
      const Rgb col = pal(cols[i % 4]);
      // The petal pair and the moss below it wrap around with % 16, so flowers near an edge
      // continue on the opposite side.
      c.set(x, y, col), c.set((x + 1) % 16, y, col), c.set(x, (y + 1) % 16, pal("moss"));
    }
    return c;
  };
  set["dead_tree"] = [ps] {
    Canvas c = base(*ps, "wasteland");
    Canvas t(14, 15);
    line(t, 7, 14, 7, 5, pal("umber"));
    line(t, 6, 14, 6, 7, pal("brown"));
    line(t, 7, 8, 11, 3, pal("umber"));
    line(t, 11, 3, 13, 3, pal("umber"));
    line(t, 6, 9, 2, 4, pal("brown"));
    line(t, 2, 4, 2, 1, pal("brown"));
    line(t, 7, 5, 6, 0, pal("umber"));
    line(t, 4, 13, 9, 13, pal("umber"));
    return put(c, t, 1, 0);
  };
  set["cliff"] = [ps] {
    // A rock face with the grass of the upper ground along its top.
    Canvas c = base(*ps, "cave_wall");
    const Canvas g = base(*ps, "grass");
    for (int x = 0; x < 16; ++x) {
      // Neighbouring column pairs share one noise value, so the grass lip is 2 or 3 rows deep in
      // steps two pixels wide.
      const int edge = 2 + hash_noise(x / 2, 0, 136) % 2;
      // Copies the grass tile's own pixels rather than a flat colour, so the texture matches the
      // grass tile next to it.
      for (int y = 0; y < edge; ++y) c.set(x, y, g.get(x, y));
      c.set(x, edge, pal("moss"));
    }
    return c;
  };
  set["boulders"] = [ps] {
    Canvas c = base(*ps, "grass");
    Canvas r(16, 13);
    ellipse(r, 0, 3, 9, 9, pal("stone"));
    ellipse(r, 1, 4, 5, 4, pal("grey"));
    ellipse(r, 7, 0, 9, 10, pal("grey"));
    ellipse(r, 8, 1, 5, 4, pal("silver"));
    ellipse(r, 5, 8, 6, 5, pal("ash"));
    r.set(6, 9, pal("stone"));
    return put(c, r, 0, 2);
  };
  set["lava_river_ns"] = [ps] { return lava_run(*ps, 1 | 2); };
  set["lava_river_ew"] = [ps] { return lava_run(*ps, 4 | 8); };
  set["lava_river_ne"] = [ps] { return lava_run(*ps, 1 | 8); };
  set["lava_river_nw"] = [ps] { return lava_run(*ps, 1 | 4); };
  set["lava_river_se"] = [ps] { return lava_run(*ps, 2 | 8); };
  set["lava_river_sw"] = [ps] { return lava_run(*ps, 2 | 4); };
  set["airship_dock"] = [ps] {
    // A round wooden landing deck with a mooring mast and a wind sock.
    Canvas c = base(*ps, "grass");
    Canvas d(16, 16);
    // The outer brown ellipse shows around the tan inner one as a rim. The ochre lines then mark
    // the deck planks.
    ellipse(d, 0, 5, 16, 10, pal("brown"));
    ellipse(d, 1, 5, 14, 8, pal("tan"));
    for (int x = 2; x < 14; x += 3) line(d, x, 6, x, 12, pal("ochre"));
    d.fill(7, 0, 2, 9, pal("umber"));
    d.set(7, 0, pal("silver"));
    d.fill(9, 1, 4, 2, pal("red"));
    d.set(12, 1, pal("white"));
    return put(c, d, 0, 0);
  };
}
