// Cave and dungeon tiles.
#include <cmath>

#include "tiles.h"

namespace {

// Packed earth in the dark: deep browns with a few grit specks; `lit` is
// the same floor where daylight or a fire falls on it.
Canvas cave_floor(int seed = 51, bool lit = false) {
  Canvas c = lit ? texture({"brown", "brown", "brown", "ochre"}, seed, 8, 12) : Canvas(16, 16, pal("umber"));
  if (!lit)
    // dark earth: umber with dithered shadows where the noise is low; every
    // dark floor shares the pattern so its variants sit side by side
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int v = smooth_noise(x, y, 8, 16, 51);  // one pattern for every dark floor
        if (v < 90 || (v < 140 && (x + y) % 2 == 0)) c.set(x, y, pal("night"));
      }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int n = hash_noise(x, y, seed + 3);
      if (n < 10) c.set(x, y, pal(lit ? "umber" : "night"));
      else if (n > 250) c.set(x, y, pal(lit ? "tan" : "brown"));
    }
  return c;
}

// The rock mass above the cave walls: black, broken by fine cracks and a
// few dim lumps that differ by variant. It stays low in contrast so a large
// mass shows no repeating blob.
Canvas cave_rock(int variant) {
  Canvas c(16, 16, pal("black"));
  const int seed = 55 + 17 * variant;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (hash_noise(x, y, seed) < 40 && (x + y) % 2 == 0) c.set(x, y, pal("night"));
  if (variant == 0) {
    line(c, 2, 5, 7, 3, pal("night"));
    c.set(11, 11, pal("plum"));
  }
  if (variant == 1) {
    line(c, 1, 12, 6, 9, pal("night"));
    line(c, 6, 9, 10, 10, pal("night"));
    c.set(13, 3, pal("plum"));
  }
  if (variant == 2) {
    ellipse(c, 5, 4, 7, 5, pal("night"));
    c.set(6, 4, pal("plum"));
  }
  return c;
}

// A rock face seen from the front, the way a cave wall stands above the
// floor: a lit ridge along the top, a darker face split into facets by
// cracks (each facet lit on its left, shaded on its right, darker towards
// the foot) and a black shadow line where it meets the floor. Colours go
// from the deepest shadow to the ridge.
Canvas rock_wall(const char* shadow, const char* dark, const char* mid, const char* light, const char* top, int seed) {
  Canvas c(16, 16, pal(mid));
  // Facet borders: x = 0 always (so neighbouring tiles meet at a crack),
  // two more at seeded places.
  const int b1 = 4 + hash_noise(1, 0, seed) % 3, b2 = 9 + hash_noise(2, 0, seed) % 3;
  const int starts[4] = {0, b1, b2, 16};
  for (int f = 0; f < 3; ++f) {
    const int x0 = starts[f], x1 = starts[f + 1];
    const int ledge = 6 + hash_noise(f, 3, seed) % 5;  // a horizontal crack across the facet
    for (int y = 3; y < 16; ++y)
      for (int x = x0; x < x1; ++x) {
        const int n = hash_noise(x, y, seed) + (y - 3) * 6;  // darker towards the foot
        Rgb col = n > 250 ? pal(dark) : (n > 200 ? mix(pal(mid), pal(dark), 128) : pal(mid));
        if (x == x0 + 1 || (x == x0 + 2 && y < ledge)) col = pal(light);
        if (x == x1 - 1) col = pal(dark);
        if (y == ledge + 1 && x > x0 + 1 && x < x1 - 1) col = mix(pal(mid), pal(light), 110);
        if (y == ledge && x > x0 && x < x1 - 1 - (f % 2)) col = pal(shadow);
        c.set(x, y, col);
      }
    // The crack between facets wanders a little.
    for (int y = 3; y < 16; ++y) c.set((x0 + (hash_noise(f, y / 4, seed) % 3 == 0 ? 1 : 0)) % 16, y, pal(shadow));
  }
  // The ridge: a lit top with an uneven lower edge that overhangs the face.
  for (int x = 0; x < 16; ++x) {
    const int depth = 2 + (hash_noise(x / 3, 9, seed) % 2);
    c.set(x, 0, pal(top));
    for (int y = 1; y < depth; ++y) c.set(x, y, pal(light));
    c.set(x, depth, pal(shadow));
  }
  for (int x = 0; x < 16; ++x) c.set(x, 14, mix(c.get(x, 14), pal(shadow), 140)), c.set(x, 15, pal(shadow));
  return c;
}

// Still dark water with two faint ripples.
Canvas cave_water() {
  Canvas c = texture({"indigo", "navy", "navy", "navy"}, 56, 8, 8);
  for (int k = 0; k < 3; ++k) {
    c.set(2 + k, 4, pal("blue")), c.set(10 + k, 11, pal("blue"));
  }
  c.set(3, 4, pal("sky")), c.set(11, 11, pal("sky"));
  return c;
}

// Large worn flagstones, lighter and flatter than the walls.
Canvas dungeon_floor() {
  Canvas c = texture({"grey", "grey", "grey", "grey", "silver"}, 76, 8, 10);
  speckle(c, "stone", 14, 79);
  for (int i = 0; i < 16; ++i) {
    c.set(i, 7, pal("ash")), c.set(i, 15, pal("ash"));
    c.set(i < 8 ? 10 : 3, i, pal("ash"));
    c.set(i, 8, mix(pal("grey"), pal("silver"), 128)), c.set(i, 0, mix(pal("grey"), pal("silver"), 128));
  }
  return c;
}

// Dark courses of small bricks under a lit coping.
Canvas dungeon_wall() {
  Canvas c = bricks("night", "slate", "ash", 8, 4, 77);
  for (int y = 4; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (y < 7 && hash_noise(x, y, 78) < 60) c.set(x, y, pal("stone"));
  wall_cap(c, "silver", "grey", "black");
  return c;
}

Canvas stairs_cave(bool up) {
  Canvas c = cave_floor(52);
  for (int s = 0; s < 4; ++s) {
    const int y0 = 2 + 3 * s;
    const char* face[4] = {"tan", "ochre", "brown", "umber"};
    const int shade = up ? s : 3 - s;
    c.fill(2, y0, 12, 3, pal(face[shade]));
    for (int x = 2; x < 14; ++x) c.set(x, y0 + 2, pal("night"));
  }
  if (!up) c.fill(4, 11, 8, 4, pal("black"));
  return c;
}

Canvas with_object(Canvas base, Canvas sprite, int x, int y) { return on(base, outlined(sprite), x, y); }

}  // namespace

void add_cave_tiles(TileSet& set, const Grids& g) {
  set["cave_floor"] = [] { return cave_floor(); };
  set["cave_pebbles"] = [] {
    Canvas c = cave_floor(53);
    const int p[5][2] = {{2, 3}, {9, 2}, {12, 9}, {5, 11}, {14, 14}};
    for (const auto& q : p) {
      c.set(q[0], q[1], pal("grey"));
      c.set(q[0] + 1, q[1], pal("stone"));
      c.set(q[0], q[1] - 1, pal("silver"));
    }
    return c;
  };
  set["cave_wall"] = [] { return rock_wall("black", "night", "plum", "umber", "brown", 54); };
  set["cave_rock"] = [] { return cave_rock(0); };
  set["cave_rock_b"] = [] { return cave_rock(1); };
  set["cave_rock_c"] = [] { return cave_rock(2); };
  set["cave_floor_lit"] = [] { return cave_floor(51, true); };
  set["cave_exit"] = [] {
    // daylight falling in through the mouth: the floor brightens to the
    // south, a white glare at the opening
    Canvas c = cave_floor(51, true);
    for (int y = 6; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        if (y > 11 || ((x + y) % 2 == 0 && y > 8)) c.set(x, y, pal(y > 12 ? "white" : "skin"));
      }
    for (int k = 0; k < 3; ++k) c.set(7 - k, 2 + k, pal("skin")), c.set(8 + k, 2 + k, pal("skin"));
    return c;
  };
  set["cave_stairs_up"] = [] { return stairs_cave(true); };
  set["cave_stairs_down"] = [] { return stairs_cave(false); };
  set["cave_water"] = [] {
    return cave_water();
  };
  set["cave_lava"] = [] {
    Canvas c = texture({"red", "orange", "orange", "yellow"}, 57, 4, 40);
    speckle(c, "umber", 16, 58);
    return c;
  };
  set["lava_crust"] = [] {
    Canvas c = texture({"black", "umber", "umber", "ash"}, 59, 4, 40);
    line(c, 1, 3, 6, 5, pal("red"));
    line(c, 6, 5, 8, 10, pal("orange"));
    line(c, 10, 12, 15, 11, pal("red"));
    return c;
  };
  set["ice_floor"] = [] {
    Canvas c = texture({"sky", "ice", "ice", "white"}, 60, 8, 20);
    line(c, 3, 2, 6, 5, pal("white"));
    return c;
  };
  set["ice_wall"] = [] { return rock_wall("indigo", "navy", "blue", "sky", "ice", 61); };
  const Canvas remains = grid(g, "remains");
  set["bones"] = [remains] { return with_object(cave_floor(62), crop(remains, 7, 3, 7, 5), 4, 6); };
  set["skull"] = [remains] { return with_object(cave_floor(63), crop(remains, 0, 0, 8, 6), 4, 5); };
  set["stalagmite"] = [] {
    Canvas s(10, 15);
    for (int y = 0; y < 15; ++y) {
      const int half = 1 + y / 3;
      for (int x = 5 - half; x < 5 + half; ++x) s.set(x, y, x < 5 ? pal("tan") : pal("brown"));
    }
    return with_object(cave_floor(64), s, 3, 0);
  };
  set["crystal"] = [] {
    Canvas c = rock_wall("black", "night", "plum", "umber", "brown", 65);
    Canvas s(10, 12);
    for (int k = 0; k < 3; ++k) {
      const int x0 = 1 + 3 * k, h = 9 - 2 * (k % 2);
      for (int y = 12 - h; y < 12; ++y) {
        s.set(x0, y, pal("ice"));
        s.set(x0 + 1, y, pal("cyan"));
      }
      s.set(x0, 12 - h - 1, pal("white"));
    }
    return with_object(c, s, 3, 2);
  };
  auto rails = [](bool ns) {
    Canvas c = cave_floor(66);
    for (int i = 0; i < 16; ++i)
      for (int k = 0; k < 16; ++k) {
        const int along = ns ? k : i, across = ns ? i : k;
        const int x = i, y = k;
        if (along % 4 == 1 && across >= 2 && across <= 13) c.set(x, y, pal("umber"));
        if (along % 4 == 2 && across >= 2 && across <= 13) c.set(x, y, pal("brown"));
        if (across == 4 || across == 11) c.set(x, y, pal("silver"));
        if (across == 5 || across == 12) c.set(x, y, pal("grey"));
      }
    return c;
  };
  set["rail_ns"] = [rails] { return rails(true); };
  set["rail_ew"] = [rails] { return rails(false); };
  set["mine_floor"] = [] { return planks("umber", "brown", "ochre", false, 67); };
  set["mine_wall"] = [] {
    Canvas c = rock_wall("night", "plum", "umber", "brown", "tan", 68);
    c.fill(1, 0, 3, 16, pal("brown"));
    c.fill(12, 0, 3, 16, pal("brown"));
    c.fill(0, 1, 16, 3, pal("tan"));
    for (int i = 0; i < 16; ++i) c.set(i, 4, pal("umber")), c.set(4, i, pal("umber")), c.set(15, i, pal("umber"));
    return c;
  };
  set["dirt_floor"] = [] { return texture({"umber", "brown", "ochre", "ochre"}, 69, 8, 30); };
  set["sand_floor"] = [] { return texture({"ochre", "tan", "tan"}, 70, 4, 40); };
  set["web"] = [] {
    Canvas c = cave_floor(71);
    for (int k = 0; k < 4; ++k) {
      line(c, 8, 8, k < 2 ? 0 : 15, k % 2 ? 0 : 15, pal("silver"));
      line(c, 8, 8, k < 2 ? 8 : (k == 2 ? 0 : 15), k < 2 ? (k ? 0 : 15) : 8, pal("silver"));
    }
    ring(c, 8, 8, 3, pal("white"));
    ring(c, 8, 8, 6, pal("silver"));
    return c;
  };
  set["pit"] = [] {
    Canvas c = cave_floor(72);
    ellipse(c, 1, 2, 14, 12, pal("umber"));
    ellipse(c, 2, 4, 12, 10, pal("black"));
    return c;
  };
  set["moss_floor"] = [] {
    Canvas c = cave_floor(73);
    Canvas m = texture({"moss", "green", "teal"}, 74, 4, 20);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (smooth_noise(x, y, 8, 16, 75) > 140) c.set(x, y, m.get(x, y));
    return c;
  };
  set["dungeon_floor"] = [] { return dungeon_floor(); };
  set["dungeon_wall"] = [] { return dungeon_wall(); };
  set["canal_floor"] = [] {
    Canvas c = bricks("ash", "stone", "grey", 16, 16, 78);
    for (int x = 0; x < 16; ++x) c.set(x, 15, pal("navy"));
    return c;
  };
  set["canal_water"] = [] {
    Canvas c = texture({"teal", "navy", "navy", "teal"}, 79, 4, 20);
    for (int x = 2; x < 16; x += 8) c.set(x, 5, pal("cyan")), c.set(x + 1, 5, pal("cyan")), c.set(x + 4, 12, pal("cyan"));
    return c;
  };
  auto plank_bridge = [](bool ns) {
    Canvas c = cave_water();
    Canvas p = planks("umber", "brown", "tan", ns, 80);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int across = ns ? x : y;
        if (across >= 2 && across <= 13) c.set(x, y, p.get(x, y));
      }
    return c;
  };
  set["plank_ns"] = [plank_bridge] { return plank_bridge(true); };
  set["plank_ew"] = [plank_bridge] { return plank_bridge(false); };
  set["grate"] = [] {
    Canvas c = dungeon_floor();
    c.fill(2, 2, 12, 12, pal("black"));
    for (int i = 2; i < 14; ++i)
      for (int k = 3; k < 14; k += 3) c.set(k, i, pal("grey")), c.set(i, k, pal("grey"));
    bevel(c, 2, 2, 12, 12, "silver", "ash");
    return c;
  };
  set["torch_wall"] = [] {
    Canvas c = dungeon_wall();
    c.fill(7, 7, 2, 6, pal("brown"));
    c.fill(6, 3, 4, 4, pal("orange"));
    c.fill(7, 2, 2, 3, pal("yellow"));
    c.set(7, 1, pal("yellow"));
    return c;
  };
  set["rubble"] = [] {
    Canvas c = cave_floor(81);
    Canvas r(16, 14);
    ellipse(r, 0, 5, 8, 7, pal("grey"));
    ellipse(r, 6, 2, 9, 9, pal("stone"));
    ellipse(r, 4, 8, 7, 6, pal("ash"));
    r.set(2, 6, pal("silver")), r.set(9, 3, pal("silver")), r.set(6, 9, pal("grey"));
    return on(c, outlined(r), 0, 1);
  };
  set["ice_crystal"] = [] {
    Canvas c = texture({"sky", "ice", "ice", "white"}, 60, 8, 20);
    Canvas s(10, 15);
    for (int y = 0; y < 15; ++y) {
      const int half = y < 4 ? y + 1 : 4;
      for (int x = 5 - half; x < 5 + half; ++x) s.set(x, y, x < 4 ? pal("white") : (x < 6 ? pal("cyan") : pal("sky")));
    }
    return on(c, outlined(s), 3, 0);
  };
  set["snow_floor"] = [] { return texture({"ice", "white", "white"}, 82, 4, 30); };
  set["volcanic_wall"] = [] { return rock_wall("black", "night", "slate", "ash", "red", 83); };
  set["volcanic_floor"] = [] {
    Canvas c = texture({"umber", "ash", "ash", "stone"}, 84, 4, 40);
    c.set(4, 4, pal("orange")), c.set(11, 9, pal("red")), c.set(12, 9, pal("orange"));
    return c;
  };
}
