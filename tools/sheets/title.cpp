// The title picture: NOVARETH in large gold letters over a night landscape
// with a lakeside shrine. The middle band where the menu is written stays
// dark and quiet.
#include <cmath>

#include "sheets.h"

namespace {

// Ordered dither between two palette colours, t in 0..16.
Rgb dither(Rgb a, Rgb b, int t, int x, int y) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return bayer[y & 3][x & 3] < t ? b : a;
}

// 5×7 capitals of the game's name.
const char* glyph(char ch) {
  switch (ch) {
    case 'N': return "X...XXX..XX.X.XX..XXX...XX...XX...X";
    case 'O': return ".XXX.X...XX...XX...XX...XX...X.XXX.";
    case 'V': return "X...XX...XX...XX...X.X.X..X.X...X..";
    case 'A': return "..X...X.X.X...XX...XXXXXXX...XX...X";
    case 'R': return "XXXX.X...XX...XXXXX.X.X..X..X.X...X";
    case 'E': return "XXXXXX....X....XXXX.X....X....XXXXX";
    case 'T': return "XXXXX..X....X....X....X....X....X..";
    case 'H': return "X...XX...XX...XXXXXXX...XX...XX...X";
    default: return nullptr;
  }
}

void draw_logo(Canvas& c, const char* text, int x0, int y0, int s) {
  Canvas logo(c.w, c.h);
  int pen = x0;
  for (const char* p = text; *p; ++p) {
    const char* g = glyph(*p);
    for (int gy = 0; gy < 7; ++gy)
      for (int gx = 0; gx < 5; ++gx)
        if (g[gy * 5 + gx] == 'X')
          for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i) {
              const int y = gy * s + j;
              // Gold that brightens toward the top, with a light top edge per block.
              const char* col = y < 7 * s / 3 ? "yellow" : (y < 7 * s * 2 / 3 ? "tan" : "orange");
              Rgb rgb = pal(col);
              if (j == 0 && gy == 0) rgb = pal("white");
              logo.set(pen + gx * s + i, y0 + y, rgb);
            }
    pen += 6 * s;
  }
  // A drop shadow, then a dark outline two pixels wide.
  Canvas shadow = logo;
  for (auto& px : shadow.px)
    if (!(px == KEY_RGB)) px = pal("plum");
  c.blit(shadow, 3, 3);
  outline(logo, pal("umber"));
  outline(logo, pal("night"));
  c.blit(logo, 0, 0);
}

}  // namespace

Canvas build_title(const SheetContext&) {
  Canvas c(320, 240);
  const Rgb night = pal("night"), indigo = pal("indigo"), navy = pal("navy"), black = pal("black");
  // Sky: black at the top through night to indigo at the horizon (y 150).
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 320; ++x) {
      Rgb col = y < 60 ? dither(black, night, y * 16 / 60, x, y) : dither(night, indigo, (y - 60) * 16 / 90, x, y);
      c.set(x, y, col);
    }
  // Stars, kept out of the menu's band.
  for (int i = 0; i < 90; ++i) {
    const int x = hash_noise(i, 1, 77) * 320 / 256, y = hash_noise(i, 2, 77) * 140 / 256;
    if (x > 100 && x < 260 && y > 110) continue;
    c.set(x, y, pal(i % 7 == 0 ? "yellow" : (i % 3 ? "silver" : "white")));
    if (i % 11 == 0) {
      c.set(x - 1, y, pal("grey")), c.set(x + 1, y, pal("grey")), c.set(x, y - 1, pal("grey")), c.set(x, y + 1, pal("grey"));
    }
  }
  // A large crescent moon at the upper right.
  // A crescent: the lit disc minus an offset one.
  for (int y = 80; y < 120; ++y)
    for (int x = 254; x < 296; ++x) {
      const int d1 = (x - 274) * (x - 274) + (y - 100) * (y - 100);
      const int d2 = (x - 283) * (x - 283) + (y - 95) * (y - 95);
      if (d1 <= 15 * 15 && d2 > 13 * 13) c.set(x, y, d1 > 13 * 13 ? pal("skin") : pal("white"));
    }
  // Far mountains, dark violet, low across the whole width.
  for (int x = 0; x < 320; ++x) {
    const int h = 150 - int(12 + 10 * std::sin(x * 0.023 + 1.0) + 6 * std::sin(x * 0.071));
    for (int y = h; y < 150; ++y) c.set(x, y, y == h ? pal("purple") : pal("plum"));
  }
  // The lake: calm water with the moon's reflection off to the right.
  for (int y = 150; y < 196; ++y)
    for (int x = 0; x < 320; ++x) {
      Rgb col = dither(indigo, night, (y - 150) * 16 / 46, x, y);
      if (x > 262 && x < 292 && (y % 3 == 0) && hash_noise(x, y, 5) < 120) col = pal("skin");
      c.set(x, y, col);
    }
  for (int k = 0; k < 10; ++k) {
    const int y = 154 + 4 * k, x = 20 + hash_noise(k, 9, 3) % 60;
    for (int i = 0; i < 8; ++i) c.set(x + i, y, navy);
  }
  // The near shore: a grass hill along the bottom.
  for (int x = 0; x < 320; ++x) {
    const int top = 196 + int(6 * std::sin(x * 0.03) + 3 * std::sin(x * 0.11));
    for (int y = top; y < 240; ++y) {
      Rgb col = y == top ? pal("green") : dither(pal("moss"), pal("slate"), (y - top) * 16 / 30, x, y);
      c.set(x, y, col);
    }
  }
  // A shrine gate on the left shore, lit from within.
  Canvas gate(40, 44);
  gate.fill(0, 0, 40, 4, pal("red"));
  gate.fill(2, 4, 36, 2, pal("rose"));
  gate.fill(4, 11, 32, 3, pal("red"));
  gate.fill(7, 4, 5, 40, pal("red"));
  gate.fill(28, 4, 5, 40, pal("red"));
  gate.fill(7, 4, 2, 40, pal("rose"));
  gate.fill(28, 4, 2, 40, pal("rose"));
  gate.fill(0, 0, 40, 1, pal("rose"));
  outline(gate, pal("black"));
  c.blit(gate, 24, 160);
  // Lanterns glowing beside it.
  for (int k = 0; k < 2; ++k) {
    const int x = 12 + 62 * k, y = 186;
    c.fill(x, y, 6, 7, pal("yellow"));
    c.fill(x + 1, y + 1, 4, 5, pal("orange"));
    c.fill(x + 2, y + 7, 2, 12, pal("ash"));
    disc(c, x + 3, y + 3, 1, pal("white"));
  }
  // A cloaked traveller with a rod on the hill at the right, facing the lake.
  Canvas hero(14, 28);
  ellipse(hero, 4, 0, 7, 7, pal("umber"));        // hair
  hero.fill(5, 3, 5, 4, pal("skin"));
  hero.fill(4, 7, 7, 14, pal("teal"));            // coat
  hero.fill(5, 7, 2, 14, pal("cyan"));
  hero.fill(6, 8, 3, 8, pal("white"));            // under-dress
  hero.fill(4, 21, 3, 6, pal("night"));
  hero.fill(8, 21, 3, 6, pal("night"));
  line(hero, 12, 2, 12, 27, pal("tan"));          // rod
  hero.set(13, 3, pal("white")), hero.set(13, 5, pal("white")), hero.set(11, 4, pal("white"));
  outline(hero, pal("black"));
  c.blit(hero, 262, 176);
  // The name, large, with a subtitle rule beneath.
  draw_logo(c, "NOVARETH", 42, 26, 5);
  for (int x = 60; x < 260; ++x) c.set(x, 72, (x / 2) % 2 ? pal("tan") : pal("ochre"));
  disc(c, 160, 72, 2, pal("yellow"));
  return c;
}
