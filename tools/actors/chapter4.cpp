// The great foes of chapters 4 and 5, each with a painter of its own: the
// behemoth of the sword temple, the lord of death under the sanctum, and the
// betraying angel. All face left toward the party, light from the top left,
// the ground on the bottom of a 128×128 box.
#include <cmath>

#include "monster_look.h"

// ベヒーモス: a hulking beast on four legs, its head low and thrust toward
// the party, great ivory horns curling back from the brow, a shaggy dark
// mane over neck and shoulders, tusks jutting from the open jaw, yellow
// eyes, a tufted tail lashing behind.
void behemoth(Painter& pt, const MonsterLook& s) {
  const Ramp hide = s.r("body", "pink,purple,plum,night"), far = ramp("purple,plum,night");
  const Ramp mane = s.r("mane", "purple,plum,night"), belly = ramp("pink,purple");
  const Ramp horn = ramp("white,tan,ochre,brown"), claw = ramp("white,ice,silver");
  // the tail, lashing up behind, a dark tuft at its end
  tube(pt, {{110, 74}, {120, 62}, {123, 46}, {118, 34}}, 7, 3, hide);
  pt.new_part();
  pt.poly({{112, 36}, {116, 22}, {120, 30}, {126, 24}, {124, 38}, {118, 42}}, mane);
  pt.new_part();
  // the far legs, in shadow
  pt.stroke(104, 84, 108, 120, 13, far), pt.stroke(56, 86, 58, 120, 12, far);
  pt.new_part();
  pt.ellipse(108, 122, 8, 4, far), pt.ellipse(56, 122, 8, 4, far);
  pt.new_part();
  // the body: a great barrel, a paler belly, heavy haunches
  pt.ellipse(82, 70, 36, 26, hide);
  pt.ellipse(104, 74, 18, 20, hide);
  pt.new_part();
  pt.ellipse(80, 90, 24, 7, belly);
  pt.new_part();
  // the near hind leg: a thick thigh, a bent hock, a broad paw with claws
  pt.ellipse(100, 84, 14, 16, hide);
  pt.stroke(100, 94, 94, 106, 12, hide), pt.stroke(94, 106, 96, 120, 11, hide);
  pt.new_part();
  pt.ellipse(92, 122, 10, 4.5f, hide);
  pt.new_part();
  for (float cx : {84.f, 89.f, 94.f}) pt.poly({{cx, 121}, {cx - 3, 125}, {cx + 1, 123}}, claw);
  pt.new_part();
  // the mane: shaggy locks over the neck and the shoulders
  pt.poly({{30, 60}, {36, 40}, {48, 30}, {62, 32}, {72, 40}, {80, 50}, {76, 58}, {80, 66}, {72, 68}, {74, 78},
           {64, 76}, {62, 88}, {54, 80}, {46, 92}, {42, 80}, {34, 84}, {34, 72}},
          mane);
  pt.new_part();
  for (Pt a : std::vector<Pt>{{44, 40}, {54, 36}, {64, 42}, {50, 52}, {62, 56}, {44, 62}, {56, 70}})
    pt.line(a.x, a.y, a.x + 6, a.y + 10, pal("purple"));
  pt.new_part();
  // the near foreleg, thick as a pillar, with its claws
  pt.ellipse(48, 78, 12, 13, hide);
  pt.stroke(46, 84, 42, 120, 14, hide);
  pt.new_part();
  pt.ellipse(38, 122, 12, 5, hide);
  pt.new_part();
  for (float cx : {28.f, 33.f, 38.f}) pt.poly({{cx, 121}, {cx - 4, 126}, {cx + 1, 124}}, claw);
  pt.new_part();
  // the far horn, jutting forward over the muzzle like a bull's
  tube(pt, {{24, 50}, {18, 40}, {10, 34}, {2, 34}}, 8, 2.5f, ramp("tan,ochre,brown"));
  pt.new_part();
  // a crest of mane rising over the head
  pt.poly({{20, 50}, {24, 36}, {30, 42}, {34, 30}, {40, 40}, {46, 34}, {48, 48}, {40, 56}}, mane);
  pt.new_part();
  // the head, low and forward: a broad skull, a heavy muzzle, the jaw open
  pt.ellipse(30, 62, 20, 16, hide);
  pt.new_part();
  pt.poly({{0, 58}, {14, 50}, {30, 56}, {32, 70}, {16, 74}, {2, 72}}, hide);  // the muzzle
  pt.new_part();
  pt.poly({{4, 74}, {28, 74}, {32, 86}, {20, 92}, {6, 86}}, far);  // the lower jaw
  pt.new_part();
  pt.poly({{2, 72}, {28, 72}, {28, 78}, {6, 80}}, ramp("red,plum"));  // the open mouth
  pt.new_part();
  // tusks from the lower jaw, fangs from the upper
  pt.poly({{6, 84}, {0, 64}, {11, 80}}, claw), pt.poly({{20, 84}, {15, 68}, {24, 82}}, claw);
  pt.poly({{8, 72}, {10, 79}, {12, 72}}, claw), pt.poly({{18, 72}, {20, 78}, {22, 72}}, claw);
  pt.new_part();
  pt.ellipse(4, 58, 2, 1.5f, flat(OUTLINE));  // the nostril
  // a heavy brow and a glaring yellow eye
  pt.poly({{12, 52}, {32, 46}, {36, 54}, {16, 56}}, far);
  pt.new_part();
  eye(pt, 22, 58, 4, pal("yellow"), false);
  pt.new_part();
  // the near horn: a ram's horn, thick at the root, curling back and down
  // round the side of the head and its point turned forward
  tube(pt, {{30, 50}, {40, 40}, {52, 42}, {58, 54}, {54, 66}, {44, 70}, {38, 64}}, 13, 4, horn);
  pt.new_part();
  for (Pt a : std::vector<Pt>{{38, 44}, {47, 41}, {54, 48}, {56, 58}})
    pt.line(a.x - 2, a.y - 2, a.x + 2, a.y + 2, pal("ochre"));  // ridges on the horn
}

// ロードオブデス: the lord of death, a giant crowned skeleton king in a
// black robe lined with violet, looming over the party; bony hands grip a
// great scythe whose blade arcs over his crown toward them; his eye
// sockets burn red, and pale souls drift about him.
void death_lord(Painter& pt, const MonsterLook& s) {
  const Ramp robe = s.r("robe", "ash,slate,night"), lining = ramp("purple,plum,night");
  const Ramp bone = ramp("white,ice,silver,grey"), gold = ramp("yellow,orange,brown");
  const Ramp haft = ramp("brown,umber,plum"), steel = ramp("white,silver,grey,stone");
  const Ramp soul = ramp("white,ice,cyan");
  // the robe: a great spreading shape, the hem torn into rags
  pt.poly({{48, 34}, {84, 34}, {100, 70}, {114, 118}, {104, 112}, {98, 124}, {88, 114}, {78, 126}, {68, 116},
           {58, 126}, {48, 114}, {38, 124}, {30, 112}, {20, 118}, {32, 70}},
          robe);
  pt.new_part();
  pt.poly({{70, 46}, {84, 40}, {98, 74}, {108, 112}, {96, 104}, {84, 70}}, lining);  // the violet lining
  pt.new_part();
  pt.poly({{50, 52}, {70, 52}, {74, 110}, {46, 110}}, robe);  // the front panel
  pt.new_part();
  pt.line(60, 56, 60, 108, pal("purple"));
  // the scythe's haft, held upright before him on the right
  pt.stroke(102, 124, 86, 6, 4, haft);
  pt.new_part();
  // the blade: a long crescent arcing over the crown toward the party
  pt.poly({{88, 4}, {70, 0}, {46, 2}, {24, 10}, {8, 24}, {2, 36}, {14, 26}, {30, 16}, {50, 10}, {70, 10}, {88, 14}},
          steel);
  pt.new_part();
  pt.line(4, 34, 16, 22, pal("white")), pt.line(16, 22, 40, 10, pal("white"));
  pt.poly({{84, 4}, {92, 2}, {94, 14}, {86, 16}}, gold);  // the collar of the blade
  pt.new_part();
  // a high collar behind the skull
  pt.poly({{40, 36}, {48, 16}, {56, 28}, {74, 28}, {84, 14}, {90, 38}, {66, 46}}, lining);
  pt.new_part();
  // the ribcage seen in the robe's opening
  pt.poly({{52, 40}, {70, 40}, {68, 62}, {54, 62}}, flat(pal("night")));
  pt.new_part();
  for (int k = 0; k < 4; ++k) pt.line(54, 44 + 5 * k, 68, 44 + 5 * k, pal("silver"));
  pt.line(61, 40, 61, 62, pal("ice"));
  pt.new_part();
  // the skull: a tall cranium, burning sockets, a grinning jaw
  pt.ellipse(62, 26, 13, 14, bone);
  pt.new_part();
  pt.poly({{52, 32}, {70, 32}, {68, 44}, {56, 44}}, bone);
  pt.new_part();
  pt.ellipse(56, 27, 4, 4.5f, flat(pal("night"))), pt.ellipse(67, 27, 3.5f, 4.5f, flat(pal("night")));
  pt.new_part();
  pt.ellipse(56, 28, 1.8f, 1.8f, ramp("yellow,red")), pt.ellipse(67, 28, 1.5f, 1.8f, ramp("yellow,red"));
  pt.new_part();
  pt.poly({{60, 33}, {62, 33}, {61, 37}}, flat(pal("night")));  // the nose
  pt.line(54, 40, 68, 40, pal("grey"));
  for (int x = 55; x <= 67; x += 3) pt.line(float(x), 38, float(x), 42, pal("grey"));
  pt.new_part();
  // the crown: a tall band of gold with spikes and red gems
  pt.poly({{48, 18}, {48, 6}, {53, 12}, {57, 2}, {62, 10}, {67, 2}, {71, 12}, {76, 6}, {76, 18}}, gold);
  pt.new_part();
  pt.put(62, 14, pal("red")), pt.put(54, 15, pal("red")), pt.put(70, 15, pal("red"));
  pt.new_part();
  // sleeves reaching to the haft, bony hands gripping it
  pt.stroke(82, 40, 94, 62, 10, robe), pt.stroke(46, 44, 80, 80, 10, robe);
  pt.new_part();
  for (Pt h : std::vector<Pt>{{94, 62}, {90, 84}}) {
    pt.ellipse(h.x, h.y, 4, 3.5f, bone);
    for (int k = 0; k < 3; ++k) pt.line(h.x - 4, h.y - 2 + 2 * k, h.x + 3, h.y - 2 + 2 * k, pal("grey"));
  }
  pt.new_part();
  // pale souls drifting about him: round heads, tails trailing and curling
  for (Pt w : std::vector<Pt>{{14, 66}, {24, 98}, {114, 40}, {8, 112}}) {
    tube(pt, {{w.x, w.y}, {w.x + 4, w.y - 5}, {w.x + 2, w.y - 10}, {w.x + 6, w.y - 14}}, 5, 1.5f, soul);
    pt.ellipse(w.x, w.y, 4.5f, 4.5f, soul);
    pt.new_part();
    pt.put(w.x - 2, w.y, pal("night")), pt.put(w.x + 1, w.y, pal("night"));  // two hollow eyes
    pt.new_part();
  }
}

// うらぎりの　てんし: the betraying angel, a knight-woman of the heavens in
// gold and white plate, one wing white and the other turned black, long
// dark hair, a red cape, a cracked halo, her sword drawn toward the party
// and her face sorrowful rather than cruel.
void fallen_angel(Painter& pt, const MonsterLook& s) {
  const Ramp plate = s.r("plate", "white,ice,silver"), gold = ramp("yellow,orange,brown");
  const Ramp white_wing = ramp("white,ice,silver"), black_wing = ramp("stone,ash,night");
  const Ramp hair = ramp("blue,indigo,night"), cape = ramp("rose,red,plum");
  const Ramp skin = ramp("white,skin,tan"), blade = ramp("white,ice,silver");
  // the black wing, spread high and back
  for (int k = 0; k < 7; ++k) {
    const Pt e = toward(76, 44, 8 + k * 13.f, 36 + k * 4.f);
    quill(pt, 76, 44, e.x, e.y, 12, black_wing);
  }
  pt.new_part();
  // the white wing, raised on the near side
  for (int k = 0; k < 7; ++k) {
    const Pt e = toward(56, 44, 98 + k * 12.f, 34 + (6 - k) * 3.f);
    quill(pt, 56, 44, e.x, e.y, 12, white_wing);
  }
  pt.new_part();
  // the cape behind, and the long hair streaming back
  pt.poly({{58, 40}, {78, 40}, {100, 112}, {86, 122}, {66, 114}, {60, 80}}, cape);
  pt.new_part();
  pt.poly({{54, 16}, {74, 14}, {86, 34}, {92, 64}, {82, 58}, {74, 44}, {62, 36}}, hair);
  pt.new_part();
  // legs in white greaves, gold sabatons, a forward stance
  pt.stroke(62, 84, 50, 118, 9, plate), pt.stroke(72, 84, 80, 118, 9, ramp("ice,silver,grey"));
  pt.new_part();
  pt.poly({{40, 116}, {56, 116}, {56, 124}, {38, 124}}, gold), pt.poly({{76, 116}, {88, 116}, {88, 124}, {74, 124}}, gold);
  pt.new_part();
  // a skirt of gold plates, the white breastplate with gold edges
  pt.poly({{56, 70}, {80, 70}, {86, 92}, {50, 92}}, gold);
  pt.new_part();
  pt.line(62, 72, 58, 91, pal("brown")), pt.line(72, 72, 74, 91, pal("brown"));
  pt.poly({{56, 40}, {78, 40}, {78, 72}, {58, 72}}, plate);
  pt.new_part();
  pt.line(56, 40, 58, 72, pal("orange")), pt.line(78, 40, 78, 72, pal("orange"));
  pt.poly({{64, 46}, {70, 46}, {67, 58}}, gold);
  pt.new_part();
  pt.ellipse(78, 44, 7, 6, gold);  // the far pauldron
  pt.new_part();
  // the head: a sorrowful face under a dark fringe
  face(pt, 64, 28, 9, skin, pal("red"), 0);
  pt.poly({{54, 26}, {55, 18}, {63, 13}, {73, 15}, {76, 26}, {70, 20}, {62, 20}, {58, 26}}, hair);
  pt.new_part();
  pt.line(58, 30, 57, 34, pal("sky"));  // a tear
  // the halo: a thin ring of gold over her head, broken on one side
  for (int k = 0; k < 48; ++k) {
    if (k >= 4 && k <= 7) continue;  // the crack
    const float a = k * 6.28318f / 48;
    pt.put(66 + 12 * std::cos(a), 7 + 3 * std::sin(a), k < 24 ? pal("orange") : pal("yellow"));
  }
  pt.new_part();
  // the near pauldron and the sword arm reaching toward the party
  pt.ellipse(56, 44, 8, 7, gold);
  pt.new_part();
  pt.stroke(54, 48, 40, 58, 7, plate);
  pt.new_part();
  pt.stroke(45, 55, 40, 58, 7, gold);  // the gauntlet
  pt.new_part();
  pt.ellipse(37, 59, 4, 4, skin);
  pt.new_part();
  pt.stroke(34, 56, 40, 62, 3, gold);  // the guard
  pt.new_part();
  pt.poly({{36, 57}, {4, 36}, {2, 32}, {8, 34}, {38, 55}}, blade);  // the blade, pointed at the party
  pt.new_part();
  pt.line(6, 34, 36, 55, pal("white"));
  // black feathers falling
  for (Pt f : std::vector<Pt>{{104, 96}, {112, 112}, {96, 118}}) quill(pt, f.x, f.y, f.x + 5, f.y + 7, 3, black_wing);
}
