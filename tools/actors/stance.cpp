// The party's battle and full figures: a three-quarter stance turned toward
// the enemies on the right of the battle screen, drawn in figure units with
// the front toward -x and mirrored by the painter's transform (so the light
// stays on the top left). Each member holds her own props: the hands and
// elbows are placed by what she carries.
#include <algorithm>

#include "fig.h"

using figparts::Fig;
using figparts::dark;
using figparts::mid;

namespace {

Ramp deeper(const Ramp& r) { return Fig::deeper(r); }

struct Limb {
  Pt a, b, c;  // shoulder (or hip), elbow (or knee), hand (or ankle)
};

struct Stance {
  Painter& pt;
  const Person& p;
  Fig& f;
  bool ready;
  Limb near_arm{{-17, 62}, {-24, 88}, {-26, 112}}, far_arm{{17, 62}, {23, 88}, {24, 112}};
  Limb near_leg{{-7, 110}, {-9, 150}, {-10, 186}}, far_leg{{7, 110}, {9, 150}, {10, 186}};
  bool fist_near = false, fist_far = false;

  const std::string& it() const { return p.item_style; }
  bool has(const char* flag) const { return p.has(flag); }
  const Ramp& sleeve() const { return p.outfit == "vest" ? p.under : p.coat; }
  bool long_skirt() const { return p.outfit == "robe" || (p.outfit == "dress" && p.hair_style == "floor"); }

  // Where the hands go, by what is held.
  void place_limbs() {
    if (ready) {
      near_leg = {{-8, 110}, {-16, 148}, {-22, 186}};
      far_leg = {{8, 110}, {14, 150}, {19, 186}};
    }
    const std::string& i = it();
    if (i == "rod" || i == "staff") {
      near_arm = {{-17, 62}, {-30, 84}, {-34, 100}};
      far_arm = {{17, 62}, {24, 88}, {24, 110}};
    } else if (i == "book") {
      near_arm = {{-17, 62}, {-28, 86}, {-36, 92}};
      far_arm = {{17, 62}, {22, 86}, {24, 66}};
    } else if (i == "wrench") {
      near_arm = {{-17, 62}, {-30, 82}, {-38, 74}};
      far_arm = {{17, 62}, {23, 88}, {22, 106}};
    } else if (i == "greatsword") {
      near_arm = {{-17, 62}, {-24, 86}, {-20, 104}};
      far_arm = {{17, 62}, {8, 90}, {-12, 100}};
    } else if (i == "lantern") {
      near_arm = {{-17, 62}, {-30, 82}, {-40, 84}};
      far_arm = {{17, 62}, {26, 80}, {24, 60}};
    } else if (i == "knives") {
      near_arm = {{-17, 62}, {-30, 82}, {-38, 96}};
      far_arm = {{17, 62}, {22, 88}, {8, 94}};
    } else if (i == "anchor") {
      near_arm = {{-17, 62}, {-28, 86}, {-34, 104}};
      far_arm = {{17, 62}, {24, 90}, {24, 112}};
    } else if (i == "bell") {
      near_arm = {{-17, 62}, {-28, 80}, {-32, 64}};
      far_arm = {{17, 62}, {16, 90}, {0, 92}};
    } else if (has("fists")) {
      near_arm = {{-17, 62}, {-34, 72}, {-46, 68}};
      far_arm = {{17, 62}, {22, 94}, {6, 100}};
      fist_near = fist_far = true;
    } else if (has("guard")) {
      near_arm = {{-17, 62}, {-32, 90}, {-34, 66}};
      far_arm = {{17, 62}, {12, 94}, {-12, 72}};
      fist_near = fist_far = true;
    } else if (has("frost")) {
      near_arm = {{-17, 62}, {-28, 84}, {-40, 92}};
      far_arm = {{17, 62}, {18, 90}, {2, 96}};
    }
    if (!ready) {  // the full figure: the same hold, a quieter step
      near_leg = {{-7, 110}, {-11, 150}, {-13, 186}};
      far_leg = {{7, 110}, {10, 150}, {11, 186}};
    }
  }

  void limb(const Limb& l, float w0, float w1, const Ramp& upper, const Ramp& lower) {
    pt.stroke(l.a.x, l.a.y, l.b.x, l.b.y, w0, upper);
    pt.stroke(l.b.x, l.b.y, l.c.x, l.c.y, w1, lower);
  }

  void hand(Pt h, bool fist, bool far) {
    Ramp skin = has("bandage") ? ramp("white,ice,silver") : p.skin;
    if (far) skin = deeper(skin);
    const float r = fist ? 6.f : 5.f;
    pt.ellipse(h.x, h.y, r, r, skin);
    if (has("bandage") && pt.sc() >= 0.6f) pt.line(h.x - r + 1, h.y + 1, h.x + r - 1, h.y - 1, pal("silver"));
    pt.new_part();
  }

  void leg(const Limb& l, bool far) {
    const float w = p.outfit == "gi" ? 15 : 12;
    const Ramp L = far ? deeper(p.legs) : p.legs, B = far ? deeper(p.boots) : p.boots;
    limb(l, w, w - 1, L, L);
    pt.new_part();
    pt.stroke(l.c.x, l.c.y - 8, l.c.x, l.c.y + 6, 12.5f, B);
    pt.ellipse(l.c.x - 4, l.c.y + 9, 11, 5.5f, B);  // the toe points toward the front
    pt.new_part();
  }

  // Long garments fall from the waist past the knees; in the ready stance
  // the back of the hem swings out behind.
  std::vector<Pt> skirt(float top, float hem, float front, float back) const {
    const float sw = ready ? 8 : 0;
    return {{-16, top}, {16, top}, {back + sw, hem - (ready ? 6 : 0)}, {back * 0.5f + sw, hem + 2}, {0, hem},
            {front * 0.5f, hem + 2}, {front, hem}};
  }

  // A far hand held before the body shows its forearm in front of the torso.
  bool far_in_front() const { return p.outfit != "cloak" && far_arm.c.x < 14; }

  void far_side() {
    const Ramp sl = deeper(sleeve()), lower = p.outfit == "gi" ? deeper(p.skin) : sl;
    if (p.outfit != "cloak") {
      pt.stroke(far_arm.a.x, far_arm.a.y, far_arm.b.x, far_arm.b.y, 10, sl);
      if (!far_in_front()) pt.stroke(far_arm.b.x, far_arm.b.y, far_arm.c.x, far_arm.c.y, 9, lower);
      pt.new_part();
      if (!far_in_front()) hand(far_arm.c, fist_far, true);
    }
    if (!long_skirt()) leg(far_leg, true);
  }

  void far_forearm() {
    if (!far_in_front()) return;
    pt.stroke(far_arm.b.x, far_arm.b.y, far_arm.c.x, far_arm.c.y, 9,
              p.outfit == "gi" ? deeper(p.skin) : deeper(sleeve()));
    pt.new_part();
    if (!holds_far()) hand(far_arm.c, fist_far, true);
  }
  // Items whose drawing puts the far hand itself (over the prop).
  bool holds_far() const { return it() == "lantern" || it() == "knives"; }

  void torso() {
    const std::string& o = p.outfit;
    const Ramp& C = p.coat;
    const float hem_front = ready ? -30 : -28, hem_back = ready ? 30 : 28;
    if (o == "robe") {
      pt.poly({{-19, 56}, {19, 56}, {17, 100}, {30, 197}, {-30, 197}, {-17, 100}}, C);
      pt.new_part();
      pt.poly({{-9, 58}, {-1, 58}, {-2, 196}, {-14, 196}}, p.trim);  // the blue panel down the front
      pt.poly({{-30, 188}, {30, 188}, {31, 198}, {-31, 198}}, p.trim);
      pt.stroke(-20, 58, -14, 58, 3, p.trim);
    } else if (o == "dress") {
      const float hem = long_skirt() ? 196 : 150;
      pt.poly({{-17, 56}, {17, 56}, {14, 98}, {hem_back + 2, hem}, {hem_front - 2, hem}, {-14, 98}}, C);
      pt.new_part();
      pt.poly({{hem_front - 3, hem - 6}, {hem_back + 3, hem - 6}, {hem_back + 3, hem + 1}, {hem_front - 3, hem + 1}},
              p.trim);
      pt.poly({{-10, 56}, {2, 56}, {-4, 70}}, p.under);
      pt.poly({{-15, 96}, {15, 96}, {15, 101}, {-15, 101}}, p.trim);
    } else if (o == "coat") {
      pt.poly(skirt(96, 174, hem_front, hem_back), C);
      pt.poly({{-20, 56}, {20, 56}, {17, 100}, {-17, 100}}, C);
      pt.new_part();
      // the front opening shows what is worn under, shifted to the near side
      pt.poly({{-10, 57}, {-1, 57}, {-2, 172}, {-15, 172}}, p.under);
      pt.poly({{-15, 118}, {-2, 118}, {-2, 172}, {-15, 172}}, p.legs);
      pt.new_part();
      pt.poly({{-12, 56}, {-4, 56}, {-8, 74}}, C);  // lapel
      pt.poly({{-17, 96}, {17, 96}, {16, 103}, {-17, 103}}, p.trim);
      pt.new_part();
      pt.rect(-8, 95, 5, 9, ramp("yellow,ochre"));
    } else if (o == "cloak") {
      pt.poly({{-11, 56}, {4, 56}, {4, 180}, {-13, 180}}, p.under);
      pt.new_part();
      pt.poly({{-14, 52}, {18, 52}, {26, 70}, {-22, 70}}, C);  // the cloak's collar over the shoulders
      pt.new_part();
    } else if (o == "gi") {
      pt.poly({{-20, 56}, {20, 56}, {19, 112}, {-19, 112}}, C);
      pt.new_part();
      pt.poly({{-10, 54}, {4, 54}, {-4, 78}}, p.skin);
      pt.stroke(-10, 56, 2, 92, 3.5f, p.under);  // the crossed collar
      pt.stroke(4, 55, -5, 80, 3.5f, p.under);
      pt.new_part();
      pt.poly({{-20, 98}, {20, 98}, {20, 106}, {-20, 106}}, p.trim);
      pt.stroke(-10, 102, -18, 124, 4, p.trim);
      pt.stroke(-10, 102, -8, 126, 4, p.trim);
    } else if (o == "armour") {
      pt.poly({{-20, 56}, {20, 56}, {16, 102}, {-16, 102}}, C);
      pt.poly(skirt(100, 132, -26, 24), C);
      pt.new_part();
      pt.poly({{-6, 60}, {-1, 60}, {-2, 98}, {-5, 98}}, p.trim);
      pt.poly({{-17, 98}, {17, 98}, {17, 105}, {-17, 105}}, p.trim);
      pt.poly({{-24, 128}, {28, 126}, {30, 132}, {-26, 134}}, p.trim);
      pt.poly({{-8, 106}, {0, 106}, {0, 128}, {-9, 128}}, p.under);
      pt.new_part();
      pt.ellipse(-1, 74, 4, 4, ramp("cyan,sky,blue"));  // a gem on the breastplate
    } else {  // jacket, vest
      pt.poly({{-19, 56}, {19, 56}, {17, 114}, {-17, 114}}, o == "vest" ? p.under : C);
      pt.new_part();
      pt.poly({{-11, 56}, {-1, 56}, {-2, 108}, {-10, 108}}, p.under);
      pt.poly({{-18, 110}, {18, 110}, {19, 124}, {-19, 124}}, p.legs);
      pt.new_part();
      if (p.hat_style == "hood") {  // the hood lies on the shoulders when pushed back
        pt.poly({{-4, 52}, {22, 50}, {30, 66}, {14, 70}}, p.hat);
        pt.new_part();
      }
    }
    pt.new_part();
    if (has("belt")) {  // a tool belt: buckle, pouches and a hammer
      pt.poly({{-19, 102}, {19, 102}, {19, 109}, {-19, 109}}, p.trim);
      pt.new_part();
      pt.rect(-9, 100, 6, 11, ramp("yellow,ochre"));
      pt.rect(4, 104, 10, 12, ramp("tan,brown,umber"));
      pt.rect(-20, 104, 8, 10, ramp("tan,brown,umber"));
      pt.stroke(14, 106, 20, 130, 3, ramp("tan,brown"));
      pt.new_part();
      pt.rect(16, 126, 9, 5, ramp("silver,stone"));
      pt.new_part();
    }
    if (has("satchel")) {  // strap over the near shoulder, bag on the far hip
      pt.stroke(-14, 58, 16, 106, 2.5f, ramp("brown,umber"));
      pt.new_part();
      pt.rect(8, 100, 20, 18, ramp("tan,brown,umber"));
      pt.new_part();
      pt.rect(8, 100, 20, 6, ramp("brown,umber"));
      pt.rect(11, 94, 4, 7, ramp("rose,red"));  // book spines peeking out
      pt.rect(16, 95, 4, 6, ramp("sky,blue"));
      pt.new_part();
    }
  }

  void back_props() {
    if (p.outfit == "cloak") {  // the cloak's back, swinging out behind
      const float sw = ready ? 10 : 4;
      pt.poly({{-16, 52}, {16, 52}, {32, 70}, {38 + sw, 186}, {10, 192}, {-30, 188}, {-30, 70}}, p.coat);
      pt.new_part();
    }
    if (has("scarf") && p.hat_style.empty() && p.hair_style != "floor") {  // the scarf's tail flies behind
      pt.poly({{8, 54}, {26, 60}, {42, 86}, {34, 92}, {36, 80}, {22, 72}, {6, 64}}, p.trim);
      pt.new_part();
    }
  }

  void near_side_leg() {
    if (!long_skirt()) leg(near_leg, false);
  }

  void near_arm_draw() {
    if (p.outfit == "cloak" && it() != "lantern" && it() != "book") return;
    limb(near_arm, 10.5f, 9.5f, sleeve(), p.outfit == "gi" ? p.skin : sleeve());
    pt.new_part();
    // a cuff at the wrist of coats and robes
    if (p.outfit == "coat" || p.outfit == "robe" || p.outfit == "cloak") {
      const Pt& e = near_arm.b;
      const Pt& h = near_arm.c;
      const float t = 0.78f;
      pt.stroke(e.x + (h.x - e.x) * t, e.y + (h.y - e.y) * t, e.x + (h.x - e.x) * 0.9f, e.y + (h.y - e.y) * 0.9f, 11,
                p.outfit == "cloak" ? p.coat : p.trim);
      pt.new_part();
    }
  }

  // A point on the line a→b at height y.
  static Pt on_line(Pt a, Pt b, float y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

  void held_item() {
    const std::string& i = it();
    const Ramp& I = p.item;
    const Pt h = near_arm.c, g = far_arm.c;
    const Ramp steel = ramp("white,silver,stone");
    const Ramp paper = ramp("white,ice");
    if (i == "rod") {  // purification rod: a white-wood pole with zigzag paper streamers
      const Pt top{-48, 8}, bot{-24, 178};
      pt.stroke(bot.x, bot.y, top.x, top.y, 4, I);
      pt.new_part();
      pt.ellipse(top.x, top.y - 1, 3.5f, 3.5f, ramp("yellow,ochre"));
      pt.new_part();
      for (int side : {-1, 1}) {
        const float x = top.x + side * 3.f, y = top.y + 4;
        pt.poly({{x, y}, {x + side * 8.f, y + 4}, {x + side * 4.f, y + 12}, {x + side * 10.f, y + 18},
                 {x + side * 5.f, y + 28}, {x + side * 9.f, y + 34}, {x + side * 3.f, y + 38},
                 {x + side * 1.f, y + 30}, {x, y + 16}},
                paper);
        pt.new_part();
      }
      hand(h, false, false);
    } else if (i == "staff") {  // a tall staff topped with a blue jewel in a gold ring
      const Pt top{-38, 2}, bot{-32, 198};
      pt.stroke(bot.x, bot.y, top.x, top.y + 8, 4.5f, I);
      pt.new_part();
      pt.ellipse(top.x, top.y, 9, 10, ramp("yellow,ochre"));
      pt.new_part();
      pt.ellipse(top.x, top.y, 5, 6, ramp("cyan,sky,blue"));
      pt.new_part();
      pt.put(top.x - 2, top.y - 3, pal("white"));
      hand(on_line(bot, top, h.y), false, false);
    } else if (i == "book") {  // an open book held out, a spark over it
      pt.poly({{h.x - 24, h.y - 12}, {h.x + 2, h.y - 6}, {h.x + 6, h.y + 10}, {h.x - 20, h.y + 6}}, I);
      pt.new_part();
      pt.poly({{h.x - 22, h.y - 14}, {h.x - 10, h.y - 8}, {h.x + 2, h.y - 10}, {h.x + 4, h.y + 5},
               {h.x - 9, h.y + 6}, {h.x - 19, h.y + 2}},
              paper);
      pt.new_part();
      pt.line(h.x - 10, h.y - 8, h.x - 8, h.y + 5, pal("silver"));
      pt.new_part();
      hand(h, false, false);
      pt.ellipse(h.x - 10, h.y - 26, 5, 5, ramp("white,yellow,orange"));
      pt.new_part();
    } else if (i == "wrench") {  // the tinkerer's big spanner, raised
      pt.stroke(h.x + 2, h.y + 6, h.x - 12, h.y - 40, 6.5f, steel);
      pt.new_part();
      pt.poly({{h.x - 24, h.y - 42}, {h.x - 12, h.y - 58}, {h.x - 2, h.y - 52}, {h.x - 6, h.y - 44},
               {h.x - 12, h.y - 48}, {h.x - 16, h.y - 40}, {h.x - 10, h.y - 34}, {h.x - 18, h.y - 30}},
              steel);
      pt.new_part();
      hand(h, false, false);
    } else if (i == "greatsword") {  // held two-handed before her, the long blade raised
      const Pt hilt{-14, 108}, tip{-60, -4};
      const Pt a = on_line(hilt, tip, 92);
      pt.stroke(a.x, a.y, tip.x + 2, tip.y + 6, 13, I);
      pt.poly({{tip.x - 5, tip.y + 8}, {tip.x - 1, tip.y - 4}, {tip.x + 7, tip.y + 6}}, I);
      pt.new_part();
      pt.line(a.x - 3, a.y - 6, tip.x + 1, tip.y + 7, pal("white"));
      pt.new_part();
      pt.stroke(a.x - 14, a.y - 3, a.x + 12, a.y + 4, 6, p.trim);  // the gold guard
      pt.new_part();
      pt.stroke(a.x + 2, a.y + 4, hilt.x + 2, hilt.y + 6, 5, ramp("brown,umber"));
      pt.new_part();
      pt.ellipse(hilt.x + 3, hilt.y + 9, 3.5f, 3.5f, p.trim);
      pt.new_part();
      hand(on_line(hilt, tip, 100), false, false);
      hand(on_line(hilt, tip, 108), false, false);
    } else if (i == "lantern") {  // a paper lantern on a short pole; the steel fan open in the other hand
      pt.stroke(h.x, h.y, h.x - 14, h.y - 8, 3, ramp("tan,brown,umber"));
      pt.new_part();
      const float lx = h.x - 16, ly = h.y + 18;
      pt.line(lx + 2, h.y - 8, lx + 2, ly - 12, OUTLINE);
      pt.new_part();
      pt.ellipse(lx + 2, ly, 10, 13, ramp("white,yellow,orange"));
      pt.new_part();
      pt.rect(lx - 4, ly - 14, 12, 4, ramp("red,plum"));
      pt.rect(lx - 4, ly + 10, 12, 4, ramp("red,plum"));
      pt.new_part();
      hand(h, false, false);
      // the fan: a half disc of steel ribs above the far hand
      std::vector<Pt> fan{{g.x, g.y}};
      for (int k = 0; k <= 8; ++k) {
        const float a = (200 + k * 18) * 3.14159f / 180;
        fan.push_back({g.x + std::cos(a) * 22, g.y + std::sin(a) * 22});
      }
      pt.poly(fan, ramp("white,silver,stone"));
      pt.new_part();
      for (int k = 1; k < 8; ++k) {
        const float a = (200 + k * 18) * 3.14159f / 180;
        pt.line(g.x, g.y, g.x + std::cos(a) * 20, g.y + std::sin(a) * 20, pal("stone"));
      }
      pt.new_part();
      hand(g, false, false);
    } else if (i == "knives") {  // two knives, the near one reaching, the far one held back reversed
      pt.stroke(h.x, h.y, h.x - 22, h.y - 10, 4, I);
      pt.new_part();
      pt.stroke(h.x + 1, h.y - 3, h.x + 2, h.y + 4, 3, ramp("brown,umber"));
      pt.new_part();
      hand(h, false, false);
      pt.stroke(g.x, g.y, g.x - 6, g.y + 22, 4, I);
      pt.new_part();
      hand(g, false, false);
    } else if (i == "anchor") {  // a chain from the hand down to a ship's anchor at her feet
      const float ax = h.x - 14, ay = 172;
      for (int k = 0; k < 9; ++k) {
        const float t = k / 8.f;
        const float x = h.x + (ax - h.x) * t - std::sin(t * 3.14159f) * 6, y = h.y + (ay - 22 - h.y) * t;
        pt.ellipse(x, y, 2.5f, 3, I);
        pt.new_part();
      }
      pt.stroke(ax, ay - 24, ax, ay + 14, 5, I);
      pt.stroke(ax - 10, ay - 14, ax + 10, ay - 14, 4, I);
      pt.new_part();
      pt.ellipse(ax, ay - 28, 4, 4, I);
      pt.new_part();
      pt.stroke(ax - 14, ay + 2, ax, ay + 16, 4.5f, I);
      pt.stroke(ax + 14, ay + 2, ax, ay + 16, 4.5f, I);
      pt.new_part();
      hand(h, false, false);
    } else if (i == "bell") {  // the bell on its cord, lifted before her
      pt.line(h.x, h.y, h.x - 2, h.y + 18, OUTLINE);
      pt.new_part();
      pt.poly({{h.x - 2, h.y + 17}, {h.x + 3, h.y + 21}, {h.x + 6, h.y + 30}, {h.x - 10, h.y + 30},
               {h.x - 7, h.y + 21}},
              p.item);
      pt.new_part();
      pt.ellipse(h.x - 2, h.y + 31, 2, 2, ramp("ochre"));
      pt.new_part();
      hand(h, false, false);
    } else if (has("frost")) {  // a snowflake glittering over the open hand
      hand(h, false, false);
      const Pt c{h.x - 10, h.y - 14};
      for (int k = 0; k < 3; ++k) {
        const float a = k * 1.0472f;
        pt.line(c.x - std::cos(a) * 7, c.y - std::sin(a) * 7, c.x + std::cos(a) * 7, c.y + std::sin(a) * 7,
                pal("white"));
      }
      pt.new_part();
    } else if (has("fists") || has("guard")) {
      hand(h, true, false);
    } else {
      hand(h, false, false);
    }
  }

  void shawl() {
    if (p.hair_style != "floor" || !has("scarf")) return;
    // a pale shawl over the shoulders, its ends falling in front
    pt.poly({{-24, 54}, {24, 54}, {28, 74}, {14, 84}, {0, 86}, {-14, 84}, {-28, 74}}, p.coat);
    pt.new_part();
    pt.poly({{-22, 78}, {-12, 82}, {-14, 118}, {-22, 114}}, p.coat);
    pt.new_part();
    pt.line(-26, 74, -12, 84, pal("white"));
    pt.new_part();
  }

  void scarf_front() {
    if (!has("scarf") || p.hair_style == "floor") return;
    pt.poly({{-18, 50}, {18, 50}, {20, 62}, {-20, 62}}, p.trim);
    pt.new_part();
    pt.poly({{-12, 56}, {-2, 58}, {-6, 90}, {-14, 88}}, p.trim);
    pt.new_part();
  }

  void draw() {
    f.head_space(true);
    f.back_layer();
    f.head_space(false);
    back_props();
    far_side();
    near_side_leg();
    torso();
    far_forearm();
    shawl();
    const bool arm_over_face = it() == "bell" || has("guard") || has("fists");
    if (!arm_over_face) near_arm_draw();
    f.head_layers();
    scarf_front();
    if (arm_over_face) near_arm_draw();
    held_item();
  }
};

}  // namespace

namespace {

// One drawing of the stance on a canvas three cells wide, so that nothing
// is cut; the figure's feet stand 2 pixels above the bottom.
Canvas draw_stance(const Person& p, int w, int h, float height, bool ready, float xs) {
  Painter pt(3 * w, h);
  pt.set_xstretch(xs);
  const float s = height / 212.f;
  Fig f{pt, p, 1};
  f.pose = true, f.turn = 3;
  f.mirror = true;
  f.ox = w + w * (ready ? 0.42f : 0.46f), f.oy = h - 2 - 200 * s, f.s = s;
  Stance st{pt, p, f, ready};
  st.place_limbs();
  st.draw();
  pt.outline(true);
  return pt.pic;
}

bool bounds(const Canvas& c, int& x0, int& x1, int& y0) {
  x0 = c.w, x1 = -1, y0 = c.h;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (!(c.get(x, y) == KEY_RGB)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y);
  return x1 >= 0;
}

}  // namespace

Canvas stance_picture(const Person& p, int w, int h, float height, bool ready) {
  // props reach out to the sides: narrow the drawing (and lower a prop that
  // rises over the head) until it fits the cell with a pixel to spare on the
  // left, right and top, then centre it
  float xs = 1;
  Canvas c = draw_stance(p, w, h, height, ready, xs);
  int x0, x1, y0;
  for (int tries = 0; tries < 4 && bounds(c, x0, x1, y0); ++tries) {
    const float kw = float(w - 2) / (x1 - x0 + 1), kh = float(h - 3) / (h - y0);
    if (kw >= 1 && kh >= 1) break;
    if (kw < 1) xs *= kw * 0.99f;
    if (kh < 1) height *= kh * 0.995f;
    c = draw_stance(p, w, h, height, ready, xs);
  }
  Canvas out(w, h);
  if (!bounds(c, x0, x1, y0)) return out;
  const int left = x0 - (w - (x1 - x0 + 1)) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (left + x >= 0 && left + x < c.w) out.set(x, y, c.get(left + x, y));
  return out;
}
