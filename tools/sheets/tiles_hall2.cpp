// More tiles of the shrines, temples, the world beyond, the heavens and the
// demon world: pillars, braziers, altars, cloud edges, bridges.
#include <cmath>

#include "tiles.h"

namespace {

// The painter is looked up by name and run only when a tile is painted, so a tile may name one
// that is registered later, as torii_beam and offering_box do with shrine_path.
Canvas base(const TileSet& s, const char* name) { return s.at(name)(); }
Canvas put(Canvas b, const Canvas& sprite, int x, int y) { return on(b, outlined(sprite), x, y); }

// A round pillar seen from the front: lit left, shaded right, with a cap
// and a foot.
Canvas round_pillar(Canvas c, const char* light, const char* mid, const char* dark, const char* band) {
  // The shaft is 10 columns wide: x 0–2 light, 3–6 mid, 7–9 dark. Placed at x=3 by put, it covers
  // columns 3–12 of the floor.
  Canvas p(10, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 10; ++x) p.set(x, y, pal(x < 3 ? light : (x < 7 ? mid : dark)));
  // Rows 0–1 and 13–15 become the band colour for the cap and the foot, and (1,0) adds a white
  // glint on the lit side.
  p.fill(0, 0, 10, 2, pal(band));
  p.fill(0, 13, 10, 3, pal(band));
  p.set(1, 0, pal("white"));
  return put(c, p, 3, 0);
}

// A fire bowl on three legs.
Canvas brazier(Canvas c, const char* hot, const char* flame, const char* tip) {
  Canvas b(12, 16);
  b.fill(0, 6, 12, 3, pal("grey"));
  b.fill(0, 6, 12, 1, pal("silver"));
  b.fill(1, 9, 10, 1, pal("stone"));
  b.fill(5, 10, 2, 4, pal("stone"));
  b.fill(2, 14, 8, 2, pal("ash"));
  // The outer hot ellipse and the inner flame ellipse fill the top seven rows above the grey bowl
  // at rows 6–8, and the tip column x 5–6 rises into rows 0–2.
  ellipse(b, 1, 0, 10, 7, pal(hot));
  ellipse(b, 3, 1, 6, 5, pal(flame));
  b.fill(5, 0, 2, 3, pal(tip));
  return put(c, b, 2, 0);
}

// Cloud floor with open sky along one edge (1 north, 2 south, 4 west, 8 east).
Canvas cloud_edge(const TileSet& s, int side) {
  // Both tiles are painted fresh from the set on every call, so edits to heaven_cloud or sky carry
  // into all four edge tiles.
  Canvas c = base(s, "heaven_cloud");
  const Canvas sky = base(s, "sky");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // For north (1) and south (2) the rim runs along x. depth counts rows in from that edge: y
      // for north and 15−y for south. For west (4) and east (8) it runs along y, and depth counts
      // columns as x or 15−x.
      const int along = (side & 3) ? x : y;
      const int depth = (side == 1) ? y : (side == 2) ? 15 - y : (side == 4) ? x : 15 - x;
      // Puffy rim: a row of bumps.
      const int bump = 4 - int(std::lround(2.0 * std::sin((along % 8) * 3.14159 / 8)));
      // Pixels shallower than the bump show sky. The pixel at the bump depth becomes the rim,
      // white on the north edge and ice on the others. Deeper pixels keep the cloud.
      if (depth < bump) c.set(x, y, sky.get(x, y));
      else if (depth == bump && side != 1) c.set(x, y, pal("ice"));
      else if (depth == bump) c.set(x, y, pal("white"));
    }
  return c;
}

Canvas spirit_bridge(const TileSet& s, bool ns) {
  Canvas c = base(s, "spirit_river");
  // The plank direction follows ns, so the boards run the same way as the bridge.
  const Canvas p = planks("night", "umber", "brown", ns, 150);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // across runs perpendicular to the bridge. A north–south bridge (ns) spans columns 3–12 with
      // red rails at columns 2 and 13, and an east–west bridge uses the same rows.
      const int across = ns ? x : y;
      if (across >= 3 && across <= 12) c.set(x, y, p.get(x, y));
      if (across == 2 || across == 13) c.set(x, y, pal("red"));
    }
  return c;
}

}  // namespace

void add_hall_extras(TileSet& set, const Grids&) {
  // The painters keep a pointer to the set rather than a copy, so they read each named tile as it
  // stands at paint time, and the set must outlive every call.
  const TileSet* ps = &set;  // painters run while the set is alive
  set["pillar_red"] = [ps] { return round_pillar(base(*ps, "wooden_floor_dark"), "rose", "red", "plum", "night"); };
  set["torii_beam"] = [ps] {
    Canvas c = base(*ps, "shrine_path");
    Canvas t(16, 8);
    t.fill(0, 0, 16, 2, pal("night"));
    t.fill(0, 2, 16, 2, pal("red"));
    t.fill(0, 2, 16, 1, pal("rose"));
    t.fill(0, 6, 16, 2, pal("red"));
    t.fill(7, 4, 2, 2, pal("red"));
    return on(c, t, 0, 0);
  };
  set["brazier"] = [ps] { return brazier(base(*ps, "temple_floor"), "red", "orange", "yellow"); };
  set["brazier_spirit"] = [ps] { return brazier(base(*ps, "underworld_ground"), "blue", "cyan", "white"); };
  set["demon_altar"] = [ps] {
    Canvas c = base(*ps, "demon_floor");
    Canvas a(14, 12);
    a.fill(0, 5, 14, 7, pal("night"));
    a.fill(0, 5, 14, 1, pal("purple"));
    // Dark legs start every four columns from x=1, giving four legs under the slab.
    for (int x = 1; x < 14; x += 4) a.fill(x, 7, 2, 4, pal("plum"));
    disc(a, 7, 3, 3, pal("red"));
    disc(a, 7, 3, 1, pal("orange"));
    a.set(6, 2, pal("yellow"));
    return put(c, a, 1, 3);
  };
  set["demon_pillar"] = [ps] {
    Canvas c = round_pillar(base(*ps, "demon_floor"), "purple", "plum", "night", "black");
    // Silver studs fall at (2,3), (2,7) and (2,11) on the left and at (13,5), (13,9) and (13,13)
    // on the right, staggered by two rows.
    for (int y = 3; y < 13; y += 4) c.set(2, y, pal("silver")), c.set(13, y + 2, pal("silver"));
    return c;
  };
  set["cloud_edge_n"] = [ps] { return cloud_edge(*ps, 1); };
  set["cloud_edge_s"] = [ps] { return cloud_edge(*ps, 2); };
  set["cloud_edge_w"] = [ps] { return cloud_edge(*ps, 4); };
  set["cloud_edge_e"] = [ps] { return cloud_edge(*ps, 8); };
  set["spirit_bridge_ns"] = [ps] { return spirit_bridge(*ps, true); };
  set["spirit_bridge_ew"] = [ps] { return spirit_bridge(*ps, false); };
  set["offering_box"] = [ps] {
    Canvas c = base(*ps, "shrine_path");
    Canvas b(14, 11);
    b.fill(0, 0, 14, 11, pal("brown"));
    b.fill(0, 0, 14, 2, pal("tan"));
    for (int x = 1; x < 13; x += 2) b.fill(x, 2, 1, 4, pal("night"));
    b.fill(0, 7, 14, 1, pal("umber"));
    b.fill(4, 8, 6, 2, pal("yellow"));
    return put(c, b, 1, 3);
  };
  set["shrine_path"] = [] {
    Canvas c = texture({"stone", "grey", "grey", "silver"}, 151, 8, 10);
    for (int i = 0; i < 16; ++i) {
      c.set(i, 0, pal("ash")), c.set(i, 8, pal("ash"));
      // The vertical joints switch halfway. Column 0 is ash in rows 0–7 and column 8 in rows 8–15,
      // so the two rows of stones are offset like a running bond.
      c.set(0, i < 8 ? i : 0, pal("ash")), c.set(8, i >= 8 ? i : 8, pal("ash"));
      c.set(i, 1, pal("silver")), c.set(i, 9, pal("silver"));
    }
    return c;
  };
  set["heaven_altar"] = [ps] {
    Canvas c = base(*ps, "gold_floor");
    Canvas a(14, 13);
    a.fill(0, 6, 14, 7, pal("white"));
    a.fill(0, 6, 14, 1, pal("yellow"));
    a.fill(2, 8, 10, 3, pal("ice"));
    // Three yellow rays fan from the disc centre (7,4) up to (3,0), (7,0) and (11,0); the white
    // disc is drawn afterwards over their feet.
    for (int k = 0; k < 3; ++k) line(a, 7, 4, 3 + 4 * k, 0, pal("yellow"));
    disc(a, 7, 4, 2, pal("white"));
    return put(c, a, 1, 2);
  };
  set["demon_stairs"] = [] {
    Canvas c(16, 16);
    for (int s = 0; s < 4; ++s) {
      c.fill(0, 4 * s, 16, 4, pal(s % 2 ? "plum" : "purple"));
      // For each step, the first row is blended from purple toward pink with weight 80 as a lit
      // edge, and the last row is black as the riser. Rows 0, 4, 8 and 12 are edges; rows 3, 7, 11
      // and 15 are risers.
      for (int x = 0; x < 16; ++x) c.set(x, 4 * s + 3, pal("black")), c.set(x, 4 * s, mix(pal("purple"), pal("pink"), 80));
    }
    for (int y = 0; y < 16; ++y) c.set(0, y, pal("night")), c.set(15, y, pal("night"));
    return c;
  };
}
