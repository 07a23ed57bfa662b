// Vehicles, battle backgrounds and the defeat dissolve.
#include <cmath>
#include <algorithm>
#include <vector>

#include "sheets.h"

namespace {

// ---- vehicles: 32×32, light from the top left, a dark outline -------------

// Wooden hull seen from the side, bow to the right, between x0 and x1 with
// its deck at `deck`; the stern rises into a small castle.
void hull_side(Canvas& c, int x0, int x1, int deck, int depth) {
  for (int y = deck; y < deck + depth; ++y) {
    const int k = y - deck;
    const int left = x0 + k * k / (depth + 1), right = x1 - k * k * 2 / depth;
    for (int x = left; x <= right; ++x) {
      const char* col = k == 0 ? "tan" : (k < 2 ? "brown" : (k < depth - 2 ? "brown" : "umber"));
      if (k >= 2 && k < depth - 2 && (x + k) % 6 == 0) col = "umber";  // plank seams
      c.set(x, y, pal(col));
    }
  }
  for (int x = x0 + 1; x < x1 - 1; ++x) c.set(x, deck + 2, pal("ochre"));  // the wale
  // Raised stern castle and the bowsprit.
  c.fill(x0, deck - 3, 6, 3, pal("brown"));
  for (int x = x0; x < x0 + 6; ++x) c.set(x, deck - 3, pal("tan"));
  c.set(x0 + 2, deck - 2, pal("yellow"));
  line(c, x1 - 1, deck, x1 + 3, deck - 4, pal("umber"));
}

// Hull seen from the bow (front) or the stern (back), centred.
void hull_end(Canvas& c, int deck, int half, int depth, bool stern) {
  for (int y = deck; y < deck + depth; ++y) {
    const int k = y - deck;
    const int h = stern ? half - k / 2 : half - k * k * half / (depth * depth) - k / 3;
    for (int x = 16 - h; x < 16 + h; ++x) {
      const char* col = k == 0 ? "tan" : (x < 16 - h / 3 ? "brown" : (x < 16 + h / 3 ? "brown" : "umber"));
      if (k == 0 && (x == 16 - h || x == 15 + h)) col = "ochre";
      c.set(x, y, pal(col));
    }
  }
  if (stern) {  // the stern windows glow
    for (int x = 12; x < 21; x += 3) c.fill(x, deck + 2, 2, 2, pal("yellow"));
    c.fill(13, deck - 3, 7, 3, pal("brown"));
    for (int x = 13; x < 20; ++x) c.set(x, deck - 3, pal("tan"));
  } else {
    c.set(16, deck + depth - 1, pal("umber"));
  }
}

// A little foam at the waterline.
void wake(Canvas& c, int y, int x0, int x1) {
  for (int x = x0; x <= x1; x += 3) c.set(x, y, pal(x % 2 ? "white" : "ice"));
}

Canvas ship(int facing) {
  Canvas c(32, 32);
  if (facing == 2 || facing == 4) {
    hull_side(c, 2, 26, 21, 7);
    line(c, 15, 2, 15, 21, pal("umber"));
    c.fill(11, 4, 9, 1, pal("brown"));  // the yard
    // A square sail bellied by the wind: white, shaded towards the bow.
    for (int y = 5; y < 19; ++y) {
      const int bulge = (y - 5) * (19 - y) / 14;
      for (int x = 9; x <= 19 + bulge; ++x) {
        const char* col = x > 17 + bulge ? "silver" : (x < 11 ? "ice" : "white");
        if (y == 18) col = "silver";
        c.set(x, y, pal(col));
      }
    }
    c.fill(13, 9, 3, 3, pal("red"));  // the emblem
    c.set(13, 9, pal("rose"));
    c.fill(16, 1, 4, 2, pal("red"));  // the pennant
    c.set(20, 1, pal("red"));
  } else {
    const bool back = facing == 3;
    hull_end(c, 21, 11, 8, back);
    line(c, 16, 1, 16, 21, pal("umber"));
    c.fill(5, 4, 22, 1, pal("brown"));
    for (int y = 5; y < 19; ++y) {
      const int sag = (y > 15) ? (y - 15) : 0;
      for (int x = 6 + sag / 2; x < 26 - sag / 2; ++x) {
        const char* col = back ? (x < 9 ? "grey" : "silver") : (x < 9 ? "ice" : (x > 22 ? "silver" : "white"));
        if (y == 5) col = back ? "grey" : "ice";
        c.set(x, y, pal(col));
      }
    }
    if (!back) {
      c.fill(14, 9, 4, 4, pal("red"));
      c.set(14, 9, pal("rose"));
    } else {
      line(c, 7, 6, 24, 6, pal("grey"));
    }
    c.fill(16, 0, 4, 2, pal("red"));
  }
  outline(c, pal("night"));
  if (facing == 2 || facing == 4) wake(c, 29, 6, 24);
  else wake(c, 30, 11, 21);
  return facing == 2 ? flip_x(c) : c;
}

// The flying ship: a striped balloon over a wooden gondola with a
// propeller at the stern.
Canvas airship(int facing) {
  Canvas c(32, 32);
  const bool side = facing == 2 || facing == 4;
  // The envelope: lit at the top left, red with gold bands.
  const int ex = side ? 2 : 5, ew = side ? 27 : 22, ey = 1, eh = 15;
  for (int y = ey; y < ey + eh; ++y)
    for (int x = ex; x < ex + ew; ++x) {
      const double u = (x - ex + 0.5) / ew * 2 - 1, v = (y - ey + 0.5) / eh * 2 - 1;
      const double d = u * u + v * v;
      if (d > 1) continue;
      const double light = -u * 0.5 - v * 0.7;
      const char* col = light > 0.55 ? "pink" : (light > -0.1 ? "rose" : (light > -0.6 ? "red" : "plum"));
      const bool band = side ? (std::abs(x - (ex + ew / 2)) == 5 || std::abs(x - (ex + ew / 2)) == 6)
                             : (y == ey + eh / 2 || y == ey + eh / 2 + 1);
      if (band) col = light > -0.2 ? "yellow" : "ochre";
      c.set(x, y, pal(col));
    }
  c.set(ex + ew / 4, ey + 3, pal("white"));
  // Rigging down to the gondola.
  const int gy = 20;
  if (side) {
    for (int k = 0; k < 3; ++k) line(c, 9 + 7 * k, ey + eh - 1, 8 + 7 * k + (k - 1), gy, pal("umber"));
    hull_side(c, 5, 24, gy, 6);
    // The propeller behind the stern: a hub and two blades.
    c.fill(1, gy, 3, 2, pal("grey"));
    line(c, 1, gy - 4, 1, gy + 5, pal("silver"));
    c.set(1, gy - 4, pal("white"));
    // A fin under the envelope's tail.
    c.fill(3, ey + eh - 4, 3, 4, pal("plum"));
  } else {
    const bool back = facing == 3;
    for (int k = -1; k <= 1; k += 2) line(c, 16 + 7 * k, ey + eh - 2, 16 + 5 * k, gy, pal("umber"));
    hull_end(c, gy, 7, 7, back);
    if (back) {  // the propeller disc seen from behind
      ring(c, 16, gy + 3, 3, pal("silver"));
      c.fill(15, gy + 2, 2, 2, pal("grey"));
    }
  }
  outline(c, pal("night"));
  return facing == 2 ? flip_x(c) : c;
}

// The flying ship's shadow: solid in the middle, dithered towards the rim
// so it sits softly on any ground.
Canvas airship_shadow() {
  Canvas c(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double u = (x - 15.5) / 12.0, v = (y - 23.5) / 4.5;
      const double d = u * u + v * v;
      if (d > 1) continue;
      if (d > 0.55 && (x + y) % 2) continue;
      if (d > 0.85 && (x % 2 || y % 2)) continue;
      c.set(x, y, pal("night"));
    }
  return c;
}

}  // namespace

Canvas build_object(const SheetContext&) {
  Canvas sheet(64, 160);
  for (int f = 1; f <= 4; ++f) {
    sheet.blit(ship(f), 0, 32 * (f - 1));
    sheet.blit(airship(f), 32, 32 * (f - 1));
  }
  sheet.blit(airship_shadow(), 32, 128);
  return sheet;
}

// A battle background: a 32×32 picture of the place that repeats across the
// top of the battle screen, drawn by its own small program. Every picture
// tiles sideways (its features repeat every 32 or 16 pixels) and fades into
// the dark stage in its last rows.
namespace {

void sky_bands(Canvas& c, std::initializer_list<const char*> bands, int height) {
  const std::vector<const char*> b(bands);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 32; ++x) {
      const int band = y * int(b.size()) / height;
      // a dithered row where two bands meet
      const bool edge = band + 1 < int(b.size()) && (y + 1) * int(b.size()) / height > band && (x + y) % 2;
      c.set(x, y, pal(edge ? b[size_t(band) + 1] : b[size_t(band)]));
    }
}
void ground_from(Canvas& c, int y0, const char* light, const char* mid, const char* dark, int seed) {
  for (int y = y0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int d = y - y0;
      const char* col = d < 1 ? light : (d < 4 ? mid : dark);
      if (d >= 1 && hash_noise(x, y, seed) < 40) col = d < 4 ? light : mid;
      c.set(x, y, pal(col));
    }
}
void stage_fade(Canvas& c) {
  for (int y = 27; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (y >= 30 || (x + y) % (y == 27 ? 4 : 2) == 0) c.set(x, y, pal("black"));
}
// A ridge line y(x) repeating every `period` pixels, filled below.
template <class F>
void ridge(Canvas& c, F height, const char* top, const char* body, int bottom = 32) {
  for (int x = 0; x < 32; ++x) {
    const int h = height(x);
    for (int y = h; y < bottom; ++y) c.set(x, y, pal(y == h ? top : body));
  }
}
void tree_silhouette(Canvas& c, int cx, int base, const char* leaf, const char* leaf_light, const char* trunk) {
  c.fill(cx, base - 4, 2, 5, pal(trunk));
  for (int y = 0; y < 8; ++y) {
    const int half = y < 2 ? y + 1 : (y < 6 ? 3 : 2);
    for (int x = -half; x <= half + 1; ++x) c.set(((cx + x) % 32 + 32) % 32, base - 12 + y, pal(x < 0 && y < 4 ? leaf_light : leaf));
  }
}
void pine(Canvas& c, int cx, int base, int h, const char* body, const char* light) {
  for (int y = 0; y < h; ++y) {
    const int half = (y * 3) / h + (y % 3 == 2 ? 1 : 0);
    for (int x = -half; x <= half; ++x) c.set(((cx + x) % 32 + 32) % 32, base - h + y, pal(x < 0 ? light : body));
  }
  c.set(cx, base, pal("umber"));
}

Canvas bg_grassland() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"sky", "sky", "cyan", "ice"}, 20);
  // a small cloud
  for (int x = 4; x < 12; ++x) c.set(x, 5, pal("white")), c.set(x + 1, 4, pal("white"));
  c.fill(6, 3, 4, 1, pal("white"));
  ridge(c, [](int x) { return 15 + int(2.5 * std::sin(x * 3.14159 / 16)); }, "teal", "moss", 20);
  ground_from(c, 19, "lime", "green", "moss", 3);
  tree_silhouette(c, 24, 19, "moss", "green", "umber");
  for (int x = 1; x < 32; x += 5) c.set(x, 22, pal("lime")), c.set(x + 1, 21, pal("lime"));
  stage_fade(c);
  return c;
}
Canvas bg_forest() {
  Canvas c(32, 32, pal("moss"));
  sky_bands(c, {"teal", "moss"}, 10);
  // trunks in two depths
  for (int k = 0; k < 4; ++k) {
    const int x = 8 * k + 2;
    const bool far = k % 2;
    c.fill(x, 6, far ? 2 : 3, 20, pal(far ? "olive" : "umber"));
    if (!far) c.fill(x, 6, 1, 20, pal("brown"));
  }
  // the canopy: leaf clusters over the top
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 32; ++x) {
      const int v = smooth_noise(x, y, 4, 32, 41);
      if (v > 90 - 10 * y) c.set(x, y, pal(v > 190 ? "lime" : (v > 140 ? "green" : "moss")));
    }
  // light shafts
  for (int y = 8; y < 24; ++y) c.set(20 + y / 4, y, pal("khaki"));
  ground_from(c, 24, "green", "moss", "olive", 5);
  stage_fade(c);
  return c;
}
Canvas bg_sea() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"sky", "cyan", "ice"}, 13);
  for (int x = 0; x < 32; ++x) c.set(x, 13, pal("white"));
  for (int y = 14; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const char* col = y < 18 ? "blue" : (y < 24 ? "navy" : "indigo");
      if ((x + (y / 3) * 5) % 16 < 3 && y % 3 == 0) col = y < 20 ? "sky" : "blue";
      c.set(x, y, pal(col));
    }
  // a far sail
  c.fill(9, 9, 1, 4, pal("umber"));
  for (int k = 0; k < 3; ++k) c.fill(10, 9 + k, 3 - k, 1, pal("white"));
  stage_fade(c);
  return c;
}
Canvas bg_desert() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"orange", "yellow", "skin"}, 16);
  disc(c, 24, 7, 3, pal("white"));
  ridge(c, [](int x) { return 13 + int(2 * std::sin(x * 3.14159 / 16 + 1)); }, "tan", "ochre", 18);
  ground_from(c, 17, "skin", "tan", "ochre", 7);
  for (int x = 0; x < 32; ++x) c.set(x, 20 + int(std::sin(x * 3.14159 / 8) * 1.5), pal("ochre"));
  // a cactus
  c.fill(6, 12, 2, 8, pal("green"));
  c.fill(4, 14, 1, 3, pal("green")), c.fill(4, 16, 2, 1, pal("green"));
  c.fill(9, 13, 1, 3, pal("moss")), c.fill(8, 15, 2, 1, pal("moss"));
  stage_fade(c);
  return c;
}
Canvas bg_cave() {
  Canvas c(32, 32, pal("night"));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (smooth_noise(x, y, 8, 32, 61) > 170 && (x + y) % 2) c.set(x, y, pal("plum"));
  // stalactites from the ceiling, stalagmites from the floor
  const int tips[4][2] = {{3, 9}, {11, 5}, {19, 11}, {27, 6}};
  for (const auto& t : tips)
    for (int y = 0; y < t[1]; ++y) {
      const int half = (t[1] - y) / 3;
      for (int x = -half; x <= half; ++x) c.set(t[0] + x, y, pal(x < 0 ? "umber" : "black"));
    }
  for (int k = 0; k < 2; ++k)
    for (int y = 0; y < 7; ++y)
      for (int x = -y / 2; x <= y / 2; ++x) c.set(8 + 16 * k + x, 18 + y, pal(x < 0 ? "umber" : "black"));
  // a crystal glint
  c.fill(23, 20, 1, 4, pal("cyan")), c.fill(24, 21, 1, 3, pal("ice")), c.set(23, 19, pal("white"));
  ground_from(c, 25, "umber", "night", "black", 9);
  stage_fade(c);
  return c;
}
Canvas bg_mountain() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"blue", "sky", "ice"}, 18);
  auto peak = [](int x, int cx, int top, int slope) { return top + std::abs(x - cx) * slope / 2; };
  ridge(c, [&](int x) { return std::min(peak(x, 8, 4, 2), peak(x + 32, 40, 4, 2)); }, "white", "stone", 32);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) {
      const int top = std::min(peak(x, 8, 4, 2), peak(x + 32, 40, 4, 2));
      if (y > top && y < top + 3 && y < 10) c.set(x, y, pal("white"));
      if (y > top && x > 8 && x < 24) c.set(x, y, pal(y < 10 ? "white" : "ash"));
    }
  ridge(c, [&](int x) { return std::min(peak(x, 24, 9, 3), peak(x - 32, -8, 9, 3)); }, "silver", "grey", 32);
  ground_from(c, 22, "green", "moss", "olive", 11);
  stage_fade(c);
  return c;
}
Canvas bg_snow() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"silver", "ice", "ice"}, 18);
  ridge(c, [](int x) { return 12 + int(2 * std::sin(x * 3.14159 / 16)); }, "white", "ice", 20);
  ground_from(c, 19, "white", "white", "ice", 13);
  pine(c, 6, 19, 11, "teal", "white");
  pine(c, 22, 18, 9, "teal", "white");
  for (int i = 0; i < 12; ++i) c.set(hash_noise(i, 1, 14) % 32, hash_noise(i, 2, 14) % 18, pal("white"));
  stage_fade(c);
  return c;
}
Canvas bg_hall() {
  // town and temple halls: a stone wall with an arched window and a banner
  Canvas c = Canvas(32, 32, pal("stone"));
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x) {
      const int row = y / 4, off = (row % 2) * 4;
      if (y % 4 == 3 || (x + off) % 8 == 7) c.set(x, y, pal("ash"));
      else if (y % 4 == 0) c.set(x, y, pal("grey"));
    }
  // the arched window with a blue sky behind
  for (int y = 4; y < 15; ++y)
    for (int x = 4; x < 12; ++x)
      if (y > 6 || std::abs(2 * x - 15) < 2 * (y - 2)) c.set(x, y, pal(y < 9 ? "sky" : "blue"));
  c.fill(7, 4, 2, 11, pal("ash"));
  // the banner
  c.fill(20, 2, 7, 12, pal("red"));
  c.fill(20, 2, 7, 1, pal("yellow"));
  c.set(23, 7, pal("yellow")), c.set(22, 8, pal("yellow")), c.set(24, 8, pal("yellow"));
  c.set(20, 14, pal("red")), c.set(23, 14, pal("red")), c.set(26, 14, pal("red"));
  ground_from(c, 24, "silver", "grey", "stone", 15);
  stage_fade(c);
  return c;
}
Canvas bg_beyond() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"night", "indigo", "purple"}, 20);
  ridge(c, [](int x) { return 16 + int(2 * std::sin(x * 3.14159 / 16 + 2)); }, "plum", "night", 24);
  // floating lanterns
  for (int k = 0; k < 2; ++k) {
    const int x = 6 + 16 * k, y = 5 + 4 * k;
    c.fill(x, y, 3, 4, pal("white"));
    c.fill(x, y + 1, 3, 2, pal("cyan"));
    c.set(x + 1, y + 4, pal("night"));
  }
  ground_from(c, 23, "plum", "night", "black", 17);
  for (int x = 2; x < 32; x += 6) c.set(x, 23, pal("red")), c.set(x + 1, 22, pal("rose")), c.set(x - 1, 22, pal("red"));
  stage_fade(c);
  return c;
}
Canvas bg_heavens() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"sky", "cyan", "ice", "white"}, 24);
  // golden rays from the top
  for (int y = 0; y < 20; ++y) c.set(8 + y / 3, y, pal("yellow")), c.set(24 - y / 4, y, pal("yellow"));
  // a gold-capped pillar and clouds
  c.fill(26, 4, 3, 18, pal("white"));
  c.fill(25, 3, 5, 2, pal("yellow"));
  c.fill(28, 4, 1, 18, pal("ice"));
  for (int y = 18; y < 27; ++y)
    for (int x = 0; x < 32; ++x) {
      const int v = smooth_noise(x, y, 4, 32, 19);
      if (v > 60 + (26 - y) * 12) c.set(x, y, pal(v > 200 ? "white" : "ice"));
    }
  ground_from(c, 26, "white", "ice", "silver", 19);
  stage_fade(c);
  return c;
}
Canvas bg_demon() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"black", "plum", "red", "orange"}, 22);
  // black spires against the glow
  auto spire = [](int x, int cx, int top) { return top + std::abs(x - cx) * 3; };
  ridge(c, [&](int x) { return std::min({spire(x, 6, 4), spire(x, 22, 8), spire(x + 32, 38, 4), spire(x - 32, -10, 8)}); },
        "plum", "black", 32);
  ground_from(c, 23, "red", "umber", "black", 21);
  // lava cracks
  for (int x = 0; x < 32; ++x)
    if ((x / 4) % 3 == 0) c.set(x, 25 + (x % 4 == 1), pal("orange"));
  stage_fade(c);
  return c;
}

// The north mountain's path and the great glacier: snowy crags over a
// rocky shelf with drifts.
Canvas bg_highlands() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"blue", "sky", "ice"}, 16);
  auto crag = [](int x, int cx, int top, int slope) { return top + std::abs(x - cx) * slope / 2; };
  auto far = [&](int x) { return std::min({crag(x, 10, 3, 2), crag(x + 32, 42, 3, 2), crag(x - 32, -22, 3, 2)}); };
  auto near_ = [&](int x) { return std::min({crag(x, 26, 8, 3), crag(x - 32, -6, 8, 3), crag(x + 32, 58, 8, 3)}); };
  for (int x = 0; x < 32; ++x) {
    const int t = far(x);
    for (int y = t; y < 32; ++y) c.set(x, y, pal(y < t + 4 ? "white" : (x < 10 ? "silver" : "grey")));
    if (x % 5 == 2) c.set(x, t + 4, pal("white"));  // snow running down the gullies
  }
  for (int x = 0; x < 32; ++x) {
    const int t = near_(x);
    for (int y = t; y < 32; ++y) {
      const bool lit = ((x - 26 + 64) % 32) < 16;
      c.set(x, y, pal(y < t + 3 ? "white" : (lit ? "stone" : "ash")));
    }
  }
  // the rocky shelf the fight stands on, snow lying in drifts
  for (int y = 21; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int n = smooth_noise(x, y, 4, 32, 23);
      c.set(x, y, pal(n > 150 - (y - 21) * 6 ? "white" : (n > 90 ? "silver" : "stone")));
    }
  for (int x = 0; x < 32; ++x) c.set(x, 21, pal("white"));
  for (int i = 0; i < 8; ++i) c.set(hash_noise(i, 3, 31) % 32, 2 + hash_noise(i, 4, 31) % 14, pal("white"));
  stage_fade(c);
  return c;
}

// The bamboo forest: tall green culms with pale joints in two depths, leaf
// sprays, a mossy floor.
Canvas bg_bamboo() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"lime", "green", "teal"}, 24);
  auto culm = [&](int x, int w, const char* body, const char* light, const char* joint, int phase) {
    for (int y = 0; y < 25; ++y)
      for (int k = 0; k < w; ++k) c.set((x + k) % 32, y, pal(k == 0 ? light : body));
    for (int y = phase; y < 25; y += 7)
      for (int k = -1; k <= w; ++k) c.set(((x + k) % 32 + 32) % 32, y, pal(joint));
  };
  culm(3, 2, "teal", "green", "moss", 2);
  culm(13, 2, "teal", "green", "moss", 5);
  culm(24, 2, "teal", "green", "moss", 0);
  culm(8, 3, "green", "lime", "khaki", 4);
  culm(19, 3, "green", "lime", "khaki", 1);
  culm(29, 3, "green", "lime", "khaki", 6);
  // leaf sprays: thin blades slanting down from the joints
  const int sprays[5][2] = {{11, 4}, {22, 8}, {1, 11}, {16, 15}, {27, 3}};
  for (const auto& s : sprays)
    for (int k = 0; k < 4; ++k) {
      c.set((s[0] + k) % 32, s[1] + k / 2, pal(k < 2 ? "lime" : "green"));
      c.set((s[0] + k + 32 - 5) % 32, s[1] + 1 + k / 2, pal("moss"));
    }
  ground_from(c, 25, "green", "moss", "olive", 27);
  for (int x = 1; x < 32; x += 7) c.set(x, 25, pal("khaki")), c.set(x + 2, 26, pal("khaki"));  // fallen leaves
  stage_fade(c);
  return c;
}

// The sky mountain: a bare peak above a sea of clouds, prayer flags on a
// line, wind streaks in the blue.
Canvas bg_sky_mountain() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"indigo", "blue", "sky", "cyan"}, 22);
  for (int k = 0; k < 3; ++k)
    for (int x = 0; x < 7; ++x) c.set((4 + 11 * k + x) % 32, 4 + 5 * k, pal(x % 3 == 2 ? "sky" : "ice"));
  // the pinnacle
  for (int y = 5; y < 26; ++y) {
    const int half = (y - 5) / 2 + 1;
    for (int x = -half; x <= half; ++x) c.set(20 + x, y, pal(x < 0 ? "grey" : (x == half ? "ash" : "stone")));
  }
  c.set(20, 5, pal("white")), c.set(19, 6, pal("white")), c.set(20, 6, pal("silver"));
  // a line of prayer flags from the pinnacle
  const char* flags[5] = {"red", "yellow", "green", "sky", "white"};
  for (int k = 0; k < 5; ++k) {
    const int x = 18 - 3 * k, y = 9 + k;
    c.set(x, y, pal("umber")), c.set(x - 1, y, pal("umber")), c.set(x - 2, y + 1, pal("umber"));
    c.fill(x - 1, y + 1, 2, 2, pal(flags[k]));
  }
  // the sea of clouds below
  for (int y = 18; y < 27; ++y)
    for (int x = 0; x < 32; ++x) {
      const int v = smooth_noise(x, y, 4, 32, 71);
      if (v > 40 + (26 - y) * 16) c.set(x, y, pal(v > 170 ? "white" : "ice"));
    }
  ground_from(c, 26, "ice", "silver", "grey", 73);
  stage_fade(c);
  return c;
}

// The last gate: a row of black arches (each picture one arch, its pillars
// shared with the next) under a blood-red sky; in every opening a violet
// swirl and sagging chains, a floor of seal stones with red rings.
Canvas bg_last_gate() {
  Canvas c(32, 32, pal("black"));
  sky_bands(c, {"black", "plum", "red", "plum"}, 26);
  // the swirl in the opening
  for (int y = 6; y < 25; ++y)
    for (int x = 6; x < 26; ++x) {
      const double dx = x - 15.5, dy = (y - 15) * 1.2, r = std::sqrt(dx * dx + dy * dy);
      const double a = std::atan2(dy, dx) + r * 0.35;
      if (r < 9.5) c.set(x, y, pal(std::sin(a * 2) > 0.3 ? "purple" : (r < 3 ? "pink" : "plum")));
    }
  c.set(15, 15, pal("red")), c.set(16, 15, pal("red")), c.set(15, 14, pal("rose")), c.set(16, 16, pal("plum"));
  // pillars at both edges (they join with the next picture) and the arch
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 32; ++x) {
      const int e = std::min(x, 31 - x);  // distance from the nearer edge
      const int arch = y < 10 ? 5 + (10 - y) * (10 - y) / 8 : 5;  // the opening narrows toward the top
      if (e >= arch && y > 1) continue;
      const char* col = e == arch - 1 ? "ash" : (x < 16 ? "night" : "black");
      if ((y % 6 == 5 && e < 5) || (y < 2)) col = "black";
      c.set(x, y, pal(col));
    }
  for (int y = 3; y < 24; y += 6) c.set(2, y, pal("red")), c.set(29, y + 3, pal("red"));  // runes on the pillars
  c.set(15, 2, pal("red")), c.set(16, 2, pal("red")), c.set(15, 3, pal("rose"));        // the keystone's seal
  // chains sagging across the opening
  for (int x = 5; x < 27; ++x) c.set(x, 9 + (x - 5) * (26 - x) / 30, pal(x % 2 ? "grey" : "silver"));
  for (int x = 5; x < 27; ++x) c.set(x, 19 + (x - 5) * (26 - x) / 40, pal(x % 2 ? "stone" : "grey"));
  // the floor: black seal stones with red rings
  ground_from(c, 25, "ash", "night", "black", 81);
  for (int x = 4; x < 32; x += 16) c.set(x, 26, pal("red")), c.set(x + 1, 26, pal("red")), c.set(x + 2, 27, pal("red")), c.set(x - 1, 27, pal("red"));
  stage_fade(c);
  return c;
}

}  // namespace

// Background numbers as the story uses them: 12 halls (the mansion, the
// temples), 13 caves and mines, 14 mountain paths and the glacier, 15 the
// other side (the world beyond, the demon world, the heavens), 16 the
// bamboo forest, 17 the sky mountain, 18 the last gate.
Canvas build_battle_bg(const SheetContext&) {
  Canvas sheet(256, 64);
  sheet.blit(bg_grassland(), 32, 0, false);   // 601 grassland
  sheet.blit(bg_forest(), 64, 0, false);      // 602 forest
  sheet.blit(bg_sea(), 96, 0, false);         // 603 sea
  // added cells in the first row's free room (background numbers 4..7)
  sheet.blit(bg_heavens(), 128, 0, false);     // 604 the heavens
  sheet.blit(bg_demon(), 160, 0, false);       // 605 demon world and volcano
  sheet.blit(bg_mountain(), 192, 0, false);    // 606 green mountains
  sheet.blit(bg_snow(), 224, 0, false);        // 607 snowfield with pines
  sheet.blit(bg_desert(), 0, 32, false);         // 611 desert
  sheet.blit(bg_hall(), 32, 32, false);          // 612 mansion, temple and town halls
  sheet.blit(bg_cave(), 64, 32, false);          // 613 cave, mine, waterway, fort
  sheet.blit(bg_highlands(), 96, 32, false);     // 614 mountain path, snow and ice
  sheet.blit(bg_beyond(), 128, 32, false);       // 615 the other side: world beyond, demon world, heavens
  sheet.blit(bg_bamboo(), 160, 32, false);       // 616 bamboo forest
  sheet.blit(bg_sky_mountain(), 192, 32, false); // 617 sky mountain
  sheet.blit(bg_last_gate(), 224, 32, false);    // 618 the last gate
  return sheet;
}

Canvas build_dissolve(const SheetContext&) {
  // 451..454: the falling edge of the dissolve, four frames; 455 solid.
  Canvas sheet(80, 16);
  for (int f = 0; f < 4; ++f)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int edge = 4 + 3 * f;  // the solid part grows frame by frame
        const int n = hash_noise(x, y, f * 7 + 1);
        Rgb col = KEY_RGB;
        if (y < edge) col = pal("black");
        else if (y < edge + 4 && n < 150 - 30 * (y - edge)) col = (n < 30) ? pal("purple") : pal("black");
        else if (n < 14) col = pal(n < 7 ? "pink" : "plum");
        sheet.set(16 * f + x, y, col);
      }
  sheet.fill(64, 0, 16, 16, pal("black"));
  return sheet;
}
