// Vehicles, battle backgrounds and the defeat dissolve.
#include <cmath>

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
  sheet.blit(airship_shadow(), 32, 128);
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
