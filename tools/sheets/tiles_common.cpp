/*
 * Shared drawing helpers for the tile painters, each building or changing a Canvas with colours
 * looked up by name through pal. Every random-looking choice comes from smooth_noise or hash_noise
 * keyed by a seed, so a painter returns the same picture each time it runs. texture, bricks,
 * planks and wall_cap assume a 16×16 tile, while on and outlined work on copies and leave their
 * inputs unchanged.
 */
#include <vector>

#include "tiles.h"

Canvas texture(std::initializer_list<const char*> colors, int seed, int cell, int grain) {
  std::vector<Rgb> cols;
  for (const char* n : colors) cols.push_back(pal(n));
  Canvas c(16, 16);
  const int n = int(cols.size());
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Smooth noise gives broad patches and hash noise adds grain of up to ±grain; the clamped
      // 0..255 value is then split into n equal bands, so with 4 colours v = 200 picks 200*4/256 =
      // 3, the last and lightest one, and a colour named twice gets twice the share.
      int v = smooth_noise(x, y, cell, 16, seed) + (hash_noise(x, y, seed + 7) - 128) * grain / 128;
      v = v < 0 ? 0 : (v > 255 ? 255 : v);
      c.set(x, y, cols[v * n / 256]);
    }
  return c;
}

void wrap_blit(Canvas& tile, const Canvas& sprite, int x, int y) {
  for (int j = 0; j < sprite.h; ++j)
    for (int i = 0; i < sprite.w; ++i) {
      const Rgb p = sprite.get(i, j);
      if (p == KEY_RGB) continue;
      // The double modulo wraps negative offsets too: x = -3 with i = 0 gives (-3 % 16 + 16) % 16
      // = 13.
      tile.set(((x + i) % tile.w + tile.w) % tile.w, ((y + j) % tile.h + tile.h) % tile.h, p);
    }
}

Canvas outlined(const Canvas& sprite) {
  Canvas s = sprite;
  outline(s, pal("night"));
  return s;
}

Canvas on(const Canvas& base, const Canvas& sprite, int x, int y) {
  Canvas c = base;
  c.blit(sprite, x, y);
  return c;
}

void speckle(Canvas& c, const char* color, int p, int seed) {
  const Rgb col = pal(color);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (hash_noise(x, y, seed) < p) c.set(x, y, col);
}

Canvas bricks(const char* mortar, const char* face, const char* light, int bw, int bh, int seed) {
  Canvas c(16, 16, pal(mortar));
  for (int row = 0; row * bh < 16; ++row) {
    // Odd rows shift by half a brick, and the loop starts one brick left of 0 and ends one brick
    // past 16 so cut bricks fill both edges.
    const int off = (row % 2) * (bw / 2);
    for (int bx = -bw; bx < 16 + bw; bx += bw) {
      const int x0 = bx + off;
      const int shade = hash_noise(bx, row, seed) % 3;
      // Stopping one short of bh and bw leaves the brick's last row and column as mortar, which
      // forms the joints.
      for (int y = row * bh; y < row * bh + bh - 1; ++y)
        for (int x = x0; x < x0 + bw - 1; ++x) {
          if (x < 0 || x >= 16) continue;
          Rgb col = pal(face);
          if (y == row * bh || x == x0) col = pal(light);
          // About one brick in three (shade 0) has its face dimmed towards the mortar, but its lit
          // top row and left column are kept.
          if (shade == 0 && !(y == row * bh || x == x0)) col = mix(pal(face), pal(mortar), 70);
          c.set(x, y, col);
        }
    }
  }
  return c;
}

Canvas planks(const char* dark, const char* mid, const char* light, bool vertical, int seed) {
  Canvas c(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int a = vertical ? x : y, b = vertical ? y : x;
      // Boards are 4 pixels wide: the last one is a dark seam and the first is lit; joint adds a
      // single dark end joint at a seeded place along each board.
      const int board = a / 4, within = a % 4;
      const int joint = (hash_noise(board, 0, seed) % 16);
      Rgb col = pal(mid);
      if (within == 3 || b == joint) col = pal(dark);
      else if (within == 0) col = pal(light);
      else if (hash_noise(x, y, seed) < 30) col = mix(pal(mid), pal(dark), 110);
      c.set(x, y, col);
    }
  return c;
}

void bevel(Canvas& c, int x, int y, int w, int h, const char* light, const char* dark) {
  for (int i = 0; i < w; ++i) {
    c.set(x + i, y, pal(light));
    c.set(x + i, y + h - 1, pal(dark));
  }
  // The sides are drawn after the top and bottom, so the bottom-left corner ends up light and the
  // top-right corner ends up dark.
  for (int j = 0; j < h; ++j) {
    c.set(x, y + j, pal(light));
    c.set(x + w - 1, y + j, pal(dark));
  }
}

void wall_cap(Canvas& c, const char* top, const char* light, const char* shadow) {
  for (int x = 0; x < 16; ++x) {
    c.set(x, 0, pal(top));
    c.set(x, 1, pal(light));
    c.set(x, 2, pal(light));
    c.set(x, 3, pal(shadow));
    c.set(x, 14, mix(c.get(x, 14), pal(shadow), 100));
    c.set(x, 15, pal(shadow));
  }
}
