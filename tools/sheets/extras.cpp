// Vehicles, battle backgrounds and the defeat dissolve.
#include <cmath>

#include "sheets.h"

namespace {

// A ship's hull seen from the side, bow to the right, in a 32×32 canvas.
void hull_side(Canvas& c, const char* dark, const char* mid, const char* light, int top) {
  for (int y = top; y < top + 8; ++y) {
    const int depth = y - top;
    const int x0 = 3 + depth / 2, x1 = 28 - depth;
    for (int x = x0; x <= x1; ++x) c.set(x, y, depth == 0 ? pal(light) : (depth < 3 ? pal(mid) : pal(dark)));
  }
  for (int x = 5; x <= 25; x += 5) c.set(x, top + 3, pal("tan"));
}

void hull_front(Canvas& c, const char* dark, const char* mid, const char* light, int top, bool bow) {
  for (int y = top; y < top + 11; ++y) {
    const int depth = y - top;
    const int half = bow ? 7 - depth * depth / 18 : 7 - depth / 4;
    for (int x = 16 - half; x < 16 + half; ++x)
      c.set(x, y, depth == 0 ? pal(light) : (x < 14 ? pal(mid) : pal(dark)));
  }
}

Canvas ship(int facing) {
  Canvas c(32, 32);
  if (facing == 2 || facing == 4) {
    hull_side(c, "umber", "brown", "tan", 20);
    line(c, 15, 3, 15, 20, pal("umber"));
    for (int y = 5; y < 18; ++y) {
      const int bulge = (y - 5) * (17 - y) / 12;
      for (int x = 9; x <= 19 + bulge; ++x) c.set(x, y, x > 17 + bulge ? pal("silver") : pal("white"));
    }
    c.fill(16, 2, 5, 3, pal("red"));
    line(c, 25, 20, 30, 14, pal("umber"));
  } else {
    hull_front(c, "umber", "brown", "tan", 18, facing == 1);
    line(c, 16, 2, 16, 18, pal("umber"));
    for (int y = 5; y < 17; ++y)
      for (int x = 6; x < 26; ++x) {
        const bool edge = x == 6 || x == 25 || y == 5;
        c.set(x, y, facing == 1 ? (edge ? pal("silver") : pal("white")) : (edge ? pal("grey") : pal("silver")));
      }
    if (facing == 1) c.fill(14, 9, 4, 4, pal("red"));
    c.fill(16, 1, 4, 3, pal("red"));
  }
  outline(c, pal("night"));
  return facing == 2 ? flip_x(c) : c;
}

Canvas airship(int facing) {
  Canvas c(32, 32);
  if (facing == 2 || facing == 4) {
    hull_side(c, "plum", "purple", "pink", 16);
    // Swept wings and a rotor on a short mast.
    for (int y = 10; y < 17; ++y)
      for (int x = 6 + (y - 10); x < 18; ++x) c.set(x, y, y == 10 ? pal("white") : pal("ice"));
    line(c, 17, 4, 17, 16, pal("umber"));
    line(c, 9, 4, 25, 4, pal("silver"));
    c.fill(15, 3, 5, 2, pal("yellow"));
    c.fill(27, 14, 3, 3, pal("yellow"));
  } else {
    hull_front(c, "plum", "purple", "pink", 14, facing == 1);
    for (int y = 15; y < 20; ++y)
      for (int x = 1; x < 31; ++x)
        if (std::abs(x - 16) > 5) c.set(x, y, y == 15 ? pal("white") : pal("ice"));
    line(c, 16, 4, 16, 14, pal("umber"));
    line(c, 6, 4, 26, 4, pal("silver"));
    c.fill(14, 3, 5, 2, pal("yellow"));
    if (facing == 1) c.fill(14, 20, 4, 3, pal("yellow"));
  }
  outline(c, pal("night"));
  return facing == 2 ? flip_x(c) : c;
}

// ---- battle backgrounds: 32×32 strips that repeat across the top ----------

// Rows fade to black at the bottom so the strip meets the dark stage.
Rgb fade(Rgb c, int y) { return y < 24 ? c : mix(c, pal("black"), (y - 23) * 256 / 9); }

struct Vista {
  const char* sky[3];    // top to bottom
  const char* land[3];   // light, mid, dark
  int horizon;           // first land row
  int hills;             // height of the hills above the horizon
  int kind;              // 0 hills, 1 trees, 2 rock ceiling, 3 waves, 4 pillars, 5 peaks
};

Canvas vista(const Vista& v, int seed) {
  Canvas c(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      Rgb col = pal(v.sky[y * 3 / v.horizon > 2 ? 2 : y * 3 / v.horizon]);
      // The land line: a periodic ridge over 32 pixels.
      const double ph = x * 3.14159 / 16.0;
      int ridge = v.horizon - int(v.hills * (0.5 + 0.3 * std::sin(ph + seed) + 0.2 * std::sin(2 * ph + seed * 2)));
      if (v.kind == 1) ridge = v.horizon - v.hills + ((x % 8) < 4 ? -(x % 4) : (x % 4) - 4) - 2;
      if (v.kind == 5) ridge = v.horizon - v.hills * (16 - std::abs((x % 16) - 8) * 2) / 16;
      if (y >= ridge) {
        const int depth = y - ridge;
        col = pal(depth < 1 ? v.land[0] : (depth < 5 ? v.land[1] : v.land[2]));
        if (hash_noise(x, y, seed) < 30) col = pal(v.land[2]);
      }
      if (v.kind == 2 && y < 8 - std::abs((x % 16) - 8) / 2) col = pal(v.land[2]);  // stalactites
      if (v.kind == 3 && y >= v.horizon && (x + 2 * y) % 11 == 0) col = pal(v.land[0]);  // wave crests
      if (v.kind == 4 && (x % 16 == 3 || x % 16 == 4 || x % 16 == 5)) col = pal(x % 16 == 3 ? v.land[0] : v.land[1]);
      c.set(x, y, fade(col, y));
    }
  // A few stars or glints in the sky.
  for (int i = 0; i < 4; ++i) {
    const int x = hash_noise(i, 1, seed) % 32, y = hash_noise(i, 2, seed) % (v.horizon / 2 + 1);
    if (v.kind != 2 && v.kind != 4) c.set(x, y, mix(c.get(x, y), pal("white"), 140));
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
  Canvas shadow(32, 32);
  ellipse(shadow, 5, 19, 22, 8, pal("night"));
  sheet.blit(shadow, 32, 128);
  return sheet;
}

Canvas build_battle_bg(const SheetContext&) {
  Canvas sheet(256, 64);
  const Vista v[11] = {
      {{"sky", "sky", "cyan"}, {"lime", "green", "moss"}, 20, 6, 0},          // 601 grassland
      {{"teal", "moss", "moss"}, {"green", "moss", "olive"}, 22, 12, 1},      // 602 forest
      {{"sky", "cyan", "ice"}, {"sky", "blue", "navy"}, 16, 0, 3},            // 603 sea
      {{"yellow", "tan", "skin"}, {"skin", "tan", "ochre"}, 20, 5, 0},        // 611 desert
      {{"night", "night", "plum"}, {"brown", "umber", "night"}, 24, 3, 2},    // 612 cave
      {{"sky", "ice", "ice"}, {"silver", "stone", "ash"}, 24, 14, 5},         // 613 mountain
      {{"ice", "ice", "white"}, {"white", "ice", "sky"}, 20, 7, 0},           // 614 snow
      {{"plum", "umber", "umber"}, {"grey", "stone", "ash"}, 24, 0, 4},       // 615 castle halls
      {{"night", "indigo", "purple"}, {"purple", "plum", "night"}, 22, 6, 0}, // 616 world beyond
      {{"cyan", "ice", "white"}, {"white", "ice", "yellow"}, 22, 4, 4},       // 617 heavens
      {{"black", "plum", "red"}, {"orange", "red", "umber"}, 22, 10, 5},      // 618 demon world, volcano
  };
  for (int i = 0; i < 3; ++i) sheet.blit(vista(v[i], 3 + i), 32 + 32 * i, 0, false);
  for (int i = 0; i < 8; ++i) sheet.blit(vista(v[3 + i], 11 + i), 32 * i, 32, false);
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
