// How one monster is drawn (a line of content/actors/monsters.txt) and the
// small drawing helpers the monster families share.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "paint.h"

struct MonsterLook {
  std::string family;
  std::map<std::string, std::string> kv;
  std::string get(const std::string& k, const std::string& d) const {
    auto it = kv.find(k);
    return it == kv.end() ? d : it->second;
  }
  Ramp r(const std::string& k, const std::string& d) const { return ramp(get(k, d)); }
  float num(const std::string& k, float d) const {
    auto it = kv.find(k);
    return it == kv.end() ? d : std::stof(it->second);
  }
  bool on(const std::string& k) const { return kv.count(k) > 0; }
};

// Eyes: a dark ring with a coloured middle and a light spot.
void eye(Painter& pt, float x, float y, float r, Rgb iris, bool round = true);
// A tapering tube along a polyline (tails, necks, limbs), width w0 to w1.
void tube(Painter& pt, const std::vector<Pt>& path, float w0, float w1, const Ramp& r);
// An ellipse turned by `deg` degrees, as a shaded polygon.
void tilted(Painter& pt, float cx, float cy, float rx, float ry, float deg, const Ramp& r);

// A pointed quill (a feather) from root (x0, y0) to tip (x1, y1), w wide at its belly.
void quill(Painter& pt, float x0, float y0, float x1, float y1, float w, const Ramp& r);
// A point at angle `deg` (counter-clockwise, y up) and distance `len` from (x, y).
Pt toward(float x, float y, float deg, float len);
// A face seen three-quarters, looking left; mood 0 calm, 1 angry, 2 a shout,
// 3 eyes closed.
void face(Painter& pt, float cx, float cy, float r, const Ramp& skin, Rgb iris, int mood);

// The families drawn in bestiary.cpp.
void quad(Painter& pt, const MonsterLook& s);
void insect(Painter& pt, const MonsterLook& s);
void brute(Painter& pt, const MonsterLook& s);
void bird(Painter& pt, const MonsterLook& s);
void dragon(Painter& pt, const MonsterLook& s);
void horse(Painter& pt, const MonsterLook& s);
// The boss creatures drawn in bosses.cpp.
void feathered_serpent(Painter& pt, const MonsterLook& s);
void kappa_lord(Painter& pt, const MonsterLook& s);
// Named foes with bodies of their own, drawn in foes.cpp.
void ferryman(Painter& pt, const MonsterLook& s);
void bamboo_demon(Painter& pt, const MonsterLook& s);
// The bosses of the third chapter, drawn in chapter3.cpp.
void four_king(Painter& pt, const MonsterLook& s);  // who=fire|water|wind|earth
void temple_guardian(Painter& pt, const MonsterLook& s);
void red_minstrel(Painter& pt, const MonsterLook& s);
void storm_tyrant(Painter& pt, const MonsterLook& s);
void night_twin(Painter& pt, const MonsterLook& s);  // who=night|day
void heaven_gatekeeper(Painter& pt, const MonsterLook& s);
void demon_knight(Painter& pt, const MonsterLook& s);  // who=return: her second coming
// The bosses of chapters 4 and 5 (and the betraying angel), drawn in chapter4.cpp.
void behemoth(Painter& pt, const MonsterLook& s);
void death_lord(Painter& pt, const MonsterLook& s);
void fallen_angel(Painter& pt, const MonsterLook& s);
// The small families drawn in creatures.cpp.
void wisp(Painter& pt, const MonsterLook& s);
void umbrella(Painter& pt, const MonsterLook& s);
void poltergeist(Painter& pt, const MonsterLook& s);
void cloud(Painter& pt, const MonsterLook& s);
void serpent(Painter& pt, const MonsterLook& s);
void spider(Painter& pt, const MonsterLook& s);
void crab(Painter& pt, const MonsterLook& s);
void fish(Painter& pt, const MonsterLook& s);
