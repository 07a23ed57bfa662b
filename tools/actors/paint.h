// The actor painter: filled shapes shaded from the top left in ramps of the
// game palette, drawn into a picture that remembers which shape (part) owns
// each pixel, so that an outline pass can draw the dark rim around the
// figure and a darker line where a front part overlaps a back part.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bmp.h"

// The game palette, read from content/palette.txt ("name hex" lines).
bool load_palette(const std::string& path);
// A palette colour by name; unknown names are reported and give magenta.
Rgb pal(const std::string& name);
// The palette colour chosen as the darker step of c (used by the outline pass).
Rgb darker(Rgb c);
extern Rgb OUTLINE;  // the dark rim colour ("night")

// A shading ramp, lightest first. "ramp(a,b,c)" with palette names; a ramp
// of one colour draws flat.
struct Ramp {
  Rgb c[4] = {};
  int n = 0;
  Rgb at(int i) const { return c[i >= n ? (n > 0 ? n - 1 : 0) : (i < 0 ? 0 : i)]; }
  Rgb base() const { return at(n > 2 ? 1 : 0); }
};
// "a,b,c" or "a" (palette names) to a ramp.
Ramp ramp(const std::string& names);
Ramp flat(Rgb c);

struct Pt {
  float x, y;
};

class Painter {
 public:
  Painter(int w, int h);
  int w() const { return pic.w; }
  int h() const { return pic.h; }

  // Every shape drawn after this call belongs to a new part (in front of all
  // earlier parts); shapes of one part get no lines between them.
  void new_part() { ++part_; }
  void same_part(int id) { part_ = id; }
  int part() const { return part_; }
  // Light: 0 flat at the ramp's base, 1 normal shading.
  void set_light(float l) { light_ = l; }
  // Offsets and scale applied to every coordinate (and radius) given below.
  void transform(float ox, float oy, float scale, bool mirror = false, float mirror_axis = 0);
  float sc() const { return scale_; }
  // Widens everything drawn after this call (stocky giants); 1 = normal.
  void set_xstretch(float k) { xs_ = k; }
  // A point in picture pixels after the transform.
  Pt at(float x, float y) const { return tp(x, y); }

  void dot(int x, int y, Rgb c);                // one pixel, raw coordinates
  void put(float x, float y, Rgb c);            // one pixel, transformed
  void rect(float x, float y, float w, float h, const Ramp& r);
  void ellipse(float cx, float cy, float rx, float ry, const Ramp& r);
  void poly(const std::vector<Pt>& pts, const Ramp& r);
  // A round-capped stroke of the given width from a to b, shaded across.
  void stroke(float x0, float y0, float x1, float y1, float width, const Ramp& r);
  // A flat stroke one pixel wide (details: mouths, lashes, strings).
  void line(float x0, float y0, float x1, float y1, Rgb c);

  // Rim and overlap lines; run once when the picture is complete.
  void outline(bool inner = true);
  // Clears pixels outside the rectangle (keeps a cell's art inside it).
  void clip(int x, int y, int w, int h);

  Canvas pic;

 private:
  void shade_pixel(int x, int y, float t, const Ramp& r);
  void shade_level(int x, int y, int level, const Ramp& r);
  void shade_mask(int x0, int y0, int x1, int y1, const std::function<bool(float, float)>& in, const Ramp& r);
  void fill_poly(const std::vector<Pt>& pts, const Ramp& r);
  Pt tp(float x, float y) const;
  std::vector<int32_t> owner_;
  int part_ = 1;
  float light_ = 1.f;
  float ox_ = 0, oy_ = 0, scale_ = 1, xs_ = 1;
  bool mirror_ = false;
  float axis_ = 0;
};

// Copies one painter's picture onto a sheet at (x, y), keyed.
void place(Canvas& sheet, const Canvas& pic, int x, int y);
// Mirrors a picture left to right.
Canvas mirrored(const Canvas& c);
