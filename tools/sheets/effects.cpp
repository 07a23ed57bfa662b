// Battle effect sheets: eight 32×32 frames per element. Frame 0 is the
// weapon streak, 1 a wide strike, 2 and 3 small and large impacts, 4..7 the
// growing bolt.
#include <cmath>

#include "sheets.h"

namespace {

struct Element {
  const char* c[4];  // core (lightest) to rim (darkest)
  int rays;          // points of the burst outline
  int style;         // 0 plain, 1 flames, 2 rocks, 3 swirl, 4 drops, 5 cross, 6 orb, 7 bubbles, 8 rings, 9 wisps
};

const Element kElements[10] = {
    {{"white", "ice", "silver", "grey"}, 4, 0},      // slash
    {{"yellow", "orange", "red", "umber"}, 7, 1},    // fire
    {{"tan", "ochre", "brown", "umber"}, 5, 2},      // earth
    {{"white", "lime", "green", "teal"}, 3, 3},      // wind
    {{"white", "cyan", "sky", "blue"}, 6, 4},        // water
    {{"white", "yellow", "skin", "tan"}, 4, 5},      // holy
    {{"pink", "purple", "plum", "night"}, 5, 6},     // dark
    {{"lime", "khaki", "purple", "plum"}, 6, 7},     // poison
    {{"white", "ice", "cyan", "sky"}, 8, 8},         // spirit
    {{"ice", "silver", "grey", "plum"}, 5, 9},       // undeath
};

Rgb tone(const Element& e, int level) { return pal(e.c[level < 0 ? 0 : (level > 3 ? 3 : level)]); }

// A burst of radius r at the frame centre in the element's style.
void burst(Canvas& c, const Element& e, double r, int seed) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x - 15.5, dy = y - 15.5;
      const double a = std::atan2(dy, dx);
      double d = std::hypot(dx, dy);
      double edge = r * (0.8 + 0.25 * std::cos(e.rays * a + seed));
      if (e.style == 1) edge = r * (0.75 + 0.35 * std::max(0.0, -std::sin(a)) * (0.6 + 0.4 * std::cos(7 * a + seed)));
      if (e.style == 3) d = std::hypot(dx, dy) * (1.0 + 0.25 * std::sin(a * 2 + d * 0.5));
      if (e.style == 5 && (std::abs(dx) < 2.0 || std::abs(dy) < 2.0)) edge = r * 1.4;
      if (d > edge) continue;
      const int level = int(d / edge * 4.0);
      Rgb col = tone(e, level);
      if (e.style == 8 && (int(d) % 4 == 3)) col = tone(e, 0);
      if (e.style == 6 && d < edge * 0.5) col = pal("black");
      if (hash_noise(x, y, seed) < 20) col = tone(e, level + 1);
      c.set(x, y, col);
    }
  // Particles around the burst.
  for (int i = 0; i < 8; ++i) {
    const double a = i * 0.785 + seed;
    const int px = 16 + int(std::cos(a) * (r + 3)), py = 16 + int(std::sin(a) * (r + 3));
    switch (e.style) {
      case 2: c.fill(px - 1, py - 1, 3, 3, tone(e, 2)); c.set(px - 1, py - 1, tone(e, 0)); break;
      case 4: c.set(px, py, tone(e, 0)); c.set(px, py + 1, tone(e, 1)); break;
      case 7: ring(c, px, py, 1, tone(e, 0)); break;
      case 9: c.set(px, py, tone(e, 0)); c.set(px, py - 1, tone(e, 1)); c.set(px + 1, py - 2, tone(e, 2)); break;
      default: c.set(px, py, tone(e, i % 2)); break;
    }
  }
}

// A curved streak from the top right to the bottom left.
void streak(Canvas& c, const Element& e, int width) {
  for (int t = 0; t < 28; ++t) {
    const double u = t / 27.0;
    const int x = int(28 - 24 * u), y = int(3 + 24 * u + 5 * std::sin(u * 3.14159));
    const int w = int(width * std::sin(u * 3.14159)) + 1;
    for (int k = -w; k <= w; ++k) {
      const int lv = std::abs(k) * 3 / (w + 1);
      c.set(x + k, y + k / 2, tone(e, lv));
    }
  }
}

void spark(Canvas& c, const Element& e, int r) {
  for (int k = -r; k <= r; ++k) {
    const int lv = std::abs(k) * 3 / (r + 1);
    c.set(16 + k, 16, tone(e, lv));
    c.set(16, 16 + k, tone(e, lv));
    if (std::abs(k) < r * 2 / 3) c.set(16 + k, 16 + k, tone(e, lv + 1)), c.set(16 + k, 16 - k, tone(e, lv + 1));
  }
  disc(c, 16, 16, r / 4, tone(e, 0));
}

}  // namespace

Canvas build_effect(const SheetContext&, int n) {
  if (n < 1 || n > 10) die("no effect sheet " + std::to_string(n));
  const Element& e = kElements[n - 1];
  Canvas sheet(256, 32);
  for (int f = 0; f < 8; ++f) {
    Canvas c(32, 32);
    if (f == 0) streak(c, e, 3);
    else if (f == 1) { streak(c, e, 5); spark(c, e, 5); }
    else if (f == 2) spark(c, e, 6);
    else if (f == 3) burst(c, e, 8, n * 3);
    else burst(c, e, 5 + 3 * (f - 4), n * 5 + f);
    outline(c, pal("night"));
    sheet.blit(c, 32 * f, 0);
  }
  return sheet;
}
