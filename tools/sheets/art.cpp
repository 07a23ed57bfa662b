/*
 * Holds the sheet builder's drawing kit. load_palette fills one shared name-to-colour table, which
 * pal, snap_to_palette and load_grids all read, so it must run before any of them. load_grids
 * turns text blocks into Canvas sprites that grid then looks up. The remaining functions are
 * stateless painters over a Canvas. Noise is pure integer hashing, so sheets come out identical on
 * every run.
 */
#include "art.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// Filled only by load_palette; a later line with the same name overwrites the earlier colour.
std::map<std::string, Rgb> g_palette;
}

// Used where a bad name leaves no sheet worth finishing: the message is prefixed with the tool
// name and the process exits with status 1.
void die(const std::string& message) {
  std::fprintf(stderr, "novareth-sheets: %s\n", message.c_str());
  std::exit(1);
}

// Blank and '#' lines are skipped, and any other line must be a name and exactly six hex digits. A
// file holding only comments returns false.
bool load_palette(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream ls(text);
    std::string name, hex;
    if (!(ls >> name >> hex) || hex.size() != 6) return false;
    const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    g_palette[name] = Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
  }
  return !g_palette.empty();
}

Rgb pal(const std::string& name) {
  auto it = g_palette.find(name);
  if (it == g_palette.end()) die("unknown palette colour '" + name + "'");
  return it->second;
}

// Pixels already equal to a palette colour and key-colour pixels are left as they are. With an
// empty palette nothing changes, and with a single colour dithering is skipped.
void snap_to_palette(Canvas& c, bool dither) {
  // 4×4 ordered dither thresholds; cells are multiples of 4 pixels, so the
  // pattern is the same in every cell and tiles stay seamless.
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Squared RGB distance, weighted 3:6:1 so green differences count most and blue least.
  auto dist = [](Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 6 * dg * dg + db * db;
  };
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const Rgb p = c.get(x, y);
      if (p == KEY_RGB) continue;
      const Rgb* best = nullptr;
      const Rgb* second = nullptr;
      for (const auto& [name, col] : g_palette) {
        // The strict < keeps the earlier map entry (alphabetical by name) as best on a tie.
        if (!best || dist(p, col) < dist(p, *best)) second = best, best = &col;
        else if (!second || dist(p, col) < dist(p, *second)) second = &col;
      }
      if (!best || *best == p) continue;
      Rgb out = *best;
      if (dither && second) {
        // Share of the second colour by where p lies between the two.
        const int d1 = dist(p, *best), d2 = dist(p, *second);
        // With d1 = 10 and d2 = 30, share = 4; the thresholds 0, 1, 2 and 3 fall below it, so 4 of
        // every 16 pixels take the second colour.
        const int share = d1 + d2 > 0 ? 16 * d1 / (d1 + d2) : 0;
        if (bayer[y % 4][x % 4] < share) out = *second;
      }
      c.set(x, y, out);
    }
}

Rgb mix(Rgb a, Rgb b, int t) {
  // Integer division truncates: mixing 0 and 255 at t = 128 gives 127.
  auto m = [t](int p, int q) { return uint8_t(p + (q - p) * t / 256); };
  return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

bool load_grids(const std::string& path, std::map<std::string, Canvas>& out) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "novareth-sheets: cannot read %s\n", path.c_str());
    return false;
  }
  std::string text;
  int line_no = 0;
  auto fail = [&](const char* why) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line_no, why);
    return false;
  };
  // Strips a trailing '\r' so files with CRLF line endings parse the same, and keeps line_no
  // counting every physical line for the error messages.
  auto next = [&](std::string& s) {
    while (std::getline(in, s)) {
      ++line_no;
      if (!s.empty() && s.back() == '\r') s.pop_back();
      if (s.empty() || s[0] == '#') continue;
      return true;
    }
    return false;
  };
  while (next(text)) {
    std::istringstream hs(text);
    std::string word, name;
    int w = 0, h = 0;
    if (!(hs >> word >> name >> w >> h) || word != "sprite" || w <= 0 || h <= 0)
      return fail("expected 'sprite NAME W H'");
    if (!next(text)) return fail("missing colors line");
    std::istringstream cs(text);
    if (!(cs >> word) || word != "colors") return fail("expected 'colors c=name ...'");
    std::map<char, Rgb> map;
    while (cs >> word) {
      if (word.size() < 3 || word[1] != '=') return fail("bad colour entry");
      auto it = g_palette.find(word.substr(2));
      if (it == g_palette.end()) return fail("unknown palette colour");
      // Takes the letter before '=' and the palette name after it; a repeated letter keeps its
      // last colour.
      map[word[0]] = it->second;
    }
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) {
      // Characters past column W are ignored, but a shorter row fails.
      if (!next(text) || int(text.size()) < w) return fail("short grid row");
      for (int x = 0; x < w; ++x) {
        const char ch = text[x];
        if (ch == '.') continue;
        auto it = map.find(ch);
        if (it == map.end()) return fail("grid character without a colour");
        c.set(x, y, it->second);
      }
    }
    // Checked only after the whole block is parsed. Sprites read before any failure stay in out.
    if (out.count(name)) return fail("duplicate sprite name");
    out[name] = c;
  }
  return true;
}

const Canvas& grid(const std::map<std::string, Canvas>& set, const std::string& name) {
  auto it = set.find(name);
  if (it == set.end()) die("missing sprite '" + name + "'");
  return it->second;
}

int hash_noise(int x, int y, int seed) {
  // All arithmetic is on uint32_t, so wraparound is defined. The low 8 bits give the 0..255
  // result.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return int(h & 255);
}

// cell must be positive and period at least cell, otherwise cells is 0 and the modulo divides by
// zero.
int smooth_noise(int x, int y, int cell, int period, int seed) {
  const int cells = period / cell;
  auto corner = [&](int cx, int cy) {
    // Wrapping lattice corners modulo cells repeats the noise every cells * cell pixels. For
    // example, with cell 8 and period 32, corner 4 is corner 0, so x = 32 matches x = 0.
    cx = ((cx % cells) + cells) % cells;
    cy = ((cy % cells) + cells) % cells;
    return hash_noise(cx, cy, seed);
  };
  // Floor division for negatives: x = -1 with cell 4 gives gx = -1 and fx = 3, not gx = 0.
  const int gx = (x >= 0 ? x : x - cell + 1) / cell, gy = (y >= 0 ? y : y - cell + 1) / cell;
  const int fx = x - gx * cell, fy = y - gy * cell;
  const int a = corner(gx, gy), b = corner(gx + 1, gy), c = corner(gx, gy + 1), d = corner(gx + 1, gy + 1);
  const int top = a + (b - a) * fx / cell, bottom = c + (d - c) * fx / cell;
  return top + (bottom - top) * fy / cell;
}

void outline(Canvas& c, Rgb ink) {
  // Neighbours are tested on the unmodified copy, so pixels inked in this pass don't spread the
  // outline further; it stays one pixel wide.
  Canvas src = c;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (!(src.get(x, y) == KEY_RGB) || !src.inside(x, y)) continue;
      const bool near = (src.inside(x - 1, y) && !(src.get(x - 1, y) == KEY_RGB)) ||
                        (src.inside(x + 1, y) && !(src.get(x + 1, y) == KEY_RGB)) ||
                        (src.inside(x, y - 1) && !(src.get(x, y - 1) == KEY_RGB)) ||
                        (src.inside(x, y + 1) && !(src.get(x, y + 1) == KEY_RGB));
      if (near) c.set(x, y, ink);
    }
}

Canvas flip_x(const Canvas& c) {
  Canvas o(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) o.set(c.w - 1 - x, y, c.get(x, y));
  return o;
}

Canvas flip_y(const Canvas& c) {
  Canvas o(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) o.set(x, c.h - 1 - y, c.get(x, y));
  return o;
}

Canvas rotate_cw(const Canvas& c) {
  // The output swaps width and height: source (x, y) lands at (h-1-y, x), so the top-left pixel
  // goes to the top-right.
  Canvas o(c.h, c.w);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) o.set(c.h - 1 - y, x, c.get(x, y));
  return o;
}

Canvas crop(const Canvas& c, int x, int y, int w, int h) {
  Canvas o(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) o.set(i, j, c.get(x + i, y + j));
  return o;
}

void recolor(Canvas& c, Rgb from, Rgb to) {
  for (auto& p : c.px)
    if (p == from) p = to;
}

// Bresenham with one error term covering all octants; both endpoints are drawn.
void line(Canvas& c, int x0, int y0, int x1, int y1, Rgb col) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    c.set(x0, y0, col);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// The + r widens the edge test so small discs look round: r = 1 fills the full 3×3 block, and r =
// 2 fills 21 pixels (the 5×5 block minus its corners).
void disc(Canvas& c, int cx, int cy, int r, Rgb col) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r + r) c.set(cx + x, cy + y, col);
}

void ring(Canvas& c, int cx, int cy, int r, Rgb col) {
  for (int y = -r - 1; y <= r + 1; ++y)
    for (int x = -r - 1; x <= r + 1; ++x) {
      const int d = x * x + y * y;
      // The band is disc r minus disc r-1, using the same rounding, so a ring matches the rim of a
      // disc of the same radius.
      if (d <= r * r + r && d > (r - 1) * (r - 1) + (r - 1)) c.set(cx + x, cy + y, col);
    }
}

void ellipse(Canvas& c, int x, int y, int w, int h, Rgb col) {
  // Centre and radii doubled to keep even sizes symmetric.
  const int cx2 = 2 * x + w - 1, cy2 = 2 * y + h - 1;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      // In doubled units the offsets are odd and symmetric: w = 4 at x = 0 gives -3, -1, 1, 3.
      // long keeps the w²h² products from overflowing int.
      const long dx = 2 * i - cx2, dy = 2 * j - cy2;
      if (dx * dx * h * h + dy * dy * w * w <= long(w) * w * h * h) c.set(i, j, col);
    }
}
