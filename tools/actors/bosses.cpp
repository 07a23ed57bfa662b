// Boss creatures with their own anatomy: the feathered serpent of the valley
// (a plumed snake rearing out of its coils with bright wings raised) and the
// valley lord (a kappa: beak, shell, the water dish on its head, webbed
// hands). Both face left; the serpent is drawn in pixel units of its
// 128-pixel cell (ground at y 126), the kappa in a 96-unit box.
#include <algorithm>
#include <cmath>

#include "monster_look.h"

namespace {

struct Sample {
  float x, y, w;   // centre and width of the body
  float nx, ny;    // unit normal toward the belly (down or to the front)
};

// Points along a Catmull-Rom curve through `pts`, widths from w0 to w1.
std::vector<Sample> curve(const std::vector<Pt>& pts, float w0, float w1, int per_span) {
  std::vector<Sample> out;
  const int n = int(pts.size());
  const int total = (n - 1) * per_span;
  for (int i = 0; i < n - 1; ++i)
    for (int k = 0; k < per_span; ++k) {
      const float t = float(k) / per_span;
      const Pt& p0 = pts[std::max(0, i - 1)];
      const Pt& p1 = pts[i];
      const Pt& p2 = pts[i + 1];
      const Pt& p3 = pts[std::min(n - 1, i + 2)];
      const float t2 = t * t, t3 = t2 * t;
      auto cr = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      auto dcr = [&](float a, float b, float c, float d) {
        return 0.5f * ((-a + c) + 2 * (2 * a - 5 * b + 4 * c - d) * t + 3 * (-a + 3 * b - 3 * c + d) * t2);
      };
      Sample s;
      s.x = cr(p0.x, p1.x, p2.x, p3.x);
      s.y = cr(p0.y, p1.y, p2.y, p3.y);
      float tx = dcr(p0.x, p1.x, p2.x, p3.x), ty = dcr(p0.y, p1.y, p2.y, p3.y);
      const float len = std::sqrt(tx * tx + ty * ty) + 1e-4f;
      tx /= len, ty /= len;
      s.nx = -ty, s.ny = tx;
      if (s.ny - s.nx < 0) s.nx = -s.nx, s.ny = -s.ny;  // belly faces down and to the front (left)
      const float u = float(i * per_span + k) / total;
      s.w = w0 + (w1 - w0) * u;
      out.push_back(s);
    }
  Sample last = out.back();
  last.x = pts.back().x, last.y = pts.back().y, last.w = w1;
  out.push_back(last);
  return out;
}

// A snake body along samples: the back colour, a belly band on the belly
// side with plates, and a row of gold scales along the back.
void body(Painter& pt, const std::vector<Sample>& ss, const Ramp& back, const Ramp& belly, const Ramp& mark) {
  for (size_t i = 0; i + 1 < ss.size(); ++i) pt.stroke(ss[i].x, ss[i].y, ss[i + 1].x, ss[i + 1].y, ss[i].w, back);
  pt.same_part(pt.part());
  for (size_t i = 0; i + 1 < ss.size(); ++i) {
    const Sample& s = ss[i];
    const float o = s.w * 0.26f;
    pt.stroke(s.x + s.nx * o, s.y + s.ny * o, ss[i + 1].x + s.nx * o, ss[i + 1].y + s.ny * o, s.w * 0.42f, belly);
  }
  for (size_t i = 2; i + 1 < ss.size(); i += 3) {  // plates across the belly
    const Sample& s = ss[i];
    const float a = s.w * 0.06f, b = s.w * 0.46f;
    pt.line(s.x + s.nx * a, s.y + s.ny * a, s.x + s.nx * b, s.y + s.ny * b, belly.at(belly.n - 1));
  }
  for (size_t i = 3; i + 1 < ss.size(); i += 6) {  // diamonds along the back
    const Sample& s = ss[i];
    const float o = -s.w * 0.18f, r = std::max(1.2f, s.w * 0.16f);
    const float cx = s.x + s.nx * o, cy = s.y + s.ny * o;
    pt.poly({{cx - r, cy}, {cx, cy - r}, {cx + r, cy}, {cx, cy + r}}, mark);
  }
}

// One feather: a pointed blade from root to tip with a light shaft.
void feather(Painter& pt, float x0, float y0, float x1, float y1, float w, const Ramp& r) {
  const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy) + 1e-4f;
  const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
  const float mx = x0 + dx * 0.45f, my = y0 + dy * 0.45f;
  pt.poly({{x0, y0}, {mx + nx, my + ny}, {x0 + dx * 0.85f + nx * 0.6f, y0 + dy * 0.85f + ny * 0.6f}, {x1, y1},
           {x0 + dx * 0.85f - nx * 0.6f, y0 + dy * 0.85f - ny * 0.6f}, {mx - nx, my - ny}},
          r);
}

// A wing of layered feathers: an arm from the shoulder S up to the wrist W,
// flight feathers hanging from it (short at the shoulder, long at the wrist,
// turning from angle a0 to a1 degrees) tipped in a bright colour, a row of
// coverts over their roots and the arm's gold leading edge.
void feather_wing(Painter& pt, Pt S, Pt W, float len0, float len1, float a0, float a1, bool far, const MonsterLook& s) {
  auto dim = [&](const Ramp& r) {
    if (!far) return r;
    Ramp o = r;
    for (int i = 0; i < r.n; ++i) o.c[i] = r.at(i + 1);
    return o;
  };
  const Ramp prim = dim(s.r("wing", "cyan,teal,navy")), tip = dim(s.r("tip", "rose,red"));
  const Ramp cov = dim(s.r("covert", "lime,green,teal")), gold = dim(s.r("gold", "yellow,tan,ochre"));
  const int n = 8;
  struct F {
    float rx, ry, ex, ey;
  };
  std::vector<F> fs;
  for (int k = 0; k < n; ++k) {
    const float t = float(k) / (n - 1);
    const float a = (a0 + (a1 - a0) * t) * 3.14159f / 180, L = len0 + (len1 - len0) * t;
    const float rx = S.x + (W.x - S.x) * t, ry = S.y + (W.y - S.y) * t;
    fs.push_back({rx, ry, rx + std::cos(a) * L, ry - std::sin(a) * L});
  }
  for (const F& f : fs) {
    feather(pt, f.rx, f.ry, f.ex, f.ey, 11, prim);
    feather(pt, f.rx + (f.ex - f.rx) * 0.66f, f.ry + (f.ey - f.ry) * 0.66f, f.ex, f.ey, 9, tip);
    pt.new_part();
  }
  for (size_t k = 0; k < fs.size(); k += 1) {
    const F& f = fs[k];
    feather(pt, f.rx, f.ry, f.rx + (f.ex - f.rx) * 0.45f, f.ry + (f.ey - f.ry) * 0.45f, 10, k % 2 ? cov : gold);
  }
  pt.new_part();
  pt.stroke(S.x, S.y, W.x, W.y, 5, gold);
  pt.new_part();
}

}  // namespace

void feathered_serpent(Painter& pt, const MonsterLook& s) {
  const Ramp back = s.r("body", "lime,green,teal,moss");
  const Ramp belly = s.r("belly", "yellow,tan,ochre");
  const Ramp gold = s.r("gold", "yellow,tan,ochre");
  const Ramp far_back{{back.at(1), back.at(2), back.at(3), darker(back.at(3))}, 4};
  const Ramp plume_g = ramp("lime,green,teal"), plume_r = ramp("rose,red,plum"), plume_y = ramp("yellow,orange");

  // the far wing, raised behind everything
  feather_wing(pt, {94, 58}, {112, 22}, 18, 24, -10, 64, true, s);
  // the coil on the ground behind the rising body
  const std::vector<Sample> coil = curve({{124, 98}, {118, 114}, {100, 121}, {74, 121}, {50, 116}, {42, 106}, {52, 98},
                                          {72, 98}},
                                         5, 15, 6);
  body(pt, coil, far_back, belly, gold);
  pt.new_part();
  // the rising body and arched neck
  const std::vector<Sample> neck = curve({{64, 118}, {84, 110}, {92, 92}, {86, 72}, {72, 58}, {60, 48}, {52, 38}, {44, 32}},
                                         17, 11, 7);
  body(pt, neck, back, belly, gold);
  pt.new_part();
  // the ruff of feathers where the neck meets the body
  for (int k = 0; k < 7; ++k) {
    const float a = (-30 + k * 28) * 3.14159f / 180;
    const Ramp& c = k % 3 == 0 ? plume_r : (k % 3 == 1 ? plume_y : plume_g);
    feather(pt, 76, 62, 76 + std::cos(a) * 17, 62 - std::sin(a) * 13, 7, c);
  }
  pt.new_part();
  // the near wing, in front of the body's back
  feather_wing(pt, {78, 68}, {88, 32}, 28, 36, -18, 76, false, s);

  // the head: a long skull with a plumed crest, jaws open toward the party
  for (int k = 0; k < 6; ++k) {  // the crest fans back from the crown
    const float a = (20 + k * 22) * 3.14159f / 180;
    const float L = 24 - k * 1.5f;
    const Ramp& c = k % 3 == 0 ? plume_g : (k % 3 == 1 ? plume_y : plume_r);
    feather(pt, 36, 24, 36 + std::cos(a) * L * 0.9f + 10, 24 - std::sin(a) * L, 6, c);
  }
  pt.new_part();
  pt.ellipse(38, 29, 12, 9, back);
  pt.poly({{30, 22}, {8, 25}, {4, 29}, {8, 31}, {30, 31}}, back);  // upper jaw
  pt.same_part(pt.part());
  pt.poly({{28, 31}, {8, 31}, {6, 33}, {28, 34}}, belly);          // the jaw's gold lip
  pt.new_part();
  pt.poly({{30, 34}, {12, 41}, {8, 44}, {14, 44}, {34, 38}}, far_back);  // lower jaw, open
  pt.new_part();
  pt.poly({{28, 33}, {11, 40}, {10, 33}}, ramp("rose,red,plum"));  // the mouth
  pt.new_part();
  const Ramp fang = ramp("white,ice,silver");
  pt.poly({{11, 31}, {13, 38}, {15, 31}}, fang);
  pt.poly({{20, 32}, {21, 36}, {23, 32}}, fang);
  pt.poly({{13, 41}, {15, 36}, {17, 40}}, fang);
  pt.new_part();
  pt.line(11, 40, 4, 47, pal("rose")), pt.line(4, 47, 2, 45, pal("rose")), pt.line(4, 47, 5, 50, pal("rose"));  // forked tongue
  // the eye: gold with a slit, a heavy brow ridge and a plume above it
  pt.ellipse(30, 25.5f, 4, 3.2f, flat(OUTLINE));
  pt.ellipse(30, 25.8f, 2.8f, 2.2f, ramp("yellow,orange"));
  pt.line(30, 24, 30, 27.5f, OUTLINE);
  pt.put(29, 24.5f, pal("white"));
  pt.line(24, 21.5f, 34, 20.5f, OUTLINE);
  pt.put(8, 26, OUTLINE);  // nostril
  pt.new_part();
  feather(pt, 30, 20, 46, 8, 5, plume_r);
  // sparkles of wind around the wings
  const Rgb w = pal("white");
  for (const Pt& p : {Pt{110, 30}, Pt{20, 70}, Pt{122, 68}}) {
    pt.put(p.x, p.y, w), pt.put(p.x - 1, p.y, w), pt.put(p.x + 1, p.y, w), pt.put(p.x, p.y - 1, w), pt.put(p.x, p.y + 1, w);
  }
}

// A webbed hand or foot: three long fingers joined by a paler web, claws at
// their tips. (x, y) is the wrist, `deg` the direction the fingers point.
void webbed(Painter& pt, float x, float y, float deg, float len, const Ramp& skin, const Ramp& web) {
  const float a = deg * 3.14159f / 180;
  std::vector<Pt> tips;
  for (int k = -1; k <= 1; ++k) {
    const float b = a + k * 0.42f;
    tips.push_back({x + std::cos(b) * len, y + std::sin(b) * len});
  }
  pt.poly({{x, y}, tips[0], {(tips[0].x + tips[1].x) / 2 - std::cos(a) * len * 0.25f,
                             (tips[0].y + tips[1].y) / 2 - std::sin(a) * len * 0.25f},
           tips[1], {(tips[1].x + tips[2].x) / 2 - std::cos(a) * len * 0.25f,
                     (tips[1].y + tips[2].y) / 2 - std::sin(a) * len * 0.25f},
           tips[2]},
          web);
  pt.same_part(pt.part());
  for (const Pt& t : tips) pt.stroke(x, y, t.x, t.y, 2.6f, skin);
  pt.new_part();
  for (const Pt& t : tips) {
    pt.put(t.x + std::cos(a), t.y + std::sin(a), pal("white"));
    pt.put(t.x, t.y, pal("ice"));
  }
  pt.ellipse(x, y, 4, 4, skin);
}

void kappa_lord(Painter& pt, const MonsterLook& s) {
  const Ramp skin = s.r("body", "lime,green,moss");
  const Ramp dark = s.r("far", "green,moss,slate");
  const Ramp web = s.r("web", "lime,green");
  const Ramp shell = s.r("shell", "khaki,olive,umber");
  const Ramp rim = s.r("rim", "tan,ochre,brown");
  const Ramp belly = s.r("belly", "yellow,tan,ochre");
  const Ramp beak = s.r("beak", "yellow,orange");
  const Ramp hair = s.r("hair", "cyan,teal,navy");
  // the shell on the back, plates and a pale rim
  pt.ellipse(62, 52, 25, 31, rim);
  pt.same_part(pt.part());
  pt.ellipse(63, 51, 22, 28, shell);
  for (const Pt& c : {Pt{62, 36}, Pt{70, 52}, Pt{58, 56}, Pt{64, 70}, Pt{74, 36}})
    pt.poly({{c.x - 5, c.y}, {c.x - 2.5f, c.y - 5}, {c.x + 2.5f, c.y - 5}, {c.x + 5, c.y}, {c.x + 2.5f, c.y + 5},
             {c.x - 2.5f, c.y + 5}},
            ramp("khaki,olive"));
  // an old crack across the shell
  pt.line(74, 24, 68, 40, OUTLINE), pt.line(68, 40, 76, 50, OUTLINE), pt.line(76, 50, 72, 62, OUTLINE);
  pt.new_part();
  // the far leg, bent, with a webbed foot
  tube(pt, {{56, 74}, {64, 84}, {60, 91}}, 10, 7, dark);
  webbed(pt, 58, 92, 180, 9, dark, ramp("green,moss"));
  // the body, squat and leaning toward the party, the pale plastron
  pt.ellipse(44, 58, 21, 25, skin);
  pt.same_part(pt.part());
  pt.ellipse(37, 60, 12, 19, belly);
  for (int k = 0; k < 4; ++k) pt.line(28, 48 + k * 8.f, 45, 48 + k * 8.f, belly.at(belly.n - 1));
  pt.new_part();
  // the near leg: a round thigh, a short shin, a wide webbed foot
  pt.ellipse(42, 80, 10, 8, skin);
  tube(pt, {{40, 82}, {34, 90}}, 9, 7, skin);
  webbed(pt, 32, 91, 186, 12, skin, web);
  // the head: round, a hooked beak, big eyes, a shaggy fringe and the dish
  pt.ellipse(36, 28, 16, 14, skin);
  pt.new_part();
  pt.poly({{24, 23}, {12, 26}, {8, 31}, {12, 34}, {24, 34}}, beak);            // upper beak, hooked
  pt.poly({{24, 34}, {12, 34}, {15, 38}, {24, 39}}, ramp("orange,brown"));  // lower beak
  pt.new_part();
  pt.line(12, 34, 24, 34, OUTLINE);
  pt.put(14, 28, OUTLINE);  // nostril
  // wet hair hanging in locks around the crown
  std::vector<Pt> fringe;
  for (int k = 0; k <= 8; ++k) {
    const float t = 3.1416f + k * 3.1416f / 8;
    fringe.push_back({37 + 17 * std::cos(t), 17 + 9 * std::sin(t)});
  }
  for (int k = 0; k <= 8; ++k) fringe.push_back({54 - k * 4.f, k % 2 ? 25.f : 19.f});
  pt.poly(fringe, hair);
  pt.new_part();
  // the dish of water on the crown
  pt.ellipse(37, 12, 12, 4.5f, ramp("white,ice,silver"));
  pt.new_part();
  pt.ellipse(37, 12.5f, 9, 2.8f, ramp("cyan,sky"));
  pt.put(33, 12, pal("white")), pt.put(34, 12, pal("white"));
  pt.new_part();
  // eyes, the near one larger (the head turns toward the party)
  eye(pt, 26, 24, 4.2f, pal("yellow"));
  eye(pt, 38, 23, 3.4f, pal("yellow"));
  pt.line(21, 18.5f, 30, 20, OUTLINE);
  pt.line(35, 18.5f, 42, 18, OUTLINE);
  pt.new_part();
  // a trident held upright in front, gripped by the near hand
  const Ramp shaft = s.r("shaft", "tan,brown,umber"), steel = s.r("steel", "white,silver,stone");
  pt.stroke(6, 22, 8, 93, 3, shaft);
  pt.new_part();
  pt.stroke(0, 20, 13, 20, 3, steel);
  for (float x : {0.f, 6.5f, 13.f}) pt.poly({{x - 1.8f, 21}, {x, 5 + (x == 6.5f ? -4.f : 0.f)}, {x + 1.8f, 21}}, steel);
  pt.new_part();
  tube(pt, {{40, 44}, {26, 56}, {12, 54}}, 9, 7, skin);
  webbed(pt, 9, 54, 250, 10, skin, web);
}
