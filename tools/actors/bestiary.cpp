// Monster families with anatomy: four-legged beasts, insects, people-shaped
// brutes, birds, dragons and horses. Every drawing faces left, in a 64-unit
// box whose ground line is y 62 (taller drawings say their own height).
#include <cmath>

#include "monster_look.h"

void eye(Painter& pt, float x, float y, float r, Rgb iris, bool round) {
  const float ry = round ? r : r * 0.7f;
  pt.ellipse(x, y, r, ry, flat(OUTLINE));
  // Only when r times pt.sc() reaches 1.5 are the iris and highlight drawn; below that the eye is
  // just the outline blob.
  if (r * pt.sc() >= 1.5f) {
    pt.ellipse(x, y + ry * 0.1f, r * 0.62f, ry * 0.62f, flat(iris));
    pt.put(x - r * 0.3f, y - ry * 0.3f, pal("white"));
    // At 3 or more a second highlight dot goes 1/pt.sc() to the right of the first.
    if (r * pt.sc() >= 3.f) pt.put(x - r * 0.3f + 1 / pt.sc(), y - ry * 0.3f, pal("white"));
  }
}

// Strokes each segment of the path at a width taken from a straight blend of w0 at the first point
// and w1 at the last, read at the segment's middle. Four points with w0 3.2 and w1 1.6 give
// segment widths of about 2.93, 2.4 and 1.87. A path of fewer than two points draws nothing.
void tube(Painter& pt, const std::vector<Pt>& path, float w0, float w1, const Ramp& r) {
  const size_t n = path.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // n - 1 is at least 1 here, because the loop only runs when the path has two points or more.
    const float t0 = float(i) / (n - 1), t1 = float(i + 1) / (n - 1);
    const float w = w0 + (w1 - w0) * (t0 + t1) / 2;
    pt.stroke(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y, w, r);
  }
}

// Fills an ellipse as a 24-point polygon turned by `deg` degrees about its centre. With y growing
// downward, a positive angle turns it clockwise on the page, so the ears at 12 and -8 lean
// opposite ways.
void tilted(Painter& pt, float cx, float cy, float rx, float ry, float deg, const Ramp& r) {
  std::vector<Pt> pts;
  const float a = deg * 3.14159f / 180, ca = std::cos(a), sa = std::sin(a);
  for (int k = 0; k < 24; ++k) {
    const float t = k * 6.28318f / 24, x = rx * std::cos(t), y = ry * std::sin(t);
    pts.push_back({cx + x * ca - y * sa, cy + x * sa + y * ca});
  }
  pt.poly(pts, r);
}

namespace {

// Moves every colour one step along the ramp, so "silver,grey,stone,ash" becomes grey, stone, ash
// and a darkened ash.
Ramp darken(const Ramp& r) {  // the far side of a body: one step darker
  Ramp o;
  o.n = r.n;
  for (int i = 0; i < r.n; ++i) o.c[i] = r.at(i + 1);
  // The last slot would read past the end, so it is set to a darker copy of the last colour; this
  // runs only when the ramp has more than one colour.
  if (r.n > 1) o.c[r.n - 1] = darker(r.at(r.n - 1));
  return o;
}

// One leg of a beast: a thigh, a shin (bent back at the hock for hind legs)
// and a paw, ending on the ground at x `gx`.
void beast_leg(Painter& pt, float hipx, float hipy, float gx, float w, bool hind, const Ramp& r, bool claws, bool hoof) {
  // A hind leg starts with a thigh ellipse at the hip. The hock sits w * 0.9 behind the foot and
  // 62% of the way from the hip down to y 61, then the shin runs to the ground at y 60. With hipy
  // 40 the hock is at y 53.02.
  if (hind) {
    pt.ellipse(hipx, hipy + 2, w * 1.1f, w * 1.4f, r);
    const float hx = gx + w * 0.9f, hy = hipy + (61 - hipy) * 0.62f;
    pt.stroke(hipx, hipy + 4, hx, hy, w * 1.1f, r);
    pt.stroke(hx, hy, gx, 60, w * 0.75f, r);
  } else {
    // A front leg bends at a knee halfway down, set 0.3 w forward of the hip.
    pt.stroke(hipx, hipy, hipx - w * 0.3f, hipy + (61 - hipy) * 0.5f, w * 1.2f, r);
    pt.stroke(hipx - w * 0.3f, hipy + (61 - hipy) * 0.5f, gx, 60, w * 0.8f, r);
  }
  // A hoof is a dark block from y 58.5 to 61.5, w * 1.1 wide and centred on gx; otherwise a paw
  // ellipse sits a little forward of gx.
  if (hoof) {
    pt.rect(gx - w * 0.55f, 58.5f, w * 1.1f, 3, ramp("ash,slate,night"));
  } else {
    pt.ellipse(gx - w * 0.35f, 60.5f, w * 0.75f, w * 0.42f, r);
    // Claws are two white dots at the front edge of the paw, at y 60 and 61.
    if (claws)
      for (int k = 0; k < 2; ++k) pt.put(gx - w * 0.9f - 0.5f, 60.f + k, pal("white"));
  }
}

}  // namespace

// Four-legged beasts, head to the left. Options: body belly legs head ears
// (point round long), tail (thin bushy stub curl), eye, teeth fangs tusks
// horn horns crown mane moss spots sword claws arch long low hoof.
void quad(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "silver,grey,stone,ash");
  // The far side uses the body ramp shifted one step darker.
  const Ramp far = darken(b);
  // The belly takes its own option if given, otherwise the body's colour text, otherwise silver
  // and grey.
  const Ramp belly = s.r("belly", s.get("body", "silver,grey"));
  const float L = s.num("legs", 12), head = s.num("head", 9);
  const bool lng = s.on("long"), arch = s.on("arch");
  const float bw = lng ? 20 : 17, bh = s.num("bulk", 9.5f);
  const float by = 61 - L - bh * 0.7f;  // body centre height
  const float bx = 37;
  // With the default width 17 the front hip is at x 26.8 and the hind hip at 47.54; with `long`
  // (width 20) they are at 25 and 49.4.
  const float fx = bx - bw * 0.6f, hx_ = bx + bw * 0.62f;  // front and hind hips
  const bool claws = s.on("claws"), hoof = s.on("hoof");
  // Leg width is leg_w if given, otherwise 0.42 of the leg length plus 1.5, which is 6.54 for legs
  // of 12; it is never below 3.5.
  const float lw = std::max(3.5f, s.num("leg_w", L * 0.42f + 1.5f));
  // tail behind everything
  const std::string tail = s.get("tail", "thin");
  const Ramp tr = s.r("tail_col", s.get("body", "grey"));
  // The tail grows from the upper back end of the body. A tail name other than the five below
  // draws no tail.
  const float tx = bx + bw * 0.95f, ty = by - bh * 0.3f;
  if (tail == "thin") tube(pt, {{tx, ty}, {tx + 6, ty - 6}, {tx + 10, ty - 14}, {tx + 8, ty - 20}}, 3.2f, 1.6f, tr);
  if (tail == "curl") tube(pt, {{tx - 2, ty + 4}, {tx + 6, ty + 10}, {tx + 12, ty + 18}, {tx + 6, ty + 24}, {tx - 2, ty + 24}}, 2.6f, 1.3f, tr);
  if (tail == "bushy") pt.poly({{tx - 4, ty - 2}, {tx + 6, ty - 16}, {tx + 14, ty - 20}, {tx + 12, ty - 8}, {tx + 6, ty + 6}}, tr);
  if (tail == "stub") pt.ellipse(tx, ty - 1, 4.5f, 4, tr);
  if (tail == "whip") tube(pt, {{tx - 2, ty}, {tx + 8, ty + 2}, {tx + 14, ty + 8}, {tx + 18, ty + 4}}, 4, 2, tr);
  // The tail comes before the legs and body so that they are drawn over its root.
  pt.new_part();
  // the far legs, one step darker
  beast_leg(pt, fx + 4, by + 2, fx + 1, lw, false, far, false, hoof);
  beast_leg(pt, hx_ + 3, by, hx_ - 1, lw, true, far, false, hoof);
  pt.new_part();
  // body
  if (arch) pt.poly({{bx - bw, by + 2}, {bx - bw * 0.6f, by - bh * 1.3f}, {bx + bw * 0.3f, by - bh * 1.6f}, {bx + bw, by - bh * 0.6f}, {bx + bw * 0.9f, by + bh * 0.6f}, {bx - bw * 0.6f, by + bh * 0.8f}}, b);
  pt.ellipse(bx, by, bw, bh, b);
  if (s.on("mane")) {
    const Ramp m = s.r("mane", "brown,umber");
    // The mane covers the neck and shoulders around the front hip; four strands in the mane's last
    // colour run down across it.
    pt.poly({{fx - 8, by - bh - 2}, {fx + 2, by - bh - 8}, {fx + 12, by - bh - 4}, {fx + 14, by + 2}, {fx + 8, by + bh}, {fx - 6, by + bh * 0.8f}}, m);
    for (int k = 0; k < 4; ++k) pt.line(fx - 4 + k * 4.f, by - bh - 4 + k, fx - 2 + k * 4.f, by - 2 + k * 2.f, m.at(m.n - 1));
  }
  // Five spots at fixed places, alternating between two rows 5 units apart.
  if (s.on("spots"))
    for (int k = 0; k < 5; ++k) pt.ellipse(bx - 8 + k * 5.f, by - 4 + (k % 2) * 5.f, 1.5f, 1.3f, s.r("spot", "sky"));
  if (s.on("stripes"))
    for (int k = 0; k < 4; ++k) pt.stroke(bx - 6 + k * 5.f, by - bh + 1, bx - 8 + k * 5.f, by - 2, 1.6f, s.r("stripe", "brown"));
  // The belly is a flatter ellipse over the lower half of the body.
  pt.ellipse(bx - 2, by + bh * 0.55f, bw * 0.7f, bh * 0.35f, belly);
  if (s.on("moss")) {
    pt.ellipse(bx + 2, by - bh + 1, bw * 0.6f, 3.5f, ramp("lime,green,moss"));
    for (int k = 0; k < 4; ++k) pt.put(bx - 6 + k * 4.f, by - bh - 2 + (k % 2), pal("lime"));
  }
  pt.new_part();
  // near legs
  beast_leg(pt, fx, by + 3, fx - 3, lw, false, b, claws, hoof);
  beast_leg(pt, hx_, by + 1, hx_ - 4, lw, true, b, claws, hoof);
  pt.new_part();
  // head
  const float hx = fx - head * 0.55f, hy = by - bh * 0.5f - head * (s.on("low") ? 0.1f : 0.55f);
  const std::string ears = s.get("ears", "point");
  const Ramp inner = s.r("ear_in", "pink,rose");
  // Ears are drawn before the head ellipse so that the head covers their base. An ear name other
  // than these three draws none.
  if (ears == "point") {
    pt.poly({{hx - head * 0.1f, hy - head * 0.5f}, {hx + head * 0.25f, hy - head * 1.55f}, {hx + head * 0.8f, hy - head * 0.45f}}, b);
    pt.poly({{hx + head * 0.15f, hy - head * 0.55f}, {hx + head * 0.3f, hy - head * 1.2f}, {hx + head * 0.55f, hy - head * 0.6f}}, inner);
  } else if (ears == "round") {
    pt.ellipse(hx + head * 0.35f, hy - head * 0.85f, head * 0.5f, head * 0.5f, b);
    pt.ellipse(hx + head * 0.3f, hy - head * 0.8f, head * 0.27f, head * 0.27f, inner);
  } else if (ears == "long") {
    tilted(pt, hx + head * 0.75f, hy - head * 1.7f, head * 0.32f, head * 1.2f, 12, b);
    tilted(pt, hx + head * 0.25f, hy - head * 1.8f, head * 0.32f, head * 1.25f, -8, b);
    tilted(pt, hx + head * 0.25f, hy - head * 1.7f, head * 0.14f, head * 0.9f, -8, inner);
  }
  pt.new_part();
  pt.ellipse(hx, hy, head, head * 0.85f, b);
  // muzzle, reaching forward
  const float mz = s.num("muzzle", 0.75f);
  const float mx = hx - head * 0.8f, my = hy + head * 0.3f;
  pt.ellipse(mx, my, head * mz, head * 0.5f, belly);
  pt.new_part();
  // nose, mouth
  pt.ellipse(mx - head * mz * 0.9f, my - head * 0.2f, std::max(1.f, head * 0.17f), std::max(1.f, head * 0.14f), s.r("nose", "night"));
  pt.line(mx - head * mz * 0.6f, my + head * 0.32f, mx + head * 0.1f, my + head * 0.25f, OUTLINE);
  // The eye radius is at least 1.7. It is round unless `glare`, which flattens it and adds a brow
  // line.
  eye(pt, hx - head * 0.25f, hy - head * 0.15f, std::max(1.7f, head * 0.27f), s.r("eye", "red").base(), !s.on("glare"));
  if (s.on("glare")) pt.line(hx - head * 0.6f, hy - head * 0.55f, hx + head * 0.1f, hy - head * 0.4f, OUTLINE);
  if (s.on("teeth")) pt.rect(mx - head * mz * 0.55f, my + head * 0.35f, head * 0.3f, head * 0.45f, ramp("white,ice"));
  if (s.on("fangs"))
    for (int k = 0; k < 2; ++k) {
      const float fxp = mx - head * mz * 0.5f + k * head * 0.45f;
      pt.poly({{fxp - head * 0.14f, my + head * 0.3f}, {fxp, my + head * 0.8f}, {fxp + head * 0.14f, my + head * 0.3f}}, ramp("white,ice"));
    }
  // The tusks curve from the lower jaw forward and up, tapering from 0.3 to 0.14 head-sizes.
  if (s.on("tusks")) tube(pt, {{mx - head * 0.2f, my + head * 0.35f}, {mx - head * 0.8f, my + head * 0.2f}, {mx - head * 1.0f, my - head * 0.5f}}, head * 0.3f, head * 0.14f, ramp("white,ice,silver"));
  if (s.on("whiskers"))
    for (int k = -1; k <= 1; ++k) pt.line(mx - head * 0.5f, my + k * 0.8f, mx - head * 1.25f, my + k * 1.6f - 0.5f, s.r("whisker", "ice").base());
  // `horn` is a single spike forward from the brow; `horns` are two curved tubes that taper toward
  // their tips.
  if (s.on("horn")) pt.poly({{hx - head * 0.5f, hy - head * 0.6f}, {hx - head * 1.0f, hy - head * 1.9f}, {hx + head * 0.05f, hy - head * 0.8f}}, s.r("horn_col", "white,ice"));
  if (s.on("horns")) {
    const Ramp hc = s.r("horn_col", "white,tan,ochre");
    tube(pt, {{hx + head * 0.2f, hy - head * 0.6f}, {hx - head * 0.3f, hy - head * 1.4f}, {hx - head * 1.1f, hy - head * 1.7f}}, head * 0.42f, head * 0.12f, hc);
    tube(pt, {{hx + head * 0.7f, hy - head * 0.5f}, {hx + head * 0.9f, hy - head * 1.4f}, {hx + head * 0.5f, hy - head * 2.0f}}, head * 0.38f, head * 0.1f, hc);
  }
  if (s.on("sword")) {
    // With `sword`, a blade held in the mouth points forward and up, and a grip sticks out behind
    // it.
    pt.stroke(mx - head * 0.2f, my + head * 0.2f, mx - head * 2.6f, my - head * 0.7f, 2.4f, ramp("white,silver,stone"));
    pt.stroke(mx + head * 0.25f, my, mx + head * 1.0f, my + head * 0.3f, 2.6f, ramp("tan,brown"));
  }
  if (s.on("crown"))
    pt.poly({{hx - head * 0.5f, hy - head * 0.7f}, {hx - head * 0.5f, hy - head * 1.5f}, {hx - head * 0.15f, hy - head * 1.05f}, {hx + head * 0.2f, hy - head * 1.7f}, {hx + head * 0.5f, hy - head * 1.05f}, {hx + head * 0.85f, hy - head * 1.5f}, {hx + head * 0.85f, hy - head * 0.6f}}, ramp("yellow,orange,brown"));
  if (s.on("scar")) pt.line(mx - head * 0.1f, my - head * 0.5f, mx + head * 0.5f, my + head * 0.2f, pal("rose"));
}

// Bees and flies: a striped abdomen, a fuzzy thorax, a big-eyed head, glassy
// wings and dangling legs; hovering above the ground.
void insect(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "yellow,orange,brown");
  const Ramp th = s.r("thorax", s.get("head", "ash,slate,night"));
  const Ramp hd = s.r("head", "ash,slate,night");
  const Ramp glass = ramp("white,ice,silver");
  // The body centre at y 30 keeps the legs, which end at cy + 20 = 50, clear of the ground line.
  const float cy = 30;
  const bool fly = s.on("fly");
  // far wing
  tilted(pt, 38, cy - 15, 13, 6, -25, glass);
  pt.new_part();
  // legs
  for (int k = 0; k < 3; ++k) {
    const float lx = 22 + k * 5.f;
    pt.line(lx, cy + 6, lx - 3 + k, cy + 14, OUTLINE);
    pt.line(lx - 3 + k, cy + 14, lx - 1 + k * 2.f, cy + 20, OUTLINE);
  }
  pt.new_part();
  // abdomen with stripes
  const float ax = fly ? 42 : 44, ay = cy + 3, arx = fly ? 12 : 15, ary = fly ? 9 : 11;
  pt.ellipse(ax, ay, arx, ary, b);
  if (s.on("stripes")) {
    const Ramp st = s.r("stripe", "ash,slate,night");
    // Keeps the stripes in the abdomen's part rather than starting a new one.
    pt.same_part(pt.part());
    for (int k = 0; k < 3; ++k) {
      // Three bands start at -0.45 of the abdomen's x radius and step 0.55 of it, each 0.22 wide.
      // With arx 15 the first runs from ax - 6.75 to ax - 3.45.
      const float x0 = ax - arx * 0.45f + k * arx * 0.55f, x1 = x0 + arx * 0.22f;
      std::vector<Pt> band;
      for (int i = 0; i <= 4; ++i) {
        const float x = x0 + (x1 - x0) * i / 4, u = (x - ax) / arx;
        // The top edge follows the ellipse, inset by 0.3; the max with 0 keeps rounding from
        // taking a root of a negative.
        band.push_back({x, ay - ary * std::sqrt(std::max(0.f, 1 - u * u)) + 0.3f});
      }
      // The bottom edge is walked backward so that the points go round the band as one closed
      // polygon.
      for (int i = 4; i >= 0; --i) {
        const float x = x0 + (x1 - x0) * i / 4, u = (x - ax) / arx;
        band.push_back({x, ay + ary * std::sqrt(std::max(0.f, 1 - u * u)) - 0.3f});
      }
      pt.poly(band, st);
    }
  }
  pt.new_part();
  // stinger
  const float sx = ax + arx - 1;
  // The stinger reaches sting_len (default 8) past the back of the abdomen and points a little
  // downward.
  pt.poly({{sx - 2, ay + 2}, {sx + s.num("sting_len", 8), ay + 6}, {sx - 1, ay + 7}}, s.r("sting", "ash,slate,night"));
  pt.new_part();
  // thorax and head
  pt.ellipse(27, cy + 1, 8.5f, 7.5f, th);
  // Five fuzz dots along the top of the thorax, in the thorax's first colour.
  for (int k = 0; k < 5; ++k) pt.put(22 + k * 2.5f, cy - 6.5f + (k % 2), th.at(0));
  pt.new_part();
  pt.ellipse(16, cy + 3, 7, 6.5f, hd);
  pt.new_part();
  // big compound eye and antennae
  eye(pt, 14, cy + 1.5f, 3.4f, s.r("eye", "red").base());
  pt.line(16, cy - 3, 12, cy - 11, OUTLINE);
  pt.line(12, cy - 11, 8, cy - 12, OUTLINE);
  pt.line(18, cy - 3, 17, cy - 12, OUTLINE);
  pt.line(17, cy - 12, 14, cy - 15, OUTLINE);
  pt.line(11, cy + 7, 13, cy + 8, OUTLINE);
  pt.new_part();
  // near wing
  tilted(pt, 33, cy - 13, 14, 6.5f, -40, glass);
  pt.new_part();
  pt.line(26, cy - 6, 40, cy - 20, pal("silver"));
  // `glow` adds six dots across the frame, alternating between y 8 near the top and y 58 near the
  // ground.
  if (s.on("glow"))
    for (int k = 0; k < 6; ++k) pt.ellipse(6 + k * 10.f, (k % 2) ? 8 : 58, 1.4f, 1.4f, s.r("glow_col", "lime"));
}

// People-shaped foes seen from three quarters, facing left: zombie, orc,
// kobold, skeleton, ghoul. Options: kind skin cloth pants eye weapon
// (club spear sword none) shield helmet pose (reach hold).
void brute(Painter& pt, const MonsterLook& s) {
  const std::string kind = s.get("kind", "zombie");
  const bool bones = kind == "skeleton";
  const Ramp skin = s.r("skin", bones ? "white,ice,silver,grey" : "khaki,moss,olive");
  const Ramp cloth = s.r("cloth", "tan,brown,umber");
  const Ramp pants = s.r("pants", s.get("cloth", "brown,umber"));
  const Rgb eyec = s.r("eye", "red").base();
  const std::string weapon = s.get("weapon", "none");
  const bool reach = s.get("pose", "hold") == "reach";
  // The default stoop comes from the kind: 5 for a zombie or ghoul, 2 for an orc, 1 for the rest.
  const float stoop = s.num("stoop", kind == "zombie" || kind == "ghoul" ? 5 : (kind == "orc" ? 2 : 1));
  const float wide = kind == "orc" ? 1.3f : 1.f;
  // A skeleton's limbs are 2.2 wide; the others are 5.5 times `wide`, which gives 7.15 for an orc.
  const float limb = bones ? 2.2f : 5.5f * wide;
  // body points: hips, shoulders, head
  const float hipx = 34, hipy = 40, shx = 32 - stoop, shy = 22 + stoop * 0.4f;
  const float headx = shx - 4 - stoop * 0.6f, heady = shy - 8 + stoop * 0.5f;
  const Ramp farskin = darken(skin);
  // far arm
  if (reach) tube(pt, {{shx + 3, shy + 2}, {shx - 8, shy + 5}, {shx - 20, shy + 4}}, limb, limb * 0.8f, farskin);
  else tube(pt, {{shx + 4, shy + 2}, {shx + 8, shy + 12}, {shx + 6, shy + 20}}, limb, limb * 0.8f, farskin);
  pt.new_part();
  // far leg
  const Ramp farpants = bones ? farskin : darken(pants);
  tube(pt, {{hipx + 3, hipy}, {hipx + 6, hipy + 10}, {hipx + 7, 58}}, limb * 1.1f, limb * 0.9f, farpants);
  pt.ellipse(hipx + 5, 60, bones ? 3 : 4.5f, 2, s.r("feet", bones ? "ice,silver,grey" : "umber,plum"));
  pt.new_part();
  // torso
  if (bones) {
    tube(pt, {{hipx, hipy}, {shx + 2, shy + 2}}, 2.2f, 2.2f, skin);
    pt.ellipse(shx + 2, shy + 8, 7, 8, skin);
    pt.same_part(pt.part());
    for (int k = 0; k < 4; ++k) pt.line(shx - 3, shy + 3 + k * 3.f, shx + 7, shy + 4 + k * 3.f, farskin.at(farskin.n - 1));
    pt.new_part();
    pt.ellipse(hipx, hipy + 1, 6, 3.5f, skin);
  } else {
    // Half the torso width is 8, or 10.4 for an orc; the torso tapers slightly from shoulders to
    // hips.
    const float tw = 8 * wide;
    pt.poly({{shx - tw, shy - 1}, {shx + tw, shy - 2}, {hipx + tw * 0.9f, hipy + 3}, {hipx - tw * 0.9f, hipy + 3}}, cloth);
    if (kind == "orc") pt.ellipse(hipx - 4, hipy - 4, 9, 8, skin);  // belly
    if (kind == "zombie")  // torn hem
      for (int k = 0; k < 4; ++k) pt.poly({{hipx - 8 + k * 5.f, hipy + 2}, {hipx - 6 + k * 5.f, hipy + 7 + (k % 2) * 2.f}, {hipx - 4 + k * 5.f, hipy + 2}}, cloth);
    pt.new_part();
    if (s.on("belt")) {
      pt.rect(hipx - tw * 0.9f, hipy - 1, tw * 1.8f, 3, s.r("belt_col", "umber,plum"));
      pt.new_part();
    }
  }
  // near leg
  tube(pt, {{hipx - 3, hipy + 1}, {hipx - 7, hipy + 10}, {hipx - 6, 58}}, limb * 1.15f, limb * 0.95f, bones ? skin : pants);
  pt.ellipse(hipx - 8, 60, bones ? 3.5f : 5, 2.2f, s.r("feet", bones ? "ice,silver,grey" : "umber,plum"));
  pt.new_part();
  // head
  const float hr = s.num("head", kind == "orc" ? 8.5f : 7.5f);
  // The kobold's ear spike comes before the head so that the head covers its base.
  if (kind == "kobold") {
    pt.poly({{headx + 2, heady - 4}, {headx + 4, heady - 15}, {headx + 9, heady - 3}}, skin);
    pt.new_part();
  }
  pt.ellipse(headx, heady, hr, hr * 0.95f, skin);
  // Kobolds and orcs get a snout, coloured like the skin unless `snout` is given.
  if (kind == "kobold" || kind == "orc") pt.ellipse(headx - hr * 0.9f, heady + hr * 0.35f, hr * 0.65f, hr * 0.5f, s.r("snout", s.get("skin", "tan")));
  if (!bones && s.on("hair")) pt.poly({{headx - hr * 0.7f, heady - hr * 0.6f}, {headx - hr * 0.2f, heady - hr - 1}, {headx + hr, heady - hr * 0.6f}, {headx + hr + 1, heady + 4}, {headx + hr * 0.4f, heady - hr * 0.2f}}, s.r("hair_col", "umber,plum"));
  pt.new_part();
  // face
  if (bones) {
    pt.ellipse(headx - 2.5f, heady, 2.4f, 2.6f, flat(OUTLINE));
    pt.ellipse(headx + 2.5f, heady, 2, 2.6f, flat(OUTLINE));
    pt.put(headx - 2.5f, heady, eyec);
    pt.put(headx + 2.5f, heady, eyec);
    pt.put(headx, heady + 3, OUTLINE);
    pt.rect(headx - 4, heady + 5, 7, 2.5f, flat(skin.at(0)));
    for (int k = 0; k < 4; ++k) pt.put(headx - 3.5f + k * 2, heady + 5.5f, OUTLINE);
  } else if (kind == "kobold") {
    pt.put(headx - hr * 1.5f, heady + hr * 0.2f, OUTLINE);
    eye(pt, headx - 1, heady - 1.5f, 2, eyec);
    pt.line(headx - hr * 1.4f, heady + hr * 0.65f, headx - hr * 0.5f, heady + hr * 0.6f, OUTLINE);
    pt.put(headx - hr * 1.1f, heady + hr * 0.8f, pal("white"));
  } else if (kind == "orc") {
    pt.put(headx - hr * 1.45f, heady + hr * 0.2f, OUTLINE);
    pt.put(headx - hr * 1.2f, heady + hr * 0.2f, OUTLINE);
    eye(pt, headx - 2, heady - 2.5f, 2, eyec);
    pt.line(headx - 5, heady - 5, headx + 1, heady - 4, OUTLINE);
    pt.line(headx - hr * 1.2f, heady + hr * 0.75f, headx - hr * 0.2f, heady + hr * 0.7f, OUTLINE);
    pt.poly({{headx - hr * 1.1f, heady + hr * 0.75f}, {headx - hr * 1.2f, heady + hr * 0.1f}, {headx - hr * 0.85f, heady + hr * 0.7f}}, ramp("white,ice"));
    pt.poly({{headx - hr * 0.5f, heady + hr * 0.72f}, {headx - hr * 0.55f, heady + hr * 0.05f}, {headx - hr * 0.25f, heady + hr * 0.7f}}, ramp("white,ice"));
    pt.poly({{headx + hr * 0.5f, heady - hr * 0.5f}, {headx + hr * 1.5f, heady - hr * 0.9f}, {headx + hr * 0.9f, heady}}, skin);
  } else {  // zombie, ghoul: sunken eyes, slack jaw
    pt.ellipse(headx - 3, heady - 1, 2.2f, 2.2f, flat(darker(skin.at(skin.n - 1))));
    pt.ellipse(headx + 2, heady - 0.5f, 1.8f, 2.2f, flat(darker(skin.at(skin.n - 1))));
    pt.put(headx - 3, heady - 0.5f, eyec);
    pt.put(headx + 2, heady, eyec);
    pt.ellipse(headx - 1.5f, heady + 4.5f, 2.4f, 1.8f, flat(OUTLINE));
    pt.line(headx + 3, heady - 6, headx + 5, heady - 3, darker(skin.at(skin.n - 1)));
  }
  pt.new_part();
  // The helmet is a dome with a brim 2 units wider than the head on each side.
  if (s.on("helmet")) {
    pt.poly({{headx - hr - 1, heady - 1}, {headx - hr * 0.6f, heady - hr - 1}, {headx + hr * 0.6f, heady - hr - 1}, {headx + hr + 1, heady - 1}}, s.r("helmet_col", "silver,grey,stone"));
    pt.rect(headx - hr - 2, heady - 2, 2 * hr + 4, 2, s.r("helmet_col", "silver,grey,stone"));
    pt.new_part();
  }
  // near arm and weapon
  const Ramp wr = s.r("weapon_col", weapon == "club" ? "tan,brown,umber" : "white,silver,stone");
  // A reaching arm holds no weapon; three finger lines trail from the hand.
  if (reach) {
    tube(pt, {{shx - 2, shy + 3}, {shx - 12, shy + 8}, {shx - 24, shy + 8}}, limb, limb * 0.8f, skin);
    for (int k = 0; k < 3; ++k) pt.line(shx - 24, shy + 7 + k * 1.5f, shx - 28, shy + 8 + k * 2.f, skin.at(skin.n - 1));
  } else {
    // The weapon is drawn around the hand point before the arm, so that the arm and hand cover the
    // grip.
    const float hxp = shx - 10, hyp = shy + 14;
    if (weapon == "club") tube(pt, {{hxp + 3, hyp + 2}, {hxp - 8, hyp - 6}, {hxp - 17, hyp - 12}}, 3, 7.5f, wr);
    if (weapon == "spear") {
      pt.stroke(hxp + 6, hyp + 18, hxp - 8, hyp - 30, 2, ramp("tan,brown,umber"));
      pt.poly({{hxp - 8, hyp - 38}, {hxp - 10, hyp - 29}, {hxp - 6, hyp - 29}}, ramp("white,silver,stone"));
    }
    if (weapon == "sword") {
      pt.stroke(hxp, hyp, hxp - 12, hyp - 18, 3, wr);
      pt.stroke(hxp + 2, hyp - 3, hxp - 2, hyp + 3, 2, ramp("ochre,olive"));
    }
    pt.new_part();
    // The sleeve takes the cloth colour only with `sleeves` on a non-skeleton.
    tube(pt, {{shx - 1, shy + 2}, {shx - 4, shy + 10}, {hxp, hyp}}, limb, limb * 0.85f, bones ? skin : (s.on("sleeves") ? cloth : skin));
    pt.ellipse(hxp, hyp, limb * 0.6f, limb * 0.6f, skin);
  }
  pt.new_part();
  // The shield hangs in front of the body, with a boss near its centre.
  if (s.on("shield")) {
    pt.ellipse(shx - 9, shy + 16, 8, 9, s.r("shield_col", "tan,brown,umber"));
    pt.ellipse(shx - 10, shy + 15, 2, 2, ramp("silver,grey"));
  }
  if (s.on("bandana")) {
    pt.poly({{headx - hr, heady + 1}, {headx + hr, heady + 1}, {headx + hr * 0.8f, heady + hr}, {headx - hr * 0.8f, heady + hr}}, s.r("bandana_col", "red,plum"));
  }
}

// Birds: a plump body, a folded far wing and a raised near wing, a hooked or
// straight beak and clawed feet. Options: body wing beak eye flames crest
// storm.
void bird(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "ash,slate,night");
  const Ramp w = s.r("wing", s.get("body", "ash,slate"));
  const Ramp bk = s.r("beak", "yellow,orange");
  const float cy = 36;
  // far wing raised behind
  pt.poly({{30, cy - 4}, {34, cy - 22}, {46, cy - 32}, {60, cy - 34}, {54, cy - 24}, {62, cy - 22}, {50, cy - 12}, {44, cy}}, darken(w));
  pt.new_part();
  // tail feathers
  pt.poly({{44, cy + 4}, {62, cy + 12}, {63, cy + 17}, {58, cy + 16}, {60, cy + 20}, {46, cy + 12}}, w);
  pt.new_part();
  // legs
  for (int k = 0; k < 2; ++k) {
    const float lx = 30 + k * 6.f;
    // Legs run from the belly to y 58, with toes spread to the ground line at 61.
    pt.stroke(lx, cy + 10, lx - 1, 58, 1.8f, bk);
    pt.line(lx - 1, 59, lx - 5, 61, bk.base());
    pt.line(lx - 1, 59, lx + 2, 61, bk.base());
  }
  pt.new_part();
  pt.ellipse(34, cy + 2, 15, 11, b);
  pt.ellipse(30, cy + 6, 9, 6, s.r("breast", s.get("body", "grey")));
  pt.new_part();
  pt.ellipse(19, cy - 7, 8.5f, 8, b);
  if (s.on("crest")) pt.poly({{20, cy - 14}, {28, cy - 24}, {24, cy - 14}, {32, cy - 18}, {26, cy - 10}}, b);
  pt.new_part();
  // beak open
  pt.poly({{12, cy - 10}, {1, cy - 6}, {4, cy - 5}, {12, cy - 6}}, bk);
  pt.poly({{12, cy - 5}, {4, cy - 3}, {12, cy - 2}}, darken(bk));
  eye(pt, 17, cy - 9, 2.6f, s.r("eye", "yellow").base());
  pt.line(14, cy - 13, 20, cy - 12, OUTLINE);
  pt.new_part();
  // near wing, raised
  pt.poly({{26, cy}, {24, cy - 14}, {30, cy - 28}, {40, cy - 38}, {42, cy - 30}, {48, cy - 34}, {46, cy - 22}, {52, cy - 22}, {42, cy - 8}, {38, cy + 4}}, w);
  pt.same_part(pt.part());
  for (int k = 0; k < 3; ++k) pt.line(30 + k * 5.f, cy - 8 - k * 2.f, 36 + k * 5.f, cy - 26 + k * 2.f, w.at(w.n - 1));
  pt.new_part();
  // `flames` puts five tongues of fire below the tail, from y 50 to 62.
  if (s.on("flames"))
    for (int k = 0; k < 5; ++k) pt.poly({{40.f + k * 4, 52}, {45.f + k * 4, 62}, {47.f + k * 3, 50}}, ramp("yellow,orange,red"));
  if (s.on("storm")) {
    const Rgb y = pal("yellow");
    pt.line(44, cy - 36, 40, cy - 30, y), pt.line(40, cy - 30, 46, cy - 28, y), pt.line(46, cy - 28, 42, cy - 20, y);
    pt.line(58, cy - 30, 55, cy - 24, y), pt.line(55, cy - 24, 60, cy - 22, y);
  }
}

// A dragon rearing up: folded hind legs with claws, a long neck to a horned
// head breathing fire, bat wings spread and a spiked tail.
void dragon(Painter& pt, const MonsterLook& s) {
  // This drawing does not fit the 64-unit box: it reaches y 126, and x runs from -24 (the fire) to
  // 70 (the far wing).
  const Ramp b = s.r("body", "rose,red,plum,night");
  const Ramp w = s.r("wing", "red,plum,night");
  const Ramp belly = s.r("belly", "yellow,tan,ochre");
  const Ramp far = darken(b);
  const Ramp claw = ramp("white,ice,silver");
  // far wing
  pt.poly({{44, 46}, {50, 14}, {62, 2}, {66, 10}, {66, 24}, {70, 34}, {62, 40}, {64, 52}}, darken(w));
  pt.new_part();
  // tail curling to the right on the ground
  tube(pt, {{50, 92}, {62, 104}, {68, 116}, {60, 124}, {48, 124}}, 11, 3, b);
  for (int k = 0; k < 4; ++k) pt.poly({{58.f + k * 2, 100.f + k * 6}, {66.f + k * 2, 98.f + k * 6}, {62.f + k * 2, 106.f + k * 6}}, far);
  pt.new_part();
  // far legs
  tube(pt, {{42, 94}, {50, 106}, {44, 124}}, 9, 6, far);
  pt.ellipse(40, 124.5f, 6, 2.5f, far);
  tube(pt, {{22, 70}, {14, 78}, {10, 84}}, 5, 4, far);
  pt.new_part();
  // body and belly
  pt.ellipse(36, 84, 19, 22, b);
  pt.poly({{24, 68}, {34, 64}, {40, 80}, {38, 104}, {24, 102}, {20, 86}}, belly);
  pt.same_part(pt.part());
  for (int k = 0; k < 5; ++k) pt.line(23, 72 + k * 6.f, 37, 73 + k * 6.f, belly.at(belly.n - 1));
  pt.new_part();
  // near hind leg: a big thigh, a shin and a clawed foot
  pt.ellipse(42, 98, 12, 13, b);
  tube(pt, {{44, 104}, {40, 114}, {32, 122}}, 9, 7, b);
  pt.ellipse(28, 123.5f, 8, 3.5f, b);
  for (int k = 0; k < 3; ++k) pt.poly({{21.f + k * 4, 122}, {18.f + k * 4, 126}, {23.f + k * 4, 125}}, claw);
  pt.new_part();
  // neck and head
  tube(pt, {{30, 70}, {26, 56}, {22, 44}, {18, 36}}, 14, 10, b);
  pt.same_part(pt.part());
  for (int k = 0; k < 4; ++k) pt.poly({{26.f + k * -2, 60.f - k * 7}, {32.f - k * 2, 56.f - k * 7}, {28.f - k * 2, 64.f - k * 7}}, far);
  pt.new_part();
  pt.ellipse(16, 30, 11, 9, b);
  // The snout reaches past the left edge to x -6.
  pt.poly({{10, 26}, {-6, 30}, {-6, 34}, {8, 35}}, b);                 // snout
  pt.poly({{10, 36}, {-4, 40}, {-2, 43}, {12, 40}}, darken(b));        // open jaw
  pt.new_part();
  // Three teeth, in the claw colours, hang from the upper jaw.
  for (int k = 0; k < 3; ++k) pt.poly({{-3.f + k * 4, 34.5f}, {-2.f + k * 4, 37.5f}, {-1.f + k * 4, 34.5f}}, claw);
  pt.poly({{20, 24}, {28, 8}, {30, 10}, {24, 26}}, s.r("horn", "white,tan,ochre"));
  pt.poly({{14, 23}, {16, 10}, {19, 12}, {18, 24}}, s.r("horn", "white,tan,ochre"));
  eye(pt, 12, 27, 2.8f, pal("yellow"), false);
  pt.line(7, 24, 16, 24, OUTLINE);
  pt.put(-4, 30, OUTLINE);
  pt.new_part();
  // near arm with claws
  tube(pt, {{28, 72}, {18, 80}, {12, 76}}, 7, 5, b);
  for (int k = 0; k < 3; ++k) pt.poly({{9, 73.f + k * 2.5f}, {5, 72.f + k * 3}, {9, 75.f + k * 2.5f}}, claw);
  pt.new_part();
  // The fire has two layers: an outer yellow-to-red flame and a paler core drawn over it.
  if (s.on("fire")) {
    pt.poly({{-4, 38}, {-16, 30}, {-14, 37}, {-24, 38}, {-16, 44}, {-22, 52}, {-6, 44}}, ramp("yellow,orange,red"));
    pt.new_part();
    pt.poly({{-4, 38}, {-12, 35}, {-10, 39}, {-16, 43}, {-6, 42}}, ramp("white,yellow"));
  }
  pt.new_part();
  // near wing: arm bones and membrane
  pt.poly({{40, 56}, {30, 30}, {36, 8}, {52, -4}, {50, 10}, {60, 4}, {56, 20}, {66, 18}, {58, 36}, {52, 50}}, w);
  pt.same_part(pt.part());
  tube(pt, {{40, 56}, {32, 30}, {36, 8}, {52, -4}}, 3.5f, 2, b);
  pt.line(36, 10, 50, 10, w.at(w.n - 1));
  pt.line(36, 12, 56, 20, w.at(w.n - 1));
  pt.line(36, 16, 58, 36, w.at(w.n - 1));
}

// A horse seen from the side, facing left, for mounted foes: a long body on
// four jointed legs, an arched neck with a mane and a long tail.
void horse(Painter& pt, const MonsterLook& s) {
  // Like the dragon, this drawing is taller than 64 units; the hooves stand at about y 120 to 125.
  const Ramp b = s.r("horse", "ash,slate,night");
  const Ramp mane = s.r("mane", "grey,ash,night");
  const Ramp far = darken(b);
  // The tail is drawn first, behind the body.
  tube(pt, {{58, 50}, {66, 60}, {68, 74}, {64, 86}}, 8, 4, mane);
  pt.new_part();
  // The far legs, at x 30 and 60, are darkened and set slightly higher than the near legs at 24
  // and 54.
  for (float x : {30.f, 60.f}) {
    tube(pt, {{x, 70}, {x - 2, 88}, {x + 1, 104}, {x - 1, 120}}, 7, 4.5f, far);
    pt.rect(x - 4, 119, 7, 4, ramp("night,black"));
  }
  pt.new_part();
  pt.ellipse(46, 70, 26, 15, b);
  pt.new_part();
  for (float x : {24.f, 54.f}) {
    tube(pt, {{x, 72}, {x - 3, 90}, {x + 1, 104}, {x - 2, 121}}, 8, 5, b);
    pt.rect(x - 6, 120, 8, 5, ramp("ash,slate,night"));
  }
  pt.new_part();
  // neck and head
  pt.poly({{18, 70}, {12, 48}, {8, 36}, {20, 34}, {30, 50}, {34, 66}}, b);
  pt.new_part();
  pt.poly({{6, 32}, {-8, 50}, {-6, 56}, {2, 56}, {16, 42}, {16, 34}}, b);
  pt.poly({{12, 30}, {10, 22}, {16, 28}}, b);
  pt.poly({{14, 32}, {28, 44}, {34, 64}, {26, 54}, {18, 44}}, mane);
  pt.new_part();
  // A flattened eye, with a nostril dot near the tip of the muzzle.
  eye(pt, 5, 40, 2.2f, s.r("eye", "red").base(), false);
  pt.put(-6, 53, OUTLINE);
}
