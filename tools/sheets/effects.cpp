// Battle effect sheets: eight 32×32 frames per element.
//   0     the weapon streak, a crescent from the top right to the bottom left
//         (the battle slides it down-left across the target over 4 frames)
//   1     two crossed streaks
//   2, 3  a small and a large impact of the element (shown at random places)
//   4..7  the spell bolt: start, growth, peak filling the frame, fade
// Each element has its own shape so the ten read apart even at a glance.
#include <cmath>

#include "sheets.h"

namespace {

constexpr double kPi = 3.14159265358979;

enum Style { SLASH, FLAME, ROCKS, GUST, SPLASH, CROSS, ORB, BUBBLES, RINGS, WISPS };

struct Element {
  const char* c[4];  // core (lightest) to rim (darkest)
  Style style;
};

const Element kElements[10] = {
    {{"white", "ice", "silver", "grey"}, SLASH},
    {{"white", "yellow", "orange", "red"}, FLAME},  // white-hot at the heart, so the fire bolt reads bright
    {{"tan", "ochre", "brown", "umber"}, ROCKS},
    {{"white", "lime", "green", "teal"}, GUST},
    {{"white", "cyan", "sky", "blue"}, SPLASH},
    {{"white", "yellow", "skin", "tan"}, CROSS},
    {{"pink", "purple", "plum", "black"}, ORB},
    {{"lime", "khaki", "purple", "plum"}, BUBBLES},
    {{"white", "ice", "cyan", "sky"}, RINGS},
    {{"ice", "silver", "grey", "purple"}, WISPS},
};

Rgb tone(const Element& e, int level) { return pal(e.c[level < 0 ? 0 : (level > 3 ? 3 : level)]); }

// Level 0 (core) .. 3 (rim) of the element's shape of size r at offset
// (dx, dy) from the frame centre, or -1 outside it.
int shape(const Element& e, double dx, double dy, double r, int seed) {
  const double d = std::hypot(dx, dy), a = std::atan2(dy, dx);
  auto by_depth = [](double dist, double edge) { return dist > edge ? -1 : std::min(3, int(dist / edge * 4.0)); };
  switch (e.style) {
    case SLASH: {  // a four-pointed glint with thin diagonal blades
      const double blade = std::min(std::abs(dx - dy), std::abs(dx + dy)) / 1.414;
      if (blade < 1.6 && d < r) return by_depth(d, r);
      const double edge = r * 0.35 * (0.55 + 0.45 * std::pow(std::abs(std::cos(2 * a)), 6));
      return by_depth(d, std::max(edge, r * 0.22));
    }
    case FLAME: {  // tongues licking upward from a broad, round base, a large bright heart
      const double cy = dy - r * 0.4;
      const double dd = std::hypot(dx, cy), aa = std::atan2(cy, dx);
      const double up = std::max(0.0, -std::sin(aa));
      const double edge = r * (0.7 + 0.9 * std::pow(up, 1.5) * (0.6 + 0.4 * std::cos(6 * aa + seed)));
      return dd > edge ? -1 : std::min(3, int(dd / edge * 3.4));
    }
    case ROCKS: {  // a jagged ring of shards thrown outward
      const int sector = int(std::floor((a + kPi) / (2 * kPi) * 7));
      const double mid = r * (0.6 + 0.08 * (hash_noise(sector, 0, seed) % 4));
      const double far = std::abs(d - mid), width = r * (0.28 - 0.02 * (sector % 3));
      const double gap = std::fmod((a + kPi) / (2 * kPi) * 7, 1.0);
      if (gap < 0.18 || far > width) return d < r * 0.25 ? by_depth(d, r * 0.25) : -1;
      return dy - dx < 0 ? 0 + int(far / width * 2) : 1 + int(far / width * 2);  // lit towards the top right
    }
    case GUST: {  // three curling arms
      if (d > r) return -1;
      double arm = std::fmod((a + kPi) / (2 * kPi / 3) + d * 0.09 * 3, 1.0);
      if (arm < 0) arm += 1;
      if (arm > 0.42 && d > r * 0.2) return -1;
      return std::min(3, int(arm * 6) + int(d / r * 2));
    }
    case SPLASH: {  // a crown of water: ring with spikes and a bright core
      const double crest = r * (0.72 + 0.22 * std::pow(std::abs(std::cos(4 * a + seed)), 4));
      if (d < r * 0.3) return by_depth(d, r * 0.3);
      if (d < crest && d > r * 0.5) return 1 + int((d - r * 0.5) / (crest - r * 0.5 + 0.01) * 2.9);
      return -1;
    }
    case CROSS: {  // a cross of light with a halo
      const double w = std::max(0.6, 2.4 * (1.0 - d / r));
      if ((std::abs(dx) < w || std::abs(dy) < w) && d < r) return std::min(2, int(d / r * 3));
      const double diag = std::min(std::abs(dx - dy), std::abs(dx + dy)) / 1.414;
      if (diag < 0.9 && d < r * 0.6) return 2;
      if (d < r * 0.42) return by_depth(d, r * 0.42);
      if (std::abs(d - r * 0.62) < 0.8) return 3;
      return -1;
    }
    case ORB: {  // a black heart with a violet rim and tendrils
      const double edge = r * (0.7 + 0.3 * std::pow(std::abs(std::cos(2.5 * a + d * 0.25 + seed)), 3));
      if (d > edge) return -1;
      if (d < edge * 0.55) return 3;
      return d > edge - 1.2 ? 0 : (d > edge * 0.8 ? 1 : 2);
    }
    case BUBBLES: {  // a cluster of bubbles around a green cloud
      static const double P[7][3] = {{0, 0, 0.45}, {-0.55, -0.4, 0.3}, {0.55, -0.45, 0.28}, {-0.6, 0.45, 0.26},
                                     {0.6, 0.5, 0.3}, {0, -0.78, 0.2}, {0.05, 0.8, 0.2}};
      for (const auto& p : P) {
        const double bx = dx - p[0] * r, by = dy - p[1] * r, br = p[2] * r + 0.8;
        const double bd = std::hypot(bx, by);
        if (bd > br) continue;
        if (bx < -br * 0.2 && by < -br * 0.2 && bd > br * 0.45 && bd < br * 0.8) return 0;  // the shine
        return bd > br - 1.1 ? 2 : (bd > br * 0.6 ? 1 : 3);
      }
      return -1;
    }
    case RINGS: {  // concentric waves of the mind
      if (d > r) return -1;
      const int band = int(d) % 5;
      if (d < r * 0.25) return 0;
      return band == 0 ? 0 : (band == 1 ? 1 : (band == 4 ? 2 : -1));
    }
    case WISPS: {  // pale flames curling up around a dark centre
      const double cy = dy - r * 0.1;
      const double aa = std::atan2(cy, dx), dd = std::hypot(dx, cy);
      const double arms = 0.5 + 0.5 * std::cos(4 * aa + dd * 0.35 + seed);
      const double edge = r * (0.45 + 0.55 * std::pow(arms, 3));
      if (dd > edge) return -1;
      if (dd < r * 0.2) return 3;
      return std::min(3, int(dd / edge * 3.5));
    }
  }
  return -1;
}

// Paints the shape of size r; `thin` (0..256) knocks holes into it and
// hollows the middle for the fading frame.
void paint_shape(Canvas& c, const Element& e, double r, int seed, int thin = 0) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double dx = x - 15.5, dy = y - 15.5;
      int level = shape(e, dx, dy, r, seed);
      if (level < 0) continue;
      if (thin > 0) {
        if (std::hypot(dx, dy) < r * thin / 512.0) continue;
        if (hash_noise(x, y, seed + 11) < thin / 2) continue;
        level += 1;
      } else if (hash_noise(x, y, seed) < 14) {
        level += 1;
      }
      c.set(x, y, tone(e, level));
    }
}

// Sparks flung outward at distance dist (larger for later frames).
void sparks(Canvas& c, const Element& e, double dist, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    const double a = i * 2 * kPi / count + (hash_noise(i, 5, seed) % 40) / 40.0;
    const double rr = dist * (0.85 + (hash_noise(i, 6, seed) % 30) / 100.0);
    const int px = 16 + int(std::lround(std::cos(a) * rr)), py = 16 + int(std::lround(std::sin(a) * rr));
    switch (e.style) {
      case ROCKS: c.fill(px - 1, py - 1, 2, 2, tone(e, 2)); c.set(px - 1, py - 1, tone(e, 0)); break;
      case SPLASH: c.set(px, py, tone(e, 0)); c.set(px, py + 1, tone(e, 2)); break;
      case BUBBLES: c.set(px, py, tone(e, 0)); c.set(px + 1, py, tone(e, 2)); c.set(px, py + 1, tone(e, 2)); break;
      case FLAME: case WISPS: c.set(px, py, tone(e, 0)); c.set(px, py + 1, tone(e, 1)); break;
      default: c.set(px, py, tone(e, i % 2)); break;
    }
  }
}

// A crescent streak from the top right to the bottom left, widest in the
// middle and bowed towards the bottom right; the element's colours run
// from the bright cutting edge to the trailing rim.
void streak(Canvas& c, const Element& e, bool mirrored, int width) {
  for (int t = 0; t <= 60; ++t) {
    const double u = t / 60.0;
    double x = 30 - 28 * u, y = 1 + 28 * u;
    const double bow = 6.0 * std::sin(u * kPi);
    x += bow * 0.7, y += bow * 0.7;
    const double w = width * std::sin(u * kPi) + 0.6;
    for (double k = 0; k <= w; k += 0.5) {
      const int lv = int(k / (w + 0.01) * 4);
      int px = int(std::lround(x - k * 0.7)), py = int(std::lround(y - k * 0.7));
      if (mirrored) px = 31 - px;
      c.set(px, py, tone(e, lv));
    }
  }
}

}  // namespace

Canvas build_effect(const SheetContext&, int n) {
  if (n < 1 || n > 10) die("no effect sheet " + std::to_string(n));
  const Element& e = kElements[n - 1];
  Canvas sheet(256, 32);
  const int seed = n * 7;
  const bool fire = e.style == FLAME;
  for (int f = 0; f < 8; ++f) {
    Canvas c(32, 32);
    switch (f) {
      case 0: streak(c, e, false, 5); break;
      case 1: streak(c, e, false, 4); streak(c, e, true, 4); break;
      case 2: paint_shape(c, e, 9, seed); sparks(c, e, 12, 6, seed); break;
      case 3: paint_shape(c, e, 13, seed + 1); sparks(c, e, 14.5, 8, seed + 1); break;
      // the bolt; fire swells sooner and fades slower, so it reads as a blaze
      case 4: paint_shape(c, e, fire ? 8 : 6, seed + 2); sparks(c, e, 9, 4, seed + 2); break;          // start
      case 5: paint_shape(c, e, fire ? 13 : 11, seed + 3); sparks(c, e, 13.5, 8, seed + 3); break;     // growing
      case 6: paint_shape(c, e, 15.5, seed + 4); break;                                               // peak
      default: paint_shape(c, e, 15.5, seed + 4, fire ? 140 : 300); sparks(c, e, 15, 10, seed + 5); break;  // fade
    }
    outline(c, pal("night"));
    sheet.blit(c, 32 * f, 0);
  }
  return sheet;
}
