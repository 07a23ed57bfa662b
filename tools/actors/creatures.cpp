// Small monster families of the 64×64 sheets: souls and wisps, the umbrella
// spirit, the poltergeist, the storm cloud, snakes and worms, spiders, crabs
// and fish. Each faces left in a 64-unit box whose ground line is y 62.
#include <cmath>

#include "monster_look.h"

namespace {

constexpr float PI = 3.14159265f;

Ramp deep(const Ramp& r) {  // the far side: one step darker
  Ramp o;
  o.n = r.n;
  for (int i = 0; i < r.n; ++i) o.c[i] = r.at(i + 1);
  if (r.n > 1) o.c[r.n - 1] = darker(r.at(r.n - 1));
  return o;
}

// A glint of light: a small four-pointed star.
void sparkle(Painter& pt, float x, float y, float r, Rgb c) {
  pt.line(x - r, y, x + r, y, c);
  pt.line(x, y - r, x, y + r, c);
}

// A wide glowing eye: dark rim, coloured iris, two white highlights.
void big_eye(Painter& pt, float x, float y, float rx, float ry, Rgb iris) {
  pt.ellipse(x, y, rx, ry, flat(OUTLINE));
  pt.ellipse(x - rx * 0.1f, y + ry * 0.1f, rx * 0.68f, ry * 0.72f, flat(iris));
  pt.ellipse(x - rx * 0.25f, y + ry * 0.2f, rx * 0.3f, ry * 0.34f, flat(OUTLINE));
  pt.ellipse(x - rx * 0.42f, y - ry * 0.38f, std::max(1.f, rx * 0.22f), std::max(1.f, ry * 0.22f), flat(pal("white")));
  pt.put(x + rx * 0.3f, y + ry * 0.35f, pal("white"));
}

}  // namespace

void wisp(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "white,ice,cyan,sky");
  const Rgb e = s.r("eye", "night").base();
  // a soft halo, the flame tail streaming up behind, the round soul in front
  pt.poly({{36, 24}, {44, 12}, {50, 2}, {50, 14}, {58, 6}, {56, 20}, {64, 18}, {56, 32}, {62, 36}, {50, 44}, {40, 50}},
          b);
  pt.new_part();
  pt.ellipse(27, 38, 18, 17, b);
  pt.new_part();
  pt.ellipse(21, 31, 7, 5, flat(b.at(0)));  // the glow of the soul's heart
  pt.new_part();
  // eyes turned toward the party, heavy brows for sorrow (or malice)
  const bool dark = s.on("scowl");
  big_eye(pt, 19, 38, 3.6f, 4.6f, e == OUTLINE ? pal("indigo") : e);
  big_eye(pt, 31, 38, 3.2f, 4.6f, e == OUTLINE ? pal("indigo") : e);
  if (dark) {  // a scowl
    pt.line(15, 31, 22, 34, OUTLINE), pt.line(35, 31, 28, 34, OUTLINE);
    pt.line(22, 47, 28, 46, OUTLINE);
    pt.put(23, 47, pal("white")), pt.put(26, 47, pal("white"));
  } else {  // worried brows and a small sad mouth
    pt.line(15, 33, 21, 31, OUTLINE), pt.line(35, 33, 29, 31, OUTLINE);
    pt.line(22, 48, 23, 47, OUTLINE), pt.line(24, 47, 26, 47, OUTLINE), pt.line(27, 47, 28, 48, OUTLINE);
  }
  pt.new_part();
  if (s.on("sparks"))
    for (int k = 0; k < 6; ++k) sparkle(pt, 6 + k * 10.f, 8 + ((k * 37) % 5) * 12.f, 2, b.at(0));
  pt.ellipse(27, 61, 12, 1.5f, flat(pal("slate")));  // its shadow on the ground
}

void umbrella(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "rose,red,plum");
  const Ramp wood = ramp("tan,brown,umber"), skin = ramp("skin,tan,brown");
  // one hairy leg, bent for a hop, on a wooden clog
  pt.stroke(36, 40, 40, 50, 6, skin);
  pt.stroke(40, 50, 34, 56, 5.5f, skin);
  pt.new_part();
  pt.rect(26, 56, 16, 3, wood);
  pt.rect(28, 59, 3, 2, wood), pt.rect(37, 59, 3, 2, wood);
  pt.new_part();
  // the paper canopy, half closed and tipped toward the party, its ribs showing
  const std::vector<Pt> hem{{4, 40}, {12, 36}, {20, 42}, {28, 37}, {36, 43}, {44, 37}, {52, 42}, {60, 34}};
  std::vector<Pt> canopy{{38, 2}};
  for (const Pt& h : hem) canopy.push_back(h);
  pt.poly(canopy, b);
  pt.new_part();
  for (size_t k = 1; k + 1 < hem.size(); k += 2) pt.line(38, 3, hem[k].x, hem[k].y - 1, b.at(b.n - 1));
  pt.stroke(36, 2, 40, -4, 3, wood);  // the tip of the handle through the top
  pt.new_part();
  // a patch of torn paper
  pt.poly({{46, 22}, {52, 24}, {50, 30}, {45, 28}}, flat(b.at(b.n - 1)));
  pt.new_part();
  big_eye(pt, 26, 22, 6.5f, 7.5f, pal("yellow"));
  pt.line(19, 13, 31, 14, OUTLINE);
  pt.new_part();
  // the long tongue lolling out
  tube(pt, {{24, 34}, {18, 44}, {12, 48}, {8, 44}}, 5, 3.5f, ramp("pink,rose,red"));
  pt.new_part();
  pt.line(20, 40, 13, 46, pal("red"));
}

void poltergeist(Painter& pt, const MonsterLook&) {
  const Ramp ghost = ramp("white,ice,cyan,sky"), wood = ramp("tan,brown,umber"), plate = ramp("white,ice,silver");
  // a faint face in the air behind what it throws
  pt.poly({{22, 16}, {30, 8}, {42, 8}, {50, 18}, {52, 34}, {56, 44}, {46, 40}, {40, 46}, {34, 40}, {26, 42}, {20, 30}},
          ramp("ice,cyan,sky"));
  pt.new_part();
  big_eye(pt, 31, 22, 3, 4, pal("indigo"));
  big_eye(pt, 41, 22, 3, 4, pal("indigo"));
  pt.ellipse(36, 31, 2.5f, 2, flat(OUTLINE));
  pt.new_part();
  // a broken chair tumbling through the air: seat, back, three legs left
  pt.poly({{14, 34}, {38, 30}, {40, 35}, {16, 40}}, wood);
  pt.new_part();
  pt.stroke(36, 32, 40, 10, 4, wood), pt.stroke(26, 34, 28, 12, 3, wood);
  pt.stroke(27, 14, 40, 12, 3, wood), pt.stroke(27, 22, 39, 20, 2.5f, wood);
  pt.new_part();
  pt.stroke(17, 39, 16, 54, 3.5f, wood), pt.stroke(37, 35, 40, 50, 3.5f, wood), pt.stroke(27, 38, 28, 46, 3, wood);
  pt.new_part();
  pt.line(28, 46, 30, 48, pal("tan"));  // the snapped leg
  // plates flying around
  for (const Pt& c : {Pt{8, 16}, Pt{56, 10}, Pt{54, 54}}) {
    pt.ellipse(c.x, c.y, 7, 3, plate);
    pt.new_part();
    pt.ellipse(c.x, c.y, 3.5f, 1.2f, flat(pal("sky")));
    pt.new_part();
  }
  pt.line(2, 26, 6, 22, pal("ice")), pt.line(60, 20, 62, 16, pal("ice"));  // motion
  // the ghostly hands holding the chair, their wrists fading into wisps
  for (const Pt& h : {Pt{12, 44}, Pt{44, 42}}) {
    tube(pt, {{h.x + 6, h.y + 14}, {h.x + 3, h.y + 8}, {h.x, h.y + 3}}, 2, 5, ghost);
    pt.ellipse(h.x, h.y, 5, 4, ghost);
    for (int k = 0; k < 3; ++k) pt.stroke(h.x - 4 + k * 3.f, h.y - 2, h.x - 5 + k * 3.f, h.y - 6, 2, ghost);
    pt.new_part();
  }
}

void cloud(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "pink,purple,plum,night");
  // billowing puffs, lit on the upper left, a flat heavy underside
  const Pt puffs[] = {{14, 30}, {26, 20}, {40, 18}, {52, 28}, {8, 40}, {58, 40}};
  const float rad[] = {11, 13, 12, 11, 8, 7};
  for (int k = 0; k < 6; ++k) pt.ellipse(puffs[k].x, puffs[k].y, rad[k], rad[k] * 0.9f, b);
  pt.ellipse(32, 38, 28, 12, b);
  pt.new_part();
  pt.poly({{6, 44}, {58, 44}, {54, 50}, {10, 50}}, flat(b.at(b.n - 1)));
  pt.new_part();
  // the skull in the cloud: hollow sockets with burning red points, a nose
  // hole and a grin of teeth
  pt.ellipse(22, 32, 6, 6.5f, flat(OUTLINE));
  pt.ellipse(40, 32, 6, 6.5f, flat(OUTLINE));
  pt.ellipse(23, 33, 2.2f, 2.2f, flat(pal("red")));
  pt.ellipse(41, 33, 2.2f, 2.2f, flat(pal("red")));
  pt.put(22, 32, pal("yellow")), pt.put(40, 32, pal("yellow"));
  pt.poly({{29, 40}, {33, 40}, {31, 44}}, flat(OUTLINE));
  pt.new_part();
  pt.poly({{20, 46}, {42, 46}, {39, 52}, {23, 52}}, flat(OUTLINE));
  for (int k = 0; k < 5; ++k) pt.rect(22.f + k * 4, 46, 3, 3, ramp("white,ice"));
  pt.new_part();
  // lightning under it
  const Ramp bolt = ramp("white,yellow");
  pt.poly({{16, 50}, {20, 50}, {15, 56}, {19, 56}, {10, 64}, {13, 57}, {10, 57}}, bolt);
  pt.new_part();
  pt.poly({{46, 50}, {50, 50}, {47, 55}, {51, 55}, {44, 63}, {45, 57}, {42, 57}}, bolt);
  pt.new_part();
  sparkle(pt, 4, 14, 2, pal("pink"));
  sparkle(pt, 60, 12, 2, pal("pink"));
}

// Snakes coiled on the ground with the neck raised, pythons in thicker
// coils, the crawler (a caterpillar) and the giant worm rising from a hole.
void serpent(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "lime,green,moss");
  const Ramp belly = s.r("belly", "yellow,khaki");
  const std::string kind = s.get("kind", "snake");
  if (kind == "crawler") {
    for (int i = 8; i >= 0; --i) {
      const float t = float(i) / 8, x = 60 - t * 40, y = 56 - std::max(0.f, t - 0.5f) * 50, r = 8;
      pt.ellipse(x, y, r, r, b);
      if (s.on("spots") && i % 2 == 0) pt.ellipse(x, y - r * 0.3f, r * 0.35f, r * 0.35f, s.r("spot", "yellow"));
    }
    pt.new_part();
    pt.ellipse(18, 26, 9, 7, b);
    pt.new_part();
    eye(pt, 15, 24, 2.4f, s.r("eye", "yellow").base());
    for (int k = 0; k < 4; ++k) pt.line(28 + k * 8.f, 62, 28 + k * 8.f, 58, OUTLINE);
    return;
  }
  if (kind == "worm") {
    // the hole and its clods of earth
    pt.ellipse(36, 60, 22, 4, ramp("umber,plum,night"));
    pt.new_part();
    // the body rising in a curve, ringed with segments, toward the party
    const Pt path[] = {{38, 62}, {40, 50}, {38, 38}, {32, 28}, {24, 20}, {18, 16}};
    for (int i = 0; i < 6; ++i) {
      const float r = 10 - i * 0.6f;
      pt.ellipse(path[i].x, path[i].y, r, r, b);
      pt.new_part();
    }
    for (int i = 1; i < 6; ++i) pt.line(path[i].x - 6, path[i].y + 6, path[i].x + 7, path[i].y - 3, b.at(b.n - 1));
    pt.new_part();
    // the round mouth facing the party, ringed with teeth
    tilted(pt, 14, 14, 8, 10, 25, b);
    pt.new_part();
    tilted(pt, 12, 14, 5, 7, 25, flat(pal("plum")));
    pt.new_part();
    tilted(pt, 12, 14, 3, 4.5f, 25, flat(OUTLINE));
    for (int k = 0; k < 8; ++k) {
      const float a = k * PI / 4;
      const float x = 12 + std::cos(a) * 5, y = 14 + std::sin(a) * 6.5f;
      pt.poly({{x, y}, {x + std::cos(a + 1.2f) * 2, y + std::sin(a + 1.2f) * 2}, {12 + std::cos(a) * 2.5f, 14 + std::sin(a) * 3.5f}},
              flat(pal("white")));
    }
    pt.new_part();
    for (const Pt& c : {Pt{14, 60}, Pt{58, 59}, Pt{20, 56}}) pt.ellipse(c.x, c.y, 3, 2.5f, ramp("brown,umber"));
    return;
  }
  const bool py = kind == "python";
  const float th = py ? 10 : 7;  // body thickness
  // coils on the ground, back to front, each a flattened ring
  const Ramp far = deep(b);
  tube(pt, {{62, 58}, {54, 60}, {44, 58}}, 3, th, far);  // the tail tip
  pt.new_part();
  for (int c = 0; c < (py ? 3 : 2); ++c) {
    const float cy = 56 - c * (th * 0.9f), rx = (py ? 22 : 18) - c * 3, ry = th * 0.9f;
    std::vector<Pt> ring;
    for (int k = 0; k <= 16; ++k) {
      const float a = k * PI / 8;
      ring.push_back({36 + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    tube(pt, ring, th, th, b);
    pt.new_part();
    if (s.on("bands"))
      for (int k = 1; k < 16; k += 3) pt.ellipse(ring[k].x, ring[k].y, th * 0.35f, th * 0.45f, s.r("band", "brown,umber"));
    pt.new_part();
  }
  // the raised neck, light belly scales on its front, and the head
  const float top = 56 - (py ? 3 : 2) * th * 0.9f;
  std::vector<Pt> neck{{40, top + 4}, {30, top - 4}, {30, top - 14}, {24, 18}, {18, 14}};
  tube(pt, neck, th + 1, th - 1, b);
  pt.new_part();
  for (size_t k = 1; k + 1 < neck.size(); ++k) pt.ellipse(neck[k].x - th * 0.35f, neck[k].y + 1, th * 0.3f, th * 0.5f, belly);
  pt.new_part();
  if (s.on("bands"))
    for (size_t k = 1; k < neck.size(); k += 2) pt.ellipse(neck[k].x + 1, neck[k].y, th * 0.35f, th * 0.4f, s.r("band", "brown,umber"));
  pt.new_part();
  // the head: a wedge with a brow ridge, slit-eyed, mouth open on fangs
  const float hx = 14, hy = 12, hs = py ? 1.25f : 1.f;
  pt.poly({{hx - 10 * hs, hy + 2 * hs}, {hx - 6 * hs, hy - 5 * hs}, {hx + 4 * hs, hy - 6 * hs}, {hx + 9 * hs, hy},
           {hx + 6 * hs, hy + 6 * hs}, {hx - 6 * hs, hy + 6 * hs}},
          b);
  pt.new_part();
  pt.poly({{hx - 10 * hs, hy + 4 * hs}, {hx + 2 * hs, hy + 4 * hs}, {hx - 2 * hs, hy + 7 * hs}, {hx - 8 * hs, hy + 6 * hs}},
          flat(pal("red")));
  pt.new_part();
  pt.poly({{hx - 8 * hs, hy + 3 * hs}, {hx - 7 * hs, hy + 7 * hs}, {hx - 6 * hs, hy + 3 * hs}}, flat(pal("white")));
  pt.poly({{hx - 4 * hs, hy + 3 * hs}, {hx - 3 * hs, hy + 6.5f * hs}, {hx - 2 * hs, hy + 3 * hs}}, flat(pal("white")));
  eye(pt, hx - 1 * hs, hy - 1.5f * hs, 2.6f * hs, s.r("eye", "yellow").base(), false);
  pt.line(hx - 5 * hs, hy - 4.5f * hs, hx + 2 * hs, hy - 3.5f * hs, OUTLINE);
  pt.new_part();
  // the forked tongue
  pt.line(hx - 10 * hs, hy + 5 * hs, hx - 16 * hs, hy + 6 * hs, pal("red"));
  pt.line(hx - 16 * hs, hy + 6 * hs, hx - 19 * hs, hy + 4 * hs, pal("red"));
  pt.line(hx - 16 * hs, hy + 6 * hs, hx - 19 * hs, hy + 8 * hs, pal("red"));
}

void spider(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "ash,slate,night");
  const Ramp far = deep(b);
  const Rgb ey = s.r("eye", "red").base();
  // eight jointed legs: the far four first, knees high, feet spread wide
  auto leg = [&](float hx, float hy, float kx, float ky, float fx, const Ramp& r) {
    pt.stroke(hx, hy, kx, ky, 3.5f, r);
    pt.stroke(kx, ky, fx, 61, 2.8f, r);
    pt.new_part();
  };
  for (int k = 0; k < 4; ++k) leg(26 + k * 4.f, 38, 14 + k * 12.f, 20 - (k % 2) * 4.f, 6 + k * 16.f, far);
  // the swollen abdomen with its mark, the head in front
  pt.ellipse(44, 36, 17, 14, b);
  pt.new_part();
  pt.ellipse(46, 34, 6, 5, s.r("mark", "red"));
  pt.ellipse(46, 42, 3, 2.5f, s.r("mark", "red"));
  pt.new_part();
  if (s.on("hairy"))
    for (int k = 0; k < 12; ++k) {
      const float a = PI * (1.05f + k * 0.08f);
      pt.line(44 + std::cos(a) * 16, 36 + std::sin(a) * 13, 44 + std::cos(a) * 19, 36 + std::sin(a) * 16, b.at(0));
    }
  pt.ellipse(24, 42, 11, 9, b);
  pt.new_part();
  for (int k = 0; k < 4; ++k) leg(22 + k * 4.f, 44, 8 + k * 12.f, 28 - (k % 2) * 3.f, k * 17.f - 2, b);
  // fangs below the face and the cluster of eight eyes
  pt.poly({{14, 48}, {18, 46}, {17, 55}, {14, 52}}, ramp("white,ice,silver"));
  pt.poly({{20, 49}, {24, 48}, {22, 56}}, ramp("white,ice,silver"));
  pt.new_part();
  const Pt eyes[8] = {{16, 40}, {22, 40}, {14, 36}, {20, 35}, {26, 37}, {12, 42}, {18, 44}, {25, 43}};
  for (int k = 0; k < 8; ++k) {
    const float r = k < 2 ? 2.4f : 1.5f;
    pt.ellipse(eyes[k].x, eyes[k].y, r, r, flat(ey));
    pt.put(eyes[k].x - r * 0.4f, eyes[k].y - r * 0.4f, pal("white"));
  }
}

void crab(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "sky,blue,navy");
  const Ramp far = deep(b);
  // walking legs: jointed and pointed, the far side darker
  for (int k = 0; k < 3; ++k) {
    pt.stroke(42 + k * 4.f, 44, 54 + k * 3.f, 40, 3.5f, far);
    pt.stroke(54 + k * 3.f, 40, 60 + k * 1.f, 61, 2.5f, far);
  }
  pt.new_part();
  // the shell: a broad oval with a spiky rim and a light top
  pt.poly({{10, 44}, {14, 34}, {22, 30}, {32, 28}, {44, 30}, {52, 34}, {56, 44}, {48, 52}, {18, 52}}, b);
  pt.new_part();
  for (int k = 0; k < 4; ++k) {
    const float up = k % 3 == 0 ? 0.f : 2.f;
    pt.poly({{14 + k * 10.f, 32 - up}, {17 + k * 10.f, 27 - up}, {20 + k * 10.f, 31 - up}}, b);
  }
  pt.new_part();
  pt.line(22, 46, 44, 46, b.at(b.n - 1));
  for (int k = 0; k < 3; ++k) {
    pt.stroke(20 + k * 6.f, 48, 10 + k * 4.f, 44, 3.5f, b);
    pt.stroke(10 + k * 4.f, 44, 6 + k * 6.f, 61, 2.5f, b);
  }
  pt.new_part();
  // eyes on stalks with a glint
  for (int k = 0; k < 2; ++k) {
    const float x = 26 + k * 10.f;
    pt.stroke(x, 30, x - 1, 20, 2.5f, b);
    pt.new_part();
    eye(pt, x - 1, 18, 3, pal("white"));
    pt.new_part();
  }
  // the two big claws raised, open pincers
  auto claw = [&](float sx, float sy, float cx, float cy, const Ramp& r, float tilt) {
    tube(pt, {{sx, sy}, {(sx + cx) / 2 + 5, (sy + cy) / 2 + 3}, {cx + 2, cy + 6}}, 5.5f, 5, r);
    pt.new_part();
    tilted(pt, cx, cy, 10, 8, tilt, r);  // the swollen palm
    pt.new_part();
    // an open pincer: the fixed finger and the moving one, tips curled in
    pt.poly({{cx - 9, cy - 1}, {cx - 10, cy - 10}, {cx - 6, cy - 19}, {cx - 3, cy - 14}, {cx - 3, cy - 5}}, r);
    pt.poly({{cx + 1, cy - 6}, {cx + 4, cy - 18}, {cx + 1, cy - 22}, {cx + 8, cy - 16}, {cx + 8, cy - 4}}, r);
    pt.new_part();
    pt.line(cx - 6, cy - 8, cx - 5, cy - 12, pal("white"));
  };
  claw(46, 38, 50, 24, deep(b), -20);
  claw(16, 40, 12, 26, b, -30);
}

void fish(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "rose,red,plum");
  const Ramp fin = deep(b);
  // leaping out of the water: the body arched, head up toward the party
  pt.poly({{42, 40}, {60, 48}, {56, 56}, {62, 64}, {46, 56}}, fin);  // forked tail
  pt.poly({{26, 16}, {36, 6}, {44, 8}, {42, 20}}, fin);  // dorsal fin
  pt.poly({{30, 44}, {34, 54}, {40, 44}}, fin);  // belly fin
  pt.new_part();
  tilted(pt, 30, 30, 21, 15, 28, b);
  pt.new_part();
  tilted(pt, 26, 38, 14, 6, 28, s.r("belly", "tan,orange"));
  pt.new_part();
  for (int k = 0; k < 3; ++k) pt.line(32 + k * 5.f, 22 + k * 2.f, 30 + k * 5.f, 30 + k * 2.f, b.at(b.n - 1));  // scales
  // the great underbite: a dark gape lined with triangular teeth
  pt.poly({{6, 22}, {20, 28}, {10, 40}, {4, 32}}, flat(OUTLINE));
  pt.new_part();
  pt.poly({{6, 22}, {9, 26}, {11, 23}, {14, 28}, {16, 25}, {20, 28}}, flat(pal("white")));
  pt.poly({{4, 32}, {8, 30}, {8, 35}, {11, 32}, {11, 38}, {14, 35}, {10, 40}}, flat(pal("white")));
  pt.new_part();
  eye(pt, 20, 20, 4, pal("yellow"));
  pt.line(14, 14, 25, 16, OUTLINE);  // a mean brow
  pt.new_part();
  // the splash below
  const Ramp water = ramp("white,cyan,sky");
  for (const Pt& d : {Pt{20, 58}, Pt{34, 60}, Pt{48, 60}, Pt{12, 52}, Pt{56, 50}}) pt.ellipse(d.x, d.y, 2.5f, 2.5f, water);
  pt.ellipse(34, 63, 20, 2, ramp("cyan,sky"));
}
