// The system sheet: both window frames, the hand cursor, the skill marks and
// the ten full-screen flash pictures.
#include <cmath>
#include <vector>

#include "sheets.h"

namespace {

// A colour ramp: t in 0..256 along evenly spaced stops.
Rgb ramp(const std::vector<Rgb>& stops, int t) {
  if (t <= 0) return stops.front();
  if (t >= 256) return stops.back();
  const int seg = int(stops.size()) - 1;
  const int pos = t * seg;
  const int i = pos / 256, f = pos % 256;
  return mix(stops[i], stops[i + 1], f);
}

struct FrameStyle {
  Rgb band[8];      // colour at distance 0..7 from the outer edge
  Rgb interior[8];  // the interior cell, one colour per row (it is stretched)
};

FrameStyle style_blue() {
  FrameStyle s;
  const Rgb mat = mixp("indigo", "night", 90);
  const Rgb b[8] = {pal("night"), pal("silver"), pal("white"), pal("ice"),
                    pal("silver"), pal("night"), mat, mat};
  for (int i = 0; i < 8; ++i) s.band[i] = b[i];
  const std::vector<Rgb> stops = {mixp("blue", "sky", 60), pal("blue"), mixp("blue", "indigo", 150),
                                  pal("indigo"), mixp("indigo", "night", 110)};
  for (int i = 0; i < 8; ++i) s.interior[i] = ramp(stops, i * 256 / 7);
  return s;
}

FrameStyle style_message() {
  FrameStyle s;
  const Rgb mat = pal("night");
  const Rgb b[8] = {pal("black"), pal("ochre"), pal("tan"), pal("skin"),
                    pal("ochre"), pal("black"), mat, mat};
  for (int i = 0; i < 8; ++i) s.band[i] = b[i];
  const std::vector<Rgb> stops = {mixp("plum", "night", 120), pal("night"), mixp("night", "black", 110)};
  for (int i = 0; i < 8; ++i) s.interior[i] = ramp(stops, i * 256 / 7);
  return s;
}

// Paints the 32×32 block the nine frame parts are cut from: corners at the
// four 8×8 corners, edges between them, the interior cell at (8, 8).
void paint_frame(Canvas& c, int x0, const FrameStyle& s) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool left = x < 8, right = x >= 24, top = y < 8, bottom = y >= 24;
      Rgb col;
      if ((left || right) && (top || bottom)) {
        // Rounded corner: distance from a circle of radius 8 around the
        // inner corner point.
        const double cx = left ? 8.0 : 24.0, cy = top ? 8.0 : 24.0;
        const double dist = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        const int d = int(std::floor(8.0 - dist));
        col = s.band[d < 0 ? 0 : (d > 7 ? 7 : d)];
      } else if (top) {
        col = s.band[y];
      } else if (bottom) {
        col = s.band[31 - y];
      } else if (left) {
        col = s.band[x];
      } else if (right) {
        col = s.band[31 - x];
      } else {
        col = s.interior[(y - 8) * 8 / 16];
        if (y < 16) col = s.interior[y - 8];
      }
      c.set(x0 + x, y, col);
    }
}

// A radial burst of colour stops from the centre outwards; rays adds a
// star pattern of that many points (0 for none).
Canvas burst(const std::vector<Rgb>& stops, int rays, int ray_strength, int seed) {
  Canvas c(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double dx = x - 7.5, dy = y - 7.5;
      double r = std::hypot(dx, dy) / 10.6;  // 0 at the centre, 1 at a corner
      if (rays > 0) r -= ray_strength / 256.0 * std::cos(rays * std::atan2(dy, dx)) * (0.3 + r);
      int t = int(r * 256) + (hash_noise(x, y, seed) % 24) - 12;
      c.set(x, y, ramp(stops, t));
    }
  return c;
}

}  // namespace

Canvas build_system(const SheetContext& ctx) {
  Canvas sheet(176, 64);
  paint_frame(sheet, 32, style_blue());
  paint_frame(sheet, 0, style_message());

  const auto g = grids_of(ctx, "system.txt");
  sheet.blit(grid(g, "cursor"), 0, 32);
  sheet.blit(grid(g, "mark_on"), 16, 32);
  sheet.blit(grid(g, "mark_off"), 24, 32);
  sheet.blit(grid(g, "star"), 32, 32);

  // 431: the warp shutter, dark iron slats that read the same however far
  // they are stretched downwards.
  Canvas shutter(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int s = x % 4;
      shutter.set(x, y, s == 0 ? pal("black") : s == 1 ? pal("indigo") : s == 2 ? pal("night") : pal("black"));
    }
  sheet.blit(shutter, 16, 48, false);

  struct Flash {
    std::vector<const char*> stops;
    int rays, strength;
  };
  const Flash flashes[9] = {
      {{"white", "yellow", "orange", "red", "umber"}, 6, 50},    // 432 fire
      {{"tan", "ochre", "brown", "umber", "olive"}, 4, 30},      // 433 earth
      {{"white", "lime", "green", "teal", "moss"}, 5, 70},       // 434 wind
      {{"white", "cyan", "sky", "blue", "navy"}, 0, 0},          // 435 water
      {{"white", "white", "yellow", "skin", "tan"}, 8, 40},      // 436 holy
      {{"pink", "purple", "plum", "night", "black"}, 0, 0},      // 437 dark
      {{"lime", "khaki", "purple", "plum", "night"}, 3, 40},     // 438 poison
      {{"white", "white", "white", "ice", "ice"}, 0, 0},         // 439 spirit, the battle flash
      {{"ice", "silver", "grey", "ash", "plum"}, 5, 40},         // 440 undeath
  };
  for (int i = 0; i < 9; ++i) {
    std::vector<Rgb> stops;
    for (const char* n : flashes[i].stops) stops.push_back(pal(n));
    sheet.blit(burst(stops, flashes[i].rays, flashes[i].strength, 31 + i), 32 + 16 * i, 48, false);
  }
  return sheet;
}
