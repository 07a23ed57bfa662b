// More town and house tiles: floors, rugs, beds, tables, shop counters with
// their wares, market stalls, plaza pieces.
#include <cmath>

#include "tiles.h"

namespace {

// Runs the painter registered under name and returns its canvas, so a tile built on another one
// repaints that tile on every call; the name only has to be in the set when the painter runs, not
// when it is registered.
Canvas base(const TileSet& s, const char* name) { return s.at(name)(); }
// The sprite gets an outline and is laid over b at (x, y); b is taken by value, so the caller's
// canvas is left as it was.
Canvas put(Canvas b, const Canvas& sprite, int x, int y) { return on(b, outlined(sprite), x, y); }

// A bed seen from above: headboard, pillow, blanket of the given colours.
Canvas bed(const TileSet& s, const char* dark, const char* mid, const char* light) {
  // The 12-wide sprite is put at x 2, which centres it on the 16-wide floor. Rows 0–1 are the
  // headboard, rows 2–5 the pillow, rows 6–14 the blanket, and row 15 keeps the brown frame.
  Canvas b(12, 16);
  b.fill(0, 0, 12, 16, pal("brown"));
  b.fill(0, 0, 12, 2, pal("umber"));
  b.fill(1, 2, 10, 4, pal("white"));
  b.fill(2, 3, 8, 2, pal("ice"));
  b.fill(1, 6, 10, 9, pal(mid));
  // Rows 6 and 7 in the light colour make the turned-down fold of the blanket.
  for (int x = 1; x < 11; ++x) b.set(x, 6, pal(light)), b.set(x, 7, pal(light));
  // A dark right edge and a light left edge give the blanket its shading below the fold.
  for (int y = 8; y < 15; ++y) b.set(10, y, pal(dark)), b.set(1, y, pal(light));
  // Quilting dots fall at x 2, 5 and 8.
  for (int x = 2; x < 10; x += 3) b.set(x, 11, pal(dark));
  return put(base(s, "floor_wood"), b, 2, 0);
}

// A shop counter with wares on top: kind 0 weapons, 1 potions, 2 bread.
Canvas counter(const TileSet& s, int kind) {
  // Wares are drawn straight onto the counter tile without an outline. Any kind other than 0 or 1
  // falls to the bread case.
  Canvas c = base(s, "counter");
  switch (kind) {
    case 0:  // a sword and a shield
      // Two strokes side by side make the blade; the umber stroke crossing them makes the guard.
      line(c, 2, 5, 8, 1, pal("white"));
      line(c, 3, 5, 9, 1, pal("silver"));
      line(c, 2, 3, 4, 5, pal("umber"));
      disc(c, 12, 3, 2, pal("blue"));
      c.set(12, 3, pal("yellow"));
      break;
    case 1:  // three potion bottles
      for (int k = 0; k < 3; ++k) {
        // The index k picks the liquid colour: red, then green, then blue.
        const char* col[3] = {"red", "green", "blue"};
        // Bodies start at x 2, 7 and 12 and are 3 wide each, so there are 2-pixel gaps and the
        // last bottle ends at x 14.
        const int x = 2 + 5 * k;
        c.fill(x, 2, 3, 3, pal(col[k]));
        // Each bottle has a tan neck on row 1, an umber cork on row 0 and a white glint at the
        // body's top-left.
        c.set(x + 1, 1, pal("tan"));
        c.set(x, 2, pal("white"));
        c.set(x + 1, 0, pal("umber"));
      }
      break;
    default:  // loaves and a round cheese
      for (int k = 0; k < 2; ++k) {
        // The two loaves start at x 1 and x 6, each 5 wide, so they sit side by side.
        ellipse(c, 1 + 5 * k, 2, 5, 3, pal("ochre"));
        c.set(2 + 5 * k, 2, pal("tan"));
      }
      disc(c, 13, 3, 2, pal("yellow"));
      c.set(12, 2, pal("white"));
      break;
  }
  return c;
}

// A market stall from above: a striped awning over a wooden front.
Canvas stall(const TileSet& s, const char* stripe, const char* shade) {
  Canvas c = base(s, "cobble");
  // The awning sprite covers 16 by 13 pixels and is placed one row down on the cobble. Rows 0–10
  // are canvas and rows 11–12 hold the two posts.
  Canvas a(16, 13);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 16; ++x) a.set(x, y, pal((x / 3) % 2 ? "white" : stripe));
  for (int x = 0; x < 16; ++x) {
    a.set(x, 9, pal((x / 3) % 2 ? "silver" : shade));
    // Leaving out the third column of each stripe on row 10 cuts notches at x 2, 5, 8, 11 and 14.
    if (x % 3 != 2) a.set(x, 10, pal((x / 3) % 2 ? "silver" : shade));  // scalloped edge
    a.set(x, 0, pal((x / 3) % 2 ? "ice" : stripe));
  }
  a.fill(1, 11, 2, 2, pal("umber"));
  a.fill(13, 11, 2, 2, pal("umber"));
  return put(c, a, 0, 1);
}

}  // namespace

void add_town_extras(TileSet& set, const Grids& g) {
  const TileSet* ps = &set;  // painters run while the set is alive
  set["floor_stone"] = [] {
    Canvas c = texture({"grey", "grey", "silver"}, 120, 8, 10);
    // Mortar lines run along rows 0 and 8 and column 0. The vertical joint is at x 8 on rows 0–7
    // and x 12 on rows 8–15, so the joints are staggered like brickwork. The ice rows under each
    // horizontal joint catch the light.
    for (int i = 0; i < 16; ++i) {
      c.set(i, 0, pal("stone")), c.set(0, i, pal("stone"));
      c.set(i, 8, pal("stone")), c.set(i < 8 ? 8 : 12, i, pal("stone"));
      c.set(i, 1, pal("ice")), c.set(i, 9, pal("ice"));
    }
    return c;
  };
  set["floor_parquet"] = [] {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // The tile splits into 4×4 blocks in a checkerboard. In blocks where across is true, the
        // stripes change with x; in the others they change with y.
        const bool across = ((x / 4) + (y / 4)) % 2 == 0;
        const int along = across ? x % 4 : y % 4;
        Rgb col = pal(along == 3 ? "brown" : (along == 0 ? "skin" : "tan"));
        // The last row or column of each block, across the stripes, is blended as a seam, except
        // where it meets the dark stripe.
        if ((across ? y : x) % 4 == 3 && along != 3) col = mix(pal("tan"), pal("brown"), 128);
        c.set(x, y, col);
      }
    return c;
  };
  set["rug_round"] = [ps] {
    Canvas r(14, 12);
    ellipse(r, 0, 0, 14, 12, pal("red"));
    ellipse(r, 2, 2, 10, 8, pal("orange"));
    ellipse(r, 4, 4, 6, 4, pal("yellow"));
    ellipse(r, 6, 5, 2, 2, pal("red"));
    // Using on without outlined keeps the rug flat on the floor, with no outline around it.
    return on(base(*ps, "floor_wood"), r, 1, 2);
  };
  set["rug_blue"] = [] {
    Canvas c(16, 16, pal("blue"));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // d is the distance from point (4,4) within each 8×8 cell, counted in steps along x and y.
        // This repeats the motif four times per tile and makes the edges meet. For example, at
        // (0,0), d is 8, and x+y is even, so that pixel is indigo.
        const int d = std::abs(x % 8 - 4) + std::abs(y % 8 - 4);
        if (d == 3) c.set(x, y, pal("sky"));
        if (d == 0) c.set(x, y, pal("white"));
        if ((x + y) % 2 == 0 && d > 4) c.set(x, y, pal("indigo"));
      }
    return c;
  };
  set["bed_red"] = [ps] { return bed(*ps, "plum", "red", "rose"); };
  set["bed_green"] = [ps] { return bed(*ps, "moss", "green", "lime"); };
  set["table_food"] = [ps] {
    Canvas c = base(*ps, "table");
    disc(c, 5, 5, 2, pal("white"));
    c.set(5, 5, pal("orange")), c.set(4, 5, pal("red"));
    ellipse(c, 9, 4, 4, 3, pal("ochre"));
    c.set(10, 4, pal("tan"));
    c.set(12, 7, pal("ice")), c.set(12, 6, pal("white"));
    return c;
  };
  set["stool"] = [ps] {
    Canvas t(8, 9);
    ellipse(t, 0, 0, 8, 5, pal("tan"));
    ellipse(t, 1, 1, 6, 3, pal("ochre"));
    t.fill(1, 4, 1, 5, pal("brown")), t.fill(6, 4, 1, 5, pal("brown")), t.fill(3, 5, 2, 4, pal("umber"));
    // The 8-wide stool placed at x 4 is centred on the floor.
    return put(base(*ps, "floor_wood"), t, 4, 4);
  };
  set["desk"] = [ps] {
    Canvas t(14, 12);
    t.fill(0, 0, 14, 8, pal("brown"));
    for (int x = 0; x < 14; ++x) t.set(x, 0, pal("tan")), t.set(x, 7, pal("umber"));
    t.fill(0, 8, 2, 4, pal("umber")), t.fill(12, 8, 2, 4, pal("umber"));
    t.fill(2, 2, 6, 4, pal("white"));
    // The silver column at x 5 splits the white sheet into the two pages of an open book.
    t.set(5, 2, pal("silver")), t.set(5, 3, pal("silver")), t.set(5, 4, pal("silver")), t.set(5, 5, pal("silver"));
    t.fill(10, 3, 2, 3, pal("white"));
    // The white block at x 10–11 is a candle, with a yellow and orange flame above it.
    t.set(10, 2, pal("yellow")), t.set(10, 1, pal("orange"));
    return put(base(*ps, "floor_wood"), t, 1, 2);
  };
  set["cupboard"] = [ps] {
    Canvas w(14, 16);
    w.fill(0, 0, 14, 16, pal("brown"));
    bevel(w, 0, 0, 14, 16, "tan", "umber");
    w.fill(2, 2, 10, 6, pal("umber"));
    for (int k = 0; k < 3; ++k) disc(w, 4 + 3 * k, 4, 1, pal(k == 1 ? "sky" : "white"));
    w.fill(2, 7, 10, 1, pal("tan"));
    w.fill(2, 9, 10, 5, pal("brown"));
    // The umber line at x 7 splits the lower doors, and each door gets a yellow knob beside it.
    for (int y = 9; y < 14; ++y) w.set(7, y, pal("umber"));
    w.set(6, 11, pal("yellow")), w.set(8, 11, pal("yellow"));
    return put(base(*ps, "floor_wood"), w, 1, 0);
  };
  set["clock"] = [ps] {
    Canvas w(8, 16);
    w.fill(0, 0, 8, 16, pal("umber"));
    w.fill(1, 1, 6, 14, pal("brown"));
    disc(w, 3, 4, 2, pal("skin"));
    // Two night pixels form the hands on the face, and the yellow block below is the pendulum.
    w.set(3, 3, pal("night")), w.set(4, 4, pal("night"));
    w.fill(3, 8, 2, 5, pal("yellow"));
    w.set(3, 12, pal("ochre"));
    return put(base(*ps, "floor_wood"), w, 4, 0);
  };
  set["plant_pot"] = [ps] {
    Canvas p(12, 15);
    p.fill(3, 10, 6, 5, pal("orange"));
    p.fill(3, 10, 6, 1, pal("tan"));
    p.fill(7, 11, 2, 4, pal("brown"));
    ellipse(p, 0, 0, 12, 10, pal("green"));
    ellipse(p, 1, 1, 6, 5, pal("lime"));
    p.set(9, 6, pal("moss")), p.set(4, 8, pal("moss")), p.set(8, 3, pal("moss"));
    return put(base(*ps, "floor_wood"), p, 2, 0);
  };
  set["fireplace"] = [ps] {
    // The fills are drawn in order, each one over the last: first the mantel, then the ash
    // surround, the black opening, and the fire rising from orange to yellow and white.
    Canvas c = base(*ps, "wall_brick");
    c.fill(1, 4, 14, 2, pal("silver"));
    c.fill(1, 4, 14, 1, pal("white"));
    c.fill(3, 6, 10, 10, pal("ash"));
    c.fill(4, 7, 8, 9, pal("black"));
    c.fill(5, 12, 6, 3, pal("orange"));
    c.fill(6, 10, 4, 3, pal("yellow"));
    c.set(7, 9, pal("yellow")), c.set(8, 8, pal("white"));
    c.fill(4, 15, 8, 1, pal("umber"));
    return c;
  };
  set["counter_weapons"] = [ps] { return counter(*ps, 0); };
  set["counter_items"] = [ps] { return counter(*ps, 1); };
  set["counter_food"] = [ps] { return counter(*ps, 2); };
  set["stall_red"] = [ps] { return stall(*ps, "red", "plum"); };
  set["stall_blue"] = [ps] { return stall(*ps, "blue", "indigo"); };
  set["stall_fruit"] = [ps] {
    Canvas c = base(*ps, "cobble");
    Canvas b(16, 12);
    for (int k = 0; k < 2; ++k) {
      b.fill(8 * k, 3, 8, 9, pal("brown"));
      b.fill(8 * k, 3, 8, 1, pal("tan"));
      b.fill(8 * k + 7, 3, 1, 9, pal("umber"));
      const char* fruit = k ? "orange" : "red";
      // The fruit sit at x 2, 4 and 6 within each crate, and their rows go 2, 3, 2, so the heap
      // looks uneven.
      for (int i = 0; i < 3; ++i) disc(b, 8 * k + 2 + 2 * i, 2 + (i % 2), 1, pal(fruit));
      b.set(8 * k + 1, 1, pal("white"));
    }
    return put(c, b, 0, 3);
  };
  set["sign_armour"] = [ps] {
    Canvas c = base(*ps, "wall_wood");
    Canvas sg(12, 10);
    sg.fill(0, 0, 12, 10, pal("tan"));
    bevel(sg, 0, 0, 12, 10, "skin", "ochre");
    // The blue body narrows over rows 6 and 7 to the point of a shield, and a yellow band runs
    // down its middle.
    sg.fill(3, 2, 6, 4, pal("blue"));
    sg.fill(4, 6, 4, 1, pal("blue"));
    sg.fill(5, 7, 2, 1, pal("blue"));
    sg.fill(5, 2, 2, 5, pal("yellow"));
    sg.set(3, 2, pal("sky"));
    return put(c, sg, 1, 4);
  };
  // The statue is fetched from g once, at registration. The lambda then holds its own copy of it.
  const Canvas statue = grid(g, "statue");
  set["statue_plaza"] = [ps, statue] {
    Canvas c = base(*ps, "cobble");
    c.fill(1, 11, 14, 5, pal("stone"));
    c.fill(1, 11, 14, 1, pal("silver"));
    // Only the top-left 12×13 of the statue is used, placed on a stone plinth that fills rows
    // 11–15.
    return put(c, crop(statue, 0, 0, 12, 13), 2, 0);
  };
  set["well_roofed"] = [ps] {
    Canvas c = base(*ps, "well");
    Canvas r(16, 7);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 16; ++x) r.set(x, y, pal(y == 0 ? "rose" : ((x + y) % 4 == 0 ? "umber" : "red")));
    r.fill(1, 6, 1, 1, pal("brown")), r.fill(14, 6, 1, 1, pal("brown"));
    // The posts at x 1 and 14 line up with the roof's post stubs on row 6, joining the roof to the
    // well below.
    c.fill(1, 5, 1, 10, pal("brown")), c.fill(14, 5, 1, 10, pal("brown"));
    return put(c, r, 0, 0);
  };
  const Canvas barrel = grid(g, "barrel"), crate = grid(g, "crate"), pot = grid(g, "pot");
  set["barrels"] = [ps, barrel] {
    Canvas c = put(base(*ps, "floor_wood"), barrel, 0, 0);
    // The second barrel is drawn last, so it lies over the first.
    return put(c, barrel, 6, 4);
  };
  set["crates"] = [ps, crate] {
    Canvas small = crop(crate, 0, 0, 12, 12);
    // The smaller crop of the crate is drawn first, so the shorter front crate drawn after it
    // hides it.
    Canvas c = put(base(*ps, "floor_wood"), small, 4, 4);
    return put(c, crop(crate, 0, 0, 12, 9), 0, 0);
  };
  set["pots"] = [ps, pot] {
    Canvas c = put(base(*ps, "floor_wood"), pot, 0, 1);
    Canvas blue = pot;
    // The second pot is a copy with its brown swapped for navy and its orange for sky, so the two
    // pots differ.
    recolor(blue, pal("brown"), pal("navy"));
    recolor(blue, pal("orange"), pal("sky"));
    return put(c, blue, 6, 5);
  };
  set["shoji_door"] = [ps] {
    Canvas c = base(*ps, "shoji");
    c.fill(2, 1, 12, 15, pal("khaki"));
    for (int y = 1; y < 16; y += 2)
      for (int x = 2; x < 14; ++x) c.set(x, y, mix(pal("khaki"), pal("olive"), 60));
    for (int y = 0; y < 16; ++y) c.set(1, y, pal("brown")), c.set(14, y, pal("umber"));
    return c;
  };
  set["flowers_blue"] = [ps] {
    // This copies the red flower bed and swaps its red and rose for blue and sky.
    Canvas c = base(*ps, "flowers_red");
    recolor(c, pal("red"), pal("blue"));
    recolor(c, pal("rose"), pal("sky"));
    return c;
  };
  set["haystack"] = [] {
    Canvas c = texture({"moss", "green", "green", "green"}, 1, 8, 30);
    Canvas h(14, 12);
    ellipse(h, 0, 0, 14, 12, pal("ochre"));
    ellipse(h, 1, 0, 10, 8, pal("tan"));
    ellipse(h, 2, 1, 5, 3, pal("skin"));
    // For k from 0 to 4, ochre straws fall at x 2–10 on rows 9 or 8, and yellow ones at x 3–11 on
    // rows 5–7.
    for (int k = 0; k < 5; ++k) h.set(2 + 2 * k, 9 - k % 2, pal("ochre")), h.set(3 + 2 * k, 5 + k % 3, pal("yellow"));
    return put(c, h, 1, 3);
  };
  set["bench"] = [] {
    Canvas c = texture({"moss", "green", "green", "green"}, 1, 8, 30);
    Canvas b(16, 9);
    b.fill(0, 0, 16, 3, pal("brown"));
    b.fill(0, 0, 16, 1, pal("tan"));
    b.fill(0, 4, 16, 3, pal("tan"));
    b.fill(0, 6, 16, 1, pal("ochre"));
    b.fill(1, 7, 2, 2, pal("umber")), b.fill(13, 7, 2, 2, pal("umber"));
    return put(c, b, 0, 4);
  };
}
