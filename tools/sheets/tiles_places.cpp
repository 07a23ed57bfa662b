// The scenery of each kind of place of the story, painted as one kit per
// place: floors, a wall face and the wall's top seen from above, a door,
// stairs up and down, an exit, a pillar and props. Kits share the painters
// below and differ in their materials, so every place keeps the same rules:
// light from the top left, walls darker than floors, tops darkest.
#include <cmath>
#include <functional>
#include <vector>

#include "tiles.h"

namespace {

using Paint = std::function<Canvas()>;

// A rough, seamless stone or earth floor.
Canvas ground(std::initializer_list<const char*> cols, int seed, int cell = 8, int grain = 20) {
  // Mostly the second colour; the first shades the low hollows and the last
  // lights the high spots, both half-dithered, plus sparse grit. Soft edges
  // keep a single tile from showing a motif that repeats across the floor.
  std::vector<const char*> c(cols);
  // With a single colour, low, body and high are all that colour. With two colours, body and high
  // are both the second colour.
  const char* low = c.front();
  const char* body = c.size() > 1 ? c[1] : c[0];
  const char* high = c.back();
  Canvas out(16, 16, pal(body));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int v = smooth_noise(x, y, cell, 16, seed);
      const bool half = (x + y) % 2 == 0;
      // Noise below 50, or below 80 on the half of the pixels where x+y is even, shades the
      // hollows. Noise above 215, or above 180 on those same pixels, lights the high spots. The
      // checker test gives the dithered fringe.
      if (v < 50 || (v < 80 && half)) out.set(x, y, pal(low));
      else if (v > 215 || (v > 180 && half)) out.set(x, y, pal(high));
      // Grit is applied after the shading and can replace it. It uses the third colour when there
      // is one, otherwise high. With grain 40 the threshold is 10, with 20 it is 5.
      if (hash_noise(x, y, seed + 1) < grain / 4) out.set(x, y, pal(c.size() > 2 ? c[2] : high));
    }
  return out;
}

// Square flagstones with lit top-left joints.
Canvas flags(const char* joint, const char* face, const char* light, int size, int seed) {
  Canvas c(16, 16, pal(face));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // bx and by pick the block and u and v the position inside it. With size 8, u=7 is a joint
      // and u=0 a lit edge.
      const int bx = x / size, by = y / size, u = x % size, v = y % size;
      // Blocks whose hash is a multiple of 4 are marked. Inside them, interior pixels with a low
      // pixel hash are blended toward the joint colour (weight 90) as stains.
      const bool odd = hash_noise(bx, by, seed) % 4 == 0;
      if (u == size - 1 || v == size - 1) c.set(x, y, pal(joint));
      else if (u == 0 || v == 0) c.set(x, y, pal(light));
      else if (odd && hash_noise(x, y, seed) < 90) c.set(x, y, mix(pal(face), pal(joint), 90));
    }
  return c;
}

// The top of a wall mass seen from above: a dark fill with a faint weave of
// the darker shade and a few rim-coloured glints, so it never reads as floor.
Canvas wall_top(const char* deep, const char* dark, const char* rim, int seed) {
  Canvas c(16, 16, pal(deep));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int v = smooth_noise(x, y, 8, 16, seed);
      // Noise above 140 darkens only the pixels where x+y is even, which gives the weave; above
      // 190 every pixel is dark.
      if (v > 140 && (x + y) % 2 == 0) c.set(x, y, pal(dark));
      if (v > 190) c.set(x, y, pal(dark));
    }
  // Two glints come from hashed coordinates taken modulo 16, so they always fall inside the tile
  // and may land on the same pixel.
  for (int i = 0; i < 2; ++i) c.set(hash_noise(i, 1, seed) % 16, hash_noise(i, 2, seed) % 16, pal(rim));
  return c;
}

// A wall face: the material, a lit coping, its shadow and the dark foot.
Canvas face(const Canvas& material, const char* top, const char* light, const char* shadow) {
  // The material is copied, so the caller's canvas is left unchanged; wall_cap then draws the
  // coping on the copy.
  Canvas c = material;
  wall_cap(c, top, light, shadow);
  return c;
}

// A doorway in a wall face: a dark opening under a lintel, the floor inside.
Canvas doorway(Canvas wall, const Canvas& floor, const char* frame, const char* frame_dark, bool arch) {
  for (int y = 2; y < 16; ++y)
    for (int x = 3; x < 13; ++x) {
      // For the arch, the skipped corners shrink as y grows. At y=2 only x 5–10 open (|2x−15|≤5),
      // at y=3 x 4–11, at y=4 x 3–12, and from y=5 the full width opens.
      if (arch && y < 5 && std::abs(2 * x - 15) > 2 * (y - 1) + 3) continue;
      wall.set(x, y, pal("black"));
    }
  for (int y = 11; y < 16; ++y)
    for (int x = 4; x < 12; ++x) wall.set(x, y, floor.get(x, y));
  // The frame columns are set from row 2 down in both cases. For arches this also recolours the
  // corners the loop above skipped at x=3 and x=12.
  for (int y = 2; y < 16; ++y) wall.set(3, y, pal(frame)), wall.set(12, y, pal(frame_dark));
  if (!arch)
    for (int x = 3; x < 13; ++x) wall.set(x, 2, pal(frame));
  // A night column just inside the left jamb (x=4, rows 3–10) shades the opening.
  for (int y = 3; y < 11; ++y) wall.set(4, y, pal("night"));
  return wall;
}

// Stairs seen from above: treads lit at their front edge, side walls; going
// up the treads brighten away from the viewer, going down they sink into
// the dark.
Canvas stairs(const Canvas& floor, const char* side, const char* tread_dark, const char* tread, const char* tread_light,
              bool up) {
  Canvas c = floor;
  // Five treads start at rows 1, 4, 7, 10 and 13. The last one is cut at row 15 by the y<16 bound.
  for (int s = 0; s < 5; ++s) {
    const int y0 = 1 + 3 * s;
    // Going up, the two far treads (s 0–1) are brightest. Going down, the far treads use the
    // normal colour and the near ones darken.
    const char* body = up ? (s < 2 ? tread_light : tread) : (s < 2 ? tread : tread_dark);
    for (int y = y0; y < y0 + 3 && y < 16; ++y)
      for (int x = 2; x < 14; ++x) c.set(x, y, pal(body));
    for (int x = 2; x < 14; ++x) {
      c.set(x, y0, pal(up ? "white" : tread_light));
      // The dark lip goes two rows below the tread start, clamped to row 15 so the fifth tread
      // (y0=13) still gets it.
      c.set(x, std::min(15, y0 + 2), pal(tread_dark));
    }
  }
  // Down stairs get a well over x 3–12 in rows 10–15: rows 13–15 are solid black, rows 10–12 are
  // black where x+y is odd.
  if (!up) {
    // the lower treads vanish into a dark well
    for (int y = 10; y < 16; ++y)
      for (int x = 3; x < 13; ++x)
        if (y > 12 || (x + y) % 2) c.set(x, y, pal("black"));
  }
  for (int y = 0; y < 16; ++y) {
    // The side columns are drawn after the treads, so every tread stops at columns 1 and 14.
    c.set(0, y, pal(side)), c.set(1, y, pal(tread_dark));
    c.set(14, y, pal(tread_dark)), c.set(15, y, pal(side));
  }
  // an arrow-like nosing on the top tread tells up from down at a glance
  const int ay = up ? 2 : 13;
  // Up stairs get yellow marks at (7,2),(6,3),(5,4) and (8,2),(9,3),(10,4), an apex at the top.
  // Down stairs get grey marks from (7,13) and (8,13) rising outward, an apex at the bottom.
  for (int k = 0; k < 3; ++k) c.set(7 - k, ay + (up ? k : -k), pal(up ? "yellow" : "grey")),
                                 c.set(8 + k, ay + (up ? k : -k), pal(up ? "yellow" : "grey"));
  return c;
}

// The way out: the floor brightening towards a lit opening at the south,
// with a mat or threshold.
Canvas exit_mat(const Canvas& floor, const char* glow, const char* glow_light) {
  Canvas c = floor;
  for (int y = 8; y < 16; ++y)
    for (int x = 1; x < 15; ++x)
      if (y > 11 || (x + y) % 2 == 0) c.set(x, y, pal(y > 12 ? glow_light : glow));
  // Row 12 carries a white threshold line from x=4 to 11 over the glow.
  for (int x = 4; x < 12; ++x) c.set(x, 12, pal("white"));
  // two chevrons pointing out
  for (int k = 0; k < 3; ++k) {
    // Each chevron has its apex at (7,y) and (8,y) and spreads one column outward per row. The
    // first uses rows 4–6 in the light shade, the second rows 7–9 in the glow colour.
    c.set(7 - k, 4 + k, pal(glow_light)), c.set(8 + k, 4 + k, pal(glow_light));
    c.set(7 - k, 7 + k, pal(glow)), c.set(8 + k, 7 + k, pal(glow));
  }
  return c;
}

// A free-standing pillar on the floor: lit left side, capital and base.
Canvas pillar(const Canvas& floor, const char* dark, const char* mid, const char* light) {
  Canvas p(10, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 1; x < 9; ++x) p.set(x, y, pal(x < 3 ? light : (x > 6 ? dark : mid)));
  // Rows 0–1 and 14–15 span all ten columns, so the capital and the base are two pixels wider than
  // the shaft.
  for (int x = 0; x < 10; ++x) p.set(x, 0, pal(light)), p.set(x, 1, pal(mid)), p.set(x, 14, pal(light)), p.set(x, 15, pal(dark));
  Canvas c = floor;
  // The shadow is blended into the floor's bottom row (x 3–13, weight 140) before the pillar is
  // laid over it, so it shows only where the pillar does not cover.
  for (int x = 3; x < 14; ++x) c.set(x, 15, mix(c.get(x, 15), pal("black"), 140));
  return on(c, outlined(p), 3, 0);
}

// Small props on a floor.
Canvas prop_on(const Canvas& floor, const std::function<void(Canvas&)>& draw) {
  // Each prop is drawn on its own blank 16×16 canvas and outlined in night before it meets the
  // floor, so the outline follows the prop and not the floor.
  Canvas s(16, 16);
  draw(s);
  outline(s, pal("night"));
  return on(floor, s);
}

void torch_sprite(Canvas& s, int frame) {
  // a bracket torch on a wall face, flame swaying by frame
  s.fill(7, 7, 2, 6, pal("umber"));
  s.fill(6, 6, 4, 2, pal("grey"));
  // Frame 1 shifts the flame right by one and frame 2 left by one; every other value leaves it
  // centred.
  const int sway = frame == 1 ? 1 : (frame == 2 ? -1 : 0);
  disc(s, 8 + sway, 4, 2, pal("orange"));
  // In frame 2 the tip pixel moves down from row 1 to row 2, so that flame is shorter. The white
  // core at (8,4) does not sway.
  s.set(8 + sway, 1 + (frame == 2), pal("yellow"));
  s.set(8 + sway, 2, pal("yellow"));
  s.set(8 + sway, 3, pal("yellow"));
  s.set(8, 4, pal("white"));
}

void fire_sprite(Canvas& s, int frame) {
  // a fire in a bowl or on logs
  const int h = frame == 1 ? 7 : (frame == 2 ? 5 : 6);
  for (int y = 0; y < h; ++y) {
    // Half-width example for frame 0 (h=6): row 0 gives 3+1+0=4, so x 4–11 are red. Row 1 adds 1
    // from (y+frame)%2, giving half 4 again. The alternating term makes the sides jagged and
    // shifts them between frames.
    const int half = (h - y) / 2 + 1 + ((y + frame) % 2);
    // Rows are drawn from row 10 upward. The bottom two are red, the top two yellow and the rest
    // orange.
    for (int x = 8 - half; x <= 7 + half; ++x) s.set(x, 10 - y, pal(y > h - 3 ? "yellow" : (y > 1 ? "orange" : "red")));
  }
  s.set(7 + (frame % 2), 10 - h, pal("yellow"));
  s.fill(3, 11, 10, 2, pal("umber"));
  s.fill(4, 13, 8, 1, pal("brown"));
}

// The braced lists in add_place_tiles fill these fields by position, so reordering or inserting a
// field shifts every colour in every kit.
struct Kit {
  std::string p;  // name prefix
  Paint floor, floor2, material;
  const char *cap_top, *cap_light, *cap_shadow;  // coping of the wall face
  const char *top_deep, *top_dark, *top_rim;     // the wall's top seen from above
  const char *frame, *frame_dark;                // door frame
  bool arch;
  const char *side, *tread_dark, *tread, *tread_light;  // stairs
  const char *glow, *glow_light;                        // exit
  const char *pil_dark, *pil_mid, *pil_light;          // pillar
  std::function<void(Canvas&)> prop1, prop2;
};

void add_kit(TileSet& set, const Kit& k) {
  // The floors are stored as given, while every other tile below calls kit.floor() again and
  // repaints the floor each time.
  set[k.p + "_floor"] = k.floor;
  set[k.p + "_floor2"] = k.floor2;
  // The Kit passed in is a temporary in every call, so it is copied once here and the copy is
  // captured by value by each painter.
  const Kit kit = k;
  auto wall = [kit] { return face(kit.material(), kit.cap_top, kit.cap_light, kit.cap_shadow); };
  set[k.p + "_wall"] = wall;
  // The seed is seven times the prefix length, so prefixes of equal length get the same wall-top
  // pattern. For example, "town" and "port" both give 28.
  set[k.p + "_wall_top"] = [kit] { return wall_top(kit.top_deep, kit.top_dark, kit.top_rim, int(kit.p.size()) * 7); };
  // The door and the torches reuse the wall painter, so they show the same coping and material as
  // the kit's plain wall.
  set[k.p + "_door"] = [kit, wall] { return doorway(wall(), kit.floor(), kit.frame, kit.frame_dark, kit.arch); };
  set[k.p + "_stairs_up"] = [kit] { return stairs(kit.floor(), kit.side, kit.tread_dark, kit.tread, kit.tread_light, true); };
  set[k.p + "_stairs_down"] = [kit] { return stairs(kit.floor(), kit.side, kit.tread_dark, kit.tread, kit.tread_light, false); };
  set[k.p + "_exit"] = [kit] { return exit_mat(kit.floor(), kit.glow, kit.glow_light); };
  set[k.p + "_pillar"] = [kit] { return pillar(kit.floor(), kit.pil_dark, kit.pil_mid, kit.pil_light); };
  set[k.p + "_prop"] = [kit] { return prop_on(kit.floor(), kit.prop1); };
  set[k.p + "_prop2"] = [kit] { return prop_on(kit.floor(), kit.prop2); };
  set[k.p + "_torch"] = [kit, wall] { return prop_on(wall(), [](Canvas& s) { torch_sprite(s, 0); }); };
  // Frame 0 is the plain _torch tile. f=1 and f=2 are registered as _torch~2 and _torch~3, the
  // "~N" suffix naming frame N.
  for (int f = 1; f <= 2; ++f)
    set[k.p + "_torch~" + std::to_string(f + 1)] = [wall, f] { return prop_on(wall(), [f](Canvas& s) { torch_sprite(s, f); }); };
}

// Props drawn by the kits.
void crate_prop(Canvas& s) {
  s.fill(3, 5, 10, 9, pal("brown"));
  bevel(s, 3, 5, 10, 9, "tan", "umber");
  line(s, 4, 6, 11, 12, pal("umber"));
}
void barrel_prop(Canvas& s) {
  ellipse(s, 4, 3, 8, 11, pal("brown"));
  s.fill(4, 5, 8, 1, pal("grey")), s.fill(4, 10, 8, 1, pal("grey"));
  s.fill(5, 4, 2, 8, pal("tan"));
}
void rock_prop(Canvas& s, const char* d, const char* m, const char* l) {
  ellipse(s, 3, 6, 10, 8, pal(m));
  ellipse(s, 4, 6, 5, 4, pal(l));
  for (int x = 5; x < 13; ++x) s.set(x, 13, pal(d));
}
void urn_prop(Canvas& s, const char* m, const char* l) {
  ellipse(s, 4, 5, 8, 9, pal(m));
  s.fill(6, 3, 4, 3, pal(m));
  s.fill(5, 6, 2, 5, pal(l));
}
void crystal_prop(Canvas& s, const char* d, const char* m, const char* l) {
  for (int k = 0; k < 3; ++k) {
    // The middle crystal (k=1) is 10 rows tall and the outer two are 7. The top two rows of each
    // are light, and the right crystal's lower part is dark.
    const int x = 4 + 3 * k, h = k == 1 ? 10 : 7;
    for (int y = 0; y < h; ++y) s.fill(x, 14 - y, 2, 1, pal(y > h - 3 ? l : (k == 2 ? d : m)));
  }
}
void plant_prop(Canvas& s, const char* leaf, const char* leaf_light) {
  // Five strokes fan from (8,13) to tips at x 3, 5, 7, 10 and 12; the (k>2) term adds a one-column
  // gap right of centre. Rows alternate between 3 and 6, with shades alternating too.
  for (int k = 0; k < 5; ++k) line(s, 8, 13, 3 + 2 * k + (k > 2), 3 + (k % 2) * 3, pal(k % 2 ? leaf : leaf_light));
  s.fill(6, 12, 4, 3, pal("umber"));
}
void lantern_prop(Canvas& s, const char* body, const char* glow) {
  s.fill(7, 8, 2, 7, pal("night"));
  ellipse(s, 4, 1, 8, 8, pal(body));
  ellipse(s, 5, 2, 6, 6, pal(glow));
  s.set(6, 3, pal("white"));
}
void bones_prop(Canvas& s) {
  line(s, 3, 12, 12, 8, pal("white"));
  line(s, 4, 8, 11, 13, pal("ice"));
  disc(s, 7, 5, 2, pal("white"));
  s.set(6, 5, pal("night")), s.set(8, 5, pal("night"));
}

// The dawn of the epilogue: the village's colours moved to the warm, low
// light of sunrise (greens toward teal and olive, blues toward purple,
// whites toward skin), all within the palette.
Canvas dawn(Canvas c) {
  // from and to are parallel lists of 13 names each; entry k of one maps to entry k of the other,
  // and the loop sizes itself by from.
  static const char* from[] = {"green", "lime",  "moss", "blue",   "sky",  "white", "ice",  "yellow", "tan",  "skin", "red",  "silver", "grey"};
  static const char* to[] = {"teal",  "khaki", "olive", "purple", "pink", "skin",  "pink", "orange", "ochre", "tan",  "rose", "grey",   "stone"};
  Canvas out = c;
  for (int i = 0; i < c.w * c.h; ++i)
    for (size_t k = 0; k < sizeof from / sizeof *from; ++k)
      if (c.px[size_t(i)] == pal(from[k])) {
        out.px[size_t(i)] = pal(to[k]);
        break;
      }
  return out;
}

// A frame of a moving fluid: every pixel of one of the fluid's colours takes
// the colour found (dx, dy) back, wrapping, when that is fluid too; the
// banks, rocks and rims stay where they are.
Canvas flowed(const Canvas& c, std::initializer_list<const char*> fluid, int dx, int dy) {
  auto is_fluid = [&](Rgb p) {
    for (const char* f : fluid)
      if (p == pal(f)) return true;
    return false;
  };
  Canvas out = c;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (!is_fluid(c.get(x, y))) continue;
      // The source position wraps in both directions. For example, x=1 with dx=4 on width 16 gives
      // ((−3)%16+16)%16=13.
      const Rgb from = c.get(((x - dx) % c.w + c.w) % c.w, ((y - dy) % c.h + c.h) % c.h);
      // A fluid pixel whose source is not fluid keeps its old colour, so banks and rims never
      // smear into the water.
      if (is_fluid(from)) out.set(x, y, from);
    }
  return out;
}

// A frame of a flame: its colours rotate red -> orange -> yellow.
Canvas flickered(const Canvas& c, int k) {
  static const char* cycle[] = {"red", "orange", "yellow"};
  Canvas out = c;
  for (int i = 0; i < c.w * c.h; ++i)
    for (int j = 0; j < 3; ++j)
      if (c.px[size_t(i)] == pal(cycle[j])) {
        // k rotates along red, orange, yellow. With k=1, red becomes orange, orange becomes yellow
        // and yellow becomes red. Reading from the unchanged source keeps the pixels from
        // cascading.
        out.px[size_t(i)] = pal(cycle[(j + k) % 3]);
        break;
      }
  return out;
}

}  // namespace

void add_place_tiles(TileSet& set, const Grids& g) {
  (void)g;
  // --- the house and the farming village: wooden rooms ----------------------
  add_kit(set, {"house", [] { return planks("umber", "brown", "tan", false, 31); },
                [] { return planks("umber", "brown", "ochre", false, 33); },
                [] {
                  // log wall: horizontal logs, darker and redder than the floor
                  Canvas c(16, 16, pal("umber"));
                  // Each log is four rows. Row 0 is an olive highlight, row 3 a night gap, and
                  // rows 1–2 pick umber or plum per 3×4 block, plum when the block's hash is a
                  // multiple of 5.
                  for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x) {
                      const int v = y % 4;
                      c.set(x, y, pal(v == 0 ? "olive" : (v == 3 ? "night" : (hash_noise(x / 3, y / 4, 5) % 5 ? "umber" : "plum"))));
                    }
                  return c;
                },
                "khaki", "olive", "night", "night", "plum", "umber", "tan", "umber", false,
                "night", "umber", "brown", "tan", "ochre", "yellow", "night", "umber", "brown",
                crate_prop, barrel_prop});
  // Doors and windows in the village's plaster walls.
  set["door_plaster"] = [wall = set["wall_plaster"], floor = set["floor_wood"]] {
    // The init-captures copy the wall_plaster and floor_wood painters when this line runs, so both
    // must already be in the set before add_place_tiles is called.
    return doorway(wall(), floor(), "brown", "umber", false);
  };
  set["window_plaster"] = [wall = set["wall_plaster"]] {
    Canvas c = wall();
    c.fill(4, 4, 8, 7, pal("yellow"));
    c.fill(5, 5, 6, 5, pal("skin"));
    c.fill(7, 4, 2, 7, pal("brown"));
    c.fill(4, 7, 8, 1, pal("brown"));
    bevel(c, 3, 3, 10, 9, "tan", "umber");
    return c;
  };
  // The older stairs of houses read as crates: they take the kit's steps.
  set["stairs_up"] = set["house_stairs_up"];
  // These assignments copy the house kit's stair painters, so they depend on the house kit being
  // added above.
  set["stairs_down"] = set["house_stairs_down"];
  set["house_window"] = [wall = set["house_wall"]] {
    Canvas c = wall();
    c.fill(4, 4, 8, 7, pal("yellow"));
    c.fill(5, 5, 6, 5, pal("skin"));
    c.fill(7, 4, 2, 7, pal("brown"));
    c.fill(4, 7, 8, 1, pal("brown"));
    // The bevel matches window_plaster except for its dark side, which is night to suit the log
    // wall.
    bevel(c, 3, 3, 10, 9, "tan", "night");
    return c;
  };
  // --- the harbour and temple town: white stone and blue -------------------
  add_kit(set, {"town", [] { return flags("stone", "silver", "ice", 8, 101); },
                [] { return flags("stone", "grey", "silver", 4, 102); },
                [] { return bricks("grey", "white", "white", 8, 4, 103); }, "sky", "blue", "indigo",
                "slate", "ash", "silver", "blue", "indigo", true, "indigo", "stone", "silver", "white", "sky", "white",
                "grey", "silver", "white", barrel_prop, [](Canvas& s) { plant_prop(s, "green", "lime"); }});
  // --- the port: piers and warehouses ----------------------------------------
  add_kit(set, {"port", [] { return planks("umber", "brown", "tan", true, 111); },
                [] {
                  Canvas c = planks("umber", "brown", "tan", true, 112);
                  // Navy lines at columns 0 and 8 show water through the gaps between the boards.
                  for (int y = 0; y < 16; ++y) c.set(0, y, pal("navy")), c.set(8, y, pal("navy"));
                  return c;
                },
                [] { return bricks("umber", "brown", "tan", 8, 4, 113); }, "silver", "grey", "night",
                "night", "slate", "stone", "tan", "umber", false, "night", "umber", "brown", "tan", "sky", "white",
                "umber", "brown", "tan", crate_prop, [](Canvas& s) {
                  // a bollard with a coiled rope
                  ellipse(s, 5, 4, 6, 10, pal("stone"));
                  s.fill(5, 6, 2, 6, pal("silver"));
                  ring(s, 8, 11, 4, pal("tan"));
                }});
  // --- the Japanese-style mansion and its garden -----------------------------
  add_kit(set, {"manor", [] { return planks("umber", "brown", "ochre", true, 121); },
                [] {
                  // tatami with dark borders
                  Canvas c = texture({"khaki", "khaki", "olive"}, 122, 2, 30);
                  // The moss border runs only along the top row and the left column, so adjacent
                  // mats share one border line.
                  for (int i = 0; i < 16; ++i) c.set(i, 0, pal("moss")), c.set(0, i, pal("moss"));
                  return c;
                },
                [] {
                  // plaster panels between dark posts and a rail: shoji-like
                  Canvas c(16, 16, pal("skin"));
                  // Dark posts at columns 0–1 and column 8 and a rail at rows 9–10 split the
                  // plaster into panels.
                  for (int y = 0; y < 16; ++y) c.set(0, y, pal("umber")), c.set(1, y, pal("brown")), c.set(8, y, pal("brown"));
                  for (int x = 0; x < 16; ++x) c.set(x, 9, pal("brown")), c.set(x, 10, pal("umber"));
                  return c;
                },
                "night", "plum", "night", "night", "umber", "brown", "brown", "umber", false, "night", "umber",
                "brown", "tan", "lime", "white", "night", "umber", "brown",
                [](Canvas& s) { lantern_prop(s, "red", "yellow"); },
                [](Canvas& s) {
                  // a low table with a tea set
                  s.fill(2, 6, 12, 6, pal("umber"));
                  s.fill(2, 6, 12, 1, pal("brown"));
                  disc(s, 6, 8, 1, pal("white")), disc(s, 10, 8, 1, pal("white"));
                }});
  set["garden_gravel"] = [] {
    // raked gravel in curved lines
    Canvas c(16, 16, pal("silver"));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if ((y + int(2 * std::sin(x * 3.14159 / 8))) % 4 == 0) c.set(x, y, pal("grey"));
    speckle(c, "white", 20, 131);
    return c;
  };
  // garden_moss, garden_stone and garden_pine all use the same colours and seed 132, so the stone
  // and the pine sit on ground identical to the plain moss tile.
  set["garden_moss"] = [] { return ground({"moss", "teal", "green", "green"}, 132, 4, 30); };
  set["garden_stone"] = [] {
    Canvas c = ground({"moss", "teal", "green", "green"}, 132, 4, 30);
    Canvas s(16, 16);
    ellipse(s, 2, 4, 12, 9, pal("stone"));
    ellipse(s, 3, 4, 7, 5, pal("grey"));
    outline(s, pal("night"));
    return on(c, s);
  };
  set["garden_pine"] = [] {
    Canvas c = ground({"moss", "teal", "green", "green"}, 132, 4, 30);
    Canvas s(16, 16);
    s.fill(7, 9, 2, 6, pal("umber"));
    // Three tiers of foliage each narrow by four columns and drop by three rows; the middle tier
    // is green and the outer two teal.
    for (int k = 0; k < 3; ++k) ellipse(s, 1 + 2 * k, 1 + 3 * k, 14 - 4 * k, 4, pal(k == 1 ? "green" : "teal"));
    ellipse(s, 3, 1, 5, 2, pal("lime"));
    outline(s, pal("night"));
    return on(c, s);
  };
  set["engawa"] = [] {
    // the veranda: long boards along x with a lit edge to the garden
    Canvas c = planks("umber", "brown", "tan", false, 134);
    // The bottom two rows become a skin-coloured lit edge over a night shadow.
    for (int x = 0; x < 16; ++x) c.set(x, 14, pal("skin")), c.set(x, 15, pal("night"));
    return c;
  };
  // --- the ruined village ---------------------------------------------------
  add_kit(set, {"ruined", [] { return ground({"ash", "stone", "brown", "ochre"}, 141, 4, 40); },
                [] {
                  Canvas c = ground({"ash", "stone", "brown", "ochre"}, 142, 4, 40);
                  line(c, 2, 3, 9, 6, pal("black"));
                  line(c, 8, 11, 14, 9, pal("umber"));
                  return c;
                },
                [] {
                  Canvas c = bricks("ash", "stone", "grey", 8, 4, 143);
                  // The crack steps down one row every two pixels from (3,8) to (7,10). Row 4 then
                  // has black gaps wherever a column's hash is a multiple of 3.
                  for (int i = 0; i < 5; ++i) c.set(3 + i, 8 + i / 2, pal("black"));
                  for (int x = 0; x < 16; ++x)
                    if (hash_noise(x, 0, 144) % 3 == 0) c.set(x, 4, pal("black"));
                  return c;
                },
                "grey", "stone", "black", "black", "ash", "stone", "umber", "night", false, "black", "ash", "stone",
                "grey", "ochre", "skin", "black", "ash", "stone",
                [](Canvas& s) {
                  // a burnt beam across fallen stones
                  line(s, 2, 12, 13, 6, pal("night"));
                  line(s, 2, 13, 13, 7, pal("black"));
                  disc(s, 11, 12, 2, pal("stone"));
                  disc(s, 4, 7, 1, pal("grey"));
                },
                [](Canvas& s) { rock_prop(s, "ash", "stone", "grey"); }});
  // --- the mine -------------------------------------------------------------
  add_kit(set, {"shaft", [] { return ground({"umber", "brown", "brown", "ochre"}, 151, 8, 25); },
                [] { return planks("night", "umber", "brown", false, 152); },
                [] {
                  Canvas c = ground({"night", "slate", "ash", "stone"}, 153, 4, 40);
                  // Timber posts (columns 1–2 and 13–14) and a beam at rows 4–5 are laid over the
                  // rock.
                  for (int y = 0; y < 16; ++y) c.set(1, y, pal("brown")), c.set(2, y, pal("umber")), c.set(13, y, pal("brown")),
                                                c.set(14, y, pal("umber"));
                  for (int x = 0; x < 16; ++x) c.set(x, 4, pal("tan")), c.set(x, 5, pal("brown"));
                  return c;
                },
                "tan", "brown", "night", "black", "night", "slate", "tan", "umber", false, "night", "umber", "brown",
                "tan", "ochre", "yellow", "umber", "brown", "tan", crate_prop,
                [](Canvas& s) {
                  // a pile of ore with a pickaxe
                  rock_prop(s, "ash", "stone", "grey");
                  s.set(6, 8, pal("yellow")), s.set(9, 10, pal("yellow")), s.set(7, 11, pal("orange"));
                  line(s, 10, 3, 14, 9, pal("brown"));
                  line(s, 9, 4, 12, 2, pal("silver"));
                }});
  // --- the natural cave: dark, and lit where light falls in -----------------
  add_kit(set, {"grotto", [] { return ground({"night", "slate", "slate", "olive"}, 161, 8, 20); },
                [] { return ground({"olive", "umber", "brown", "brown"}, 162, 8, 20); },
                [] {
                  Canvas c(16, 16, pal("slate"));
                  for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x) {
                      // The row term darkens toward the bottom. At y=15 it adds 35 and at y=0 it
                      // subtracts 40, so the same noise reads as stone near the top and as night
                      // near the foot.
                      const int v = smooth_noise(x, y, 4, 16, 163) + (y - 8) * 5;
                      c.set(x, y, pal(v > 190 ? "night" : (v > 120 ? "slate" : (v > 70 ? "ash" : "stone"))));
                    }
                  return c;
                },
                "grey", "stone", "black", "black", "night", "plum", "stone", "night", true, "black", "night", "slate",
                "ash", "khaki", "white", "night", "slate", "ash",
                [](Canvas& s) { rock_prop(s, "night", "slate", "ash"); }, bones_prop});
  // --- the ancient temple and shrines: sandstone halls ----------------------
  add_kit(set, {"shrine", [] { return flags("ochre", "tan", "skin", 8, 171); },
                [] {
                  Canvas c = flags("ochre", "tan", "skin", 8, 171);
                  // A two-pixel teal cross through the centre (x 4–11 on rows 7–8, y 4–11 on
                  // columns 7–8) marks this second floor.
                  for (int x = 4; x < 12; ++x) c.set(x, 7, pal("teal")), c.set(x, 8, pal("teal"));
                  for (int y = 4; y < 12; ++y) c.set(7, y, pal("teal")), c.set(8, y, pal("teal"));
                  return c;
                },
                [] {
                  Canvas c = bricks("ochre", "tan", "skin", 16, 8, 172);
                  for (int x = 2; x < 14; x += 4) c.set(x, 9, pal("teal")), c.set(x + 1, 10, pal("teal"));
                  return c;
                },
                "skin", "tan", "umber", "umber", "brown", "ochre", "ochre", "umber", true, "umber", "ochre", "tan",
                "skin", "yellow", "white", "ochre", "tan", "skin",
                [](Canvas& s) { urn_prop(s, "teal", "cyan"); }, [](Canvas& s) { fire_sprite(s, 0); }});
  // --- the tower ------------------------------------------------------------
  add_kit(set, {"tower", [] { return flags("slate", "stone", "grey", 8, 181); },
                [] { return ground({"slate", "stone", "stone", "grey"}, 182, 4, 30); },
                [] {
                  Canvas c = bricks("slate", "stone", "grey", 8, 4, 183);
                  // A night slit window at x 6–9, rows 6–11, gets a grey sill row on top and one
                  // sky pixel.
                  c.fill(6, 6, 4, 6, pal("night"));
                  c.fill(6, 6, 4, 1, pal("grey"));
                  c.set(7, 8, pal("sky"));
                  return c;
                },
                "silver", "grey", "night", "night", "slate", "stone", "grey", "slate", true, "night", "slate",
                "stone", "silver", "sky", "white", "slate", "stone", "grey",
                [](Canvas& s) { urn_prop(s, "stone", "silver"); },
                [](Canvas& s) {
                  // a bookstand with a glowing tome
                  s.fill(5, 8, 6, 6, pal("umber"));
                  s.fill(3, 5, 10, 3, pal("white"));
                  s.set(8, 6, pal("cyan"));
                }});
  // --- the underground road and town ---------------------------------------
  add_kit(set, {"under", [] { return flags("night", "slate", "ash", 8, 191); },
                [] { return ground({"night", "umber", "olive", "olive"}, 192, 8, 20); },
                [] { return bricks("night", "ash", "stone", 8, 4, 193); }, "stone", "ash", "black", "black",
                "night", "slate", "umber", "night", true, "black", "night", "ash", "stone", "orange", "yellow", "night",
                "ash", "stone", [](Canvas& s) { lantern_prop(s, "umber", "orange"); },
                [](Canvas& s) { crystal_prop(s, "navy", "teal", "cyan"); }});
  // --- the world beyond -----------------------------------------------------
  add_kit(set, {"beyond", [] { return ground({"night", "indigo", "indigo", "purple"}, 201, 8, 20); },
                [] {
                  Canvas c = ground({"night", "indigo", "indigo", "purple"}, 201, 8, 20);
                  // Three red and rose pairs step diagonally: (3,4),(4,3); (8,8),(9,7);
                  // (13,12),(14,11).
                  for (int k = 0; k < 3; ++k) c.set(3 + 5 * k, 4 + 4 * k, pal("red")), c.set(4 + 5 * k, 3 + 4 * k, pal("rose"));
                  return c;
                },
                [] { return ground({"night", "plum", "indigo", "purple"}, 202, 4, 40); }, "purple", "indigo",
                "black", "black", "night", "indigo", "red", "plum", true, "black", "night", "indigo", "purple", "cyan",
                "white", "night", "indigo", "purple", [](Canvas& s) { lantern_prop(s, "white", "cyan"); },
                [](Canvas& s) {
                  // a small grave marker of the world beyond
                  s.fill(6, 3, 4, 10, pal("grey"));
                  s.fill(3, 5, 10, 2, pal("grey"));
                  s.fill(6, 3, 1, 10, pal("silver"));
                }});
  // --- the bamboo forest -----------------------------------------------------
  add_kit(set, {"bamboo", [] { return ground({"olive", "moss", "khaki", "khaki"}, 211, 4, 40); },
                [] {
                  Canvas c = ground({"olive", "moss", "khaki", "khaki"}, 212, 4, 40);
                  // Here 2*k%11 equals 2k for k up to 5, so the six lime strokes run from
                  // (1,3)–(3,4) down to (11,13)–(13,14).
                  for (int k = 0; k < 6; ++k) line(c, 2 * k + 1, 3 + 2 * k % 11, 2 * k + 3, 4 + 2 * k % 11, pal("lime"));
                  return c;
                },
                [] {
                  // a wall of bamboo culms
                  Canvas c(16, 16, pal("moss"));
                  for (int k = 0; k < 4; ++k)
                    for (int y = 0; y < 16; ++y) {
                      const int x = 4 * k + 1;
                      // Nodes fall where (y+5k)%7==0, so each culm's joints are offset from its
                      // neighbours'.
                      const bool node = (y + 5 * k) % 7 == 0;
                      // The culms start at columns 1, 5, 9 and 13, each three wide (lime, green,
                      // teal), with nodes in darker shades. Columns 0, 4, 8 and 12 keep the moss
                      // backing.
                      c.set(x, y, pal(node ? "moss" : "lime")), c.set(x + 1, y, pal(node ? "olive" : "green"));
                      c.set(x + 2, y, pal("teal"));
                    }
                  return c;
                },
                "lime", "green", "night", "moss", "teal", "green", "umber", "olive", false, "olive", "olive", "khaki",
                "lime", "lime", "white", "olive", "green", "lime",
                [](Canvas& s) { plant_prop(s, "green", "lime"); }, [](Canvas& s) { lantern_prop(s, "stone", "yellow"); }});
  // --- the mirage forest ----------------------------------------------------
  add_kit(set, {"mirage", [] { return ground({"plum", "purple", "purple", "pink"}, 221, 8, 30); },
                [] {
                  Canvas c = ground({"plum", "purple", "purple", "pink"}, 222, 8, 30);
                  speckle(c, "white", 6, 223);
                  return c;
                },
                [] { return ground({"night", "plum", "purple", "pink"}, 224, 2, 50); }, "pink", "purple", "night",
                "night", "plum", "purple", "pink", "plum", true, "night", "plum", "purple", "pink", "cyan", "white",
                "plum", "purple", "pink", [](Canvas& s) { crystal_prop(s, "plum", "pink", "white"); },
                [](Canvas& s) { plant_prop(s, "purple", "pink"); }});
  // --- the sky mountain -----------------------------------------------------
  add_kit(set, {"sky", [] { return ground({"stone", "grey", "silver", "silver"}, 231, 8, 30); },
                [] {
                  Canvas c = ground({"stone", "grey", "silver", "silver"}, 232, 8, 30);
                  speckle(c, "lime", 20, 233);
                  return c;
                },
                [] {
                  Canvas c = ground({"slate", "stone", "grey", "silver"}, 234, 4, 50);
                  for (int y = 0; y < 16; ++y) c.set(0, y, pal("slate")), c.set(9, y, pal("stone"));
                  return c;
                },
                "white", "ice", "slate", "sky", "cyan", "white", "stone", "slate", true, "slate", "stone", "grey",
                "white", "sky", "white", "stone", "grey", "white", [](Canvas& s) { rock_prop(s, "stone", "grey", "white"); },
                [](Canvas& s) {
                  // a prayer flag pole
                  s.fill(3, 2, 1, 13, pal("umber"));
                  for (int k = 0; k < 4; ++k) s.fill(4 + 3 * k, 3 + k, 3, 2, pal(k % 2 ? "yellow" : "blue"));
                }});
  // --- the demon world ------------------------------------------------------
  add_kit(set, {"abyss", [] { return flags("night", "plum", "purple", 8, 241); },
                [] {
                  Canvas c = ground({"black", "night", "plum", "plum"}, 242, 4, 40);
                  line(c, 1, 4, 7, 7, pal("red"));
                  line(c, 9, 12, 14, 10, pal("orange"));
                  return c;
                },
                [] {
                  Canvas c = bricks("black", "plum", "purple", 8, 4, 243);
                  for (int k = 0; k < 3; ++k) c.set(2 + 5 * k, 8, pal("red")), c.set(3 + 5 * k, 9, pal("rose"));
                  return c;
                },
                "purple", "plum", "black", "black", "night", "red", "red", "black", true, "black", "night", "plum",
                "purple", "red", "orange", "black", "plum", "purple",
                [](Canvas& s) { crystal_prop(s, "plum", "red", "rose"); }, [](Canvas& s) { fire_sprite(s, 0); }});
  // --- the great glacier and the snowfield ----------------------------------
  add_kit(set, {"glacier", [] { return ground({"sky", "ice", "ice", "white"}, 251, 8, 15); },
                [] {
                  Canvas c = ground({"ice", "white", "white", "white"}, 252, 8, 15);
                  return c;
                },
                [] {
                  Canvas c = ground({"navy", "blue", "sky", "cyan"}, 253, 4, 30);
                  line(c, 3, 3, 6, 13, pal("white"));
                  line(c, 11, 4, 12, 12, pal("ice"));
                  return c;
                },
                "white", "ice", "navy", "navy", "blue", "sky", "ice", "blue", true, "navy", "blue", "sky", "white",
                "white", "white", "blue", "sky", "ice", [](Canvas& s) { crystal_prop(s, "blue", "cyan", "white"); },
                [](Canvas& s) {
                  // a frozen block with something dark inside
                  s.fill(3, 4, 10, 10, pal("cyan"));
                  bevel(s, 3, 4, 10, 10, "white", "blue");
                  s.fill(6, 7, 4, 4, pal("navy"));
                }});
  // --- the volcano and its depths -------------------------------------------
  add_kit(set, {"volcano", [] { return ground({"night", "umber", "umber", "ash"}, 261, 4, 40); },
                [] {
                  Canvas c = ground({"black", "night", "umber", "umber"}, 262, 4, 40);
                  line(c, 2, 2, 6, 8, pal("red"));
                  line(c, 6, 8, 13, 11, pal("orange"));
                  return c;
                },
                [] {
                  Canvas c = ground({"black", "night", "umber", "brown"}, 263, 4, 50);
                  // A red seam wanders over columns 4–6 in rows 8–15, following y%3.
                  for (int y = 8; y < 16; ++y) c.set(4 + y % 3, y, pal("red"));
                  return c;
                },
                "brown", "umber", "black", "black", "night", "red", "orange", "umber", true, "black", "night",
                "umber", "brown", "orange", "yellow", "black", "umber", "brown",
                [](Canvas& s) { rock_prop(s, "black", "night", "umber"); }, [](Canvas& s) { fire_sprite(s, 0); }});
  // --- the heavens ----------------------------------------------------------
  add_kit(set, {"celestial", [] { return flags("ice", "white", "white", 8, 271); },
                [] {
                  Canvas c = flags("yellow", "white", "white", 8, 272);
                  // The yellow diagonal from (0,0) to (15,15) is drawn over the flagstones.
                  for (int i = 0; i < 16; ++i) c.set(i, i, pal("yellow"));
                  return c;
                },
                [] {
                  Canvas c = bricks("ice", "white", "white", 16, 8, 273);
                  for (int y = 5; y < 14; ++y) c.set(7, y, pal("yellow"));
                  return c;
                },
                "yellow", "white", "sky", "sky", "ice", "white", "yellow", "ochre", true, "sky", "ice", "white", "white",
                "yellow", "white", "ice", "white", "white", [](Canvas& s) { urn_prop(s, "yellow", "white"); },
                [](Canvas& s) { lantern_prop(s, "yellow", "white"); }});
  // --- the last gate --------------------------------------------------------
  add_kit(set, {"lastgate", [] { return flags("black", "night", "indigo", 8, 281); },
                [] {
                  Canvas c = flags("black", "night", "indigo", 8, 281);
                  // Two concentric rings at (8,8), radius 5 in red and radius 2 in orange, mark
                  // this floor.
                  ring(c, 8, 8, 5, pal("red"));
                  ring(c, 8, 8, 2, pal("orange"));
                  return c;
                },
                [] {
                  Canvas c = ground({"black", "night", "plum", "indigo"}, 282, 4, 30);
                  // A red column at x=7 beside a black one at x=8 splits the wall.
                  for (int y = 0; y < 16; ++y) c.set(7, y, pal("red")), c.set(8, y, pal("black"));
                  return c;
                },
                "red", "plum", "black", "black", "night", "red", "red", "black", true, "black", "night", "indigo",
                "purple", "red", "rose", "black", "plum", "red", [](Canvas& s) { crystal_prop(s, "night", "red", "orange"); },
                [](Canvas& s) { fire_sprite(s, 0); }});

  // Animated fire props: the kits' prop2 of the temple, demon world,
  // volcano and last gate are fires, so each gets its frames.
  for (const char* p : {"shrine", "abyss", "volcano", "lastgate"}) {
    // The floor painter is copied here, so these kits must already be added; in each kit the plain
    // _prop2 tile serves as frame 1.
    const TilePainter base = set[std::string(p) + "_floor"];
    for (int f = 1; f <= 2; ++f)
      set[std::string(p) + "_prop2~" + std::to_string(f + 1)] = [base, f] {
        return prop_on(base(), [f](Canvas& s) { fire_sprite(s, f); });
      };
  }

  // Frames of the moving water, lava and fire among the older tiles.
  auto frames = [&set](const char* name, int count, const std::function<Canvas(const Canvas&, int)>& make) {
    // The base painter is copied when frames is called, so each named tile must be registered
    // before its call. count includes the base, and frames ~2 to ~count are added.
    const TilePainter base = set[name];
    for (int f = 1; f < count; ++f) set[std::string(name) + "~" + std::to_string(f + 1)] = [base, make, f] { return make(base(), f); };
  };
  auto water = [](int dx, int dy) {
    // The offset grows with the frame number. For example, waterfall with water(0,5) shifts frame
    // ~2 by 5 rows and frame ~3 by 10.
    return [dx, dy](const Canvas& c, int f) { return flowed(c, {"navy", "blue", "sky", "indigo", "cyan"}, dx * f, dy * f); };
  };
  auto molten = [](int dx, int dy) {
    return [dx, dy](const Canvas& c, int f) { return flowed(c, {"red", "orange", "yellow"}, dx * f, dy * f); };
  };
  // The first frame uses each water, lava and fire tile exactly as painted, and the extra frames
  // are built from it by shifting or recolouring.
  frames("cave_water", 2, water(4, 1));
  frames("canal_water", 2, water(0, 8));
  frames("waterfall", 3, water(0, 5));
  frames("spirit_river", 2, water(5, 0));
  frames("holy_water", 2, water(3, 2));
  frames("pond", 2, water(4, 2));
  frames("cave_lava", 3, molten(3, 2));
  frames("demon_lava", 3, molten(2, 3));
  for (const char* fire : {"torch_wall", "brazier", "hearth", "fireplace", "candles"})
    frames(fire, 3, [](const Canvas& c, int f) { return flickered(c, f); });

  // --- the southern village at dawn: the village's tiles, shifted ----------
  for (const char* name : {"grass", "path", "cobble", "roof_red", "roof_blue", "roof_thatch", "wall_plaster", "wall_wood",
                           "door", "window", "tree", "fence", "flowers_red", "flowers_yellow", "well", "hedge",
                           "field_crops", "pond"}) {
    // the village's doors and windows are set in plaster walls
    const std::string from = std::string(name) == "door" || std::string(name) == "window" ? std::string(name) + "_plaster" : name;
    // door and window take the _plaster versions, so the dawn set is named door_dawn and
    // window_dawn but painted from door_plaster and window_plaster.
    const TilePainter base = set[from];
    // Each dawn tile repaints its base and recolours it every time, so changes to the village
    // tiles carry over.
    set[std::string(name) + "_dawn"] = [base] { return dawn(base()); };
  }
}
