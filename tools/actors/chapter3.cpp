// The bosses of the third chapter, each with a painter of its own: the four
// self-made "kings" (fire, water, wind, earth), the stone guardian of the
// ancient temple, the red minstrel with his lute and the sky tyrant, a great
// storm bird. All face left toward the party, light from the top left, the
// ground on the bottom of the drawing's box.
#include <cmath>

#include "monster_look.h"

namespace {

constexpr float PI = 3.14159f;

Rgb dark_of(const Ramp& r) { return r.at(r.n - 1); }

}  // namespace

// A pointed quill from root (x0, y0) to tip (x1, y1), w wide at its belly.
void quill(Painter& pt, float x0, float y0, float x1, float y1, float w, const Ramp& r) {
  const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy) + 1e-4f;
  const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
  const float mx = x0 + dx * 0.4f, my = y0 + dy * 0.4f;
  pt.poly({{x0 + nx * 0.4f, y0 + ny * 0.4f}, {mx + nx, my + ny}, {x1, y1}, {mx - nx, my - ny},
           {x0 - nx * 0.4f, y0 - ny * 0.4f}},
          r);
}

// A point at angle `deg` (counter-clockwise, y up) and distance `len` from (x, y).
Pt toward(float x, float y, float deg, float len) {
  const float a = deg * PI / 180;
  return {x + std::cos(a) * len, y - std::sin(a) * len};
}

// A face seen three-quarters from the right looking left: skin, two eyes
// (the far one smaller), brows and a mouth. `mood`: 0 calm, 1 angry, 2 a
// shout, 3 eyes closed singing.
void face(Painter& pt, float cx, float cy, float r, const Ramp& skin, Rgb iris, int mood) {
  pt.ellipse(cx, cy, r, r * 1.08f, skin);
  pt.new_part();
  const float ex0 = cx - r * 0.55f, ex1 = cx + r * 0.12f, ey = cy - r * 0.05f;
  if (mood == 3) {
    pt.line(ex0 - r * 0.2f, ey, ex0 + r * 0.2f, ey + r * 0.1f, OUTLINE);
    pt.line(ex1 - r * 0.15f, ey, ex1 + r * 0.2f, ey + r * 0.1f, OUTLINE);
  } else {
    // small upright eyes, the iris in their lower half
    for (float ex : {ex0, ex1}) {
      pt.rect(ex - 0.6f, ey - r * 0.2f, 1.3f, r * 0.4f, flat(OUTLINE));
      pt.put(ex, ey + r * 0.12f, iris);
    }
  }
  const float by = ey - r * 0.38f;
  if (mood == 1 || mood == 2) {
    pt.line(ex0 - r * 0.3f, by - r * 0.15f, ex0 + r * 0.3f, by + r * 0.1f, OUTLINE);
    pt.line(ex1 - r * 0.25f, by + r * 0.1f, ex1 + r * 0.3f, by - r * 0.15f, OUTLINE);
  } else {
    pt.line(ex0 - r * 0.25f, by, ex0 + r * 0.25f, by, dark_of(skin));
  }
  const float mx = cx - r * 0.3f, my = cy + r * 0.55f;
  if (mood == 2 || mood == 3) {
    pt.ellipse(mx, my, r * 0.22f, r * 0.2f, flat(pal("plum")));
  } else if (mood == 1) {
    pt.line(mx - r * 0.3f, my, mx + r * 0.25f, my - r * 0.08f, OUTLINE);
    pt.put(mx, my - 0.5f, pal("white"));
  } else {
    pt.line(mx - r * 0.2f, my, mx + r * 0.2f, my, dark_of(skin));
  }
  pt.new_part();
}

namespace {

// A small crown on the brow: a gold band with three points and a gem of the
// king's element.
void crown(Painter& pt, float cx, float y, float w, Rgb gem) {
  const Ramp gold = ramp("yellow,orange,brown");
  pt.poly({{cx - w / 2, y}, {cx - w / 2, y - w * 0.45f}, {cx - w / 4, y - w * 0.2f}, {cx, y - w * 0.6f},
           {cx + w / 4, y - w * 0.2f}, {cx + w / 2, y - w * 0.45f}, {cx + w / 2, y}},
          gold);
  pt.new_part();
  pt.put(cx, y - w * 0.15f, gem);
  pt.new_part();
}

// --- the four kings (64×96 box) ---------------------------------------------

// ひのシグ: broad, a mane of flame for hair, red armour, a cape whose hem
// burns, a spear with a blade of fire held upright.
void king_fire(Painter& pt) {
  const Ramp cape = ramp("orange,red,plum"), armour = ramp("rose,red,plum"), plate = ramp("yellow,orange,red");
  const Ramp flame = ramp("yellow,orange,red"), skin = ramp("skin,tan,brown"), legs = ramp("brown,umber,plum");
  const Ramp boots = ramp("umber,plum,night"), wood = ramp("tan,brown,umber");
  // the cape behind, its hem licked by flames
  pt.poly({{30, 30}, {46, 30}, {60, 72}, {58, 86}, {34, 86}, {34, 60}}, cape);
  pt.new_part();
  for (int k = 0; k < 5; ++k) {
    const float x = 36 + k * 5.f;
    pt.poly({{x - 3, 86}, {x, 76 - (k % 2) * 5.f}, {x + 3, 86}}, flame);
  }
  pt.new_part();
  // legs apart in a boastful stance
  pt.stroke(30, 62, 22, 88, 8, legs), pt.stroke(40, 62, 46, 88, 8, legs);
  pt.new_part();
  pt.ellipse(20, 91, 7, 4, boots), pt.ellipse(47, 91, 7, 4, boots);
  pt.new_part();
  // the far arm on the hip
  pt.stroke(46, 34, 52, 46, 7, armour), pt.stroke(52, 46, 44, 54, 6, armour);
  pt.new_part();
  // a broad chest in red armour with a gold plate and belt
  pt.poly({{18, 30}, {48, 30}, {45, 64}, {23, 64}}, armour);
  pt.new_part();
  pt.poly({{24, 34}, {42, 34}, {40, 50}, {26, 50}}, plate);
  pt.new_part();
  pt.rect(22, 54, 24, 4, ramp("yellow,ochre"));
  pt.new_part();
  pt.ellipse(28, 56, 3, 3, ramp("red,plum"));
  pt.new_part();
  pt.ellipse(19, 32, 8, 6, plate), pt.ellipse(46, 32, 6, 5, plate);
  pt.new_part();
  // the head: a flame mane standing up from it
  pt.poly({{22, 22}, {20, 12}, {25, 14}, {24, 4}, {30, 10}, {33, 0}, {37, 9}, {43, 3}, {42, 12}, {48, 12}, {45, 22}},
          flame);
  pt.new_part();
  face(pt, 32, 21, 8, skin, pal("red"), 2);
  pt.poly({{24, 16}, {27, 11}, {31, 14}, {35, 10}, {40, 14}, {42, 18}, {24, 18}}, flame);  // the fringe
  pt.new_part();
  crown(pt, 33, 13, 10, pal("red"));
  // the near arm holds the spear upright before him
  pt.stroke(10, 6, 12, 94, 3, wood);
  pt.new_part();
  pt.poly({{10, 14}, {6, 8}, {8, 6}, {7, 0}, {11, 4}, {14, 0}, {14, 7}, {16, 10}, {12, 14}}, flame);
  pt.new_part();
  pt.stroke(20, 34, 13, 46, 7, armour);
  pt.new_part();
  pt.ellipse(12, 47, 3.5f, 3.5f, skin);
  pt.new_part();
}

// みずのネリ: slender, long blue hair flowing like a stream, a robe of
// water-blues hemmed with foam, an orb of water held up to the party.
void king_water(Painter& pt) {
  const Ramp hair = ramp("sky,blue,navy"), robe = ramp("cyan,sky,blue"), deep = ramp("blue,navy,indigo");
  const Ramp foam = ramp("white,ice"), skin = ramp("white,skin,tan"), orb = ramp("white,cyan,sky,blue");
  // hair streaming down the back
  pt.poly({{26, 14}, {40, 10}, {46, 28}, {52, 50}, {50, 70}, {42, 62}, {40, 44}, {34, 30}}, hair);
  pt.new_part();
  // the far arm, hanging
  pt.stroke(40, 34, 44, 56, 5, deep);
  pt.new_part();
  // the robe: narrow at the waist, flaring to the ground
  pt.poly({{26, 30}, {40, 30}, {40, 56}, {50, 94}, {16, 94}, {26, 56}}, robe);
  pt.new_part();
  pt.poly({{30, 56}, {36, 56}, {40, 94}, {28, 94}}, deep);  // the front panel
  pt.new_part();
  for (int k = 0; k < 6; ++k) pt.ellipse(18 + k * 6.f, 92, 3.2f, 2.2f, foam);  // a hem of foam
  pt.new_part();
  pt.rect(25, 46, 16, 3, foam);  // a sash
  pt.new_part();
  // the head, the fringe, a tiara with a blue gem
  face(pt, 32, 20, 7, skin, pal("navy"), 0);
  pt.poly({{25, 19}, {25, 13}, {30, 11}, {38, 11}, {41, 16}, {41, 22}, {37, 17}, {31, 16}}, hair);
  pt.new_part();
  crown(pt, 33, 13, 9, pal("sky"));
  // the near arm raised, the orb of water in her hand, drops around it
  pt.stroke(27, 34, 16, 38, 5, robe);
  pt.stroke(16, 38, 12, 30, 4.5f, robe);
  pt.new_part();
  pt.ellipse(12, 29, 2.8f, 2.8f, skin);
  pt.new_part();
  pt.ellipse(10, 20, 7, 7, orb);
  pt.new_part();
  pt.ellipse(8, 18, 2.5f, 2, foam);
  pt.new_part();
  for (Pt d : std::vector<Pt>{{3, 10}, {18, 9}, {2, 30}, {20, 26}}) pt.ellipse(d.x, d.y, 1.5f, 2, ramp("cyan,sky"));
  pt.new_part();
}

// かぜのトウ: lean, a green scarf streaming back in the wind, a longbow drawn
// with an arrow toward the party, wind curling round his feet.
void king_wind(Painter& pt) {
  const Ramp scarf = ramp("lime,green,moss"), tunic = ramp("green,moss,slate"), hair = ramp("cyan,teal,moss");
  const Ramp legs = ramp("khaki,olive"), boots = ramp("brown,umber"), skin = ramp("skin,tan,brown");
  const Ramp wood = ramp("tan,brown,umber"), wind = ramp("white,ice");
  // the scarf flying out behind
  pt.poly({{34, 28}, {46, 24}, {56, 16}, {63, 18}, {56, 24}, {62, 30}, {50, 32}, {40, 34}}, scarf);
  pt.new_part();
  // legs in a long archer's stride
  pt.stroke(32, 60, 24, 90, 6, legs), pt.stroke(38, 60, 48, 90, 6, legs);
  pt.new_part();
  pt.ellipse(22, 92, 5.5f, 3, boots), pt.ellipse(49, 92, 5.5f, 3, boots);
  pt.new_part();
  // a lean tunic, belted
  pt.poly({{27, 30}, {42, 30}, {43, 64}, {26, 64}}, tunic);
  pt.new_part();
  pt.rect(26, 50, 17, 3, ramp("tan,brown"));
  pt.new_part();
  // the far arm draws the string back to the cheek
  pt.stroke(40, 33, 34, 40, 5, tunic);
  pt.new_part();
  // the head: teal hair swept back, a white feather in it
  pt.poly({{26, 18}, {29, 10}, {38, 9}, {48, 12}, {52, 16}, {44, 18}, {46, 22}, {40, 20}}, hair);
  pt.new_part();
  face(pt, 32, 20, 7, skin, pal("teal"), 1);
  pt.poly({{25, 17}, {28, 12}, {34, 12}, {39, 15}, {33, 15}}, hair);
  pt.new_part();
  quill(pt, 42, 12, 54, 2, 3.5f, ramp("white,ice,silver"));
  pt.new_part();
  crown(pt, 31, 12, 8, pal("lime"));
  // the longbow held out before him, bent, its string and the arrow
  std::vector<Pt> bow;
  for (int k = 0; k <= 8; ++k) {
    const float t = float(k) / 8;
    bow.push_back({14 - 8 * std::sin(t * PI), 20 + 56 * t});
  }
  tube(pt, bow, 3, 3, wood);
  pt.new_part();
  pt.line(14, 20, 32, 42, pal("white")), pt.line(32, 42, 14, 76, pal("white"));
  pt.line(32, 42, 2, 46, pal("tan"));
  pt.poly({{3, 44}, {-1, 46.5f}, {3, 48}}, ramp("silver,stone"));
  pt.new_part();
  pt.stroke(28, 34, 10, 46, 5, tunic);
  pt.new_part();
  pt.ellipse(9, 46, 3, 3, skin), pt.ellipse(32, 42, 2.6f, 2.6f, skin);
  pt.new_part();
  // wind curling round the feet
  pt.line(8, 84, 20, 82, wind.base()), pt.line(20, 82, 24, 78, wind.base());
  pt.line(40, 86, 56, 84, wind.base()), pt.line(56, 84, 58, 80, wind.base());
  pt.line(4, 66, 12, 64, wind.base());
}

// つちのガン: short and very broad, a stone helmet with horns, a great brown
// beard, leather and stone plates, a stone maul over his shoulder.
void king_earth(Painter& pt) {
  const Ramp leather = ramp("tan,brown,umber"), stone = ramp("silver,grey,stone,ash"), beard = ramp("brown,umber,plum");
  const Ramp skin = ramp("skin,tan,brown"), legs = ramp("khaki,olive,slate"), boots = ramp("umber,plum,night");
  const Ramp wood = ramp("tan,brown,umber"), moss = ramp("green,moss");
  // the maul's head behind his far shoulder, its haft across his back
  pt.stroke(10, 80, 50, 30, 4, wood);
  pt.new_part();
  pt.poly({{40, 20}, {58, 14}, {63, 30}, {46, 38}}, stone);
  pt.new_part();
  pt.ellipse(52, 17, 4, 1.5f, moss);
  pt.new_part();
  // thick short legs planted wide
  pt.rect(16, 74, 11, 16, legs), pt.rect(37, 74, 11, 16, legs);
  pt.new_part();
  pt.ellipse(20, 91, 9, 4, boots), pt.ellipse(44, 91, 9, 4, boots);
  pt.new_part();
  // a barrel body in leather with stone plates on the chest
  pt.ellipse(32, 62, 22, 17, leather);
  pt.new_part();
  pt.poly({{20, 52}, {31, 50}, {31, 64}, {22, 66}}, stone), pt.poly({{33, 50}, {44, 52}, {42, 66}, {33, 64}}, stone);
  pt.new_part();
  pt.rect(12, 70, 40, 4, ramp("ochre,olive"));
  pt.new_part();
  pt.ellipse(12, 50, 9, 7, stone), pt.ellipse(51, 50, 8, 6, stone);  // the pauldrons
  pt.new_part();
  // the head sunk between the shoulders, the beard over the chest
  face(pt, 30, 38, 8, skin, pal("umber"), 1);
  pt.poly({{21, 40}, {25, 44}, {35, 44}, {39, 40}, {38, 52}, {30, 58}, {22, 52}}, beard);
  pt.new_part();
  pt.line(28, 44, 32, 44, pal("plum"));
  pt.poly({{20, 36}, {21, 28}, {30, 24}, {39, 28}, {40, 36}}, stone);  // the stone helmet
  pt.new_part();
  pt.poly({{20, 30}, {14, 22}, {13, 16}, {18, 24}, {22, 28}}, ramp("white,ice,silver"));  // horns
  pt.poly({{40, 30}, {45, 22}, {46, 17}, {42, 25}, {38, 28}}, ramp("ice,silver,grey"));
  pt.new_part();
  crown(pt, 30, 26, 9, pal("green"));
  // the near arm: a thick arm gripping the haft
  pt.stroke(13, 52, 12, 66, 9, leather);
  pt.new_part();
  pt.ellipse(14, 70, 5, 4.5f, skin);
  pt.new_part();
  // pebbles at his feet
  pt.ellipse(4, 93, 3, 2, stone), pt.ellipse(58, 94, 4, 2, stone);
}

}  // namespace

void four_king(Painter& pt, const MonsterLook& s) {
  const std::string who = s.get("who", "fire");
  if (who == "water") king_water(pt);
  else if (who == "wind") king_wind(pt);
  else if (who == "earth") king_earth(pt);
  else king_fire(pt);
}

// しんでんの　まもり: a stone golem of the ancient temple (96×96 box): square
// carved blocks, a roof-shaped crest, one glowing slit of an eye, a rune on
// its chest, moss in the joints, one fist raised to smash.
void temple_guardian(Painter& pt, const MonsterLook& s) {
  const Ramp stone = s.r("body", "silver,grey,stone,ash"), far = s.r("far", "grey,stone,ash");
  const Ramp glow = s.r("glow", "white,cyan,sky"), moss = ramp("green,moss");
  const Rgb seam = pal("ash");
  // the far arm, hanging, its fist on the ground
  pt.stroke(72, 34, 80, 60, 13, far);
  pt.new_part();
  pt.rect(72, 60, 16, 16, far);
  pt.new_part();
  // pillar legs and block feet
  pt.rect(34, 68, 12, 20, stone), pt.rect(54, 68, 12, 20, far);
  pt.new_part();
  pt.rect(29, 86, 20, 9, stone), pt.rect(52, 86, 18, 9, far);
  pt.new_part();
  // the torso: a great carved block, wider at the shoulders
  pt.poly({{26, 30}, {74, 28}, {72, 60}, {64, 70}, {36, 70}, {28, 60}}, stone);
  pt.new_part();
  pt.line(30, 44, 70, 44, seam), pt.line(34, 60, 66, 60, seam), pt.line(50, 60, 50, 70, seam);
  pt.line(40, 30, 38, 44, seam), pt.line(62, 44, 64, 58, seam);
  // the rune on the chest, glowing
  pt.ellipse(50, 50, 7, 7, glow);
  pt.new_part();
  pt.ellipse(50, 50, 5, 5, stone);
  pt.new_part();
  pt.line(50, 46, 50, 54, glow.base()), pt.line(46, 50, 54, 50, glow.base());
  pt.put(50, 50, pal("white"));
  // moss in the joints
  pt.ellipse(36, 30, 7, 2.2f, moss), pt.ellipse(62, 70, 5, 1.6f, moss), pt.ellipse(40, 86, 4, 1.5f, moss);
  pt.new_part();
  // the head: a block under a temple-roof crest, one glowing slit
  pt.rect(40, 13, 22, 17, stone);
  pt.new_part();
  pt.poly({{34, 15}, {51, 3}, {68, 15}, {64, 17}, {38, 17}}, far);
  pt.new_part();
  pt.rect(41, 20, 13, 4, flat(pal("night")));
  pt.new_part();
  pt.rect(42, 21, 10, 2, glow);
  pt.new_part();
  pt.line(56, 26, 60, 24, seam);
  // the near arm raised, the fist over its head ready to smash
  pt.ellipse(28, 34, 10, 9, stone);
  pt.new_part();
  pt.stroke(24, 40, 14, 54, 12, stone);
  pt.stroke(14, 54, 12, 28, 11, stone);
  pt.new_part();
  pt.rect(3, 8, 18, 18, stone);
  pt.new_part();
  pt.line(8, 8, 8, 26, seam), pt.line(14, 8, 14, 26, seam);
  pt.ellipse(10, 8, 5, 1.6f, moss);
  pt.new_part();
  // small chips falling from the fist
  pt.rect(24, 4, 3, 3, far), pt.rect(2, 30, 2, 2, far);
}

// あかの　ぎんゆう　ヴィオ (96×96 box): a lanky man in a red long coat with
// tails, a feathered beret on fair hair, eyes closed as he sings, a lute held
// across his body, notes drifting toward the party.
void red_minstrel(Painter& pt, const MonsterLook& s) {
  const Ramp coat = s.r("coat", "rose,red,plum"), cape = s.r("cape", "red,plum,night");
  const Ramp hair = s.r("hair", "yellow,tan,ochre"), skin = ramp("white,skin,tan");
  const Ramp shirt = ramp("white,ice,silver"), legs = ramp("plum,night"), boots = ramp("brown,umber,plum");
  const Ramp lute = s.r("lute", "tan,brown,umber"), neck = ramp("brown,umber,plum"), gold = ramp("yellow,ochre");
  // the cape behind, swept back
  pt.poly({{56, 30}, {66, 34}, {84, 70}, {80, 84}, {68, 80}, {60, 60}}, cape);
  pt.new_part();
  // hair falling behind the head
  pt.poly({{42, 14}, {58, 12}, {62, 30}, {58, 40}, {52, 34}}, hair);
  pt.new_part();
  // long thin legs, one stepping forward
  pt.stroke(46, 66, 40, 90, 5, legs), pt.stroke(56, 66, 62, 90, 5, legs);
  pt.new_part();
  pt.poly({{34, 88}, {44, 88}, {44, 94}, {32, 94}}, boots), pt.poly({{58, 88}, {68, 88}, {68, 94}, {56, 94}}, boots);
  pt.new_part();
  // the coat: narrow shoulders, long tails
  pt.poly({{40, 30}, {60, 30}, {63, 56}, {72, 82}, {60, 78}, {52, 70}, {44, 70}, {36, 80}, {32, 78}, {38, 56}}, coat);
  pt.new_part();
  pt.poly({{46, 30}, {54, 30}, {52, 54}, {48, 54}}, shirt);
  pt.new_part();
  pt.rect(39, 54, 24, 3, gold);
  pt.new_part();
  // the head: eyes closed, mouth open in song
  pt.stroke(49, 26, 50, 32, 5, skin);
  pt.new_part();
  face(pt, 48, 20, 8, skin, pal("plum"), 3);
  pt.poly({{40, 18}, {42, 12}, {50, 10}, {56, 14}, {57, 22}, {52, 16}, {46, 15}}, hair);
  pt.new_part();
  // the beret, tilted, with a long white feather
  tilted(pt, 50, 10, 12, 4.5f, -12, coat);
  pt.new_part();
  quill(pt, 56, 8, 80, 0, 5, ramp("white,ice,silver"));
  pt.new_part();
  // the far arm reaches round to the lute's neck
  pt.stroke(58, 34, 46, 44, 5.5f, coat);
  pt.stroke(46, 44, 28, 40, 5, coat);
  pt.new_part();
  // the lute: a pear-shaped body, a round sound hole, a long neck up to the
  // left with its pegbox bent back
  tilted(pt, 42, 56, 12, 8.5f, -28, lute);
  pt.new_part();
  pt.ellipse(40, 55, 3, 2.6f, flat(pal("umber")));
  pt.new_part();
  pt.stroke(36, 50, 16, 36, 3.5f, neck);
  pt.stroke(16, 36, 11, 39, 3.5f, neck);
  pt.new_part();
  pt.line(48, 60, 17, 37, pal("ice"));
  pt.ellipse(25, 41, 2.8f, 2.8f, skin);  // the far hand on the frets
  pt.new_part();
  // the near arm strumming
  pt.stroke(42, 34, 34, 48, 6, coat);
  pt.stroke(34, 48, 44, 58, 5, coat);
  pt.new_part();
  pt.ellipse(45, 59, 3, 3, skin);
  pt.new_part();
  // notes drifting toward the party
  for (Pt n : std::vector<Pt>{{14, 18}, {24, 6}, {6, 50}}) {
    pt.ellipse(n.x, n.y, 2.6f, 2, gold);
    pt.stroke(n.x + 2, n.y, n.x + 2, n.y - 8, 1.2f, gold);
    pt.stroke(n.x + 2, n.y - 8, n.x + 5, n.y - 6, 1.2f, gold);
    pt.new_part();
  }
}

// そらの　はおう (128×128 box): a great storm eagle perched on a crag, both
// wings raised, a white head with a swept crest and a hooked beak, dark
// storm-blue plumage barred with pale feathers, lightning crackling from its
// wing tips.
void storm_tyrant(Painter& pt, const MonsterLook& s) {
  const Ramp body = s.r("body", "blue,indigo,night"), far = s.r("far", "indigo,night");
  const Ramp wingr = s.r("wing", "sky,blue,indigo"), tip = s.r("tip", "ice,sky,blue");
  const Ramp head = s.r("head", "white,ice,silver"), beak = s.r("beak", "yellow,orange,brown");
  const Ramp crest = s.r("crest", "white,ice,cyan"), tail = s.r("tail", "white,ice,silver");
  const Ramp leg = ramp("yellow,ochre"), claw = ramp("ash,slate,night"), rock = ramp("grey,stone,ash,slate");
  const Ramp bolt = ramp("white,yellow");
  // one wing: flight feathers fanning out from the arm, tipped pale
  auto wing = [&](Pt sh, Pt wr, float a0, float a1, float l0, float l1, const Ramp& r) {
    const int n = 9;
    for (int k = 0; k < n; ++k) {
      const float t = float(k) / (n - 1);
      const float x = sh.x + (wr.x - sh.x) * t, y = sh.y + (wr.y - sh.y) * t;
      const Pt e = toward(x, y, a0 + (a1 - a0) * t, l0 + (l1 - l0) * t);
      quill(pt, x, y, e.x, e.y, 10, r);
      const Pt m = {x + (e.x - x) * 0.7f, y + (e.y - y) * 0.7f};
      quill(pt, m.x, m.y, e.x, e.y, 6, tip);
      pt.new_part();
    }
    pt.stroke(sh.x, sh.y, wr.x, wr.y, 10, r);  // the arm and its coverts
    pt.new_part();
  };
  // the far wing, raised high behind
  wing({80, 50}, {108, 8}, -30, 75, 22, 32, far);
  // the white tail fanning down behind
  for (int k = 0; k < 5; ++k) {
    const Pt e = toward(82, 88, -35 - k * 9.f, 34 - k * 2.f);
    quill(pt, 82, 88, e.x, e.y, 9, tail);
    pt.new_part();
  }
  // the crag it grips
  pt.poly({{30, 128}, {40, 112}, {58, 106}, {80, 110}, {96, 128}}, rock);
  pt.new_part();
  // legs feathered to the ankle, yellow feet, black talons
  pt.stroke(58, 86, 56, 104, 9, body), pt.stroke(70, 88, 72, 104, 9, far);
  pt.new_part();
  pt.stroke(56, 102, 54, 108, 5, leg), pt.stroke(72, 102, 73, 108, 5, leg);
  pt.new_part();
  for (float fx : {54.f, 73.f}) {
    pt.stroke(fx, 108, fx - 8, 112, 3, claw), pt.stroke(fx, 108, fx - 2, 114, 3, claw), pt.stroke(fx, 108, fx + 6, 112, 3, claw);
  }
  pt.new_part();
  // the body, upright as it perches, barred with pale feathers
  tilted(pt, 64, 72, 20, 24, -18, body);
  pt.new_part();
  for (int k = 0; k < 5; ++k)
    for (int j = 0; j < 3; ++j) pt.line(50 + j * 6.f + k, 62 + k * 6.f, 53 + j * 6.f + k, 64 + k * 6.f, pal("sky"));
  // the white neck and head thrust toward the party
  pt.stroke(54, 58, 42, 44, 16, head);
  pt.new_part();
  // the crest swept back off the crown
  for (int k = 0; k < 4; ++k) {
    const Pt e = toward(44, 34, -10 + k * 12.f, 22 - k * 2.f);
    quill(pt, 42, 34, e.x, e.y, 5, crest);
  }
  pt.new_part();
  tilted(pt, 36, 39, 12, 9.5f, -10, head);
  pt.new_part();
  // the hooked beak, half open in a scream
  pt.poly({{28, 33}, {18, 34}, {11, 38}, {9, 45}, {13, 42}, {18, 40}, {28, 41}}, beak);
  pt.new_part();
  pt.poly({{27, 43}, {17, 44}, {21, 47}, {28, 46}}, beak);
  pt.new_part();
  pt.put(10, 44, pal("brown"));
  eye(pt, 31, 36, 2.8f, pal("yellow"));
  pt.line(26, 32, 36, 34, OUTLINE);  // a fierce brow
  pt.line(26, 33, 35, 35, OUTLINE);
  pt.new_part();
  // the near wing, raised in front
  wing({66, 56}, {86, 12}, -45, 60, 26, 36, wingr);
  // lightning crackling from the wing tips
  auto zig = [&](std::vector<Pt> p) {
    for (size_t i = 0; i + 1 < p.size(); ++i) pt.stroke(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, 2.2f, bolt);
    pt.new_part();
  };
  zig({{116, 4}, {120, 16}, {114, 18}, {124, 34}});
  zig({{96, 2}, {90, 12}, {96, 14}, {88, 26}});
  zig({{20, 12}, {14, 20}, {20, 22}, {12, 30}});
}

// --- later bosses with painters of their own --------------------------------

// くろの　ふたご / しろの　ふたご (96×96 box): two small girls of the night
// side, alike and opposite. ヨル (who=night) in black and violet holds her
// ember up before her; アサ (who=day) in white and gold holds hers to her
// chest. Long hair, a short cape, a ribbon in the hair.
void night_twin(Painter& pt, const MonsterLook& s) {
  const bool night = s.get("who", "night") == "night";
  const Ramp hair = night ? ramp("ash,slate,night") : ramp("white,ice,silver");
  const Ramp dress = night ? ramp("ash,slate,night") : ramp("white,ice,silver");
  const Ramp cape = night ? ramp("purple,plum,night") : ramp("sky,blue,indigo");
  const Ramp trim = night ? ramp("pink,purple,plum") : ramp("yellow,orange,brown");
  const Ramp legs = night ? ramp("plum,night") : ramp("ice,silver");
  const Ramp ember = night ? ramp("pink,purple,plum") : ramp("white,yellow,orange");
  const Ramp skin = ramp("white,skin,tan");
  const Rgb iris = pal(night ? "red" : "sky");
  // the cape and the long hair behind
  pt.poly({{40, 40}, {58, 40}, {68, 80}, {32, 80}}, cape);
  pt.new_part();
  pt.poly({{36, 24}, {60, 22}, {64, 58}, {56, 66}, {48, 60}, {40, 66}, {34, 56}}, hair);
  pt.new_part();
  // short legs, little shoes
  pt.stroke(44, 74, 43, 90, 4.5f, legs), pt.stroke(52, 74, 53, 90, 4.5f, legs);
  pt.new_part();
  pt.ellipse(41, 92, 4, 2.5f, trim), pt.ellipse(54, 92, 4, 2.5f, trim);
  pt.new_part();
  // the dress, a band of trim at the hem and the collar
  pt.poly({{40, 40}, {56, 40}, {60, 60}, {66, 78}, {30, 78}, {36, 60}}, dress);
  pt.new_part();
  pt.poly({{30, 74}, {66, 74}, {67, 79}, {29, 79}}, trim);
  pt.poly({{42, 40}, {54, 40}, {48, 46}}, trim);
  pt.new_part();
  // the head, the fringe, a ribbon
  face(pt, 47, 30, 9, skin, iris, 0);
  pt.poly({{37, 29}, {38, 21}, {46, 17}, {56, 19}, {59, 28}, {54, 23}, {46, 23}, {41, 27}}, hair);
  pt.new_part();
  pt.poly({{57, 18}, {64, 13}, {63, 21}}, trim), pt.poly({{57, 18}, {61, 24}, {55, 24}}, trim);
  pt.new_part();
  // the arms and the ember
  if (night) {
    pt.stroke(41, 44, 31, 44, 4.5f, dress), pt.stroke(55, 44, 34, 48, 4.5f, dress);
    pt.new_part();
    pt.ellipse(30, 44, 2.5f, 2.5f, skin), pt.ellipse(33, 48, 2.5f, 2.5f, skin);
    pt.new_part();
    pt.ellipse(27, 36, 7, 7, ember);
    pt.new_part();
    pt.poly({{22, 34}, {25, 24}, {27, 30}, {30, 22}, {32, 34}}, ember);
    pt.new_part();
    pt.ellipse(27, 37, 2.5f, 2.5f, ramp("white,pink"));
  } else {
    pt.stroke(41, 44, 42, 54, 4.5f, dress), pt.stroke(55, 44, 48, 56, 4.5f, dress);
    pt.new_part();
    pt.ellipse(44, 56, 6, 6, ember);
    pt.new_part();
    pt.ellipse(42, 57, 2.5f, 2.5f, skin), pt.ellipse(48, 57, 2.5f, 2.5f, skin);
    pt.new_part();
    pt.ellipse(43, 54, 2, 2, ramp("white"));
  }
  pt.new_part();
  for (Pt p : std::vector<Pt>{{16, 24}, {20, 52}, {34, 14}, {70, 30}}) pt.put(p.x, p.y, ember.at(0));
}

// てんかいの　もんばん (128×128 box): the heavens' gatekeeper, tall in white
// and gold plate with great white wings spread behind, a closed helm with a
// gold plume and a glowing slit, a tall shield bearing the sun, a halberd.
void heaven_gatekeeper(Painter& pt, const MonsterLook& s) {
  const Ramp plate = s.r("plate", "white,ice,silver"), gold = s.r("gold", "yellow,orange,brown");
  const Ramp wingr = s.r("wing", "white,ice,silver"), far = ramp("ice,silver,grey");
  const Ramp steel = ramp("white,silver,stone"), glow = ramp("white,cyan,sky");
  // the wings, spread high behind
  for (int k = 0; k < 7; ++k) {
    const Pt e = toward(80, 46, 15 + k * 13.f, 34 + k * 3.f);
    quill(pt, 80, 46, e.x, e.y, 11, far);
  }
  pt.new_part();
  for (int k = 0; k < 7; ++k) {
    const Pt e = toward(52, 46, 95 + k * 13.f, 32 + (6 - k) * 3.f);
    quill(pt, 52, 46, e.x, e.y, 11, wingr);
  }
  pt.new_part();
  // the halberd held upright in the far hand
  pt.stroke(90, 12, 88, 124, 3.5f, gold);
  pt.new_part();
  pt.poly({{90, 0}, {94, 12}, {90, 22}, {86, 12}}, steel);
  pt.poly({{91, 14}, {102, 10}, {104, 22}, {91, 24}}, steel);
  pt.new_part();
  // armoured legs and sabatons
  pt.stroke(58, 84, 54, 118, 11, plate), pt.stroke(72, 84, 76, 118, 11, far);
  pt.new_part();
  pt.poly({{46, 116}, {60, 116}, {60, 124}, {44, 124}}, gold), pt.poly({{70, 116}, {84, 116}, {84, 124}, {70, 124}}, gold);
  pt.new_part();
  // a gold skirt of plates, the breastplate with a gold cross
  pt.poly({{50, 76}, {82, 76}, {88, 100}, {44, 100}}, gold);
  pt.new_part();
  pt.line(56, 78, 52, 99, pal("brown")), pt.line(66, 78, 66, 99, pal("brown")), pt.line(76, 78, 80, 99, pal("brown"));
  pt.poly({{50, 42}, {82, 42}, {80, 78}, {52, 78}}, plate);
  pt.new_part();
  pt.rect(64, 46, 4, 28, gold), pt.rect(56, 54, 20, 4, gold);
  pt.new_part();
  pt.ellipse(84, 46, 8, 7, gold);  // the far pauldron and arm on the haft
  pt.stroke(86, 50, 88, 66, 8, far);
  pt.new_part();
  pt.ellipse(88, 68, 4, 4, gold);
  pt.new_part();
  // the helm: closed, a glowing slit, a gold crest and plume
  pt.ellipse(66, 30, 12, 13, plate);
  pt.new_part();
  pt.poly({{54, 28}, {66, 28}, {66, 32}, {54, 32}}, flat(pal("night")));
  pt.new_part();
  pt.poly({{55, 29}, {64, 29}, {64, 31}, {55, 31}}, glow);
  pt.new_part();
  pt.poly({{60, 18}, {72, 16}, {94, 6}, {84, 20}, {74, 22}}, gold);
  pt.new_part();
  tilted(pt, 66, 8, 10, 2, 0, gold);  // a halo of gold over the helm
  pt.new_part();
  // the near pauldron and the tall shield bearing the sun
  pt.ellipse(50, 46, 9, 8, gold);
  pt.new_part();
  pt.poly({{30, 52}, {54, 50}, {54, 90}, {42, 106}, {30, 90}}, plate);
  pt.new_part();
  pt.line(30, 52, 54, 50, pal("orange")), pt.line(54, 50, 54, 90, pal("orange"));
  pt.line(30, 52, 30, 90, pal("orange"));
  pt.ellipse(42, 74, 7, 7, gold);
  pt.new_part();
  for (int k = 0; k < 8; ++k) {
    const Pt a = toward(42, 74, k * 45.f, 9), b = toward(42, 74, k * 45.f, 13);
    pt.line(a.x, a.y, b.x, b.y, pal("yellow"));
  }
}

// まかいの　きし ザイラ (96×96 box): the demon world's knight, a woman in
// black plate trimmed crimson, long silver hair streaming, a crimson cape,
// a great sword raised toward the party. who=return is her second coming:
// the blade black, a violet aura about her.
void demon_knight(Painter& pt, const MonsterLook& s) {
  const bool again = s.get("who", "") == "return";
  const Ramp plate = s.r("plate", "ash,slate,night"), trim = s.r("trim", "rose,red,plum");
  const Ramp cape = s.r("cape", "red,plum,night"), hair = ramp("white,ice,silver");
  const Ramp blade = again ? ramp("purple,plum,night") : ramp("white,silver,stone");
  const Ramp skin = ramp("white,skin,tan");
  if (again) {
    tilted(pt, 52, 56, 36, 40, 0, ramp("purple,plum"));  // the aura
    pt.new_part();
  }
  // the cape behind, swept back
  pt.poly({{50, 30}, {64, 32}, {88, 84}, {80, 94}, {62, 88}, {52, 60}}, cape);
  pt.new_part();
  // long silver hair streaming back
  pt.poly({{44, 12}, {60, 12}, {76, 34}, {82, 56}, {72, 50}, {62, 36}, {52, 30}}, hair);
  pt.new_part();
  // legs in plate, a wide stance
  pt.stroke(50, 62, 38, 90, 8, plate), pt.stroke(60, 62, 68, 90, 8, plate);
  pt.new_part();
  pt.poly({{30, 88}, {44, 88}, {44, 95}, {28, 95}}, plate), pt.poly({{64, 88}, {76, 88}, {76, 95}, {62, 95}}, plate);
  pt.new_part();
  // the cuirass: black plate, a crimson tabard, spiked pauldrons
  pt.poly({{44, 30}, {62, 30}, {64, 62}, {42, 62}}, plate);
  pt.new_part();
  pt.poly({{49, 36}, {57, 36}, {58, 70}, {48, 70}}, trim);
  pt.new_part();
  pt.poly({{36, 30}, {46, 26}, {50, 36}, {40, 38}, {34, 34}}, plate);
  pt.poly({{36, 30}, {32, 22}, {40, 28}}, trim);
  pt.new_part();
  // the head: silver fringe, a black circlet with two small horns
  face(pt, 48, 20, 7.5f, skin, pal("red"), 1);
  pt.poly({{40, 18}, {42, 12}, {50, 9}, {57, 12}, {58, 20}, {53, 15}, {46, 15}}, hair);
  pt.new_part();
  pt.rect(40, 13, 17, 2.5f, plate);
  pt.poly({{42, 13}, {39, 6}, {45, 12}}, plate), pt.poly({{54, 13}, {57, 6}, {52, 12}}, plate);
  pt.new_part();
  // the great sword raised toward the party in both hands
  pt.stroke(40, 50, 10, 12, 6, blade);
  pt.new_part();
  pt.line(38, 47, 12, 14, again ? pal("pink") : pal("white"));
  pt.stroke(34, 56, 46, 46, 3.5f, trim);  // the guard
  pt.new_part();
  pt.stroke(42, 52, 48, 58, 3, ramp("umber,plum"));  // the grip
  pt.new_part();
  pt.stroke(46, 34, 40, 48, 6, plate), pt.stroke(58, 34, 46, 52, 6, plate);
  pt.new_part();
  pt.ellipse(41, 50, 3, 3, plate), pt.ellipse(46, 53, 3, 3, plate);
  pt.new_part();
}
