// The painter of a standing person shared by the figure pictures: one drawing
// in figure units (head top near y 0, feet at y 200, the body centred on x 0),
// split into layers (back hair and capes, legs, torso, arms, item, head, hair,
// hat) so that each picture can order, pose and scale them.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "people.h"

namespace figparts {

inline Rgb mid(const Ramp& r) { return r.base(); }
inline Rgb dark(const Ramp& r) { return r.at(r.n - 1); }
// Builds a ramp of exactly two colours, the base and the last entry of the source ramp, whatever
// the source's length. The neck uses it so it keeps only two tones.
inline Ramp two(const Ramp& r) {  // base and shade of a ramp
  Ramp o;
  o.c[0] = r.base();
  o.c[1] = r.at(r.n - 1);
  o.n = 2;
  return o;
}

// Draws one person through the shared painter, in figure units. The caller sets the placement
// fields (ox, oy, s, mirror, widen_) and the style flags (look, face, pose, turn, brawn), then
// calls draw(). Each layer method paints its shapes and closes them with new_part, so the order of
// calls decides what covers what.
struct Fig {
  Painter& pt;
  const Person& p;
  int look = 0;  // pupils: 0 ahead, -1 to the left
  bool face = false;  // the menu face: nothing drawn behind the shoulders
  bool pose = false;  // a foe in a three-quarter pose facing left
  float turn = 0;     // how far the face's features move to the left
  float brawn = 1;    // limb thickness: foes are drawn sturdier than the party
  // Below half scale the face switches to pixel forms: a two-pixel eye, a two-dot mouth, no brows
  // and no shine on the hair.
  bool small() const { return pt.sc() < 0.5f; }

  // Hair length (figure units) by style.
  float hair_end() const {
    // Maps the hair style to how far down the back hair reaches. Any style not listed returns 0,
    // and back_layer then draws no long hair for it.
    const std::string& s = p.hair_style;
    if (s == "bob") return 50;
    if (s == "medium") return 66;
    if (s == "long") return 112;
    if (s == "long_low") return 128;
    if (s == "floor") return 196;
    return 0;
  }

  // Paints everything behind the body: wings, shell, a slung greatsword, the back of a hood, a
  // cloak, long hair and its side shapes, and the back of the head. draw() calls it in head space.
  // Wings are skipped in the pose because posed_wings draws them there, and the greatsword is
  // skipped for the menu face and in the pose, where posed_item draws it.
  void back_layer() {
    const std::string& s = p.hair_style;
    if (p.has("wings") && !pose) {
      const Ramp w = ramp("white,ice,silver");
      pt.poly({{-14, 64}, {-52, 22}, {-64, 40}, {-60, 80}, {-50, 120}, {-30, 110}}, w);
      pt.poly({{14, 64}, {52, 22}, {64, 40}, {60, 80}, {50, 120}, {30, 110}}, w);
      pt.new_part();
    }
    if (p.has("shell")) {
      // The shell takes the hat ramp, not a ramp of its own.
      pt.ellipse(0, 92, 26, 34, p.hat);
      pt.new_part();
    }
    if (p.item_style == "greatsword" && !face && !pose) {
      pt.stroke(-34, -6, 16, 150, 11, p.item);
      pt.stroke(-38, -14, -28, 4, 6, p.trim);
      pt.stroke(-42, 4, -24, -12, 5, p.trim);
      pt.new_part();
    }
    if (p.hat_style == "hood" || p.hat_style == "shawl") {
      // The hood or shawl is drawn as a full ellipse behind the head here; hat() later lays the
      // rim in front of the face.
      pt.ellipse(0, 28, 27, 30, p.hat);
      pt.new_part();
    }
    if (p.outfit == "cloak") {
      pt.poly({{-12, 50}, {12, 50}, {30, 66}, {36, 184}, {-36, 184}, {-30, 66}}, p.coat);
      pt.new_part();
    }
    const float e = hair_end();
    // The test is strictly greater than 50, so bob (exactly 50) gets no back panel; front_hair
    // gives it side pieces instead. Medium, long, long_low and floor all pass.
    if (e > 50) {
      // wb is the half-width of the hair at its end: 34 for floor, 14 for long_low and 24 for the
      // rest. For example, long has e 112 and wb 24, so the panel runs from the crown to y 112
      // with its corners at x ±24.
      const float wb = s == "floor" ? 34 : (s == "long_low" ? 14 : 24);
      if (s == "long_low") {
        // long_low hair narrows to ±20 at y 70, then gathers to a single point at e + 8, like a
        // low tail.
        pt.poly({{-22, 24}, {22, 24}, {20, 70}, {wb, e}, {0, e + 8}, {-wb, e}, {-20, 70}}, p.hair);
      } else {
        // The other lengths end in a zig-zag hem: points at ±wb and ±wb·0.4 drop to e + 6, and the
        // centre rises back to e.
        pt.poly({{-23, 22}, {23, 22}, {wb, e}, {wb * 0.4f, e + 6}, {0, e}, {-wb * 0.4f, e + 6}, {-wb, e}}, p.hair);
      }
    }
    if (s == "ponytail") pt.poly({{10, 10}, {30, 16}, {34, 50}, {30, 88}, {22, 70}, {20, 30}}, p.hair);
    if (s == "twin") {
      pt.poly({{-18, 14}, {-34, 22}, {-38, 60}, {-30, 84}, {-26, 50}}, p.hair);
      pt.poly({{18, 14}, {34, 22}, {38, 60}, {30, 84}, {26, 50}}, p.hair);
    }
    if (s == "bun") pt.ellipse(0, 2, 11, 9, p.hair);
    // This ellipse is drawn for every style, bald included. It is wider than the face ellipse
    // drawn later (23×24 against 19×20), so a rim of hair shows around the face.
    pt.ellipse(0, 24, 23, 24, p.hair);  // the back of the head
    pt.new_part();
  }

  void legs() {
    const std::string& o = p.outfit;
    // Robes and floating figures have no legs; the robe hem reaches the feet instead.
    if (o == "robe" || p.has("float")) return;
    // Gi legs are 14 wide and all others 11, scaled by brawn. With brawn 1.2 a gi leg is 16.8
    // wide.
    const float w = (o == "gi" ? 14 : 11) * brawn;
    pt.stroke(-8, 112, -9, 184, w, p.legs);
    pt.stroke(8, 112, 9, 184, w, p.legs);
    pt.new_part();
    // The boots overlap the last stretch of each leg (y 178–194) and end in an oval foot at y 195.
    pt.stroke(-9, 178, -10, 194, 12, p.boots);
    pt.ellipse(-11, 195, 9, 5, p.boots);
    pt.stroke(9, 178, 10, 194, 12, p.boots);
    pt.ellipse(11, 195, 9, 5, p.boots);
    pt.new_part();
  }

  // Picks the garment shape by outfit. Any outfit not named falls through to the jacket/vest
  // branch. The belt and satchel are drawn after whichever garment was chosen.
  void torso() {
    const std::string& o = p.outfit;
    const Ramp& C = p.coat;
    if (o == "robe") {
      pt.poly({{-18, 56}, {18, 56}, {16, 100}, {28, 196}, {-28, 196}, {-16, 100}}, C);
      pt.poly({{-28, 188}, {28, 188}, {29, 197}, {-29, 197}}, p.trim);
      pt.poly({{-4, 56}, {4, 56}, {6, 188}, {-6, 188}}, p.trim);
    } else if (o == "dress") {
      pt.poly({{-17, 56}, {17, 56}, {14, 98}, {30, 152}, {-30, 152}, {-14, 98}}, C);
      pt.poly({{-30, 146}, {30, 146}, {31, 153}, {-31, 153}}, p.trim);
      pt.poly({{-7, 56}, {7, 56}, {0, 70}}, p.under);
    } else if (o == "coat") {
      pt.poly({{-19, 56}, {19, 56}, {16, 100}, {28, 172}, {-28, 172}, {-16, 100}}, C);
      pt.new_part();
      pt.poly({{-5, 56}, {5, 56}, {8, 172}, {-8, 172}}, p.under);
      // The long coat is open at the front, so a strip of the legs ramp shows between its panels
      // below the waist.
      pt.poly({{-9, 172}, {9, 172}, {8, 112}, {-8, 112}}, p.legs);
      pt.new_part();
      pt.poly({{-16, 98}, {16, 98}, {16, 104}, {-16, 104}}, p.trim);
    } else if (o == "cloak") {
      pt.poly({{-6, 56}, {6, 56}, {10, 180}, {-10, 180}}, p.under);
      pt.poly({{-10, 52}, {10, 52}, {20, 64}, {-20, 64}}, p.coat);
    } else if (o == "gi") {
      pt.poly({{-19, 56}, {19, 56}, {18, 104}, {-18, 104}}, C);
      pt.new_part();
      // A skin-coloured V at the neck and a dark diagonal line mark the crossed front of the gi.
      pt.poly({{-8, 54}, {8, 54}, {0, 80}}, p.skin);
      pt.line(-8, 55, 6, 96, dark(C));
      pt.new_part();
      pt.poly({{-18, 96}, {18, 96}, {18, 104}, {-18, 104}}, p.trim);
      pt.stroke(8, 100, 14, 124, 4, p.trim);
    } else if (o == "armour") {
      pt.poly({{-19, 56}, {19, 56}, {15, 102}, {-15, 102}}, C);
      pt.poly({{-17, 100}, {17, 100}, {22, 128}, {-22, 128}}, C);
      pt.new_part();
      pt.poly({{-3, 58}, {3, 58}, {2, 100}, {-2, 100}}, p.trim);
      pt.poly({{-17, 100}, {17, 100}, {17, 106}, {-17, 106}}, p.trim);
      pt.poly({{-3, 106}, {3, 106}, {4, 126}, {-4, 126}}, p.under);
      pt.new_part();
      // Shoulder guards sit over where the arms start.
      pt.ellipse(-21, 62, 11, 9, C);
      pt.ellipse(21, 62, 11, 9, C);
    } else {  // jacket, vest
      // For the vest the body is the under colour, and the coat colour forms the two open front
      // panels over it.
      pt.poly({{-18, 56}, {18, 56}, {16, 112}, {-16, 112}}, o == "vest" ? p.under : C);
      pt.new_part();
      if (o == "vest") {
        pt.poly({{-18, 58}, {-5, 58}, {-4, 110}, {-16, 110}}, C);
        pt.poly({{18, 58}, {5, 58}, {4, 110}, {16, 110}}, C);
      } else {
        pt.poly({{-5, 56}, {5, 56}, {4, 100}, {-4, 100}}, p.under);
      }
      // A band in the legs colour at y 108–122 forms the top of the trousers under the jacket hem.
      pt.poly({{-17, 108}, {17, 108}, {18, 122}, {-18, 122}}, p.legs);
    }
    pt.new_part();
    if (p.has("belt")) {
      // The belt band has the same coordinates as the armour's trim band, with a yellow buckle
      // centred on x 0.
      pt.poly({{-17, 100}, {17, 100}, {17, 106}, {-17, 106}}, p.trim);
      pt.rect(-3, 99, 6, 8, ramp("yellow,ochre"));
      pt.new_part();
    }
    if (p.has("satchel")) {
      pt.line(-14, 58, 14, 104, dark(ramp("brown,umber")));
      pt.rect(14, 100, 16, 14, ramp("tan,brown,umber"));
      pt.new_part();
    }
  }

  void arms() {
    const std::string& o = p.outfit;
    // A cloak hides the arms, so only the two hands show, close to the body at y 116.
    if (o == "cloak") {
      pt.ellipse(-10, 116, 4.5f, 4.5f, p.skin);
      pt.ellipse(10, 116, 4.5f, 4.5f, p.skin);
      pt.new_part();
      return;
    }
    const Ramp& sleeve = o == "vest" ? p.under : p.coat;
    // Sleeves are 12 wide for a robe and 10.5 otherwise, scaled by brawn; the forearm is one unit
    // thinner. For a gi the forearm is bare skin.
    const float w = ((o == "robe") ? 12 : 10.5f) * brawn;
    for (int side : {-1, 1}) {
      pt.stroke(side * 19.f, 60, side * 24.f, 90, w, sleeve);
      pt.stroke(side * 24.f, 90, side * 25.f, 112, w - 1, o == "gi" ? p.skin : sleeve);
      pt.new_part();
      if (p.has("bandage")) {
        // A bandaged hand is a slightly larger white ellipse in place of the skin-coloured one.
        pt.ellipse(side * 25.f, 117, 5.5f, 5.5f, ramp("white,ice,silver"));
      } else {
        pt.ellipse(side * 25.f, 117, 4.5f, 5, p.skin);
      }
      pt.new_part();
    }
  }

  // Draws the held item for the standing figure. Most items sit near the right hand at x 25–30, y
  // 117; the book and the basket sit on the far left. A style with no branch, greatsword included
  // (back_layer draws it), draws nothing here but still closes a part.
  void item() {
    const std::string& it = p.item_style;
    const Ramp& I = p.item;
    if (it == "rod") {
      pt.stroke(27, 64, 26, 186, 3.5f, I);
      pt.new_part();
      const Ramp paper = ramp("white,ice");
      pt.poly({{28, 64}, {35, 66}, {31, 74}, {36, 80}, {31, 88}, {28, 82}, {30, 74}}, paper);
      pt.poly({{26, 64}, {20, 68}, {23, 76}, {19, 84}, {23, 90}, {25, 80}, {23, 72}}, paper);
      pt.ellipse(27, 62, 3, 3, p.trim);
    } else if (it == "staff") {
      pt.stroke(28, 26, 27, 196, 4, I);
      pt.new_part();
      pt.ellipse(28, 22, 6, 6, p.trim);
    } else if (it == "scythe") {
      pt.stroke(30, -10, 27, 196, 4, I);
      pt.new_part();
      pt.poly({{26, -12}, {48, -10}, {70, 2}, {84, 24}, {64, 8}, {44, 0}, {26, -2}}, ramp("white,silver,stone,ash"));
    } else if (it == "spear") {
      pt.stroke(28, 14, 27, 196, 3.5f, I);
      pt.new_part();
      pt.poly({{28, -4}, {33, 14}, {28, 20}, {23, 14}}, ramp("white,silver,stone"));
    } else if (it == "sword") {
      pt.stroke(26, 116, 46, 178, 5, I);
      pt.new_part();
      pt.stroke(20, 112, 32, 106, 3.5f, p.trim);
    } else if (it == "lantern") {
      pt.line(25, 118, 25, 132, dark(I));
      pt.ellipse(25, 146, 10, 13, ramp("white,yellow,orange"));
      pt.rect(19, 132, 12, 3, ramp("red,plum"));
      pt.rect(19, 158, 12, 3, ramp("red,plum"));
    } else if (it == "knives") {
      for (int side : {-1, 1}) pt.stroke(side * 26.f, 120, side * 30.f, 146, 3.5f, I);
    } else if (it == "anchor") {
      for (int k = 0; k < 5; ++k) pt.ellipse(25 + k, 124 + 7 * k, 2, 2.5f, I);
      pt.stroke(30, 158, 30, 186, 4, I);
      pt.stroke(22, 164, 38, 164, 3, I);
      pt.stroke(20, 178, 30, 188, 3.5f, I);
      pt.stroke(40, 178, 30, 188, 3.5f, I);
    } else if (it == "bell") {
      pt.line(-6, 54, 0, 60, dark(p.under));
      pt.line(6, 54, 0, 60, dark(p.under));
      pt.ellipse(0, 63, 4, 4, p.item);
      pt.line(-1.5f, 66, 1.5f, 66, dark(p.item));
    } else if (it == "book") {
      pt.rect(-38, 100, 14, 20, I);
      pt.rect(-37, 102, 2, 16, ramp("white,ice"));
    } else if (it == "orb") {
      pt.ellipse(28, 106, 9, 9, I);
      pt.put(25, 102, pal("white"));
    } else if (it == "bow") {  // an unstrung-looking longbow held at the side
      for (int k = 0; k < 10; ++k) {
        // The bow is ten stroke segments along a parabola. t runs from -1 to 1 in steps of 0.2, so
        // x = 32 + 8(1 − t²) bulges to 40 at the middle (y 118) and returns to 32 at both ends (y
        // 70 and y 166), where the white string joins them.
        const float t0 = (k - 5) / 5.f, t1 = (k - 4) / 5.f;
        pt.stroke(32 + 8 * (1 - t0 * t0), 118 + 48 * t0, 32 + 8 * (1 - t1 * t1), 118 + 48 * t1, 4, I);
      }
      pt.new_part();
      pt.line(32, 70, 32, 166, pal("white"));
    } else if (it == "harp") {
      pt.stroke(26, 80, 26, 120, 3, p.trim);
      pt.stroke(26, 80, 42, 92, 3, p.trim);
      pt.stroke(42, 92, 34, 124, 3, p.trim);
      for (int k = 0; k < 3; ++k) pt.line(29 + 4 * k, 88 + 2 * k, 29 + 3 * k, 118, pal("white"));
    } else if (it == "basket") {
      pt.ellipse(-28, 124, 10, 7, I);
    } else if (it == "pick") {
      pt.stroke(26, 90, 26, 150, 3.5f, I);
      pt.stroke(14, 92, 38, 88, 4, ramp("silver,stone"));
    } else if (it == "fan") {
      pt.poly({{26, 116}, {40, 96}, {46, 110}}, I);
    }
    pt.new_part();
  }

  // Paints the neck, ears, face, eyes, nose, mouth, cheeks, beard and glasses. The lower chin
  // points and most features shift by -turn, which turns the face toward the left. A skull face
  // returns early after its sockets, nose hole and teeth, so it never gets a beard, glasses or
  // mouth.
  void head() {
    const Ramp& S = p.skin;
    // neck and ears
    pt.stroke(0, 44, 0, 52, 10, two(S));
    pt.new_part();
    if (p.has("ears")) {
      pt.poly({{-16, 10}, {-22, -12}, {-6, 4}}, p.hair);
      pt.poly({{16, 10}, {22, -12}, {6, 4}}, p.hair);
    }
    // the face: a round skull and a softer chin
    pt.ellipse(0, 24, 19, 20, S);
    // Only the bottom four chin points move with turn; the jaw corners at ±18 stay fixed.
    pt.poly({{-18, 28}, {18, 28}, {12 - turn, 42}, {4 - turn, 47}, {-4 - turn, 47}, {-12 - turn, 42}}, S);
    if (p.has("snout")) {
      pt.ellipse(look < 0 ? -6 : 0, 38, 11, 8, S);
    }
    // eyes
    if (p.has("skull")) {
      for (int side : {-1, 1}) {
        pt.ellipse(side * 8.f, 30, 5.5f, 5.5f, flat(OUTLINE));
        pt.ellipse(side * 8.f + look, 30, 1.6f, 1.6f, flat(p.eye));
      }
      pt.poly({{-2, 36}, {2, 36}, {0, 39}}, flat(OUTLINE));
      pt.line(-7, 43, 7, 43, OUTLINE);
      for (int k = -6; k <= 6; k += 3) pt.line(k, 41, k, 45, OUTLINE);
      pt.new_part();
      return;
    }
    // The left eye sits at -8 - turn and the right at 8 - 1.5·turn, so the far eye moves more.
    // With turn 2 the eyes sit at -10 and 5, 15 apart instead of 16.
    for (int side : {-1, 1}) eye(side * (side > 0 ? 8 - turn * 0.5f : 8.f) - turn, 31);
    if (p.has("snout")) {
      // The nostrils are mapped with pt.at and set as single dots. When the pupils look left they
      // move from -3 and 3 to -9 and -3.
      const Pt nn = pt.at(look < 0 ? -9 : -3, 38), nm = pt.at(look < 0 ? -3 : 3, 38);
      pt.dot(int(nn.x), int(nn.y), OUTLINE);
      pt.dot(int(nm.x), int(nm.y), OUTLINE);
    }
    // nose and mouth
    if (small()) {
      // At small scale there is no nose, cheek or mouth style, only two dots of the skin's darkest
      // colour, darkened once more.
      const Pt m = pt.at(0, 41);
      pt.dot(int(m.x), int(m.y), darker(dark(S)));
      pt.dot(int(m.x) + 1, int(m.y), darker(dark(S)));
    } else {
      const Pt n = pt.at(1 - turn * 1.5f, 36);
      pt.dot(int(n.x), int(n.y), dark(S));
      mouth();
      // Rose cheek dots appear only above 0.7 scale, where they do not crowd the face.
      if (pt.sc() > 0.7f) {
        for (int side : {-1, 1}) {
          const Pt c = pt.at(side * 12.f - turn, 38);
          pt.dot(int(c.x), int(c.y), pal("rose"));
          pt.dot(int(c.x) + 1, int(c.y), pal("rose"));
        }
      }
    }
    if (p.has("beard")) pt.poly({{-15, 36}, {15, 36}, {10, 54}, {0, 60}, {-10, 54}}, p.hair);
    if (p.has("glasses")) {
      for (int side : {-1, 1}) {
        const Pt c = pt.at(side * 8.f, 32);
        // The lens radius is multiplied by the scale after mapping, because the ring is plotted
        // directly as 48 dots around the mapped centre.
        const float r = 6.5f * pt.sc();
        for (int a = 0; a < 48; ++a) {
          const float t = a * 6.2832f / 48;
          pt.dot(int(c.x + r * std::cos(t)), int(c.y + r * std::sin(t)), pal("ochre"));
        }
      }
    }
    pt.new_part();
  }

  // Draws one eye from single dots around the pixel mapped from figure point (x, y). At full size
  // the eye is w by h pixels, from max(2, round(5·sc)) and max(3, round(7·sc)): at scale 1 that is
  // 5×7. The rows above h/2 use the darker iris (at 5×7, rows 1–2 dark and 3–6 light). The pupil
  // column is shifted by look, the white glint goes to the column opposite the look, and the lash
  // and corner rules below follow the eye style.
  void eye(float x, float y) {
    const Pt c = pt.at(x, y);
    const int cx = int(std::floor(c.x)), cy = int(std::floor(c.y));
    const Rgb E = p.eye, Ed = darker(E), lash = OUTLINE;
    if (small()) {
      // a small face still looks back: a lash over a two-pixel eye with a
      // glint on the side the light comes from
      const int gx = x < 0 ? cx : cx + 1;
      pt.dot(cx, cy - 1, lash), pt.dot(cx + 1, cy - 1, lash);
      pt.dot(cx, cy, E), pt.dot(cx + 1, cy, E);
      pt.dot(cx, cy + 1, Ed), pt.dot(cx + 1, cy + 1, Ed);
      pt.dot(gx, cy, pal("white"));
      return;
    }
    const std::string& st = p.eyes;
    int w = std::max(2, int(std::lround(5 * pt.sc()))), h = std::max(3, int(std::lround(7 * pt.sc())));
    // Style tweaks at scale 1: wide gives 5×8, narrow 6×5 and sharp 6×6. The floor of 3 keeps at
    // least one iris row between the lashes.
    if (st == "wide") h += 1;
    if (st == "narrow") w += 1, h = std::max(3, h - 2);
    if (st == "sharp") w += 1, h = std::max(3, h - 1);
    const int x0 = cx - w / 2, y0 = cy - h / 2;
    const bool outer_left = x < 0;  // which corner is the outer one
    for (int j = 1; j < h; ++j)
      for (int i = 0; i < w; ++i) pt.dot(x0 + i, y0 + j, j < h / 2 ? Ed : E);
    // The pupil column runs from row 2 to row h-2, leaving the top iris row and the bottom row
    // clear.
    for (int j = 2; j < h - 1; ++j) pt.dot(x0 + w / 2 + look, y0 + j, lash);  // pupil
    if (st == "narrow" || st == "sharp") pt.dot(x0 + w / 2 + look, y0 + 1, lash);
    pt.dot(x0 + (look < 0 ? w - 1 : 0), y0 + 1, pal("white"));
    if (h > 4) pt.dot(x0 + (look < 0 ? w - 1 : 0), y0 + 2, pal("white"));
    // A sleepy eye paints skin over its first iris row and moves the lash down one row, so it
    // looks half closed.
    if (st == "sleepy") {  // a heavy lid over the top of the eye
      for (int i = 0; i < w; ++i) pt.dot(x0 + i, y0 + 1, mid(p.skin));
      for (int i = -1; i <= w; ++i) pt.dot(x0 + i, y0 + 2, lash);
    } else {
      for (int i = -1; i <= w; ++i) pt.dot(x0 + i, y0, lash);  // upper lash
    }
    // The outer corner is on the far side from the nose: left for the eye at negative x. A sharp
    // eye flicks it two pixels out and one up.
    if (st == "sharp") pt.dot(outer_left ? x0 - 2 : x0 + w + 1, y0 - 1, lash);  // flicked outer corner
    else pt.dot(outer_left ? x0 - 1 : x0 + w, y0 + 1, lash);
    pt.dot(x0 + w / 2, y0 + h, darker(mid(p.skin)));  // lower lash hint
  }

  // Draws the mouth as a dot pattern around the pixel mapped from (-turn, 41.5). Each style sets
  // its dots relative to that centre, and any style not listed gets the small two-dot mouth.
  void mouth() {
    const Pt m = pt.at(-turn, 41.5f);
    const int mx = int(m.x), my = int(m.y);
    const Rgb line = darker(dark(p.skin)), lip = pal("rose");
    const std::string& st = p.mouth;
    if (st == "smile") {
      pt.dot(mx - 2, my - 1, line), pt.dot(mx - 1, my, line), pt.dot(mx, my, line), pt.dot(mx + 1, my - 1, line);
    } else if (st == "flat") {
      pt.dot(mx - 1, my, line), pt.dot(mx, my, line), pt.dot(mx + 1, my, line);
    } else if (st == "open") {
      pt.dot(mx - 1, my - 1, line), pt.dot(mx, my - 1, line), pt.dot(mx + 1, my - 1, line);
      pt.dot(mx - 1, my, pal("red")), pt.dot(mx, my, lip), pt.dot(mx + 1, my, pal("red"));
      pt.dot(mx, my + 1, line);
    } else if (st == "grin") {
      for (int i = -2; i <= 2; ++i) pt.dot(mx + i, my - 1, line);
      for (int i = -1; i <= 1; ++i) pt.dot(mx + i, my, pal("white"));
      pt.dot(mx - 2, my, line), pt.dot(mx + 2, my, line);
      for (int i = -1; i <= 1; ++i) pt.dot(mx + i, my + 1, line);
    } else if (st == "smirk") {
      pt.dot(mx - 1, my, line), pt.dot(mx, my, line), pt.dot(mx + 1, my - 1, line);
    } else {  // small
      pt.dot(mx, my, lip), pt.dot(mx - 1, my, line);
    }
  }

  // Brows above the eyes, drawn over the fringe.
  void brows() {
    const std::string& st = p.brows;
    // Brows are skipped at small scale, for the none style and on a skull face.
    if (small() || st == "none" || p.has("skull")) return;
    const Rgb c = darker(dark(p.hair));
    for (int side : {-1, 1}) {
      // inner and outer end heights in figure units (higher = smaller y)
      float in = 24.5f, out = 24.5f;
      if (st == "soft") out = 25.5f;
      if (st == "angry") in = 27, out = 23;
      if (st == "raised") in = 22.5f, out = 23.5f;
      if (st == "worried") in = 22.5f, out = 26;
      const Pt a = pt.at(side * 4.f - turn, in), b = pt.at(side * 12.f - turn, out);
      // n is the brow's width in pixels; it plots n + 1 dots evenly from the inner to the outer
      // end. When both ends map to the same column, n is 0 and t stays 0, so a single dot is
      // drawn.
      const int n = int(std::fabs(b.x - a.x));
      for (int i = 0; i <= n; ++i) {
        const float t = n ? float(i) / n : 0;
        pt.dot(int(a.x + (b.x - a.x) * t), int(std::lround(a.y + (b.y - a.y) * t)), c);
      }
    }
  }

  // Paints the hair in front of the face: a cap over the crown closed by a zig-zag fringe, side
  // locks, bob side pieces and a shine. Bald draws only two side patches and returns.
  void front_hair() {
    const std::string& s = p.hair_style;
    const Ramp& H = p.hair;
    if (s == "bald") {
      pt.poly({{-20, 18}, {-14, 18}, {-14, 36}, {-20, 34}}, H);
      pt.poly({{20, 18}, {14, 18}, {14, 36}, {20, 34}}, H);
      pt.new_part();
      return;
    }
    // cap of hair over the crown, with a jagged fringe
    std::vector<Pt> cap;
    // Thirteen points on the upper half of an ellipse run from (-21.5, 24) over the top (y 1) to
    // (21.5, 24).
    for (int a = 0; a <= 12; ++a) {
      const float t = 3.1416f + a * 3.1416f / 12;
      cap.push_back({21.5f * std::cos(t), 24 + 23 * std::sin(t)});
    }
    if (s == "spiky") {
      // Spiky hair replaces the smooth arc with a jagged outline, but keeps the same fringe
      // appended below.
      cap = {{-22, 30}, {-28, 12}, {-20, 8}, {-22, -6}, {-10, 2}, {-6, -10}, {2, 0}, {10, -10}, {12, 2}, {24, -4}, {20, 10}, {28, 14}, {22, 30}};
    }
    // The fringe runs right to left, alternating between low points (y 26–27) and high ones (y
    // 17–20). It closes the polygon back to the cap's start, so the fringe's teeth hang over the
    // forehead.
    cap.push_back({17, 26});
    cap.push_back({13, 20});
    cap.push_back({9, 27});
    cap.push_back({4, 18});
    cap.push_back({0, 26});
    cap.push_back({-5, 17});
    cap.push_back({-10, 26});
    cap.push_back({-14, 19});
    cap.push_back({-18, 27});
    pt.poly(cap, H);
    // side locks in front of the ears
    const float e = std::max(34.f, std::min(hair_end(), 74.f));
    const float lock = (s == "short" || s == "spiky" || s == "ponytail" || s == "bun") ? 38 : e;
    pt.poly({{-22, 20}, {-15, 22}, {-15, lock - 6}, {-19, lock}, {-23, lock - 8}}, H);
    pt.poly({{22, 20}, {15, 22}, {15, lock - 6}, {19, lock}, {23, lock - 8}}, H);
    if (s == "bob") {
      pt.poly({{-24, 24}, {-16, 30}, {-16, 48}, {-24, 50}, {-27, 42}}, H);
      pt.poly({{24, 24}, {16, 30}, {16, 48}, {24, 50}, {27, 42}}, H);
    }
    pt.new_part();
    // a shine on the crown
    if (!small()) {
      const Rgb shine = H.at(0);
      // three small glints on the upper left of the crown
      for (int k = 0; k < 3; ++k) pt.line(-12 + k * 5.f, 9 - k * 2.f, -10.5f + k * 5.f, 7 - k * 2.f, shine);
    }
  }

  // Paints the hat layer in front of the head. An empty style returns before anything is drawn, so
  // goggles also need some hat style to appear. A style with no branch draws nothing but still
  // closes a part.
  void hat() {
    const std::string& h = p.hat_style;
    const Ramp& T = p.hat;
    if (h.empty()) return;
    if (h == "hood" || h == "shawl") {
      std::vector<Pt> rim;
      // The hood rim is a ring: an outer arc of 27×30 running one way, then an inner arc of 20×17
      // running back. The face shows through the opening.
      for (int a = 0; a <= 12; ++a) {
        const float t = 3.1416f + a * 3.1416f / 12;
        rim.push_back({27 * std::cos(t), 30 + 30 * std::sin(t)});
      }
      for (int a = 12; a >= 0; --a) {
        const float t = 3.1416f + a * 3.1416f / 12;
        rim.push_back({20 * std::cos(t), 26 + 17 * std::sin(t)});
      }
      pt.poly(rim, T);
      pt.poly({{-27, 30}, {-20, 26}, {-20, 50}, {-26, 56}}, T);
      pt.poly({{27, 30}, {20, 26}, {20, 50}, {26, 56}}, T);
      if (h == "shawl") {
        pt.poly({{-28, 52}, {28, 52}, {30, 70}, {-30, 70}}, T);
        pt.new_part();
        pt.poly({{-30, 66}, {30, 66}, {30, 72}, {-30, 72}}, p.trim);
      }
    } else if (h == "tricorn") {
      pt.poly({{-34, 8}, {-20, -12}, {0, -16}, {20, -12}, {34, 8}, {20, 4}, {0, 10}, {-20, 4}}, T);
      pt.new_part();
      pt.line(-32, 7, -20, 3, mid(p.trim));
      pt.line(-20, 3, 0, 9, mid(p.trim));
      pt.line(0, 9, 20, 3, mid(p.trim));
      pt.line(20, 3, 32, 7, mid(p.trim));
    } else if (h == "circlet" || h == "crown") {
      pt.poly({{-20, 12}, {20, 12}, {19, 16}, {-19, 16}}, T);
      if (h == "crown")
        pt.poly({{-18, 12}, {-16, -4}, {-9, 6}, {0, -8}, {9, 6}, {16, -4}, {18, 12}}, T);
      pt.new_part();
      pt.ellipse(0, 14, 3, 3, ramp("cyan,sky,blue"));
    } else if (h == "helmet") {
      pt.poly({{-24, 26}, {-22, 6}, {-12, -4}, {12, -4}, {22, 6}, {24, 26}, {18, 44}, {18, 20}, {-18, 20}, {-18, 44}}, T);
      if (p.has("plume")) pt.poly({{0, -4}, {-6, -16}, {2, -22}, {18, -18}, {8, -8}}, p.trim);
      if (p.has("visor")) {  // a closed visor with a glowing eye slit
        pt.new_part();
        pt.poly({{-19, 18}, {19, 18}, {18, 40}, {8, 48}, {-8, 48}, {-18, 40}}, T);
        pt.new_part();
        pt.stroke(-13, 30, 13, 30, 3, ramp(p.has("skull") ? "cyan" : "red,plum"));
        // The slit's glint turns rose when the eyes are red and white otherwise.
        pt.put(-8, 30, pal(p.eye == pal("red") ? "rose" : "white"));
      }
    } else if (h == "cap" || h == "kerchief") {
      pt.poly({{-22, 20}, {-20, 4}, {-8, -4}, {8, -4}, {20, 4}, {22, 20}}, T);
      if (h == "cap") pt.poly({{-24, 20}, {26, 16}, {30, 22}, {-22, 24}}, T);
    } else if (h == "leaf") {
      pt.poly({{10, 4}, {26, -10}, {34, 0}, {24, 12}}, T);
      pt.new_part();
      pt.line(12, 4, 30, -4, dark(T));
    } else if (h == "horns") {
      pt.poly({{-12, 6}, {-20, -14}, {-14, -4}, {-6, 4}}, T);
      pt.poly({{12, 6}, {20, -14}, {14, -4}, {6, 4}}, T);
    } else if (h == "halo") {
      // The halo is 64 single pixels on a flat 16×4 ellipse above the head, plotted with put
      // rather than filled.
      for (int a = 0; a < 64; ++a) {
        const float t = a * 6.2832f / 64;
        pt.put(16 * std::cos(t), -8 + 4 * std::sin(t), mid(p.trim));
      }
    } else if (h == "wizard") {
      pt.poly({{-36, 12}, {36, 12}, {22, 4}, {6, -40}, {18, -52}, {-2, -40}, {-22, 4}}, T);
      pt.new_part();
      pt.poly({{-22, 4}, {22, 4}, {24, 10}, {-24, 10}}, p.trim);
    } else if (h == "straw") {
      pt.poly({{-40, 14}, {0, -12}, {40, 14}, {0, 10}}, T);
    }
    pt.new_part();
    if (p.has("goggles")) {
      for (int side : {-1, 1}) pt.ellipse(side * 8.f, 10, 6, 5, ramp("cyan,sky,navy"));
      pt.new_part();
    }
  }

  // Paints a scarf, a row of five bells across the chest at y 76, and a tail. draw() calls it
  // after the head layers, so it covers them where they overlap.
  void extras() {
    if (p.has("scarf")) {
      pt.poly({{-16, 50}, {16, 50}, {18, 62}, {-18, 62}}, p.trim);
      pt.poly({{8, 56}, {18, 58}, {22, 96}, {14, 96}}, p.trim);
      pt.new_part();
    }
    if (p.has("bells"))
      for (int k = -2; k <= 2; ++k) pt.ellipse(k * 12.f, 76, 3, 3, ramp("white,silver,stone"));
    if (p.has("tail")) pt.stroke(20, 150, 40, 120, 7, p.hair);
    pt.new_part();
  }

  // --- the three-quarter pose of foes (front toward -x) ---------------------
  static Ramp deeper(const Ramp& r) {  // the far limbs, one step darker
    // Each colour moves one step along the ramp, and the last is darkened further. It starts from
    // a copy, so entries past n stay unchanged.
    Ramp o = r;
    for (int i = 0; i < r.n; ++i) o.c[i] = r.at(i + 1);
    if (r.n > 1) o.c[r.n - 1] = darker(r.at(r.n - 1));
    return o;
  }
  // This uses the same sleeve rule as arms(): the under colour for a vest, the coat otherwise.
  const Ramp& sleeve() const { return p.outfit == "vest" ? p.under : p.coat; }
  // An orb holder's arm is raised. That moves the hand and puts the arm in front of the head.
  bool raised() const { return p.item_style == "orb"; }
  // This matches legs(): robes and floating figures have no separate legs.
  bool two_legs() const { return p.outfit != "robe" && !p.has("float"); }

  // A wing of soft feathers fanned from the shoulder (sx, sy): long rounded
  // primaries, shorter secondaries over them and a scalloped row of coverts.
  void feather_wing(float sx, float sy, float a0, float a1, float len, const Ramp& w) {
    // Each feather is a 20-point ellipse whose near end sits at the shoulder. It runs length L
    // along the angle deg, measured counter-clockwise on screen because y is flipped by sa = -sin.
    // At 90° it points straight up.
    auto feather = [&](float deg, float L, float width, const Ramp& r) {
      const float a = deg * 3.14159f / 180, ca = std::cos(a), sa = -std::sin(a);
      std::vector<Pt> pts;
      for (int k = 0; k < 20; ++k) {  // a long ellipse along the feather's direction
        const float t = k * 6.28318f / 20, u = L * 0.5f * std::cos(t), v = width * std::sin(t);
        const float x = sx + ca * (L * 0.5f + u) - sa * v, y = sy + sa * (L * 0.5f + u) + ca * v;
        pts.push_back({x, y});
      }
      pt.poly(pts, r);
      pt.new_part();
    };
    const int n = 6;
    // Six primaries are fanned evenly from a0 to a1, shortening from len to half of len. Five
    // shorter secondaries are spread from a0 + 6 to a1 at 0.66 down to 0.46 of len. Four covert
    // ovals sit at 0.26 of len along the fan.
    for (int k = 0; k < n; ++k) feather(a0 + (a1 - a0) * k / (n - 1), len * (1 - 0.1f * k), 7, w);
    for (int k = 0; k < n - 1; ++k) feather(a0 + 6 + (a1 - a0 - 6) * k / (n - 2), len * (0.66f - 0.05f * k), 8, w);
    for (int k = 0; k < 4; ++k) {
      const float a = (a0 + 10 + (a1 - a0 - 10) * k / 3) * 3.14159f / 180;
      pt.ellipse(sx + std::cos(a) * len * 0.26f, sy - std::sin(a) * len * 0.26f, 9, 8, w);
    }
    pt.new_part();
  }

  void posed_wings() {
    if (!p.has("wings")) return;
    // the far wing rises behind the head, the near one spreads up and back
    // the betraying angel's near wing is black, the far one white
    feather_wing(2, 66, 112, 64, 66, ramp("ice,silver,grey"));
    feather_wing(12, 66, 78, -14, 88, ramp(p.has("black_wing") ? "grey,ash,slate,night" : "white,ice,silver,grey"));
  }

  void posed_cape() {
    if (!p.has_cape) return;
    // The cape hangs behind and trails toward +x, away from the party, down to the ground at y
    // 194–198. Its last ramp colour draws two fold lines.
    pt.poly({{-12, 54}, {16, 52}, {34, 76}, {50, 140}, {64, 194}, {30, 198}, {4, 192}, {-8, 130}}, p.cape);
    pt.same_part(pt.part());
    pt.line(22, 80, 40, 186, p.cape.at(p.cape.n - 1));
    pt.line(12, 90, 20, 190, p.cape.at(p.cape.n - 1));
    pt.new_part();
  }

  // The far arm and far leg sit at positive x and are drawn before the torso, one ramp step darker
  // through deeper. The far arm is skipped for a cloak.
  void posed_far_limbs() {
    if (p.outfit != "cloak") {
      const Ramp sl = deeper(sleeve());
      pt.stroke(15, 60, 24, 86, 12 * brawn, sl);
      pt.stroke(24, 86, 26, 108, 11 * brawn, p.outfit == "gi" ? deeper(p.skin) : sl);
      pt.new_part();
      pt.ellipse(26, 113, 4.5f, 5, p.has("bandage") ? ramp("ice,silver") : deeper(p.skin));
      pt.new_part();
    }
    if (two_legs()) {
      const float w = (p.outfit == "gi" ? 15 : 13) * brawn;
      pt.stroke(6, 110, 16, 148, w, deeper(p.legs));
      pt.stroke(16, 148, 20, 184, w - 1, deeper(p.legs));
      pt.new_part();
      pt.stroke(20, 178, 21, 192, 12, deeper(p.boots));
      pt.ellipse(17, 195, 10, 5, deeper(p.boots));
      pt.new_part();
    }
  }

  // The near leg steps forward toward -x, slightly wider than the far one (13.5 against 13, before
  // brawn).
  void posed_near_leg() {
    if (!two_legs()) return;
    const float w = (p.outfit == "gi" ? 15 : 13.5f) * brawn;
    pt.stroke(-6, 110, -16, 148, w, p.legs);
    pt.stroke(-16, 148, -22, 184, w - 1, p.legs);
    pt.new_part();
    pt.stroke(-22, 178, -23, 192, 12.5f, p.boots);
    pt.ellipse(-27, 195, 11, 5, p.boots);
    pt.new_part();
  }

  // The near arm reaching toward the party; its hand is at (hx, hy).
  float hx = -38, hy = 92;
  void posed_near_arm() {
    if (raised()) hx = -40, hy = 74;
    const Ramp& sl = sleeve();
    // The elbow sits at the midpoint between shoulder and hand, pushed 4 left and 4 down. For the
    // default hand (-38, 92) that gives (-30.5, 80).
    const float ex = (-15 + hx) / 2 - 4, ey = (60 + hy) / 2 + 4;
    pt.stroke(-15, 60, ex, ey, 12.5f * brawn, sl);
    pt.stroke(ex, ey, hx + 2, hy, 11.5f * brawn, p.outfit == "gi" ? p.skin : sl);
    pt.new_part();
    pt.ellipse(hx, hy, 5, 5, p.has("bandage") ? ramp("white,ice,silver") : p.skin);
    pt.new_part();
  }

  // Draws the item in the near hand at (hx, hy), then paints the hand over it again so it seems to
  // grip. Styles with no posed form fall back to the standing item(), at the standing coordinates.
  void posed_item() {
    const std::string& it = p.item_style;
    const Ramp& I = p.item;
    const Ramp steel = ramp("white,silver,stone");
    if (it == "sword" || it == "greatsword") {
      const bool big = it == "greatsword";
      // The blade runs up and forward from the hand. For the default hand a sword tip lands at
      // (-64, 22) and a greatsword's at (-74, -12).
      const float tx = hx - (big ? 36 : 26), ty = hy - (big ? 104 : 70);
      pt.stroke(hx, hy, tx, ty, big ? 10 : 5.5f, I);
      pt.poly({{tx - (big ? 5 : 3), ty + 2}, {tx - 1, ty - (big ? 10 : 7)}, {tx + (big ? 5 : 3), ty}}, I);
      pt.same_part(pt.part());
      pt.line(hx - 2, hy - 6, tx + 1, ty + 4, pal("white"));
      pt.new_part();
      pt.stroke(hx - 10, hy + 2, hx + 9, hy - 5, big ? 5 : 4, p.trim);
      pt.stroke(hx + 1, hy + 4, hx + 4, hy + 10, 4, p.trim);
      pt.new_part();
      pt.ellipse(hx, hy, 5, 5, p.skin);
    } else if (it == "spear" || it == "staff" || it == "scythe") {
      // A spear's or scythe's shaft starts at y -14 and a staff's at 4. Each runs down to 196, and
      // the head is placed relative to that top.
      const float top = it == "staff" ? 4 : -14;
      pt.stroke(hx - 2, top, hx + 1, 196, 4, I);
      pt.new_part();
      if (it == "spear") {
        pt.poly({{hx - 2, top - 22}, {hx + 4, top - 2}, {hx - 2, top + 4}, {hx - 8, top - 2}}, steel);
        pt.stroke(hx - 9, top + 4, hx + 5, top + 4, 3, p.trim);
      } else if (it == "staff") {
        pt.ellipse(hx - 2, top - 4, 8, 8, p.trim);
        pt.new_part();
        pt.ellipse(hx - 4, top - 6, 3, 3, ramp("white,ice"));
      } else {
        pt.poly({{hx - 2, top - 2}, {hx - 26, top - 4}, {hx - 50, top + 10}, {hx - 58, top + 30}, {hx - 40, top + 14},
                 {hx - 18, top + 8}, {hx - 2, top + 8}},
                steel);
      }
      pt.new_part();
      pt.ellipse(hx, hy, 5, 5, p.skin);
    } else if (it == "orb") {
      pt.ellipse(hx - 4, hy - 12, 11, 11, I);
      pt.new_part();
      pt.ellipse(hx - 8, hy - 16, 3, 3, ramp("white"));
      for (int k = 0; k < 4; ++k) {
        // Four sparkle dots sit a quarter turn apart at radius 17 around the orb centre, starting
        // at 0.6 radians.
        const float a = k * 1.5708f + 0.6f;
        pt.put(hx - 4 + std::cos(a) * 17, hy - 12 + std::sin(a) * 17, pal("white"));
      }
    } else if (it == "knives") {
      pt.stroke(hx, hy, hx - 20, hy - 8, 3.5f, I);
      // The second knife starts at the far hand (26, 113) that posed_far_limbs draws, and uses the
      // far side's darker ramp.
      pt.stroke(26, 113, 36, 128, 3.5f, deeper(I));
      pt.new_part();
      pt.ellipse(hx, hy, 5, 5, p.skin);
    } else if (it == "pick") {  // a great stone maul held across the body
      pt.stroke(hx, hy, hx + 34, hy - 90, 5, ramp("tan,brown,umber"));
      pt.new_part();
      pt.poly({{hx + 20, hy - 108}, {hx + 50, hy - 96}, {hx + 44, hy - 76}, {hx + 14, hy - 88}}, I);
      pt.new_part();
      pt.ellipse(hx, hy, 5, 5, p.skin);
    } else if (it == "bow") {  // a longbow drawn toward the party, an arrow on the string
      std::vector<Pt> limb;
      for (int k = 0; k <= 10; ++k) {
        const float t = (k - 5) / 5.f;
        // The bow limb is a parabola x = hx − 6 − 10(1 − t²): it bulges to hx − 16 at hand height
        // and ends at hx − 6, 50 units above and below. The string is drawn back to the nock at hx
        // + 22.
        limb.push_back({hx - 6 - 10 * (1 - t * t), hy + 50 * t});
      }
      for (size_t k = 0; k + 1 < limb.size(); ++k) pt.stroke(limb[k].x, limb[k].y, limb[k + 1].x, limb[k + 1].y, 4, I);
      pt.new_part();
      pt.line(limb.front().x, limb.front().y, hx + 22, hy, pal("white"));
      pt.line(limb.back().x, limb.back().y, hx + 22, hy, pal("white"));
      pt.stroke(hx + 22, hy, hx - 30, hy, 2.5f, ramp("tan,brown"));
      pt.poly({{hx - 30, hy - 4}, {hx - 38, hy}, {hx - 30, hy + 4}}, steel);
      pt.poly({{hx + 22, hy}, {hx + 28, hy - 5}, {hx + 30, hy}, {hx + 28, hy + 5}}, p.trim);  // fletching
      pt.new_part();
      pt.ellipse(hx, hy, 5, 5, p.skin);
    } else if (it == "harp") {
      const float x = hx - 4, y = hy - 30;
      pt.stroke(x, y, x, y + 42, 3.5f, p.trim);
      pt.stroke(x, y, x + 18, y + 10, 3.5f, p.trim);
      pt.stroke(x + 18, y + 10, x + 10, y + 44, 3.5f, p.trim);
      for (int k = 0; k < 3; ++k) pt.line(x + 3 + 4 * k, y + 6 + 2 * k, x + 3 + 3 * k, y + 40, pal("white"));
      pt.new_part();
      pt.ellipse(hx, hy, 5, 5, p.skin);
    } else {
      item();
    }
    pt.new_part();
  }

  // Back to front: wings and cape, the back layer in head space, the far limbs, the near leg, then
  // the torso narrowed to 0.9 of widen_ before the stretch is set to widen_. The near arm comes
  // before the head unless raised, in which case it goes after the head and extras. The item comes
  // last.
  void draw_posed() {
    head_space(false);
    posed_wings();
    posed_cape();
    head_space(true);
    back_layer();
    head_space(false);
    posed_far_limbs();
    const float xs = widen_;
    posed_near_leg();
    pt.set_xstretch(xs * 0.9f);
    torso();
    pt.set_xstretch(xs);
    if (!raised()) posed_near_arm();
    head_layers();
    extras();
    if (raised()) posed_near_arm();
    posed_item();
  }
  // The base horizontal stretch that draw_posed reapplies after the torso.
  float widen_ = 1;

  // Placement of the figure on the painter: offset, scale and mirroring, passed to pt.transform by
  // head_space.
  float ox = 0, oy = 0, s = 1;
  bool mirror = false;
  // Head space is the same transform moved 6·s units down, so with s 0.5 the head layers sit 3
  // units lower than the body.
  void head_space(bool on) { pt.transform(ox, oy + (on ? 6 * s : 0), s, mirror, 0); }
  // The head with its hair, brows and hat, in head space.
  void head_layers() {
    head_space(true);
    head();
    front_hair();
    brows();
    hat();
    head_space(false);
  }

  // The standing order is back layer, legs, torso, arms, item, head layers, then extras. With pose
  // set, it hands over to draw_posed instead.
  void draw() {
    if (pose) return draw_posed();
    head_space(true);
    back_layer();
    head_space(false);
    legs();
    torso();
    arms();
    item();
    head_layers();
    extras();
  }
};

}  // namespace figparts
