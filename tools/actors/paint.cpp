/*
 * Draws shapes into a picture while recording, for each pixel, the numbered part that drew it,
 * then uses that ownership map to add outlines. Shape calls map coordinates through tp and pick a
 * ramp colour for each covered pixel from where it lies relative to a light at the top left. They
 * all write through dot, which updates the picture and owner_ together. Polygons and rectangles
 * pass through fill_poly and shade_mask, which sort pixels into bands by probing an inside test at
 * offset points. Ellipses and strokes instead feed a continuous light value to shade_pixel.
 * outline reads owner_ once drawing is finished, and the palette tables filled by load_palette
 * back pal, ramp and darker.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

// Default rim colour; load_palette replaces it with the palette's "night" entry when that name is
// present.
Rgb OUTLINE{34, 32, 52};

namespace {

// g_pal serves lookups by name; g_list keeps every accepted line in file order, duplicates
// included, and is the candidate set that darker searches.
std::map<std::string, Rgb> g_pal;
std::vector<Rgb> g_list;

// Integer brightness with weights summing to 1000, so white scores 255000; it is used only to
// compare colours.
int lum(Rgb c) { return 299 * c.r + 587 * c.g + 114 * c.b; }

}  // namespace

// Skips blank lines, lines starting with '#', and lines without two tokens or whose second token
// is not exactly six characters. A repeated name keeps its last colour in g_pal but appears twice
// in g_list. Nothing is cleared first, so a second call adds to earlier results, and the result is
// true whenever g_list holds any colour.
bool load_palette(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string name, hex;
    if (!(ls >> name >> hex) || hex.size() != 6) continue;
    const unsigned v = std::stoul(hex, nullptr, 16);
    // Example: "1a2b3c" gives v = 0x1a2b3c, split by shifting and truncating to r 0x1a, g 0x2b, b
    // 0x3c.
    const Rgb c{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    g_pal[name] = c;
    g_list.push_back(c);
  }
  if (g_pal.count("night")) OUTLINE = g_pal["night"];
  return !g_list.empty();
}

Rgb pal(const std::string& name) {
  auto it = g_pal.find(name);
  if (it != g_pal.end()) return it->second;
  std::fprintf(stderr, "actors: unknown colour '%s'\n", name.c_str());
  return Rgb{255, 0, 255};
}

// Searches for the palette colour nearest a darkened copy of c (red and green at 60%, blue at
// 65%), among colours strictly darker than c by lum. The distance weights green most. With no
// candidate, OUTLINE is returned. Example: c = (100,100,100) aims at (60,60,65). Answers are kept
// in a static map per input colour, so later calls return the first answer found.
Rgb darker(Rgb c) {
  static std::map<int, Rgb> memo;
  const int key = (c.r << 16) | (c.g << 8) | c.b;
  auto it = memo.find(key);
  if (it != memo.end()) return it->second;
  const float tr = c.r * 0.6f, tg = c.g * 0.6f, tb = c.b * 0.65f;
  Rgb best = OUTLINE;
  float best_d = 1e30f;
  for (Rgb p : g_list) {
    if (lum(p) >= lum(c) || p == c) continue;
    const float dr = p.r - tr, dg = p.g - tg, db = p.b - tb;
    const float d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
    if (d < best_d) best_d = d, best = p;
  }
  memo[key] = best;
  return best;
}

// Splits on commas, skips empty pieces and stops after four colours, so "a,,b" gives two entries
// and a fifth name is ignored; an empty string yields one magenta entry, so n is at least 1.
Ramp ramp(const std::string& names) {
  Ramp r;
  std::stringstream ss(names);
  std::string part;
  while (std::getline(ss, part, ',') && r.n < 4)
    if (!part.empty()) r.c[r.n++] = pal(part);
  if (r.n == 0) r.c[r.n++] = Rgb{255, 0, 255};
  return r;
}

Ramp flat(Rgb c) {
  Ramp r;
  r.c[0] = c;
  r.n = 1;
  return r;
}

Painter::Painter(int w, int h) : pic(w, h), owner_(size_t(w) * h, 0) {}

void Painter::transform(float ox, float oy, float scale, bool mirror, float axis) {
  ox_ = ox, oy_ = oy, scale_ = scale, mirror_ = mirror, axis_ = axis;
}

// Mirroring reflects x about the axis before scaling, so axis 8 turns x 5 into 11; the stretch
// applies only horizontally.
Pt Painter::tp(float x, float y) const {
  if (mirror_) x = 2 * axis_ - x;
  return Pt{ox_ + x * scale_ * xs_, oy_ + y * scale_};
}

// Drawing the key colour clears the owner to 0, so outline treats the pixel as empty; any other
// colour stamps the current part.
void Painter::dot(int x, int y, Rgb c) {
  if (!pic.inside(x, y)) return;
  pic.set(x, y, c);
  owner_[size_t(y) * pic.w + x] = c == KEY_RGB ? 0 : part_;
}

void Painter::put(float x, float y, Rgb c) {
  const Pt p = tp(x, y);
  dot(int(std::floor(p.x)), int(std::floor(p.y)), c);
}

// t is negative toward the top left. It is scaled by light_ and then cut into one band per ramp
// colour, lightest first. With three colours, t = -0.5 picks 0, t = 0 picks 1 and t = 0.5 picks 2.
// Light 0 forces the ramp's base index.
void Painter::shade_pixel(int x, int y, float t, const Ramp& r) {
  t *= light_;
  int i;
  switch (r.n) {
    case 1: i = 0; break;
    case 2: i = t < 0.3f ? 0 : 1; break;
    case 3: i = t < -0.45f ? 0 : (t < 0.4f ? 1 : 2); break;
    default: i = t < -0.45f ? 0 : (t < 0.3f ? 1 : (t < 0.72f ? 2 : 3)); break;
  }
  if (light_ == 0) i = r.n > 2 ? 1 : 0;
  dot(x, y, r.at(i));
}

void Painter::rect(float x, float y, float w, float h, const Ramp& r) {
  const Pt a = tp(x, y), b = tp(x + w, y + h);
  std::vector<Pt> pts{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
  fill_poly(pts, r);
}

// Cel shading of a flat shape: a light rim along the edges that face the
// top-left light, a shadow band along the edges facing away from it, and a
// deeper shade at the very bottom-right edge of large shapes.
void Painter::shade_mask(int x0, int y0, int x1, int y1, const std::function<bool(float, float)>& in, const Ramp& r) {
  // size is the smaller side of the box; the probe distance is a fifth of it, held between 1 and
  // 6, so a 10-pixel box probes 2 pixels away. Boxes under 5 pixels get no lit rim.
  const float size = std::min(float(x1 - x0 + 1), float(y1 - y0 + 1));
  const float d = std::max(1.f, std::min(6.f, size * 0.2f));
  const float lit = size >= 5 ? 1.f : 0.f;
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      const float sx = px + 0.5f, sy = py + 0.5f;
      if (!in(sx, sy)) continue;
      int level = 1;
      if (!in(sx + d * 0.75f, sy + d)) level = 2;
      // Only shapes at least 14 pixels across get the deepest band, on pixels whose near
      // down-right neighbour is outside.
      if (size >= 14 && !in(sx + 1.f, sy + 1.2f)) level = 3;
      if (lit > 0 && level == 1 && (!in(sx - 1.f, sy - 1.f) || !in(sx - 1.5f, sy))) level = 0;
      shade_level(px, py, level, r);
    }
}

// The table row is chosen by the ramp's colour count. A two-colour ramp folds levels 0 and 1 onto
// its first colour, and a one-colour or empty ramp gets index 0.
void Painter::shade_level(int x, int y, int level, const Ramp& r) {
  if (light_ == 0) level = 1;
  static const int map[5][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 2, 2}, {0, 1, 2, 3}};
  dot(x, y, r.at(map[r.n][level]));
}

// Points arrive already transformed. The inside test is the even-odd rule, so regions a polygon
// overlaps twice count as outside; pixel centres are sampled over the bounding box rounded
// outward.
void Painter::fill_poly(const std::vector<Pt>& pts, const Ramp& r) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Pt p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  auto in = [&](float sx, float sy) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      if ((pts[i].y > sy) != (pts[j].y > sy) &&
          sx < (pts[j].x - pts[i].x) * (sy - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
        inside = !inside;
    }
    return inside;
  };
  shade_mask(int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)), int(std::ceil(y1)), in, r);
}

void Painter::ellipse(float cx, float cy, float rx, float ry, const Ramp& r) {
  const Pt c = tp(cx, cy);
  rx *= scale_ * xs_, ry *= scale_;
  if (rx < 0.5f) rx = 0.5f;
  if (ry < 0.5f) ry = 0.5f;
  for (int py = int(std::floor(c.y - ry)); py <= int(std::ceil(c.y + ry)); ++py)
    for (int px = int(std::floor(c.x - rx)); px <= int(std::ceil(c.x + rx)); ++px) {
      // nx, ny are the offset in radius units, so the dot with (0.6, 0.8) runs from -1 at the
      // upper-left rim to 1 at the lower right.
      const float nx = (px + 0.5f - c.x) / rx, ny = (py + 0.5f - c.y) / ry;
      if (nx * nx + ny * ny <= 1.0f) shade_pixel(px, py, 0.6f * nx + 0.8f * ny, r);
    }
}

void Painter::poly(const std::vector<Pt>& pts_in, const Ramp& r) {
  if (pts_in.size() < 3) return;
  std::vector<Pt> pts;
  for (Pt p : pts_in) pts.push_back(tp(p.x, p.y));
  fill_poly(pts, r);
}

// Covers every pixel centre within half the width of the segment, which rounds the ends; the half
// width is at least half a pixel. A zero-length stroke projects onto point a and draws a disc.
void Painter::stroke(float ax, float ay, float bx, float by, float width, const Ramp& r) {
  const Pt a = tp(ax, ay), b = tp(bx, by);
  float hw = width * scale_ / 2;
  if (hw < 0.5f) hw = 0.5f;
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  for (int py = int(std::floor(std::min(a.y, b.y) - hw)); py <= int(std::ceil(std::max(a.y, b.y) + hw)); ++py)
    for (int px = int(std::floor(std::min(a.x, b.x) - hw)); px <= int(std::ceil(std::max(a.x, b.x) + hw)); ++px) {
      const float sx = px + 0.5f, sy = py + 0.5f;
      float t = len2 > 0 ? ((sx - a.x) * dx + (sy - a.y) * dy) / len2 : 0;
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      const float qx = a.x + t * dx, qy = a.y + t * dy;
      const float ex = sx - qx, ey = sy - qy;
      if (ex * ex + ey * ey <= hw * hw) shade_pixel(px, py, (0.6f * ex + 0.8f * ey) / hw, r);
    }
}

void Painter::line(float x0, float y0, float x1, float y1, Rgb c) {
  const Pt a = tp(x0, y0), b = tp(x1, y1);
  // n is the larger axis span rounded up, so each of the n+1 samples moves at most one pixel;
  // equal ends give a single dot.
  const int n = int(std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y))));
  for (int i = 0; i <= n; ++i) {
    const float t = n ? float(i) / n : 0;
    dot(int(std::floor(a.x + (b.x - a.x) * t)), int(std::floor(a.y + (b.y - a.y) * t)), c);
  }
}

// Marks first and paints second, so new rim pixels never count as owned while marking. An empty
// pixel beside an owned one gets the rim; with inner, an owned pixel beside a higher part is
// darkened. Rim pixels get owner -1, which is neither empty nor a part, so a second call does not
// grow the rim outward from them.
void Painter::outline(bool inner) {
  const int W = pic.w, H = pic.h;
  auto own = [&](int x, int y) { return (x < 0 || y < 0 || x >= W || y >= H) ? 0 : owner_[size_t(y) * W + x]; };
  static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  std::vector<uint8_t> mark(size_t(W) * H, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int a = own(x, y);
      for (int k = 0; k < 4; ++k) {
        const int b = own(x + dx[k], y + dy[k]);
        if (a == 0 && b > 0) mark[size_t(y) * W + x] = 1;
        if (inner && a > 0 && b > a) mark[size_t(y) * W + x] = 2;
      }
    }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint8_t m = mark[size_t(y) * W + x];
      if (m == 1) {
        pic.set(x, y, OUTLINE);
        owner_[size_t(y) * W + x] = -1;
      } else if (m == 2) {
        pic.set(x, y, darker(pic.get(x, y)));
      }
    }
}

// Cleared pixels also lose their owner, so a later outline draws a rim along the clip edge.
void Painter::clip(int x, int y, int w, int h) {
  for (int py = 0; py < pic.h; ++py)
    for (int px = 0; px < pic.w; ++px)
      if (px < x || py < y || px >= x + w || py >= y + h) {
        pic.set(px, py, KEY_RGB);
        owner_[size_t(py) * pic.w + px] = 0;
      }
}

void place(Canvas& sheet, const Canvas& pic, int x, int y) { sheet.blit(pic, x, y, true); }

Canvas mirrored(const Canvas& c) {
  Canvas m(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) m.set(c.w - 1 - x, y, c.get(x, y));
  return m;
}
