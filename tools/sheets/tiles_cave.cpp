// Cave and dungeon tiles.
#include <cmath>

#include "tiles.h"

namespace {

Canvas cave_floor(int seed = 51) { return texture({"umber", "brown", "brown", "ochre"}, seed, 4, 40); }

// A rock face: light top, darker courses below, a black foot line.
Canvas rock_wall(const char* dark, const char* mid, const char* light, const char* top, int seed) {
  Canvas c = texture({dark, mid, mid, light}, seed, 4, 60);
  for (int x = 0; x < 16; ++x) {
    const int crack = 4 + hash_noise(x / 4, 0, seed) % 4;
    c.set(x, crack + (x % 4 == 0), pal(dark));
    c.set(x, 11 + (x % 5 == 0), pal(dark));
    c.set(x, 0, pal(top));
  }
  for (int y = 0; y < 16; y += 5) c.set((y * 7 + 3) % 16, y + 1, pal(dark));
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
  set["cave_wall"] = [] { return rock_wall("umber", "brown", "tan", "skin", 54); };
  set["cave_rock"] = [] { return texture({"black", "night", "night", "plum"}, 55, 4, 40); };
  set["cave_stairs_up"] = [] { return stairs_cave(true); };
  set["cave_stairs_down"] = [] { return stairs_cave(false); };
  set["cave_water"] = [] {
    Canvas c = texture({"night", "indigo", "navy", "navy"}, 56, 4, 30);
    c.set(3, 4, pal("sky")), c.set(4, 4, pal("sky")), c.set(11, 10, pal("sky")), c.set(12, 10, pal("sky"));
    return c;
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
  set["ice_wall"] = [] { return rock_wall("blue", "sky", "ice", "white", 61); };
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
    Canvas c = rock_wall("umber", "brown", "tan", "skin", 65);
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
    Canvas c = rock_wall("umber", "brown", "tan", "skin", 68);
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
  set["dungeon_floor"] = [] {
    Canvas c = bricks("slate", "stone", "grey", 8, 8, 76);
    return c;
  };
  set["dungeon_wall"] = [] {
    Canvas c = bricks("night", "ash", "stone", 8, 4, 77);
    for (int x = 0; x < 16; ++x) c.set(x, 15, pal("black"));
    return c;
  };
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
    Canvas c = texture({"night", "indigo", "navy"}, 56, 4, 30);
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
    Canvas c = bricks("slate", "stone", "grey", 8, 8, 76);
    c.fill(2, 2, 12, 12, pal("black"));
    for (int i = 2; i < 14; ++i)
      for (int k = 3; k < 14; k += 3) c.set(k, i, pal("grey")), c.set(i, k, pal("grey"));
    bevel(c, 2, 2, 12, 12, "silver", "ash");
    return c;
  };
  set["torch_wall"] = [] {
    Canvas c = bricks("night", "ash", "stone", 8, 4, 77);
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
  set["volcanic_wall"] = [] { return rock_wall("black", "night", "ash", "red", 83); };
  set["volcanic_floor"] = [] {
    Canvas c = texture({"umber", "ash", "ash", "stone"}, 84, 4, 40);
    c.set(4, 4, pal("orange")), c.set(11, 9, pal("red")), c.set(12, 9, pal("orange"));
    return c;
  };
}
