// Tiles of the mansion, the temples, the world beyond, the heavens and the
// demon world.
#include <cmath>

#include "tiles.h"

namespace {

// Builds a wall panel from three shades. Rows 0–2 form a top band, with row 0 light and rows 1–2
// dark. Below the band, columns where x%8==1 and row 4 are lit, and columns where x%8==0 and row
// 14 are shaded, which gives two 8-pixel panels per tile. Any pixel no case hits keeps the mid
// colour the canvas was built with.
Canvas panel_wall(const char* dark, const char* mid, const char* light) {
  Canvas c(16, 16, pal(mid));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // The lit test runs before the dark test, so at (0,4) the lit rail wins over the dark post
      // column.
      if (y < 3) c.set(x, y, y == 0 ? pal(light) : pal(dark));
      else if (x % 8 == 1 || y == 4) c.set(x, y, pal(light));
      else if (x % 8 == 0 || y == 14) c.set(x, y, pal(dark));
      // This check is not part of the else chain and runs last, so row 15 is night in every column
      // whatever the branches above chose.
      if (y == 15) c.set(x, y, pal("night"));
    }
  return c;
}

// Paints a shaft over columns 3–12 of the given base. Columns 3–5 are light, 6–9 mid and 10–12
// dark, and columns 3 and 12 become night edges; columns 0–2 and 13–15 keep the base.
Canvas pillar(Canvas base, const char* dark, const char* mid, const char* light, const char* cap) {
  for (int y = 0; y < 16; ++y)
    for (int x = 3; x < 13; ++x) {
      Rgb col = x < 6 ? pal(light) : (x < 10 ? pal(mid) : pal(dark));
      if (x == 3 || x == 12) col = pal("night");
      // Rows 0–1 and 14–15 take the cap colour in place of the shading, but the night edge columns
      // survive because of the inner test.
      if (y < 2 || y > 13) col = (x == 3 || x == 12) ? pal("night") : pal(cap);
      base.set(x, y, col);
    }
  // Rows 2 and 13 are drawn after the shaft and run from x=2 to 13, one pixel past each edge
  // column, so the cap and the foot overhang the shaft.
  for (int x = 2; x < 14; ++x) base.set(x, 2, pal("night")), base.set(x, 13, pal("night"));
  return base;
}

Canvas marble(int seed) {
  // Each marble tile (temple_floor, mosaic, altar, statue, candles, torii, temple_pillar) comes
  // from here, so they share the seam and the vein drawn below and differ only in the seed.
  Canvas c = texture({"silver", "ice", "white", "white"}, seed, 8, 20);
  // Silver goes on the right column and the bottom row only. Where two tiles meet, the join
  // therefore shows one silver line rather than two.
  for (int i = 0; i < 16; ++i) c.set(i, 15, pal("silver")), c.set(15, i, pal("silver"));
  line(c, 2, 3, 7, 6, pal("silver"));
  return c;
}

// Every caller gets seed 91, so underworld_grass, spirit_lantern and lilies all draw their details
// over the same ground pattern as underworld_ground.
Canvas underworld_ground() { return texture({"night", "indigo", "indigo", "purple"}, 91, 4, 40); }

Canvas heaven_floor() {
  Canvas c = texture({"skin", "white", "white"}, 92, 8, 10);
  bevel(c, 0, 0, 16, 16, "white", "tan");
  return c;
}

}  // namespace

void add_hall_tiles(TileSet& set, const Grids& g) {
  set["mansion_floor"] = [] { return planks("plum", "umber", "brown", false, 93); };
  set["mansion_carpet"] = [] {
    Canvas c = texture({"red", "red", "red", "rose"}, 94, 4, 15);
    // Columns 1 and 14 become the yellow trim and columns 0 and 15 the plum edges, down the full
    // height of the runner.
    for (int y = 0; y < 16; ++y) c.set(1, y, pal("yellow")), c.set(14, y, pal("yellow")), c.set(0, y, pal("plum")), c.set(15, y, pal("plum"));
    return c;
  };
  set["mansion_wall"] = [] { return panel_wall("plum", "umber", "brown"); };
  set["mansion_window"] = [] {
    Canvas c = panel_wall("plum", "umber", "brown");
    // The navy pane covers x 3–12 and y 3–13 of the panel wall, hiding its rails inside that area.
    c.fill(3, 3, 10, 11, pal("navy"));
    disc(c, 9, 6, 2, pal("ice"));
    c.set(10, 5, pal("white"));
    // The mullion (x 7–8) and the transom (row 8) are drawn after the disc, so the bars cross over
    // it.
    c.fill(7, 3, 2, 11, pal("brown"));
    c.fill(3, 8, 10, 1, pal("brown"));
    bevel(c, 2, 2, 12, 13, "tan", "plum");
    return c;
  };
  // The planks use the same arguments and seed 93 as mansion_floor, so the floor around the
  // pillar's shaft matches a plain floor tile.
  set["mansion_pillar"] = [] { return pillar(planks("plum", "umber", "brown", false, 93), "plum", "umber", "brown", "ochre"); };
  set["mansion_stairs"] = [] {
    Canvas c(16, 16);
    // Four steps of four rows each: even steps are rose and odd steps red, and the last row of
    // each step (rows 3, 7, 11, 15) is a plum riser line.
    for (int s = 0; s < 4; ++s) {
      c.fill(0, 4 * s, 16, 4, pal(s % 2 ? "red" : "rose"));
      for (int x = 0; x < 16; ++x) c.set(x, 4 * s + 3, pal("plum"));
    }
    for (int y = 0; y < 16; ++y) c.set(0, y, pal("umber")), c.set(15, y, pal("umber"));
    return c;
  };
  set["temple_floor"] = [] { return marble(95); };
  set["temple_mosaic"] = [] {
    Canvas c = marble(96);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Manhattan distance from (7,7). For example, (10,7) gives d=3 and (4,10) gives d=6, so
        // both diamonds are blue, and only (7,7) itself gets the yellow centre.
        const int d = std::abs(x - 7) + std::abs(y - 7);
        if (d == 6 || d == 3) c.set(x, y, pal("blue"));
        if (d == 0) c.set(x, y, pal("yellow"));
      }
    return c;
  };
  set["temple_wall"] = [] { return bricks("grey", "ice", "white", 16, 8, 97); };
  set["temple_pillar"] = [] { return pillar(marble(95), "grey", "silver", "white", "tan"); };
  set["altar"] = [] {
    Canvas c = marble(98);
    Canvas a(14, 12);
    a.fill(0, 5, 14, 7, pal("silver"));
    a.fill(0, 5, 14, 1, pal("white"));
    a.fill(1, 11, 12, 1, pal("grey"));
    disc(a, 7, 3, 3, pal("cyan"));
    a.set(6, 2, pal("white"));
    return on(c, outlined(a), 1, 3);
  };
  // The statue grid is read once here and copied into the painter, so painting later does not
  // consult g again.
  const Canvas statue = grid(g, "statue");
  set["statue"] = [statue] { return on(marble(99), outlined(statue), 2, 0); };
  set["holy_water"] = [] {
    Canvas c = texture({"sky", "cyan", "cyan", "ice"}, 100, 4, 20);
    c.set(4, 4, pal("white")), c.set(11, 10, pal("white"));
    return c;
  };
  set["temple_stairs"] = [] {
    Canvas c(16, 16);
    for (int s = 0; s < 4; ++s) {
      c.fill(0, 4 * s, 16, 4, pal(s % 2 ? "silver" : "white"));
      for (int x = 0; x < 16; ++x) c.set(x, 4 * s + 3, pal("grey"));
    }
    return c;
  };
  set["underworld_ground"] = [] { return underworld_ground(); };
  set["underworld_grass"] = [] {
    Canvas c = underworld_ground();
    for (int i = 0; i < 7; ++i) {
      // Tuft positions step through the tile. i=0 gives (1,3), i=3 gives (0,8) and i=6 gives
      // (15,13); the %16 on the neighbour pixels wraps i=6's right pixel to column 0.
      const int x = (i * 5 + 1) % 16, y = (i * 7 + 3) % 16;
      c.set(x, y, pal("ice"));
      c.set(x, (y + 1) % 16, pal("cyan"));
      c.set((x + 1) % 16, (y + 1) % 16, pal("teal"));
    }
    return c;
  };
  set["underworld_wall"] = [] {
    Canvas c = texture({"night", "plum", "purple", "grey"}, 101, 4, 60);
    for (int x = 0; x < 16; ++x) c.set(x, 15, pal("black")), c.set(x, 0, pal("pink"));
    return c;
  };
  set["spirit_river"] = [] {
    Canvas c = texture({"indigo", "teal", "teal", "cyan"}, 102, 4, 20);
    // The ripple row moves between 3 and 5. x=0 gives row 4, x=2 gives sin≈1, 1.2 rounds to 1 and
    // the row is 5, and x=6 gives -1.2, which rounds to -1 and row 3.
    for (int x = 0; x < 16; ++x) c.set(x, 4 + int(std::lround(std::sin(x * 0.785) * 1.2)), pal("ice"));
    return c;
  };
  const Canvas lantern = grid(g, "lantern");
  set["spirit_lantern"] = [lantern] {
    Canvas c = underworld_ground();
    c.fill(7, 10, 2, 6, pal("umber"));
    return on(c, outlined(crop(lantern, 0, 0, 10, 12)), 3, 0);
  };
  set["lilies"] = [] {
    Canvas c = underworld_ground();
    for (int i = 0; i < 5; ++i) {
      // x stays in 1–14 and y in 1–13, so every petal at x±1, y−1 and y+1 and the stem at y+2 (at
      // most 15) lands inside the 16×16 tile.
      const int x = (i * 6 + 2) % 14 + 1, y = (i * 9 + 3) % 13 + 1;
      c.set(x, y, pal("red"));
      c.set(x - 1, y - 1, pal("rose"));
      c.set(x + 1, y - 1, pal("rose"));
      c.set(x - 1, y + 1, pal("red"));
      c.set(x + 1, y + 1, pal("red"));
      c.set(x, y + 2, pal("green"));
    }
    return c;
  };
  set["heaven_cloud"] = [] {
    Canvas c = texture({"ice", "white", "white", "white"}, 103, 8, 10);
    for (int k = 0; k < 2; ++k) {
      // The two arcs are centred at (4,5) and (11,12), so their x spans 1–7 and 8–14 stay inside
      // the tile.
      const int cx = k ? 11 : 4, cy = k ? 12 : 5;
      // Integer division shapes the arc. x=0 sits at cy+2, x=±2 at cy+1 and x=±3 at cy, since 9/4
      // is 2, so the ends curve upward.
      for (int x = -3; x <= 3; ++x) c.set(cx + x, cy + 2 - (x * x) / 4, pal("sky"));
    }
    return c;
  };
  set["sky"] = [] {
    Canvas c = texture({"sky", "sky", "cyan"}, 104, 8, 10);
    c.set(3, 5, pal("white")), c.set(4, 5, pal("white")), c.set(11, 12, pal("ice"));
    return c;
  };
  set["heaven_floor"] = [] { return heaven_floor(); };
  set["heaven_wall"] = [] {
    Canvas c = bricks("silver", "white", "white", 8, 8, 105);
    for (int x = 0; x < 16; ++x) c.set(x, 0, pal("yellow")), c.set(x, 15, pal("grey"));
    return c;
  };
  set["heaven_pillar"] = [] { return pillar(heaven_floor(), "silver", "ice", "white", "yellow"); };
  set["rainbow"] = [] {
    Canvas c = texture({"sky", "sky", "cyan"}, 104, 8, 10);
    const char* band[6] = {"red", "orange", "yellow", "green", "blue", "purple"};
    for (int y = 0; y < 16; ++y)
      for (int b = 0; b < 6; ++b) c.set(2 + 2 * b, y, pal(band[b])), c.set(3 + 2 * b, y, pal(band[b]));
    return c;
  };
  set["demon_floor"] = [] {
    Canvas c = texture({"black", "night", "plum", "plum"}, 106, 4, 40);
    line(c, 2, 2, 6, 7, pal("red"));
    line(c, 12, 9, 9, 14, pal("red"));
    return c;
  };
  set["demon_wall"] = [] {
    Canvas c = bricks("black", "plum", "purple", 8, 8, 107);
    for (int x = 1; x < 16; x += 5) c.set(x, 3, pal("silver")), c.set(x, 2, pal("white")), c.set(x + 2, 11, pal("silver"));
    return c;
  };
  set["demon_lava"] = [] {
    Canvas c = texture({"plum", "red", "red", "orange"}, 108, 4, 40);
    ring(c, 5, 5, 2, pal("orange"));
    ring(c, 11, 11, 1, pal("yellow"));
    return c;
  };
  set["seal"] = [] {
    Canvas c = bricks("black", "plum", "purple", 8, 8, 107);
    for (int y = 1; y < 15; ++y) {
      // The half-width is 3 at y=8 and shrinks by one every three rows away from it. For example,
      // y=1 gives 3−7/3=1, and y=14 gives 3−6/3=1.
      const int w = 3 - std::abs(y - 8) / 3;
      // The centre column zigzags by blocks of three rows: when y/3 is odd it is 9, otherwise 7.
      // For example, rows 3–5 sit at 9 and rows 6–8 at 7.
      const int cx = 8 + ((y / 3) % 2 ? 1 : -1);
      // Colour by distance from the centre: 0 gives white, 1 gives pink and 2–3 give red.
      for (int x = cx - w; x <= cx + w; ++x) c.set(x, y, std::abs(x - cx) < 1 ? pal("white") : (std::abs(x - cx) < 2 ? pal("pink") : pal("red")));
    }
    return c;
  };
  set["shoji_mansion"] = [] {
    Canvas c(16, 16, pal("ice"));
    for (int i = 0; i < 16; ++i) {
      c.set(i, 0, pal("umber")), c.set(i, 15, pal("plum"));
      c.set(0, i, pal("umber")), c.set(15, i, pal("plum"));
      c.set(i, 5, pal("brown")), c.set(i, 10, pal("brown"));
      c.set(5, i, pal("brown")), c.set(10, i, pal("brown"));
    }
    return c;
  };
  set["tatami_mansion"] = [] {
    Canvas c = texture({"khaki", "khaki", "lime"}, 109, 2, 10);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Even rows are blended toward olive through mix with weight 60, applied to whatever the
        // texture put there. Rows 0 and 15 are then overwritten with teal.
        if (y % 2 == 0) c.set(x, y, mix(c.get(x, y), pal("olive"), 60));
        if (y == 0 || y == 15) c.set(x, y, pal("teal"));
      }
    return c;
  };
  set["torii"] = [] {
    Canvas c = marble(110);
    Canvas t(16, 16);
    t.fill(0, 0, 16, 2, pal("night"));
    t.fill(1, 2, 14, 1, pal("red"));
    t.fill(2, 5, 12, 2, pal("red"));
    t.fill(3, 2, 2, 14, pal("red"));
    t.fill(11, 2, 2, 14, pal("red"));
    t.set(3, 2, pal("rose")), t.set(11, 2, pal("rose"));
    return on(c, t, 0, 0);
  };
  set["fusuma"] = [] {
    Canvas c(16, 16, pal("skin"));
    for (int i = 0; i < 16; ++i) c.set(i, 0, pal("umber")), c.set(0, i, pal("umber")), c.set(15, i, pal("umber")), c.set(7, i, pal("umber"));
    line(c, 2, 12, 6, 8, pal("teal"));
    line(c, 9, 12, 14, 6, pal("teal"));
    // The foot strip takes its colour from pixel (3,3) of a plank tile built with mansion_floor's
    // arguments and seed 93, so it matches that floor.
    c.fill(4, 14, 8, 2, planks("plum", "umber", "brown", false, 93).get(3, 3));
    return c;
  };
  set["throne"] = [] {
    Canvas t(12, 16);
    t.fill(1, 0, 10, 12, pal("red"));
    t.fill(0, 7, 12, 9, pal("yellow"));
    t.fill(2, 9, 8, 4, pal("red"));
    t.fill(2, 0, 8, 1, pal("yellow"));
    t.set(5, 2, pal("yellow")), t.set(6, 2, pal("yellow"));
    return on(texture({"red", "red", "rose"}, 35, 4, 20), outlined(t), 2, 0);
  };
  set["stained_glass"] = [] {
    Canvas c = bricks("grey", "ice", "white", 16, 8, 97);
    const char* cols[4] = {"red", "blue", "yellow", "green"};
    for (int y = 2; y < 14; ++y)
      for (int x = 4; x < 12; ++x) c.set(x, y, pal(cols[((x - 4) / 2 + (y - 2) / 3) % 4]));
    // The cross of night lead lines at x=8 and y=8 is drawn over the colour blocks, and then the
    // bevel frames the window.
    for (int y = 2; y < 14; ++y) c.set(8, y, pal("night"));
    for (int x = 4; x < 12; ++x) c.set(x, 8, pal("night"));
    bevel(c, 3, 1, 10, 14, "night", "night");
    return c;
  };
  set["candles"] = [] {
    Canvas c = marble(111);
    Canvas s(12, 15);
    s.fill(5, 5, 2, 9, pal("ochre"));
    s.fill(1, 5, 10, 1, pal("ochre"));
    s.fill(3, 13, 6, 2, pal("ochre"));
    for (int k = 0; k < 3; ++k) {
      const int x = 1 + 4 * k + (k == 1 ? 0 : 0);
      s.fill(x, 2, 1, 3, pal("white"));
      s.set(x, 1, pal("orange"));
      s.set(x, 0, pal("yellow"));
    }
    return on(c, outlined(s), 2, 0);
  };
  set["garden_pond"] = [] {
    Canvas c = texture({"navy", "navy", "teal", "sky"}, 112, 4, 30);
    ellipse(c, 3, 4, 6, 4, pal("green"));
    c.set(5, 5, pal("lime"));
    c.set(6, 4, pal("pink"));
    c.set(11, 11, pal("orange")), c.set(12, 11, pal("white"));
    return c;
  };
  set["wooden_floor_dark"] = [] { return planks("night", "plum", "umber", true, 113); };
  set["gold_floor"] = [] {
    Canvas c(16, 16, pal("yellow"));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // The branches are tried in order, so a pixel on both an ochre joint and a white edge,
        // such as (7,0), stays ochre. Tan dots only fall inside the squares.
        if (x % 8 == 7 || y % 8 == 7) c.set(x, y, pal("ochre"));
        else if (x % 8 == 0 || y % 8 == 0) c.set(x, y, pal("white"));
        else if ((x + y) % 5 == 0) c.set(x, y, pal("tan"));
      }
    return c;
  };
}
