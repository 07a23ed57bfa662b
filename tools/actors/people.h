// People of the game as drawing parameters: one record per person (party
// member or townsperson) read from content/actors/people.txt, drawn by the
// walking-sprite, face and figure painters from the same colours and styles
// so that a character looks like the same person at every size.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "paint.h"

struct Person {
  std::string id;
  Ramp skin, hair, coat, under, legs, boots, hat, item, trim, cape;
  bool has_cape = false;  // a cape behind the shoulders (posed foes)
  Rgb eye{};
  std::string hair_style = "short";
  std::string outfit = "jacket";
  std::string hat_style;   // "" none, hood, tricorn, circlet, helmet, cap, shawl, leaf, kerchief, horns, crown
  std::string item_style;  // "" none, rod, staff, sword, greatsword, fan, lantern, knives, anchor, bell, book, spear, orb, harp
  // Expression of the face: eye shape (round wide narrow sleepy sharp), brows
  // (soft flat angry raised worried none) and mouth (smile flat open grin
  // small smirk).
  std::string eyes = "round", brows = "soft", mouth = "small";
  float face_dy = 0;  // moves the head down in the face picture (tall hats)
  std::vector<std::string> flags;  // glasses, scarf, satchel, belt, beard, bandage, child, old, bells, streamers
  bool has(const std::string& f) const;
};

// Reads every [id] block of the file. False (with a message) on a bad line.
bool load_people(const std::string& path, std::map<std::string, Person>& out);

// A 16×16 walking frame: facing 1 down, 2 left, 3 up, 4 right; frame 0 or 1.
Canvas walker(const Person& p, int facing, int frame);

// The 48×48 menu face.
Canvas face_picture(const Person& p);
// The full figure, in a picture of w×h; the figure is scaled so its height
// is `height` pixels, feet on the bottom edge less `foot_gap`.
Canvas figure_picture(const Person& p, int w, int h, float height, int foot_gap, bool facing_left = false,
                      float widen = 1);
// A foe's full figure in a three-quarter pose facing left: a wide stance,
// the near arm raised with its weapon toward the party, the cape and wings
// behind; scaled like figure_picture.
Canvas posed_picture(const Person& p, int w, int h, float height, float widen = 1);
// A party member's battle or full figure: a three-quarter stance facing right
// toward the enemies, her props in hand; `ready` spreads the feet for battle.
Canvas stance_picture(const Person& p, int w, int h, float height, bool ready);
// The shop keeper's 160×160 bust.
Canvas bust_picture(const Person& p, int w, int h);
