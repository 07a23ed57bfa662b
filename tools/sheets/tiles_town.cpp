// Town and house tiles: streets, floors, walls, roofs and furniture.
#include <cmath>

#include "tiles.h"

namespace {

// floor_wood is the base under counter, bed, table, chair, barrel, pot, crate, wardrobe and stove,
// and it gives the door's threshold colour, so changing its arguments changes all of those tiles.
Canvas floor_wood() { return planks("umber", "brown", "tan", false, 31); }
// Walls are seen from the front under a lit coping (wall_cap), darker than
// any floor, so rooms read at a glance.
Canvas wall_wood() {
  // wall_wood is also the background for door, window and every sign tile.
  Canvas c = planks("night", "umber", "brown", true, 32);
  wall_cap(c, "tan", "ochre", "night");
  return c;
}
Canvas wall_brick() {
  Canvas c = bricks("umber", "red", "rose", 8, 4, 36);
  wall_cap(c, "silver", "grey", "night");
  return c;
}
Canvas wall_stone() {
  Canvas c = bricks("slate", "stone", "grey", 8, 6, 37);
  wall_cap(c, "white", "silver", "night");
  return c;
}
// grass_plain is the ground under fence, tree, fountain, grave, bamboo fence and stone lantern,
// and the fallback under the well.
Canvas grass_plain() {
  Canvas c = texture({"moss", "green", "green", "green"}, 1, 8, 30);
  return c;
}

// Fills the tile with mid, then draws a staggered scale pattern: each course is 4 rows tall, each
// scale is 8 pixels wide, and odd courses shift by 4 pixels.
Canvas roof(const char* dark, const char* mid, const char* light) {
  Canvas c(16, 16, pal(mid));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Example: at y=5, row is 1, so off is 4; x=3 gives u=(3+4)%8=7, a dark seam, and v=1, so
      // pixels with u from 1 to 6 keep the mid colour.
      const int row = y / 4, off = (row % 2) * 4;
      const int u = (x + off) % 8, v = y % 4;
      // Scalloped tiles: a dark rim at the bottom of each course and between tiles.
      if (v == 3 || u == 7) c.set(x, y, pal(dark));
      else if (v == 0 || u == 0) c.set(x, y, pal(light));
    }
  return c;
}

// Centres the sprite using its size before outlining; integer division rounds down, so a 14x11
// table lands at (1,2) and a 13-wide sprite would leave one pixel on the left and two on the
// right.
Canvas furniture_on(const Canvas& base, Canvas sprite) { return on(base, outlined(sprite), (16 - sprite.w) / 2, (16 - sprite.h) / 2); }

}  // namespace

// Registers painter lambdas by name; nothing is drawn until a painter is called. Sprites taken
// from g are read once here and captured by value.
void add_town_tiles(TileSet& set, const Grids& g) {
  set["path"] = [] { return texture({"brown", "ochre", "tan", "tan"}, 33, 4, 50); };
  set["cobble"] = [] {
    // Rounded setts in staggered rows: lit top-left, shaded bottom-right.
    Canvas c(16, 16, pal("ash"));
    // k starts at -1 so that shifted rows still cover the left edge: on row 1, k=-1 gives x0=-2,
    // and the wrap below maps x -2, -1 and 0 to 14, 15 and 0.
    for (int row = 0; row < 4; ++row)
      for (int k = -1; k < 4; ++k) {
        const int x0 = k * 4 + (row % 2) * 2, y0 = row * 4;
        // k+5 keeps the first hash_noise argument at 4 or more for every k in the loop.
        const Rgb face = hash_noise(k + 5, row, 3) % 3 == 0 ? pal("stone") : pal("grey");
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < 3; ++x) {
            Rgb col = face;
            // Only the 3x3 corner (0,0) gets the silver highlight and only (2,2), where x+y is 4,
            // gets the shadow. The fourth row and column of each 4x4 cell stay ash as mortar.
            if (x + y == 0) col = pal("silver");
            else if (x + y == 4) col = pal("stone");
            c.set(((x0 + x) % 16 + 16) % 16, y0 + y, col);
          }
      }
    return c;
  };
  set["floor_wood"] = [] { return floor_wood(); };
  set["floor_tile"] = [] {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Four 8x8 tiles in a checkerboard; for example (9,2) gives 1+0=1, so it is dark. The
        // grout test on index 7 comes before the highlight on index 0, so grout wins where both
        // apply.
        const bool light = ((x / 8) + (y / 8)) % 2 == 0;
        Rgb col = light ? pal("silver") : pal("grey");
        if (x % 8 == 7 || y % 8 == 7) col = pal("stone");
        else if (x % 8 == 0 || y % 8 == 0) col = light ? pal("white") : pal("silver");
        c.set(x, y, col);
      }
    return c;
  };
  set["tatami"] = [] {
    Canvas c = texture({"khaki", "khaki", "lime"}, 34, 2, 10);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Every even row is mixed toward olive with weight 60, giving woven stripes; columns 0 and
        // 15 become the moss border.
        if (y % 2 == 0) c.set(x, y, mix(c.get(x, y), pal("olive"), 60));
        if (x == 0 || x == 15) c.set(x, y, pal("moss"));
      }
    return c;
  };
  set["carpet"] = [] {
    Canvas c = texture({"red", "red", "rose"}, 35, 4, 20);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if ((x + y) % 8 == 0 && (x - y + 16) % 8 == 4) c.set(x, y, pal("yellow"));
    return c;
  };
  set["wall_wood"] = [] { return wall_wood(); };
  set["wall_brick"] = [] { return wall_brick(); };
  set["wall_stone"] = [] { return wall_stone(); };
  set["wall_plaster"] = [] {
    Canvas c = texture({"tan", "skin", "skin", "skin"}, 38, 4, 20);
    // Column 0 is dark and column 8 lighter, making two panels per tile; as with the other walls,
    // wall_cap is applied afterwards.
    for (int i = 0; i < 16; ++i) {
      c.set(0, i, pal("umber"));
      c.set(8, i, pal("brown"));
    }
    wall_cap(c, "tan", "brown", "umber");
    return c;
  };
  set["roof_red"] = [] { return roof("umber", "red", "rose"); };
  set["roof_blue"] = [] { return roof("indigo", "blue", "sky"); };
  set["roof_thatch"] = [] {
    Canvas c = texture({"ochre", "tan", "tan", "skin"}, 39, 2, 60);
    // Rows 3, 7, 11 and 15 become ochre bands between thatch layers.
    for (int y = 3; y < 16; y += 4)
      for (int x = 0; x < 16; ++x) c.set(x, y, pal("ochre"));
    return c;
  };
  set["door"] = [] {
    Canvas c = wall_wood();
    c.fill(3, 1, 10, 15, pal("black"));
    bevel(c, 2, 0, 12, 16, "tan", "umber");
    c.fill(3, 1, 10, 15, pal("night"));
    // The bottom three rows of the opening take a single floor_wood pixel, sampled at (4,4), so
    // the doorway reads as floor.
    c.fill(3, 13, 10, 3, floor_wood().get(4, 4));
    return c;
  };
  // Takes the wall by value, so each call draws on its own copy. The mullions at columns 7-8 and
  // row 7 split the glass into four panes, and the bevel is drawn last so it frames them.
  auto window_on = [](Canvas c) {
    c.fill(3, 3, 10, 9, pal("yellow"));
    c.fill(4, 4, 8, 7, pal("skin"));
    c.fill(7, 3, 2, 9, pal("umber"));
    c.fill(3, 7, 10, 1, pal("umber"));
    bevel(c, 2, 2, 12, 11, "umber", "night");
    return c;
  };
  set["window"] = [window_on] { return window_on(wall_wood()); };
  set["window_brick"] = [window_on] { return window_on(wall_brick()); };
  set["counter"] = [] {
    Canvas c = floor_wood();
    c.fill(0, 2, 16, 4, pal("tan"));
    // The top is rows 2-5 with a highlight on row 2 and an umber edge on row 6; the front runs
    // from row 7 down, with panel lines at x=3, 8 and 13. Rows 0-1 keep the floor.
    for (int x = 0; x < 16; ++x) c.set(x, 2, pal("skin")), c.set(x, 6, pal("umber"));
    c.fill(0, 7, 16, 9, pal("brown"));
    for (int x = 3; x < 16; x += 5)
      for (int y = 8; y < 15; ++y) c.set(x, y, pal("umber"));
    for (int x = 0; x < 16; ++x) c.set(x, 15, pal("night"));
    return c;
  };
  set["bed"] = [] {
    // The 12x16 bed fills the full height, so it is placed at (2,0) instead of going through
    // furniture_on.
    Canvas b(12, 16);
    b.fill(0, 0, 12, 16, pal("brown"));
    b.fill(1, 1, 10, 4, pal("white"));
    b.fill(2, 2, 8, 2, pal("ice"));
    b.fill(1, 5, 10, 10, pal("blue"));
    for (int x = 1; x < 11; ++x) b.set(x, 5, pal("sky"));
    for (int y = 6; y < 15; ++y) b.set(10, y, pal("indigo"));
    return on(floor_wood(), outlined(b), 2, 0);
  };
  // Three shelves, each 5 rows tall, start at y=1, 6 and 11, with a tan board on their last row.
  // Books are 7 one-pixel spines at x=1..13, and hash_noise picks each spine's colour and whether
  // it starts at y0 or y0+1. Jars are 4 two-pixel-wide jars at x=2, 5, 8 and 11; their colour
  // order shifts by one on each shelf, and each gets a white lid pixel.
  auto shelf = [](bool books) {
    Canvas c(16, 16, pal("umber"));
    bevel(c, 0, 0, 16, 16, "brown", "night");
    const char* cols[5] = {"red", "blue", "green", "tan", "purple"};
    const char* jars[4] = {"cyan", "rose", "lime", "ice"};
    for (int s = 0; s < 3; ++s) {
      const int y0 = 1 + 5 * s;
      for (int x = 1; x < 15; ++x) c.set(x, y0 + 4, pal("tan"));
      for (int k = 0; k < (books ? 7 : 4); ++k) {
        const int x = books ? 1 + 2 * k : 2 + 3 * k;
        const char* col = books ? cols[hash_noise(k, s, 40) % 5] : jars[(k + s) % 4];
        const int top = y0 + (books ? hash_noise(k, s, 41) % 2 : 1);
        for (int y = top; y < y0 + 4; ++y) {
          c.set(x, y, pal(col));
          if (!books) c.set(x + 1, y, pal(col));
        }
        if (!books) c.set(x, top, pal("white"));
      }
    }
    return c;
  };
  set["shelf_books"] = [shelf] { return shelf(true); };
  set["shelf_jars"] = [shelf] { return shelf(false); };
  set["table"] = [] {
    // Legs sit at columns 1-2 and 11-12, below an 8-row top with a light front edge and a dark
    // back edge.
    Canvas t(14, 11);
    t.fill(0, 0, 14, 8, pal("tan"));
    for (int x = 0; x < 14; ++x) t.set(x, 0, pal("skin")), t.set(x, 7, pal("ochre"));
    t.fill(1, 8, 2, 3, pal("brown"));
    t.fill(11, 8, 2, 3, pal("brown"));
    return furniture_on(floor_wood(), t);
  };
  set["chair"] = [] {
    Canvas t(8, 11);
    t.fill(0, 0, 8, 4, pal("brown"));
    t.fill(0, 4, 8, 3, pal("tan"));
    t.fill(0, 7, 1, 4, pal("umber"));
    t.fill(7, 7, 1, 4, pal("umber"));
    return furniture_on(floor_wood(), t);
  };
  // Four steps, each 4 rows tall. For up, shade is 3-s, so the top step is brown and the bottom
  // one skin; down reverses this. An umber riser line closes each step, and columns 0 and 15 are
  // rails.
  auto stairs = [](bool up) {
    Canvas c(16, 16);
    for (int s = 0; s < 4; ++s) {
      const int y0 = 4 * s;
      const int shade = up ? 3 - s : s;
      const char* face[4] = {"skin", "tan", "ochre", "brown"};
      c.fill(0, y0, 16, 4, pal(face[shade]));
      for (int x = 0; x < 16; ++x) c.set(x, y0 + 3, pal("umber"));
    }
    for (int y = 0; y < 16; ++y) c.set(0, y, pal("umber")), c.set(15, y, pal("umber"));
    return c;
  };
  set["stairs_up"] = [stairs] { return stairs(true); };
  set["stairs_down"] = [stairs] {
    Canvas c = stairs(false);
    // Darkens the middle of the bottom step, x 2..13, to show the way down.
    c.fill(2, 12, 12, 4, pal("night"));
    return c;
  };
  set["fence"] = [] {
    Canvas c = grass_plain();
    Canvas f(16, 12);
    // Rails sit on rows 4-5 and 8-9, and two-pixel posts stand at x=2, 8 and 14. The sprite is
    // placed two rows down on the grass.
    for (int x = 0; x < 16; ++x) f.set(x, 4, pal("tan")), f.set(x, 5, pal("brown")), f.set(x, 8, pal("tan")), f.set(x, 9, pal("brown"));
    for (int p = 2; p < 16; p += 6)
      for (int y = 1; y < 12; ++y) f.set(p, y, pal("tan")), f.set(p + 1, y, pal("brown"));
    return on(c, outlined(f), 0, 2);
  };
  auto flowers = [](const char* col, const char* light) {
    Canvas c = texture({"moss", "green", "green"}, 41, 4, 30);
    for (int i = 0; i < 8; ++i) {
      // Clumps 0-3 fill the upper half and 4-7 the lower half, shifted right by 2. Example: i=5
      // gives x=4+1+2=7 and y=8+2+3=13.
      const int x = (i % 4) * 4 + 1 + (i / 4) * 2, y = (i / 4) * 8 + 2 + (i % 2) * 3;
      c.set(x, y, pal(col));
      c.set(x + 1, y, pal(col));
      c.set(x, y + 1, pal(col));
      c.set(x + 1, y + 1, pal("umber"));
      c.set(x, y - 1 < 0 ? 15 : y - 1, pal(light));
    }
    return c;
  };
  set["flowers_red"] = [flowers] { return flowers("red", "rose"); };
  set["flowers_yellow"] = [flowers] { return flowers("yellow", "white"); };
  set["hedge"] = [] {
    Canvas c = texture({"moss", "moss", "green", "lime"}, 42, 2, 60);
    for (int x = 0; x < 16; ++x) c.set(x, 15, pal("night")), c.set(x, 14, pal("moss"));
    return c;
  };
  const Canvas tree = grid(g, "tree");
  set["tree"] = [tree] {
    Canvas big(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) big.set(x, y, tree.get(x / 2, y * 9 / 16));
    return on(grass_plain(), outlined(crop(big, 0, 0, 16, 15)), 0, 0);
  };
  // Copies whatever painter is under "cobble" at this point; if it is empty, the well falls back
  // to grass.
  const TilePainter set_cobble = set["cobble"];
  set["well"] = [set_cobble] {
    Canvas w(14, 14);
    // The discs are drawn from outside in, and the ring last, so the silver rim stays on top.
    disc(w, 7, 7, 6, pal("grey"));
    disc(w, 7, 7, 4, pal("night"));
    disc(w, 6, 6, 2, pal("indigo"));
    ring(w, 7, 7, 6, pal("silver"));
    // The well stands on the cobbled square: its corners show cobbles.
    Canvas base = set_cobble ? set_cobble() : grass_plain();
    return on(base, outlined(w), 1, 1);
  };
  set["pond"] = [] {
    Canvas c = texture({"navy", "navy", "blue", "sky"}, 43, 4, 30);
    c.set(4, 5, pal("white"));
    c.set(5, 5, pal("ice"));
    c.set(11, 11, pal("ice"));
    return c;
  };
  set["fountain"] = [] {
    Canvas w(14, 14);
    // A silver rim, blue water and a grey central basin, with white and ice pixels as spray.
    disc(w, 7, 7, 6, pal("silver"));
    disc(w, 7, 7, 5, pal("blue"));
    disc(w, 7, 7, 2, pal("grey"));
    w.set(7, 4, pal("white"));
    w.set(6, 3, pal("ice"));
    w.set(8, 3, pal("ice"));
    w.set(4, 8, pal("sky"));
    w.set(10, 9, pal("sky"));
    return on(grass_plain(), outlined(w), 1, 1);
  };
  // Each sprite is read from g once and then centred on the wood floor by furniture_on.
  const Canvas barrel = grid(g, "barrel"), pot = grid(g, "pot"), crate = grid(g, "crate");
  set["barrel"] = [barrel] { return furniture_on(floor_wood(), barrel); };
  set["pot"] = [pot] { return furniture_on(floor_wood(), pot); };
  set["crate"] = [crate] { return furniture_on(floor_wood(), crate); };
  set["hearth"] = [] {
    Canvas c = bricks("ash", "grey", "silver", 8, 4, 44);
    // The opening spans x 3..12 below a stone lintel on row 4. The yellow core is drawn over the
    // orange flame, and the umber logs on rows 14-15 cover the flame's bottom row.
    c.fill(3, 5, 10, 11, pal("black"));
    for (int x = 3; x < 13; ++x) c.set(x, 4, pal("stone"));
    c.fill(5, 11, 6, 4, pal("orange"));
    c.fill(6, 9, 4, 3, pal("yellow"));
    c.set(7, 8, pal("yellow"));
    c.fill(4, 14, 8, 2, pal("umber"));
    return c;
  };
  // kind 0 draws a bed, 1 a sword, 2 a potion, and any other value a star. a is the main colour
  // and b the highlight. The 12x10 board hangs at (1,2) on the wood wall.
  auto sign = [](const char* a, const char* b, int kind) {
    Canvas c = wall_wood();
    Canvas s(12, 10);
    s.fill(0, 0, 12, 10, pal("tan"));
    bevel(s, 0, 0, 12, 10, "skin", "ochre");
    if (kind == 0) {  // a bed
      s.fill(2, 4, 8, 3, pal(a));
      s.fill(2, 3, 3, 2, pal(b));
      s.set(2, 7, pal("umber")), s.set(9, 7, pal("umber"));
    } else if (kind == 1) {  // a sword
      line(s, 3, 7, 8, 2, pal(a));
      line(s, 4, 7, 9, 2, pal(b));
      line(s, 2, 5, 5, 8, pal("umber"));
    } else if (kind == 2) {  // a potion
      s.fill(5, 2, 2, 2, pal("umber"));
      disc(s, 6, 6, 2, pal(a));
      s.set(5, 5, pal(b));
    } else {  // a star
      line(s, 6, 2, 6, 8, pal(a));
      line(s, 3, 5, 9, 5, pal(a));
      line(s, 4, 3, 8, 7, pal(b));
      line(s, 8, 3, 4, 7, pal(b));
    }
    return on(c, outlined(s), 1, 2);
  };
  set["sign_inn"] = [sign] { return sign("blue", "white", 0); };
  set["sign_weapon"] = [sign] { return sign("silver", "white", 1); };
  set["sign_item"] = [sign] { return sign("green", "lime", 2); };
  set["sign_magic"] = [sign] { return sign("purple", "pink", 3); };
  set["shoji"] = [] {
    // The top and left frame edges are brown and the bottom and right umber. The tan bars at 5 and
    // 10 split the paper into a 3x3 grid.
    Canvas c(16, 16, pal("white"));
    for (int i = 0; i < 16; ++i) {
      c.set(i, 0, pal("brown")), c.set(i, 15, pal("umber"));
      c.set(0, i, pal("brown")), c.set(15, i, pal("umber"));
      c.set(i, 5, pal("tan")), c.set(i, 10, pal("tan"));
      c.set(5, i, pal("tan")), c.set(10, i, pal("tan"));
    }
    return c;
  };
  set["void"] = [] { return Canvas(16, 16, pal("black")); };
  set["dock"] = [] {
    Canvas c = planks("umber", "brown", "tan", true, 45);
    // Grey nail heads land at (2,3), (13,3), (2,11) and (13,11).
    for (int y = 0; y < 16; y += 8) c.set(2, y + 3, pal("grey")), c.set(13, y + 3, pal("grey"));
    return c;
  };
  set["lamp_post"] = [] {
    // A lantern head with a white glint, an ash pole and a stone foot; the 6-wide sprite goes at
    // x=5 on paving texture.
    Canvas l(6, 16);
    l.fill(0, 0, 6, 5, pal("night"));
    l.fill(1, 1, 4, 3, pal("yellow"));
    l.set(1, 1, pal("white"));
    l.fill(2, 5, 2, 10, pal("ash"));
    l.fill(1, 14, 4, 2, pal("stone"));
    return on(texture({"ash", "stone", "stone", "grey"}, 46, 4, 40), outlined(l), 5, 0);
  };
  const Canvas tomb = grid(g, "tombstone");
  set["grave"] = [tomb] { return furniture_on(grass_plain(), tomb); };
  set["bamboo_fence"] = [] {
    Canvas c = grass_plain();
    Canvas f(16, 14);
    // Each pole is khaki with an olive right side and moss nodes on rows 4 and 9. The umber tie on
    // row 6 is drawn after the poles, so it crosses them.
    for (int p = 0; p < 16; p += 2)
      for (int y = 0; y < 14; ++y) f.set(p, y, (y == 4 || y == 9) ? pal("moss") : pal("khaki")), f.set(p + 1, y, pal("olive"));
    for (int x = 0; x < 16; ++x) f.set(x, 6, pal("umber"));
    return on(c, outlined(f), 0, 1);
  };
  set["stone_lantern"] = [] {
    // From the top down: a cap, a firebox with a yellow light, a collar, a shaft and a base.
    Canvas l(10, 15);
    l.fill(0, 0, 10, 3, pal("grey"));
    l.fill(1, 0, 8, 1, pal("silver"));
    l.fill(2, 3, 6, 4, pal("stone"));
    l.fill(4, 4, 2, 2, pal("yellow"));
    l.fill(1, 7, 8, 2, pal("grey"));
    l.fill(3, 9, 4, 4, pal("stone"));
    l.fill(1, 13, 8, 2, pal("grey"));
    return on(grass_plain(), outlined(l), 3, 0);
  };
  set["field_crops"] = [] {
    Canvas c = texture({"umber", "brown", "brown"}, 47, 4, 30);
    // Sprouts sit every 3 columns and 4 rows; the last one, at (13,13), reaches x and y 14, so it
    // stays inside the tile.
    for (int y = 1; y < 16; y += 4)
      for (int x = 1; x < 16; x += 3) {
        c.set(x, y, pal("lime"));
        c.set(x + 1, y, pal("green"));
        c.set(x, y + 1, pal("green"));
      }
    return c;
  };
  set["wardrobe"] = [] {
    Canvas w(14, 16);
    w.fill(0, 0, 14, 16, pal("brown"));
    bevel(w, 0, 0, 14, 16, "tan", "umber");
    // A dark seam at column 7 splits two doors, with yellow handles at x=5 and 9.
    for (int y = 2; y < 15; ++y) w.set(7, y, pal("umber"));
    w.set(5, 8, pal("yellow")), w.set(9, 8, pal("yellow"));
    return on(floor_wood(), outlined(w), 1, 0);
  };
  set["stove"] = [] {
    Canvas s(14, 14);
    // The body covers rows 3-13 with a grey top band, a black firebox with an orange glow, and a
    // slate flue on rows 0-2 that has a stone glint.
    s.fill(0, 3, 14, 11, pal("ash"));
    s.fill(0, 3, 14, 2, pal("grey"));
    s.fill(3, 8, 8, 4, pal("black"));
    s.fill(4, 10, 6, 2, pal("orange"));
    s.fill(3, 0, 6, 3, pal("slate"));
    s.set(4, 0, pal("stone"));
    return on(floor_wood(), outlined(s), 1, 2);
  };
}
