// Named foes of the first chapters with bodies of their own: the ferryman
// of the world beyond (a floating hooded ghost bound in black chains, an
// oar and a pale lantern) and the bamboo demon (a lean youkai of bamboo
// culms with leaf hair and two sickles). Both face left, drawn in a 96-unit
// box with the ground at y 96.
#include <cmath>

#include "monster_look.h"

namespace {

// A chain of links along a line: alternate round and flat links.
void chain(Painter& pt, float x0, float y0, float x1, float y1, const Ramp& r) {
  const float len = std::hypot(x1 - x0, y1 - y0);
  const int n = std::max(2, int(len / 3.2f));
  for (int k = 0; k <= n; ++k) {
    const float t = float(k) / n;
    const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    if (k % 2) pt.ellipse(x, y, 1.6f, 1.6f, r);
    else pt.ellipse(x, y, 2.2f, 1.3f, r);
  }
  pt.new_part();
}

// A bamboo culm from a to b: a tube with pale joints every `step` units.
void culm(Painter& pt, float x0, float y0, float x1, float y1, float w, const Ramp& body, const Ramp& joint,
          float step) {
  pt.stroke(x0, y0, x1, y1, w, body);
  pt.same_part(pt.part());
  const float len = std::hypot(x1 - x0, y1 - y0);
  const float nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
  for (float d = step * 0.6f; d < len - 2; d += step) {
    const float t = d / len, x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    pt.stroke(x - nx * w * 0.55f, y - ny * w * 0.55f, x + nx * w * 0.55f, y + ny * w * 0.55f, 1.6f, joint);
  }
  pt.new_part();
}

// A leaf blade from its base along angle `deg`, `len` long.
void blade(Painter& pt, float x, float y, float deg, float len, float w, const Ramp& r) {
  const float a = deg * 3.14159f / 180, c = std::cos(a), s = std::sin(a);
  pt.poly({{x, y}, {x + c * len * 0.4f - s * w, y + s * len * 0.4f + c * w}, {x + c * len, y + s * len},
           {x + c * len * 0.4f + s * w, y + s * len * 0.4f - c * w}},
          r);
}

// A sickle: a short handle from the hand, a crescent blade at its top
// curling toward `dir` (-1 left, 1 right).
void sickle(Painter& pt, float hx, float hy, float tx, float ty, int dir, const Ramp& handle, const Ramp& steel) {
  pt.stroke(hx, hy, tx, ty, 3, handle);
  pt.new_part();
  std::vector<Pt> arc;
  for (int k = 0; k <= 8; ++k) {
    const float a = 3.14159f * k / 8;
    arc.push_back({tx + dir * 12 * std::sin(a) * 0.9f, ty - 10 * (1 - std::cos(a)) * 0.5f - 1});
  }
  for (int k = 8; k >= 0; --k) {
    const float a = 3.14159f * k / 8;
    arc.push_back({tx + dir * 12 * std::sin(a) * 0.55f, ty - 10 * (1 - std::cos(a)) * 0.5f + 1.5f});
  }
  pt.poly(arc, steel);
  pt.new_part();
}

}  // namespace

void ferryman(Painter& pt, const MonsterLook& s) {
  const Ramp robe = s.r("robe", "ash,slate,night");
  const Ramp inner = s.r("inner", "slate,night");
  const Ramp bone = s.r("bone", "ice,silver,grey");
  const Ramp iron = s.r("chain", "silver,grey,stone");
  const Ramp wood = s.r("oar", "tan,brown,umber");
  const Rgb glow = pal(s.get("eye", "red"));
  // a cold shadow on the ground: it floats above it
  pt.set_light(0);
  pt.ellipse(50, 93, 22, 3, ramp("night"));
  pt.set_light(1);
  pt.new_part();
  // the oar held upright behind, its blade on the ground
  pt.stroke(70, 4, 64, 86, 3.5f, wood);
  pt.new_part();
  pt.poly({{60, 80}, {69, 80}, {70, 94}, {66, 96}, {58, 94}}, wood);
  pt.new_part();
  // the far sleeve reaching back to the oar
  pt.stroke(62, 38, 68, 50, 9, inner);
  pt.new_part();
  pt.ellipse(68, 52, 3, 3, bone);
  pt.new_part();
  // the robe: narrow shoulders, a long bell of cloth, a ragged hem that
  // never reaches the ground
  std::vector<Pt> r = {{38, 30}, {60, 30}, {66, 44}, {72, 64}, {78, 82}};
  for (int k = 0; k <= 8; ++k) r.push_back({78 - k * 7.f, k % 2 ? 78.f : 86.f + (k % 4 == 0 ? 2.f : 0.f)});
  r.push_back({22, 82}), r.push_back({28, 62}), r.push_back({34, 42});
  pt.poly(r, robe);
  pt.same_part(pt.part());
  pt.line(48, 40, 40, 84, robe.at(robe.n - 1));
  pt.line(56, 40, 58, 84, robe.at(robe.n - 1));
  pt.new_part();
  // black chains wound round the body, crossing, and one trailing loose
  chain(pt, 30, 50, 72, 62, iron);
  chain(pt, 70, 46, 27, 70, iron);
  chain(pt, 25, 76, 75, 80, iron);
  // the hood: tall, its point bent back, a black opening turned to the party
  pt.poly({{36, 32}, {34, 18}, {40, 8}, {50, 3}, {60, 2}, {66, 8}, {62, 14}, {64, 30}, {58, 36}, {40, 37}}, robe);
  pt.new_part();
  pt.poly({{36, 31}, {36, 20}, {42, 13}, {50, 13}, {54, 20}, {53, 33}, {44, 35}}, ramp("black"));
  pt.new_part();
  // the skull inside, pale, with burning eyes
  pt.ellipse(44, 25, 5, 6, bone);
  pt.new_part();
  pt.ellipse(42, 24, 1.8f, 1.6f, ramp("black")), pt.ellipse(46.5f, 24, 1.5f, 1.6f, ramp("black"));
  pt.new_part();
  pt.put(42, 24, glow), pt.put(46.5f, 24, glow);
  pt.line(41.5f, 29, 46.5f, 29, OUTLINE);
  // the near arm held out with the lantern, a bony hand on its ring
  pt.stroke(38, 38, 24, 48, 9, robe);
  pt.new_part();
  pt.ellipse(21, 49, 3.2f, 3, bone);
  pt.new_part();
  chain(pt, 24, 52, 18, 90, iron);
  pt.line(20, 50, 20, 55, pal("grey"));
  pt.rect(16, 55, 9, 2, ramp("stone,ash"));
  pt.new_part();
  pt.rect(17, 57, 7, 9, ramp("ice,cyan,teal"));
  pt.same_part(pt.part());
  pt.rect(19, 59, 3, 5, ramp("white"));
  pt.new_part();
  pt.rect(16, 66, 9, 2, ramp("stone,ash"));
  pt.new_part();
}

void bamboo_demon(Painter& pt, const MonsterLook& s) {
  const Ramp body = s.r("body", "lime,green,moss");
  const Ramp far = s.r("far", "green,moss,slate");
  const Ramp joint = s.r("joint", "khaki,olive");
  const Ramp leaf = s.r("leaf", "lime,green,teal");
  const Ramp leaf_far = s.r("leaf_far", "green,teal,moss");
  const Ramp steel = s.r("steel", "white,silver,stone");
  const Ramp handle = s.r("handle", "tan,brown,umber");
  // leaf hair streaming back and up behind the head
  for (int k = 0; k < 7; ++k) blade(pt, 46, 16, -150 + k * 22.f, 22 + (k % 3) * 5.f, 3.2f, leaf_far);
  pt.new_part();
  // the far leg and arm, darker, one sickle hanging low
  culm(pt, 54, 54, 64, 74, 6, far, joint, 8);
  culm(pt, 64, 74, 60, 93, 5.5f, far, joint, 8);
  pt.ellipse(62, 94, 6, 2.5f, far);
  pt.new_part();
  culm(pt, 56, 32, 66, 50, 5, far, joint, 8);
  culm(pt, 66, 50, 70, 62, 4.5f, far, joint, 8);
  sickle(pt, 70, 64, 72, 74, 1, handle, steel);
  // the torso: three culms bound together, leaning toward the party
  culm(pt, 52, 58, 46, 28, 6, body, joint, 7);
  culm(pt, 57, 58, 52, 28, 6, far, joint, 7);
  culm(pt, 48, 58, 41, 30, 5, body, joint, 7);
  pt.poly({{43, 52}, {60, 52}, {61, 58}, {42, 58}}, leaf);  // a leaf girdle
  pt.new_part();
  // the near leg: long, bent forward at the knee
  culm(pt, 46, 58, 34, 76, 6.5f, body, joint, 8);
  culm(pt, 34, 76, 36, 93, 6, body, joint, 8);
  pt.ellipse(32, 94, 7, 2.5f, body);
  pt.new_part();
  // the head: long and narrow, pushed forward
  tilted(pt, 40, 18, 9, 7, -12, body);
  pt.new_part();
  eye(pt, 34, 16, 2.6f, pal("yellow"), false);
  eye(pt, 41, 15, 2.2f, pal("yellow"), false);
  pt.line(30, 12, 36, 14, OUTLINE), pt.line(39, 12, 44, 13, OUTLINE);
  // a wide grin of small teeth
  pt.line(30, 22, 42, 23, OUTLINE);
  for (float x : {32.f, 35.f, 38.f}) pt.put(x, 21.5f, pal("white"));
  // leaf hair falling over the brow
  for (int k = 0; k < 4; ++k) blade(pt, 44, 11, -120 + k * 26.f, 14 + k * 2.f, 2.6f, leaf);
  pt.new_part();
  // the near arm raised with the second sickle over the head
  culm(pt, 44, 32, 30, 38, 5, body, joint, 8);
  culm(pt, 30, 38, 20, 26, 4.5f, body, joint, 8);
  sickle(pt, 19, 26, 16, 10, -1, handle, steel);
  pt.ellipse(19, 26, 3, 3, body);
  pt.new_part();
}
