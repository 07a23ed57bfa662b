// Monster pictures. content/monster_roster.txt says where each monster's
// picture goes (sheet, position, size class); content/actors/monsters.txt
// says how it is drawn: a family drawing with colours and options, or a
// person of people.txt. Every family is drawn facing left, standing on the
// bottom of its cell, in units of a 64-wide box scaled to the cell.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "actors.h"
#include "monster_look.h"
#include "people.h"

// Declared here to reach the people table that main.cpp fills through load_people. main loads it
// before build_monster_sheets runs, so person and rider looks can find their entries.
std::map<std::string, Person>& people_table();

namespace {

// A slime in the 64-unit box. It has a body polygon with a curled tip at (38, 12), a puddle
// ellipse and a shine. Then comes either a dark nucleus (option nucleus) or two eyes and a mouth,
// and last a droplet at the right foot.
void blob(Painter& pt, const MonsterLook& s) {
  // Each colour option falls back to the default ramp text when monsters.txt gives no such key.
  const Ramp b = s.r("body", "lime,green,moss,slate");
  // a soft dome with a curled tip, a puddle at its foot
  pt.poly({{4, 62}, {60, 62}, {60, 52}, {54, 38}, {42, 28}, {36, 20}, {38, 12}, {30, 16}, {24, 26}, {12, 36}, {4, 50}}, b);
  pt.ellipse(32, 56, 29, 7, b);
  pt.new_part();
  // The shine on the upper left is a ring in the ramp's first shade, a white centre and a white
  // dot below.
  pt.ellipse(16, 36, 4, 6, flat(b.at(0)));
  pt.ellipse(16, 36, 2, 3.5f, flat(pal("white")));
  pt.put(14, 45, pal("white"));
  // A bare word in monsters.txt stores "1", so writing just nucleus is enough to switch this on.
  if (s.on("nucleus")) {
    pt.ellipse(36, 46, 8, 7, s.r("core", "navy,indigo"));
    pt.put(33, 43, b.at(0));
  } else {
    // Two eyes sit at x 22 and 38. Each is a dark oval with a white highlight up-left and a
    // smaller one down-right.
    for (float ex : {22.f, 38.f}) {
      pt.ellipse(ex, 44, 4.5f, 6, flat(OUTLINE));
      pt.ellipse(ex - 1.2f, 42, 1.8f, 2.2f, flat(pal("white")));
      pt.put(ex + 1.5f, 47, pal("white"));
    }
    // Three segments, (27,53) to (29,55) to (31,55) to (33,53), make a small upturned mouth.
    pt.line(27, 53, 29, 55, OUTLINE), pt.line(29, 55, 31, 55, OUTLINE), pt.line(31, 55, 33, 53, OUTLINE);
  }
  pt.new_part();
  pt.ellipse(57, 61, 4, 2, b);
}

// A sheet ghost. Its lower edge zig-zags between y 50 and 60, with an arm stroke to the left, two
// dark eye sockets and an open mouth. With fire it also gets four flame triangles along the
// bottom.
void sheet_ghost(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "white,ice,silver,grey");
  pt.poly({{10, 34}, {20, 12}, {34, 6}, {48, 14}, {54, 34}, {58, 58}, {50, 52}, {44, 60}, {36, 52}, {28, 60}, {20, 50}, {12, 56}}, b);
  pt.stroke(14, 36, 4, 30, 7, b);
  pt.new_part();
  const Rgb e = s.r("eye", "night").base();
  pt.ellipse(22, 24, 4, 6, flat(OUTLINE));
  pt.ellipse(34, 24, 4, 6, flat(OUTLINE));
  // Pupils in the eye colour are painted only when that colour's red component differs from
  // OUTLINE's; otherwise the sockets stay plain.
  if (e.r != OUTLINE.r) pt.ellipse(22, 25, 2, 2, flat(e)), pt.ellipse(34, 25, 2, 2, flat(e));
  pt.ellipse(28, 36, 4, 3, flat(OUTLINE));
  pt.ellipse(28, 38, 2.5f, 2, ramp("rose,red"));
  pt.new_part();
  // The flames start at x 8, 22, 36 and 50. Each is 12 units wide with its point at y 46.
  if (s.on("fire"))
    for (int k = 0; k < 4; ++k) pt.poly({{8.f + k * 14, 62}, {14.f + k * 14, 46}, {20.f + k * 14, 62}}, ramp("yellow,orange,red"));
}

// Flyers: a round body with wings raised.
void flyer(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "ash,slate,night");
  // Without a wing key the wing uses the body text, whose default here is "ash,slate" rather than
  // the body's own three-shade default.
  const Ramp w = s.r("wing", s.get("body", "ash,slate"));
  const std::string kind = s.get("kind", "bird");
  // The insect and bird kinds are drawn whole by the families of those names and return from here.
  if (kind == "insect") return insect(pt, s);
  if (kind == "bird") return bird(pt, s);
  // cy is the body's middle row; the parts below are placed relative to it.
  const float cy = 34;
  if (kind == "insect") {
    const Ramp glass = ramp("white,ice,cyan");
    pt.ellipse(38, cy - 12, 12, 6, glass);
    pt.ellipse(44, cy - 8, 10, 5, glass);
    pt.new_part();
    pt.ellipse(38, cy + 4, 12, 9, b);
    if (s.on("stripes"))
      for (int k = 0; k < 3; ++k) pt.stroke(32 + k * 6.f, cy - 3, 32 + k * 6.f, cy + 11, 2.2f, s.r("stripe", "night"));
    pt.new_part();
    pt.poly({{50, cy + 4}, {58, cy + 6}, {50, cy + 9}}, s.r("sting", "night"));
    pt.ellipse(22, cy + 2, 8, 7, s.r("head", s.get("body", "ash")));
    pt.new_part();
    eye(pt, 18, cy, 3.2f, s.r("eye", "red").base());
    pt.line(30, cy + 12, 26, cy + 22, OUTLINE);
    pt.line(38, cy + 13, 36, cy + 24, OUTLINE);
    pt.line(44, cy + 12, 46, cy + 22, OUTLINE);
    if (s.on("glow")) {
      for (int k = 0; k < 6; ++k) pt.ellipse(8 + k * 10.f, 58 - (k % 2) * 50.f, 1.5f, 1.5f, s.r("glow_col", "lime"));
    }
  } else if (kind == "dragonfly") {
    // Dragonfly: two long, thin glass wings above, a stroke body running right to x 62, and a head
    // at the left with a large eye.
    const Ramp glass = ramp("white,ice,cyan");
    pt.ellipse(30, cy - 10, 16, 4, glass);
    pt.ellipse(34, cy - 4, 16, 4, glass);
    pt.new_part();
    pt.stroke(22, cy + 2, 62, cy + 6, 4, b);
    pt.ellipse(20, cy + 2, 6, 5, b);
    pt.new_part();
    eye(pt, 16, cy, 3.5f, s.r("eye", "red").base());
  } else {  // bird or bat
    // The remaining kinds land here. bat gets a scalloped wing and two ears; any other kind gets a
    // feathered wing, tail, beak and legs.
    const bool bat = kind == "bat";
    std::vector<Pt> wing = bat ? std::vector<Pt>{{30, cy}, {44, 6}, {62, 4}, {56, 16}, {60, 26}, {50, 26}, {50, 36}}
                               : std::vector<Pt>{{30, cy}, {40, 6}, {62, 2}, {58, 12}, {62, 16}, {56, 22}, {58, 28}, {46, 36}};
    pt.poly(wing, w);
    pt.new_part();
    pt.ellipse(34, cy + 4, 14, 10, b);
    if (!bat) pt.poly({{44, cy + 6}, {62, cy + 14}, {58, cy + 4}}, b);
    pt.ellipse(20, cy - 4, 9, 8, b);
    pt.new_part();
    if (bat) {
      pt.poly({{14, cy - 10}, {14, cy - 20}, {20, cy - 10}}, b);
      pt.poly({{22, cy - 10}, {26, cy - 20}, {27, cy - 8}}, b);
    } else {
      pt.poly({{12, cy - 6}, {0, cy - 2}, {12, cy}}, s.r("beak", "yellow,orange"));
      pt.poly({{12, cy}, {3, cy + 2}, {12, cy + 2}}, s.r("beak", "yellow,orange"));
      // The legs reuse the beak ramp.
      pt.stroke(30, cy + 14, 28, cy + 24, 2, s.r("beak", "yellow,orange"));
      pt.stroke(38, cy + 14, 38, cy + 24, 2, s.r("beak", "yellow,orange"));
    }
    pt.new_part();
    eye(pt, 18, cy - 6, 2.6f, s.r("eye", "yellow").base());
    // Four flame triangles hang under the body, from x 44 to 64.
    if (s.on("flames"))
      for (int k = 0; k < 4; ++k) pt.poly({{44.f + k * 4, 48}, {48.f + k * 4, 60}, {52.f + k * 4, 48}}, ramp("yellow,orange"));
  }
}

// A tracked robot: a tread with five wheels, a box body, two arms, a single eye, and an antenna
// whose bulb takes the eye colour.
void robot(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "tan,ochre,olive");
  pt.rect(10, 50, 44, 12, ramp("ash,slate,night"));
  for (int k = 0; k < 5; ++k) pt.ellipse(14 + k * 9.f, 56, 3, 3, ramp("grey,ash"));
  pt.new_part();
  pt.rect(14, 20, 36, 30, b);
  pt.new_part();
  pt.stroke(12, 30, 2, 40, 6, b);
  pt.stroke(52, 30, 60, 40, 6, b);
  // The cannon barrels extend the arms. The left one reaches x -4, outside the unit box, so it may
  // be cut by the clip in monster_picture.
  if (s.on("cannons")) pt.stroke(2, 40, -4, 40, 5, ramp("grey,ash")), pt.stroke(60, 40, 50, 46, 5, ramp("grey,ash"));
  pt.new_part();
  pt.ellipse(26, 32, 7, 7, ramp("night"));
  pt.ellipse(26, 32, 5, 5, s.r("eye", "rose,red"));
  pt.put(24, 30, pal("white"));
  pt.stroke(32, 20, 32, 10, 2, b);
  pt.ellipse(32, 9, 3, 3, s.r("eye", "red"));
}

void turtle(Painter& pt, const MonsterLook& s) {
  // standing on its hind legs, shell on the back (a tall picture): stout
  // legs with clawed feet, a rimmed shell, a plated belly, a thick arm and a
  // beaked head with a watchful eye
  const Ramp shell = s.r("shell", "green,moss,olive");
  // Skin defaults to khaki/olive; the shell, plate and belly each have their own key.
  const Ramp skin = s.r("body", "khaki,olive");
  for (int k = 0; k < 2; ++k) {
    const float x = k ? 40 : 24;
    // The drawing reaches down to y 93, beyond the default 64-unit height. With units_h left at
    // 64, the feet would land below the cell and be cut by the clip in monster_picture.
    pt.stroke(x + 1, 68, x, 88, 13, skin);
    pt.ellipse(x - 2, 90, 9, 3.5f, skin);
    pt.new_part();
    // Each foot gets three short white claws.
    for (int c = 0; c < 3; ++c) pt.line(x - 8 + 4 * c, 92, x - 9 + 4 * c, 93, pal("white"));
  }
  pt.new_part();
  pt.ellipse(39, 55, 22, 30, shell);
  pt.new_part();
  // Three plates sit on the shell at y 38, 52 and 66; ramp(s.get(...)) gives the same ramp as s.r
  // would.
  for (int k = 0; k < 3; ++k) pt.ellipse(42, 38 + k * 14.f, 9, 6, ramp(s.get("plate", "lime,green")));
  pt.new_part();
  pt.ellipse(26, 58, 13, 23, s.r("belly", "tan,ochre"));
  pt.new_part();
  // Four ochre lines at y 44, 53, 62 and 71 mark the belly plates.
  for (int k = 0; k < 4; ++k) pt.line(16, 44 + 9 * k, 35, 44 + 9 * k, pal("ochre"));
  pt.new_part();
  // the near arm, bent, with claws
  pt.stroke(22, 44, 12, 56, 9, skin);
  pt.stroke(12, 56, 8, 66, 8, skin);
  pt.ellipse(7, 68, 5, 4, skin);
  pt.new_part();
  for (int c = 0; c < 3; ++c) pt.line(3 + 3 * c, 71, 2 + 3 * c, 73, pal("white"));
  // the neck and head
  pt.stroke(26, 36, 22, 28, 10, skin);
  pt.ellipse(20, 22, 13, 11, skin);
  pt.new_part();
  // A beak triangle points left with a dark line for its mouth, followed by an eye and a brow
  // line.
  pt.poly({{8, 22}, {2, 27}, {10, 30}}, ramp("yellow,ochre"));
  pt.line(4, 27, 10, 27, OUTLINE);
  pt.ellipse(16, 19, 4, 4, ramp("white,ice"));
  pt.ellipse(15, 19, 2, 2.5f, flat(OUTLINE));
  pt.line(11, 14, 20, 15, OUTLINE);
}

// A hulking golem of crystal blocks: heavy fists, a small head sunk between
// the shoulders, crystals growing from the back and a glowing core.
void golem(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "ice,silver,grey,stone");
  const Ramp core = s.r("core", "yellow,orange");
  // far copies b with each entry replaced by b.at(i + 1). The arm and leg behind the body use it,
  // while the near ones use b itself.
  Ramp far = b;
  for (int i = 0; i < b.n; ++i) far.c[i] = b.at(i + 1);
  // crystals on the back
  pt.poly({{40, 40}, {48, 8}, {54, 36}}, b);
  pt.poly({{48, 44}, {62, 20}, {60, 48}}, b);
  pt.poly({{30, 36}, {34, 14}, {40, 34}}, b);
  pt.new_part();
  // far arm and fist
  pt.stroke(48, 46, 56, 74, 13, far);
  pt.stroke(56, 74, 52, 96, 12, far);
  pt.ellipse(52, 100, 9, 8, far);
  pt.new_part();
  // legs
  pt.poly({{34, 84}, {50, 84}, {52, 118}, {36, 118}}, far);
  pt.poly({{32, 116}, {56, 116}, {56, 126}, {30, 126}}, far);
  pt.new_part();
  pt.poly({{14, 86}, {32, 86}, {32, 118}, {14, 118}}, b);
  pt.poly({{6, 116}, {34, 116}, {34, 126}, {4, 126}}, b);
  pt.new_part();
  // torso with facets
  pt.poly({{8, 40}, {54, 34}, {52, 66}, {44, 90}, {14, 92}, {10, 66}}, b);
  pt.same_part(pt.part());
  pt.line(10, 66, 52, 66, far.base());
  pt.line(30, 38, 30, 50, far.base());
  pt.line(18, 80, 28, 90, far.base());
  pt.new_part();
  // The core is a white-yellow rim with the core ramp inside and a white spark.
  pt.ellipse(30, 56, 7, 7, ramp("white,yellow"));
  pt.ellipse(30, 56, 5, 5, core);
  pt.put(28, 54, pal("white"));
  pt.new_part();
  // head
  pt.poly({{18, 20}, {36, 18}, {40, 36}, {18, 38}}, b);
  pt.new_part();
  // Two slit eyes glow in the core colour.
  pt.rect(19, 26, 8, 3, core);
  pt.rect(30, 26, 6, 3, core);
  pt.new_part();
  // near shoulder, arm and fist
  pt.poly({{0, 40}, {12, 30}, {26, 38}, {22, 54}, {6, 56}}, b);
  pt.new_part();
  pt.stroke(12, 54, 6, 78, 13, b);
  pt.stroke(6, 78, 10, 98, 12, b);
  pt.new_part();
  pt.ellipse(10, 104, 11, 10, b);
  pt.same_part(pt.part());
  // Two lines across the near fist mark its fingers.
  pt.line(2, 102, 12, 102, far.base());
  pt.line(2, 106, 12, 106, far.base());
}

// A vast gate of black stone (the last foe): two horned towers of carved
// blocks, a pointed arch with glowing runes, and in the violet dark of its
// opening a single bloodshot eye held by crossing chains.
void gate(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "grey,stone,ash,slate,night");
  const Ramp rune = ramp("yellow,orange,red");
  // the steps it stands on
  pt.rect(0, 80, 128, 8, ramp("stone,ash,slate"));
  pt.new_part();
  // the towers, with horns
  for (int side = 0; side < 2; ++side) {
    // On the second pass X mirrors x about 128, so both towers come from one set of coordinates:
    // X(4) is 4 for the left tower and 124 for the right.
    auto X = [side](float x) { return side ? 128 - x : x; };
    pt.poly({{X(4), 82}, {X(4), 24}, {X(12), 16}, {X(28), 16}, {X(36), 24}, {X(36), 82}}, b);
    pt.new_part();
    pt.poly({{X(8), 18}, {X(2), 2}, {X(16), 16}}, ramp("silver,grey,stone"));
    pt.new_part();
    pt.poly({{X(24), 16}, {X(34), 4}, {X(32), 20}}, ramp("silver,grey,stone"));
    pt.new_part();
    // Six mortar lines run 9 units apart. Short upright joints alternate between x 16 and 24 to
    // stagger the blocks.
    for (int k = 0; k < 6; ++k) pt.line(X(6), 30 + 9 * k, X(34), 30 + 9 * k, pal("night"));
    for (int k = 0; k < 6; ++k) pt.line(X(k % 2 ? 16 : 24), 30 + 9 * k, X(k % 2 ? 16 : 24), 39 + 9 * k, pal("night"));
    pt.ellipse(X(20), 74, 3, 3, rune);
    pt.new_part();
  }
  // the arch over the opening
  pt.poly({{30, 44}, {30, 34}, {44, 20}, {64, 10}, {84, 20}, {98, 34}, {98, 44}, {84, 32}, {64, 22}, {44, 32}}, b);
  pt.new_part();
  // Five runes sit at x 40, 52, 64, 76 and 88. Their y values of 32, 22, 16, 22 and 32 follow the
  // arch's curve.
  for (int k = 0; k < 5; ++k) pt.ellipse(40 + 12 * k, k == 2 ? 16 : (k % 2 ? 22 : 32), 1.5f, 2, rune);
  pt.new_part();
  // the opening: a violet dark glowing from within
  pt.poly({{36, 82}, {36, 44}, {50, 32}, {64, 26}, {78, 32}, {92, 44}, {92, 82}}, ramp("purple,plum,night,black"));
  pt.new_part();
  // the eye
  pt.ellipse(64, 52, 16, 9, ramp("white,ice,silver"));
  // Four red veins run inward from both corners of the white.
  pt.line(50, 50, 56, 52, pal("red"));
  pt.line(52, 56, 57, 54, pal("red"));
  pt.line(78, 49, 72, 51, pal("red"));
  pt.line(77, 56, 71, 54, pal("red"));
  pt.ellipse(64, 52, 7.5f, 7.5f, s.r("eye", "yellow,orange,red"));
  // The pupil is an upright slit, 2 by 6.
  pt.ellipse(64, 52, 2, 6, flat(OUTLINE));
  pt.ellipse(61, 49, 1.5f, 1.5f, flat(pal("white")));
  pt.new_part();
  // two chains crossing the opening
  // (links alternate flat and edge-on, so each reads as a chain)
  for (int k = 0; k < 15; ++k) {
    const float t = k / 14.f;
    // Even links are wide and flat (2.6 by 1.4); odd ones are narrow and tall (1.2 by 2.2).
    const float rx = k % 2 ? 1.2f : 2.6f, ry = k % 2 ? 2.2f : 1.4f;
    pt.ellipse(38 + 52 * t, 62 + 18 * t, rx, ry, ramp("white,silver,grey"));
    pt.ellipse(90 - 52 * t, 62 + 18 * t, rx, ry, ramp("white,silver,grey"));
  }
}

// A flame spirit with two dark eyes and a line mouth rises from an oil lamp that has a spout to
// the left and a handle to the right.
void lamp(Painter& pt, const MonsterLook& s) {
  const Ramp spirit = s.r("body", "yellow,orange,red");
  pt.poly({{26, 46}, {18, 20}, {28, 6}, {40, 14}, {38, 30}, {34, 46}}, spirit);
  pt.new_part();
  eye(pt, 24, 18, 2.6f, pal("night"));
  eye(pt, 32, 18, 2.6f, pal("night"));
  pt.line(24, 26, 32, 26, OUTLINE);
  pt.new_part();
  pt.ellipse(32, 54, 20, 8, ramp("yellow,ochre,olive"));
  pt.poly({{12, 52}, {0, 46}, {4, 52}}, ramp("yellow,ochre"));
  pt.stroke(50, 50, 58, 56, 3, ramp("yellow,ochre"));
}

void hydra(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "cyan,teal,navy");
  // Heads go from k = 2 (x 46) down to k = 0 (x 18), so the leftmost neck is drawn last. The
  // middle head (k = 1) sits at y 12; the other two sit at y 28.
  for (int k = 2; k >= 0; --k) {
    const float bx = 18 + k * 14.f, top = 24 + (k == 1 ? -12 : 4.f);
    // Each neck runs from its base at y 80 up to just below its head, and a red tongue line leaves
    // the mouth.
    pt.stroke(bx + 6, 80, bx, top + 6, 8, b);
    pt.ellipse(bx - 3, top, 8, 6, b);
    pt.new_part();
    eye(pt, bx - 5, top - 2, 2, pal("yellow"));
    pt.line(bx - 11, top + 2, bx - 14, top + 3, pal("red"));
    pt.new_part();
  }
  // The water at the base is drawn after all three necks and reaches y 96, past the default
  // 64-unit height.
  pt.ellipse(32, 86, 28, 10, ramp("white,ice,cyan,sky"));
}

// The whirlwind tail comes first, then the torso, the crossing arms, the head and eyes, and a hat
// whose point reaches y -2, above the box.
void djinn(Painter& pt, const MonsterLook& s) {
  const Ramp b = s.r("body", "tan,brown,umber");
  const Ramp whirl = s.r("whirl", "tan,ochre,olive");
  pt.poly({{14, 58}, {50, 58}, {40, 78}, {34, 94}, {30, 80}, {20, 74}}, whirl);
  pt.new_part();
  pt.poly({{12, 30}, {52, 30}, {46, 62}, {18, 62}}, b);
  pt.new_part();
  pt.stroke(10, 34, 40, 46, 8, b);
  pt.stroke(54, 34, 24, 46, 8, b);
  pt.new_part();
  pt.ellipse(32, 18, 10, 11, b);
  pt.new_part();
  eye(pt, 28, 17, 2, s.r("eye", "yellow").base());
  eye(pt, 36, 17, 2, s.r("eye", "yellow").base());
  pt.poly({{26, 6}, {32, -2}, {38, 6}}, s.r("hat", "red,plum"));
}

// Each name calls its drawing function, and a name not listed draws nothing. person and rider
// never come here, because monster_picture handles them first.
void draw_family(Painter& pt, const MonsterLook& s) {
  const std::string& f = s.family;
  if (f == "blob") blob(pt, s);
  else if (f == "wisp") wisp(pt, s);
  else if (f == "ghost") sheet_ghost(pt, s);
  else if (f == "quad") quad(pt, s);
  else if (f == "flyer") flyer(pt, s);
  else if (f == "serpent") serpent(pt, s);
  else if (f == "spider") spider(pt, s);
  else if (f == "crab") crab(pt, s);
  else if (f == "fish") fish(pt, s);
  else if (f == "cloud") cloud(pt, s);
  else if (f == "robot") robot(pt, s);
  else if (f == "turtle") turtle(pt, s);
  else if (f == "golem") golem(pt, s);
  else if (f == "dragon") dragon(pt, s);
  else if (f == "gate") gate(pt, s);
  else if (f == "umbrella") umbrella(pt, s);
  else if (f == "lamp") lamp(pt, s);
  else if (f == "poltergeist") poltergeist(pt, s);
  else if (f == "hydra") hydra(pt, s);
  else if (f == "djinn") djinn(pt, s);
  else if (f == "brute") brute(pt, s);
  else if (f == "horse") horse(pt, s);
  else if (f == "plumed") feathered_serpent(pt, s);
  else if (f == "kappa") kappa_lord(pt, s);
  else if (f == "ferryman") ferryman(pt, s);
  else if (f == "bamboo") bamboo_demon(pt, s);
  else if (f == "king") four_king(pt, s);
  else if (f == "guardian") temple_guardian(pt, s);
  else if (f == "minstrel") red_minstrel(pt, s);
  else if (f == "storm") storm_tyrant(pt, s);
  else if (f == "twin") night_twin(pt, s);
  else if (f == "gatekeeper") heaven_gatekeeper(pt, s);
  else if (f == "zaira") demon_knight(pt, s);
  else if (f == "behemoth") behemoth(pt, s);
  else if (f == "death_lord") death_lord(pt, s);
  else if (f == "angel") fallen_angel(pt, s);
}

// These are the names build_monster_sheets accepts. person and rider are accepted although
// draw_family has no branch for them, since monster_picture draws them itself.
bool known_family(const std::string& f) {
  for (const char* k : {"blob", "wisp", "ghost", "quad", "flyer", "serpent", "spider", "crab", "fish", "cloud", "robot",
                        "turtle", "golem", "dragon", "gate", "umbrella", "lamp", "poltergeist", "hydra", "djinn", "person", "brute", "horse", "rider", "plumed", "kappa",
                        "ferryman", "bamboo", "king", "guardian", "minstrel", "storm", "twin", "gatekeeper", "zaira", "behemoth", "death_lord", "angel"})
    if (f == k) return true;
  return false;
}

// A person of people.txt riding a horse: the horse, the rider's near leg on
// its flank, the rider from the hips up and a lowered lance in front.
Canvas rider_picture(const MonsterLook& s, int w, int h) {
  const float uw = s.num("units_w", 80), uh = s.num("units_h", 128);
  const float scale = std::min(float(w) / uw, float(h) / uh);
  // Example: a 128×128 cell with the default 80×128 box gives scale min(1.6, 1) = 1, ox = 24 and
  // oy = -1. The horse is centred and the box fills the height.
  const float ox = (w - uw * scale) / 2, oy = h - 1 - uh * scale;
  // The rider's colours (legs, boots) and figure come from the people entry named by id.
  const Person& p = people_table()[s.get("id", "")];
  Painter pt(w, h);
  pt.transform(ox, oy, scale);
  horse(pt, s);
  pt.new_part();
  tube(pt, {{40, 58}, {34, 70}, {38, 84}}, 10, 8, p.legs);
  pt.ellipse(36, 86, 6, 3.5f, p.boots);
  // The horse and the near leg are outlined and copied into out before the rider is laid over
  // them.
  pt.outline(true);
  Canvas out = pt.pic;
  // the rider: a figure whose hips (figure unit 112 of 212) sit on the saddle
  const float fh = s.num("rider_h", 100) * scale, fs = fh / 212.f;
  const Canvas fig = figure_picture(p, w, h, fh, 1, true);
  // hip_row puts figure unit 200 on the bottom row and counts up 88 units. With fh 100, fs is
  // about 0.472 and hip_row = int(127 - 41.5) = 85 in a 128-tall cell.
  const int hip_row = int(h - 1 - 200 * fs + 112 * fs);
  const Pt saddle = pt.at(42, 60);
  // dx moves the cell's middle column onto the saddle x, and dy moves the hip row onto the saddle
  // y.
  const int dx = int(saddle.x - w / 2.f), dy = int(saddle.y) - hip_row;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = fig.get(x, y);
      // Key-coloured pixels are skipped, as are rows more than two below the hips, so only the
      // upper body is copied onto the horse.
      if (c == KEY_RGB || y > hip_row + 2) continue;
      out.set(x + dx, y + dy, c);
    }
  // the lance, lowered toward the party
  Painter lance(w, h);
  lance.transform(ox, oy, scale);
  // The shaft runs to x -4 and the point to -18, left of the unit box.
  lance.stroke(54, 44, -4, 66, 5, s.r("lance", "silver,grey,stone"));
  lance.poly({{-4, 63}, {-18, 70}, {-2, 69}}, ramp("white,silver,stone"));
  lance.poly({{30, 50}, {26, 62}, {36, 58}}, s.r("guard", "red,plum"));
  lance.outline(true);
  place(out, lance.pic, 0, 0);
  return out;
}

// Picture of one monster in a w×h cell.
Canvas monster_picture(const MonsterLook& s, int w, int h) {
  // For person looks the height defaults to two pixels less than the cell. pose chooses
  // posed_picture with widen 1.6; otherwise figure_picture is used with widen 1.35.
  if (s.family == "person") {
    auto& people = people_table();
    // The id was checked against the people table when the look was loaded.
    const Person& p = people[s.get("id", "")];
    const float height = s.num("height", float(h) - 2);
    if (s.on("pose")) return posed_picture(p, w, h, height, s.num("widen", 1.6f));
    return figure_picture(p, w, h, height, 1, true, s.num("widen", 1.35f));
  }
  if (s.family == "rider") return rider_picture(s, w, h);
  Painter pt(w, h);
  // the family's 64-unit box, scaled to the cell width; its bottom (the
  // ground line, unit 64 or the drawing's own height) on the cell's bottom
  const float units_h = s.num("units_h", 64);
  // Example: a 64×96 cell with the default 64-unit box gives scale min(1, 1.5) = 1, ox 0 and oy 95
  // - 64 = 31, so the drawing fills the bottom 64 rows. The scale option multiplies afterwards and
  // can push the drawing past the cell.
  const float scale = std::min(float(w) / s.num("units_w", 64), float(h) / units_h) * s.num("scale", 1.f);
  pt.transform((w - s.num("units_w", 64) * scale) / 2, h - 1 - units_h * scale, scale);
  draw_family(pt, s);
  pt.outline(true);
  pt.clip(0, 0, w, h);
  return pt.pic;
}

}  // namespace

bool build_monster_sheets(const std::string& content, const std::string& out) {
  // how each monster is drawn
  std::map<int, MonsterLook> looks;
  {
    const std::string path = content + "/actors/monsters.txt";
    std::ifstream in(path);
    if (!in) {
      std::fprintf(stderr, "actors: cannot read %s\n", path.c_str());
      return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      // Everything from '#' on is dropped. A line that then does not start with a number is
      // skipped, so blank and comment lines are passed over.
      const size_t hash = line.find('#');
      if (hash != std::string::npos) line = line.substr(0, hash);
      std::istringstream ls(line);
      int number = 0;
      MonsterLook s;
      if (!(ls >> number)) continue;
      if (!(ls >> s.family) || !known_family(s.family)) {
        std::fprintf(stderr, "%s:%d: unknown family\n", path.c_str(), n);
        return false;
      }
      std::string kv;
      // Each remaining word is key=value, and a word without '=' stores "1" so on() sees it. A
      // repeated key keeps its last value, and a repeated monster number replaces the earlier
      // line.
      while (ls >> kv) {
        const size_t eq = kv.find('=');
        s.kv[kv.substr(0, eq)] = eq == std::string::npos ? "1" : kv.substr(eq + 1);
      }
      // A person look must name an existing people entry, or the build stops.
      if (s.family == "person" && !people_table().count(s.get("id", ""))) {
        std::fprintf(stderr, "%s:%d: no person '%s'\n", path.c_str(), n, s.get("id", "").c_str());
        return false;
      }
      looks[number] = s;
    }
  }
  // the sheets, by their first cell
  struct Sheet {
    const char* name;
    int w, h;
    Canvas c;
  };
  // The nine sheets are listed in the index order that locate returns. Sheets 2 and 3 hold
  // 64-pixel cells. Sheet 7 has 128 extra rows for cell 1997, and sheet 8 is the 192-wide strip.
  Sheet sheets[] = {{"ZEPHRA_Mob003_1.bmp", 640, 480, {}}, {"ZEPHRA_Mob003_2.bmp", 640, 480, {}},
                    {"ZEPHRA_Mob002_1.bmp", 640, 512, {}}, {"ZEPHRA_Mob002_2.bmp", 640, 512, {}},
                    {"ZEPHRA_Mob004_1.bmp", 480, 480, {}}, {"ZEPHRA_Mob004_2.bmp", 480, 480, {}},
                    {"ZEPHRA_Mob005_1.bmp", 640, 640, {}}, {"ZEPHRA_Mob005_2.bmp", 640, 768, {}},
                    {"ZEPHRA_Mob006_1.bmp", 960, 128, {}}};
  for (Sheet& s : sheets) s.c = Canvas(s.w, s.h);
  // where a cell lies: sheet index, corner, size
  auto locate = [](int cell, int& sheet, int& x, int& y, int& w, int& h) {
    // Counting from first, cells fill cols columns left to right, then move down a row.
    auto grid = [&](int first, int cols, int x0, int y0, int cw, int ch) {
      x = x0 + cw * ((cell - first) % cols), y = y0 + ch * ((cell - first) / cols), w = cw, h = ch;
    };
    static const int left_rows[5] = {0, 96, 192, 288, 374};
    // Cells 2001..2100 fill sheets 0 and 1, fifty each. k 0..24 go in the left half, with rows
    // from left_rows; k 25..49 go in the right half at x 320, with rows 96 apart. Example: 2023
    // gives k 22, x 128, y 374; 2028 gives k 27, x 448, y 0.
    if (cell >= 2001 && cell <= 2100) {
      sheet = (cell - 2001) / 50;
      const int k = (cell - 2001) % 50;
      x = (k < 25 ? 0 : 320) + 64 * (k % 5), w = 64, h = 96;
      y = k < 25 ? left_rows[k / 5] : 96 * ((k - 25) / 5);
      return true;
    }
    // Sheet 2's halves start at 2201 (x 0) and 2241 (x 320), forty cells each in 8 rows of 64.
    // Sheet 3 is split the same way at 2281 and 2321.
    if (cell >= 2201 && cell <= 2280) return sheet = 2, grid(cell < 2241 ? 2201 : 2241, 5, cell < 2241 ? 0 : 320, 0, 64, 64), true;
    if (cell >= 2281 && cell <= 2345) return sheet = 3, grid(cell < 2321 ? 2281 : 2321, 5, cell < 2321 ? 0 : 320, 0, 64, 64), true;
    // Sheets 4 and 5 take 25 cells each of 96×96, and sheets 6 and 7 take 25 each of 128×128.
    // Sheet 8 holds five 192×128 cells side by side.
    if (cell >= 2351 && cell <= 2400) return sheet = cell < 2376 ? 4 : 5, grid(cell < 2376 ? 2351 : 2376, 5, 0, 0, 96, 96), true;
    if (cell >= 2501 && cell <= 2550) return sheet = cell < 2526 ? 6 : 7, grid(cell < 2526 ? 2501 : 2526, 5, 0, 0, 128, 128), true;
    if (cell >= 2601 && cell <= 2605) return sheet = 8, grid(2601, 5, 0, 0, 192, 128), true;
    // sheet 0 position 1 (the feathered serpent): a sixth row under the
    // second large sheet's grid
    if (cell == 1997) return sheet = 7, x = 0, y = 640, w = 128, h = 128, true;
    return false;
  };
  const std::string path = content + "/monster_roster.txt";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "actors: cannot read %s\n", path.c_str());
    return false;
  }
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> col;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, '\t')) col.push_back(field);
    // Columns are split on tabs. At least five are required, of which only columns 0, 2 and 3 are
    // read here.
    if (col.size() < 5) {
      std::fprintf(stderr, "%s:%d: expected tab-separated columns\n", path.c_str(), n);
      return false;
    }
    // cell = 1996 + 5 × column 2 + column 3. Columns 2 and 3 of 41 and 0 give 2201, the first cell
    // of sheet 2, while 0 and 1 give 1997.
    const int number = std::atoi(col[0].c_str()), cell = 1996 + 5 * std::atoi(col[2].c_str()) + std::atoi(col[3].c_str());
    int sheet = 0, x = 0, y = 0, w = 0, h = 0;
    if (!locate(cell, sheet, x, y, w, h)) continue;  // a cell no sheet holds: no picture
    // Only monsters that land on a sheet need a drawing, and a missing drawing stops the whole
    // build.
    if (!looks.count(number)) {
      std::fprintf(stderr, "actors: monster %d has no drawing in monsters.txt\n", number);
      return false;
    }
    // The fifth row of the tall sheets' left half overlaps the fourth by ten
    // pixels, so pictures of both rows are drawn ten pixels shorter: the
    // fourth row's keep clear of the shared band at its bottom, the fifth
    // row's below it.
    const bool shared = sheet <= 1 && x < 320 && (y == 288 || y == 374);
    // In the left half, a row-288 picture is 86 pixels tall, covering 288..373. A row-374 picture
    // is drawn at 384, covering 384..469, so the two never meet.
    const Canvas pic = monster_picture(looks[number], w, shared ? h - 10 : h);
    if (shared && y == 374) y += 10;
    place(sheets[sheet].c, pic, x, y);
  }
  // Every sheet is written, even one with no pictures. The first failure stops the loop, and the
  // later sheets are not written.
  for (Sheet& s : sheets)
    if (!write_bmp24(out + "/" + s.name, s.c)) {
      std::fprintf(stderr, "actors: cannot write %s\n", s.name);
      return false;
    }
  return true;
}
