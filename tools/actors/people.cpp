// Reading the people file, and the 16×16 walking sprites.
#include "people.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

// Exact, case-sensitive match by linear search, so the order of flags and any duplicates do not
// matter.
bool Person::has(const std::string& f) const { return std::find(flags.begin(), flags.end(), f) != flags.end(); }

namespace {

// Strips spaces and tabs at both ends and carriage returns at the end, so CRLF lines compare
// cleanly; an all-blank string gives "".
std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// "style | a,b,c" → style and ramp; "a,b,c" alone → ramp.
void style_ramp(const std::string& v, std::string* style, Ramp* r) {
  // Without a bar the whole value is the ramp and the style is left as it was, so an inherited
  // hair style survives "hair = a,b". With a bar and a null style pointer, as for skin or legs,
  // the text before the bar is discarded.
  const size_t bar = v.find('|');
  if (bar == std::string::npos) {
    *r = ramp(trim(v));
    return;
  }
  if (style) *style = trim(v.substr(0, bar));
  *r = ramp(trim(v.substr(bar + 1)));
}

}  // namespace

// Reads "[id]" or "[id : base]" headers, each followed by "key = value" lines. The first error
// prints file and line and returns false, leaving out holding whatever was parsed before it.
// Defaults and values go through pal and ramp, so the palette must be loaded first or colours come
// out magenta with warnings.
bool load_people(const std::string& path, std::map<std::string, Person>& out) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "actors: cannot read %s\n", path.c_str());
    return false;
  }
  std::string line;
  Person* cur = nullptr;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // A '#' anywhere starts a comment, so no value can contain one.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    if (line[0] == '[') {
      // The id is the text between '[' and the first ']'; with no ']', the rest of the line is
      // taken.
      const std::string id = line.substr(1, line.find(']') - 1);
      // A person may start from another: [villager2 : villager1]
      const size_t colon = id.find(':');
      const std::string name = trim(id.substr(0, colon));
      if (colon != std::string::npos) {
        const std::string base = trim(id.substr(colon + 1));
        // The base must already be in out, either from earlier in this file or from an earlier
        // call.
        if (!out.count(base)) {
          std::fprintf(stderr, "%s:%d: unknown base '%s'\n", path.c_str(), n, base.c_str());
          return false;
        }
        // Copies every field of the base, id included; the id is then set to the new name. A
        // repeated name without a base is reset to the defaults below.
        out[name] = out[base];
      } else {
        out[name] = Person{};
        Person& p = out[name];
        p.skin = ramp("skin,skin,tan");
        p.eye = pal("umber");
        p.hair = ramp("brown,umber");
        p.coat = ramp("sky,blue,indigo");
        p.under = ramp("white,ice,silver");
        p.legs = ramp("brown,umber");
        p.boots = ramp("umber,plum");
        p.hat = ramp("brown,umber");
        p.item = ramp("tan,brown,umber");
        p.trim = ramp("yellow,orange");
      }
      // std::map keeps references valid across insertions, so cur stays usable while later
      // sections add entries.
      cur = &out[name];
      cur->id = name;
      continue;
    }
    const size_t eq = line.find('=');
    // A key line before the first header, or a line without '=', is fatal.
    if (!cur || eq == std::string::npos) {
      std::fprintf(stderr, "%s:%d: expected [id] or key = value\n", path.c_str(), n);
      return false;
    }
    // Splits at the first '=', so a value may itself contain '='.
    const std::string key = trim(line.substr(0, eq)), val = trim(line.substr(eq + 1));
    Person& p = *cur;
    // Only hair, outfit, hat and item read a "style |" prefix; cape also sets has_cape. Each key
    // overwrites what the defaults or the base gave.
    if (key == "skin") style_ramp(val, nullptr, &p.skin);
    else if (key == "eye") p.eye = pal(val);
    else if (key == "hair") style_ramp(val, &p.hair_style, &p.hair);
    else if (key == "outfit") style_ramp(val, &p.outfit, &p.coat);
    else if (key == "under") style_ramp(val, nullptr, &p.under);
    else if (key == "legs") style_ramp(val, nullptr, &p.legs);
    else if (key == "boots") style_ramp(val, nullptr, &p.boots);
    else if (key == "trim") style_ramp(val, nullptr, &p.trim);
    else if (key == "hat") style_ramp(val, &p.hat_style, &p.hat);
    else if (key == "item") style_ramp(val, &p.item_style, &p.item);
    else if (key == "cape") style_ramp(val, nullptr, &p.cape), p.has_cape = true;
    else if (key == "face") {
      std::istringstream ss(val);
      // Three whitespace-separated tokens, read in the order eyes, brows, mouth.
      ss >> p.eyes >> p.brows >> p.mouth;
    } else if (key == "face_dy") {
      p.face_dy = std::stof(val);
    } else if (key == "flags") {
      std::istringstream ss(val);
      std::string f;
      // The list is replaced, not extended, so a person built on a base loses the base's flags
      // unless they are repeated.
      p.flags.clear();
      while (ss >> f) p.flags.push_back(f);
    } else {
      std::fprintf(stderr, "%s:%d: unknown key '%s'\n", path.c_str(), n, key.c_str());
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Walking sprites. Rows: hair top at hy, face hy+2..hy+7, body from 9 (the
// child's head sits two rows lower on a shorter body), feet on row 14.

namespace {

// Row numbers are absolute within the 16-row cell; styles that depend on head height have hy
// already added.
struct Hair {
  int side = 0;    // last row of the side locks (down view)
  int back = 0;    // last row of the hair seen from behind
  int wide = 0;    // 1: locks one pixel further out
  bool pony = false, spiky = false, bald = false, twin = false, bun = false, curl = false;
};

// Unlisted styles, including the empty string, keep the defaults: side locks end at hy+4 and back
// hair at hy+7. Some styles use fixed rows instead, so "long" ends at row 12 whatever hy is.
// Example: "bob" at hy = 1 gives side = back = 8, wide 1, curl.
Hair hair_spec(const std::string& s, int hy) {
  Hair h;
  h.side = hy + 4;
  h.back = hy + 7;
  if (s == "bob") h.side = hy + 7, h.back = hy + 7, h.wide = 1, h.curl = true;
  else if (s == "long_low") h.side = 11, h.back = 12;
  else if (s == "long") h.side = 12, h.back = 12;
  else if (s == "floor") h.side = 14, h.back = 14, h.wide = 1;
  else if (s == "ponytail") h.pony = true;
  else if (s == "spiky") h.spiky = true, h.side = hy + 5;
  else if (s == "bald") h.bald = true;
  else if (s == "twin") h.twin = true, h.side = hy + 5;
  else if (s == "bun") h.bun = true;
  else if (s == "medium") h.side = hy + 7, h.back = hy + 8;
  return h;
}

// h and v take inclusive ranges and draw nothing when the start passes the end. Every pixel goes
// through dot, so the whole sprite belongs to the painter's current part.
struct Pix {
  Painter& pt;
  void p(int x, int y, Rgb c) { pt.dot(x, y, c); }
  void h(int x0, int x1, int y, Rgb c) {
    for (int x = x0; x <= x1; ++x) pt.dot(x, y, c);
  }
  void v(int x, int y0, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y) pt.dot(x, y, c);
  }
};

// For ramps of one or two colours, mid equals lite because base picks index 0 there; with three or
// four colours it is the second. dark is the last colour.
Rgb lite(const Ramp& r) { return r.at(0); }
Rgb mid(const Ramp& r) { return r.base(); }
Rgb dark(const Ramp& r) { return r.at(r.n - 1); }

// Front view, or rear view when back is set. Each call overwrites earlier pixels, so the order of
// steps is the layering: legs, garment, edge shading, rear details, then arms. top is the first
// body row, 9 or 11 for a child.
void body_down(Pix& d, const Person& p, int frame, bool back) {
  const std::string& o = p.outfit;
  const bool child = p.has("child");
  const int top = child ? 11 : 9;
  const Rgb C = mid(p.coat), Cl = lite(p.coat), Cd = dark(p.coat);
  const Rgb U = mid(p.under), S = mid(p.skin), L = mid(p.legs), Ld = dark(p.legs), B = mid(p.boots);
  // legs
  const int l_end = frame ? 14 : 13, r_end = frame ? 13 : 14;
  // The stride: on frame 0 the column 5-6 leg ends on row 13 and the column 9-10 leg on row 14,
  // and frame 1 swaps them. Each leg's last row is its boot.
  auto legs = [&](int from) {
    for (int y = from; y <= l_end; ++y) d.h(5, 6, y, y == l_end ? B : L);
    for (int y = from; y <= r_end; ++y) d.h(9, 10, y, y == r_end ? B : Ld);
  };
  // Robes and dresses hide the legs entirely, flare one pixel each side on row 13, and end in a
  // trim hem on row 14.
  if (o == "robe" || o == "dress") {
    for (int y = top; y <= 13; ++y) d.h(5, 10, y, C);
    d.h(4, 11, 13, C);
    d.h(4, 11, 14, mid(p.trim));
    d.v(5, top, 13, Cl);
    d.v(10, top + 1, 13, Cd);
    if (frame) d.h(9, 10, 14, Cd);
    if (!back) d.v(7, top, top + 1, U), d.v(8, top, top + 1, U);
  } else if (o == "cloak") {
    // The legs start on row 13, which the cloak then covers, so only the leg reaching row 14
    // shows, as one boot that alternates sides with the frame.
    legs(13);
    for (int y = top; y <= 13; ++y) d.h(4, 11, y, C);
    d.v(4, top + 1, 13, Cl);
    d.v(11, top + 1, 13, Cd);
    if (!back) d.v(7, top, 12, U), d.v(8, top, 11, U);
  } else {
    const bool longcoat = o == "coat";
    // A long coat likewise leaves only one boot on row 14. Short outfits show legs from row 12,
    // under a garment ending on row 11.
    legs(longcoat ? 14 : 12);
    const int end = longcoat ? 13 : 11;
    for (int y = top; y <= end; ++y) d.h(5, 10, y, C);
    if (longcoat) {
      d.h(4, 11, 13, C);
      d.p(4, 13, Cl);
      d.p(11, 13, Cd);
      if (!back) d.v(7, top, 12, U), d.v(8, top, 12, U);
      if (frame) d.h(9, 10, 14, B), d.p(9, 14, KEY_RGB), d.p(10, 14, KEY_RGB);
    } else if (o == "gi") {
      if (!back) d.p(7, top, S), d.p(8, top, S), d.p(7, top + 1, U);
      d.h(5, 10, 11, mid(p.trim));
      d.h(5, 10, 12, L);
    } else if (o == "armour") {
      // Armour gets a lit shoulder row across the full width.
      d.h(4, 11, top, Cl);
      if (!back) d.v(7, top + 1, 11, mid(p.trim));
      d.h(5, 10, 12, L);
    } else {  // jacket, vest
      if (!back) d.v(7, top, 11, U), d.v(8, top, 11, U);
      d.h(5, 10, 12, L);
    }
    // Edge shading for every outfit in this branch, drawn last so it overrides the variant details
    // on those two columns.
    d.v(5, top, end, Cl);
    d.v(10, top, end, Cd);
  }
  if (back) {
    // the back of the clothes: a collar, a seam down the middle, a hem
    d.h(6, 9, top, mid(p.trim));
    // The rear seam runs to row 13 on long garments and to row 11 on short ones. Armour gets a lit
    // row and a two-column dark seam instead.
    if (o != "armour") d.v(8, top + 1, o == "coat" || o == "cloak" || o == "robe" || o == "dress" ? 13 : 11, Cd);
    else d.h(5, 10, top + 1, Cl), d.v(7, top + 2, 11, Cd), d.v(8, top + 2, 11, Cd);
    if (o == "cloak") d.h(4, 11, 13, Cd);
  }
  // On frame 0 the column 4 arm starts at top and the column 11 arm one row lower; frame 1 swaps
  // them. Each arm is three rows with the hand below. Cloaks cover the arms.
  if (o != "cloak") {
    // arms with the hands below, swinging opposite on the stride
    const int la = top + (frame ? 1 : 0), ra = top + (frame ? 0 : 1);
    // The bandage flag turns both hands white.
    const Rgb hand = p.has("bandage") ? pal("white") : S;
    d.v(4, la, la + 2, o == "armour" ? Cl : C);
    d.v(11, ra, ra + 2, o == "armour" ? Cd : Cd);
    d.p(4, la + 3, hand);
    d.p(11, ra + 3, hand);
  }
}

// Profile facing left. On frame 1 the legs split into a front foot at columns 4-5 and a back foot
// at 9-10. On frame 0 they stand together over one boot row. Robes and dresses skip the legs.
void body_left(Pix& d, const Person& p, int frame) {
  const std::string& o = p.outfit;
  const bool child = p.has("child");
  const int top = child ? 11 : 9;
  const Rgb C = mid(p.coat), Cl = lite(p.coat), Cd = dark(p.coat);
  const Rgb S = mid(p.skin), L = mid(p.legs), Ld = dark(p.legs), B = mid(p.boots);
  const bool robe = o == "robe" || o == "dress";
  // legs
  if (!robe) {
    if (frame) {
      d.p(5, 13, L), d.p(6, 13, L), d.p(4, 14, B), d.p(5, 14, B);
      d.p(8, 13, Ld), d.p(9, 13, Ld), d.p(9, 14, B), d.p(10, 14, B);
    } else {
      d.v(6, 12, 13, L), d.v(7, 12, 13, L), d.v(8, 12, 13, Ld);
      d.h(5, 8, 14, B);
    }
  }
  // The garment's last row is 13 for coat and cloak and 14 for robe and dress. Other outfits end
  // at 11 for adults and 12 for children.
  const int end = (o == "coat" || o == "cloak") ? 13 : (robe ? 14 : (child ? 12 : 11));
  for (int y = top; y <= end; ++y) d.h(5, 9, y, C);
  // Long garments widen to column 10 on their last two rows and end in a dark hem, or a trim hem
  // for robes.
  if (o == "coat" || o == "cloak" || robe) {
    d.h(5, 10, end - 1, C);
    d.h(5, 10, end, robe ? mid(p.trim) : Cd);
    if (robe && frame) d.p(4, 14, mid(p.trim));
  }
  if (o == "gi") d.h(5, 9, 11, mid(p.trim)), d.h(5, 9, 12, L);
  if (o == "jacket" || o == "armour" || o == "vest") d.h(5, 9, 12, L);
  if (o == "armour") d.h(5, 10, top, Cl);
  d.v(5, top, end, Cl);
  d.v(9, top + 1, end, Cd);
  if (o != "cloak") {
    // The one visible arm hangs at column 7, or 6 on frame 1. Its hand sits at column 7 on frame 0
    // and column 5 on frame 1.
    const int ax = frame ? 6 : 7;
    d.v(ax, top, top + 2, Cd);
    d.p(ax - (frame ? 1 : 0), top + 3, p.has("bandage") ? pal("white") : S);
  }
}

// facing 1 is the front, 2 the left profile and anything else the back; the right profile comes
// from mirroring. hy is the top hair row, with the face filling rows hy+2 to hy+7.
void head(Pix& d, const Person& p, int facing, int hy, int frame = 0) {
  const Hair hs = hair_spec(p.hair_style, hy);
  const Rgb S = mid(p.skin), Sd = dark(p.skin);
  const Rgb H = mid(p.hair), Hl = lite(p.hair), Hd = dark(p.hair);
  const Rgb E = p.eye;
  // Hair longer than hy+7 is drawn first, so the face fill covers its inner part and leaves
  // strands outside columns 4 to 11.
  if (facing == 1) {
    // long hair behind the shoulders
    if (hs.side > hy + 7)
      for (int y = hy + 2; y <= hs.side; ++y) {
        d.p(3 - hs.wide, y, Hl), d.p(12 + hs.wide, y, Hd);
        if (hs.wide && y > hy + 3) d.p(3, y, H), d.p(12, y, H);
      }
    // face
    for (int y = hy + 2; y <= hy + 7; ++y) d.h(4, 11, y, S);
    // Keying the lower face corners rounds the chin and clears their ownership, so the rim steps
    // in there.
    d.p(4, hy + 7, KEY_RGB), d.p(11, hy + 7, KEY_RGB);
    d.v(11, hy + 4, hy + 6, Sd);
    if (p.has("glasses")) {
      d.h(4, 6, hy + 4, pal("ice")), d.h(9, 11, hy + 4, pal("ice"));
      d.p(5, hy + 5, E), d.p(10, hy + 5, E);
    } else {
      d.v(5, hy + 4, hy + 5, E), d.v(10, hy + 4, hy + 5, E);
    }
    if (p.has("beard")) d.h(5, 10, hy + 7, H), d.h(6, 9, hy + 8, H), d.h(6, 9, hy + 6, Hd);
    // Bald heads return before the fringe and the style extras; the caller still draws the hat and
    // extras.
    if (hs.bald) {
      d.h(5, 10, hy + 1, S), d.h(4, 11, hy + 2, S), d.p(5, hy + 1, pal("white"));
      d.v(3, hy + 2, hy + 5, H), d.v(12, hy + 2, hy + 5, Hd);
      return;
    }
    // cap and fringe
    d.h(5, 10, hy, H);
    d.h(4, 11, hy + 1, H);
    d.h(4, 11, hy + 2, H);
    d.h(5, 7, hy, Hl), d.p(4, hy + 1, Hl), d.p(5, hy + 1, Hl);
    for (int x : {4, 5, 7, 8, 10, 11}) d.p(x, hy + 3, x >= 10 ? Hd : H);
    // The locks end at side, held between hy+4 and hy+7. With hy = 1 the default side of 5 ends
    // them on row 5, and "long" (side 12) is cut to row 8, the rest having been drawn above.
    d.v(3, hy + 1, std::max(hy + 4, std::min(hs.side, hy + 7)), Hl);
    d.v(12, hy + 1, std::max(hy + 4, std::min(hs.side, hy + 7)), Hd);
    if (hs.curl) d.p(2, hs.side, Hl), d.p(13, hs.side, Hd);
    if (hs.spiky) {
      d.p(5, hy - 1, H), d.p(8, hy - 1, H), d.p(10, hy - 1, Hd), d.p(2, hy + 2, Hl), d.p(13, hy + 2, Hd);
      d.p(2, hy + 4, Hl), d.p(13, hy + 4, Hd);
    }
    if (hs.twin) d.v(2, hy + 2, hy + 7, Hl), d.v(13, hy + 2, hy + 7, Hd), d.v(1, hy + 3, hy + 6, H), d.v(14, hy + 3, hy + 6, Hd);
    if (hs.bun) d.h(6, 9, hy - 1, H);
    if (hs.pony) d.v(12, hy + 3, hy + 6, Hd), d.p(13, hy + 4, Hd);
  } else if (facing == 2) {
    // profile looking left: face at the front, the hair mass behind
    for (int y = hy + 2; y <= hy + 7; ++y) d.h(3, 8, y, S);
    d.p(3, hy + 7, KEY_RGB);
    d.p(2, hy + 5, S);  // nose
    if (p.has("glasses")) d.h(3, 5, hy + 4, pal("ice")), d.p(4, hy + 5, E);
    else d.v(4, hy + 4, hy + 5, E);
    if (p.has("beard")) d.h(3, 7, hy + 7, H), d.h(4, 6, hy + 8, H);
    if (hs.bald) {
      d.h(4, 9, hy + 1, S), d.h(4, 10, hy + 2, S), d.v(9, hy + 3, hy + 6, H), d.v(10, hy + 2, hy + 5, Hd);
      return;
    }
    d.h(5, 10, hy, H);
    d.h(4, 11, hy + 1, H);
    d.h(3, 11, hy + 2, H);
    d.p(3, hy + 3, H), d.p(4, hy + 3, H), d.p(6, hy + 3, H);
    d.h(5, 8, hy, Hl), d.h(4, 6, hy + 1, Hl);
    // The hair mass behind the face ends at hy+6 or hy+7. Rows below come only from the long-hair
    // loop, when side passes hy+7.
    const int back_end = std::max(hy + 6, std::min(hs.side, hy + 7));
    for (int y = hy + 3; y <= back_end; ++y) d.h(7, 11, y, y > hy + 4 ? Hd : H);
    d.p(7, hy + 3, Hl);
    if (hs.side > hy + 7)
      for (int y = hy + 8; y <= hs.side; ++y) d.h(9, 10 + hs.wide, y, Hd), d.p(9, y, H);
    if (hs.curl) d.p(12, hy + 7, Hd), d.p(7, hy + 7, Hd);
    if (hs.spiky) d.p(6, hy - 1, H), d.p(9, hy - 1, H), d.p(12, hy + 2, Hd), d.p(12, hy + 4, Hd);
    if (hs.pony) d.h(12, 13, hy + 3, Hd), d.v(13, hy + 4, hy + 7, Hd), d.p(12, hy + 2, Hd);
    if (hs.twin) d.v(11, hy + 4, hy + 8, Hd), d.v(12, hy + 5, hy + 8, Hd);
    if (hs.bun) d.h(9, 11, hy - 1, H), d.p(12, hy, Hd);
  } else {
    // From behind: a rounded crown with locks and a parting, the ears and the
    // nape below short hair, ties and tails of long hair.
    if (hs.bald) {
      for (int y = hy + 1; y <= hy + 7; ++y) d.h(4, 11, y, S);
      d.h(5, 10, hy, S), d.p(5, hy + 1, pal("white"));
      d.h(4, 11, hy + 5, H), d.h(4, 11, hy + 6, Hd), d.v(11, hy + 2, hy + 7, Sd);
      d.p(3, hy + 4, S), d.p(12, hy + 4, Sd);
      return;
    }
    // Short means the back hair ends by hy+7, so "medium" (back hy+8) counts as long from behind
    // though it is drawn short from the front.
    const bool short_hair = hs.back <= hy + 7;
    // neck and ears first; the hair covers what it covers
    d.h(6, 9, hy + 7, S), d.p(9, hy + 7, Sd);
    if (short_hair) d.p(3, hy + 4, S), d.p(3, hy + 5, Sd), d.p(12, hy + 4, S), d.p(12, hy + 5, Sd);
    d.h(6, 9, hy - 0, H);
    d.h(5, 10, hy, H);
    for (int y = hy + 1; y <= hy + 6; ++y) d.h(4, 11, y, H);
    // Long hair fills the nape row. Short hair instead keys the two lower corners and darkens the
    // row above.
    if (!short_hair) d.h(4, 11, hy + 7, H);
    else d.p(4, hy + 6, KEY_RGB), d.p(11, hy + 6, KEY_RGB), d.h(5, 10, hy + 6, Hd);
    // light from the top left: a lit crown, a dark right side
    d.h(5, 7, hy, Hl), d.h(4, 6, hy + 1, Hl), d.p(4, hy + 2, Hl);
    d.v(11, hy + 2, hy + 6, Hd), d.v(10, hy + 4, hy + 6, Hd);
    // strands: a parting and two locks
    d.v(7, hy + 1, hy + 3, Hd), d.p(8, hy + 1, Hl);
    d.v(5, hy + 3, hy + 5, Hd), d.v(9, hy + 3, hy + 5, Hd);
    d.p(6, hy + 2, Hl);
    if (!short_hair) {
      // Long hair continues down to back, widened by wide, with a lit left edge, a dark right edge
      // and a dark centre strand.
      for (int y = hy + 8; y <= hs.back; ++y) {
        d.h(5 - hs.wide, 10 + hs.wide, y, H);
        d.p(5 - hs.wide, y, Hl), d.p(10 + hs.wide, y, Hd), d.p(8, y, Hd);
      }
      d.h(6 - hs.wide, 9 + hs.wide, hs.back, Hd);
      // the tips swing with the stride
      if (frame) d.p(5 - hs.wide, hs.back, KEY_RGB), d.p(11 + hs.wide, hs.back - 1, Hd), d.p(11 + hs.wide, hs.back, Hd);
      // With hy = 1, "long" (back 12) reaches hy+10 and gets the tie, while "medium" does not. For
      // a child (hy 3), even "long" gets none.
      if (hs.back >= hy + 10) d.h(6, 9, hy + 7, mid(p.trim));  // the tie at the nape
    }
    // From behind, a ponytail hangs from a trim tie to hy+11, past the plain back hair.
    if (hs.pony) d.h(7, 8, hy + 5, mid(p.trim)), d.v(7, hy + 6, hy + 10, H), d.v(8, hy + 6, hy + 10, Hd), d.p(7, hy + 11, Hd);
    if (hs.spiky) d.p(5, hy - 1, H), d.p(8, hy - 1, H), d.p(10, hy - 1, Hd), d.p(3, hy + 2, H), d.p(12, hy + 2, Hd);
    if (hs.twin) d.v(2, hy + 2, hy + 7, Hl), d.v(13, hy + 2, hy + 7, Hd), d.p(3, hy + 2, mid(p.trim)), d.p(12, hy + 2, mid(p.trim));
    if (hs.bun) d.h(6, 9, hy - 1, H), d.h(6, 9, hy + 1, Hl), d.h(6, 9, hy + 2, Hd);
    if (hs.curl) d.p(3, hs.back, Hl), d.p(12, hs.back, Hd);
  }
}

// Drawn after the head, so it covers hair. An empty or unrecognised style draws nothing. Many hats
// use rows above hy.
void hat(Pix& d, const Person& p, int facing, int hy) {
  const std::string& h = p.hat_style;
  if (h.empty()) return;
  const Rgb T = mid(p.hat), Tl = lite(p.hat), Td = dark(p.hat), G = mid(p.trim);
  // Hood and shawl share the crown. The shawl adds trim bands, and only the hood gets the rear
  // point.
  if (h == "hood" || h == "shawl") {
    d.h(5, 10, hy - 1, T), d.h(4, 11, hy, T), d.h(4, 7, hy - 1, Tl);
    if (facing == 1) {
      d.h(3, 12, hy + 1, T);
      d.v(3, hy + 1, hy + 8, Tl), d.v(12, hy + 1, hy + 8, Td), d.v(2, hy + 4, hy + 8, Tl), d.v(13, hy + 4, hy + 8, Td);
      if (h == "shawl") d.h(2, 13, hy + 8, G);
    } else if (facing == 2) {
      d.h(4, 11, hy + 1, T);
      for (int y = hy + 1; y <= hy + 8; ++y) d.h(8, 12, y, y > hy + 3 ? Td : T);
      d.p(3, hy + 1, T), d.p(3, hy + 2, Td);
      if (h == "shawl") d.h(7, 12, hy + 8, G);
    } else {
      // the back of a hood: rounded, a seam down the middle, folds at the
      // shoulders and a lit left side
      for (int y = hy + 1; y <= hy + 8; ++y) d.h(3, 12, y, T);
      d.p(3, hy + 1, KEY_RGB), d.p(12, hy + 1, KEY_RGB);
      d.v(3, hy + 2, hy + 8, Tl), d.v(4, hy + 1, hy + 3, Tl), d.v(12, hy + 2, hy + 8, Td), d.v(11, hy + 4, hy + 8, Td);
      d.v(7, hy, hy + 6, Td), d.p(8, hy + 1, Tl);
      d.h(5, 10, hy + 7, Td), d.p(6, hy + 8, Tl), d.p(9, hy + 8, Td);
      if (h == "hood") d.h(6, 9, hy + 9, T), d.p(7, hy + 10, Td), d.p(8, hy + 10, Td);  // the hood's point
      d.h(4, 5, hy + 7, G), d.h(10, 11, hy + 7, G);  // the lining shows at the hem
      if (h == "shawl") d.h(3, 12, hy + 8, G), d.h(5, 10, hy + 9, G), d.p(7, hy + 10, G);
    }
  } else if (h == "tricorn") {
    d.h(5, 10, hy - 1, T), d.h(3, 12, hy, T), d.h(2, 13, hy + 1, T), d.h(3, 12, hy + 1, G);
    d.h(5, 8, hy - 1, Tl);
  } else if (h == "circlet" || h == "crown") {
    // Circlet and crown share a band on row hy+2, shifted left in profile. The crown adds points
    // above it, and a circlet seen from the front gets a sky-coloured stone.
    if (facing != 3) d.h(facing == 2 ? 3 : 4, facing == 2 ? 9 : 11, hy + 2, T);
    else d.h(4, 11, hy + 2, T);
    if (h == "crown") d.p(5, hy - 1, T), d.p(8, hy - 1, T), d.p(10, hy - 1, T), d.h(5, 10, hy, T);
    else if (facing == 1) d.p(7, hy + 2, pal("sky")), d.p(8, hy + 2, pal("sky"));
  } else if (h == "helmet") {
    d.h(5, 10, hy - 1, T), d.h(4, 11, hy, T), d.h(4, 11, hy + 1, T), d.h(3, 12, hy + 2, Td);
    d.h(5, 7, hy - 1, Tl), d.h(4, 6, hy, Tl);
    if (facing == 1) d.v(3, hy + 2, hy + 5, T), d.v(12, hy + 2, hy + 5, Td);
    if (facing == 2) for (int y = hy + 2; y <= hy + 6; ++y) d.h(8, 11, y, y == hy + 2 ? Td : T);
    if (facing == 3) for (int y = hy + 2; y <= hy + 7; ++y) d.h(4, 11, y, T);
    // The plume flag adds two trim columns above the helmet.
    if (p.has("plume")) d.v(7, hy - 3, hy - 2, G), d.v(8, hy - 3, hy - 2, G);
  } else if (h == "cap" || h == "kerchief") {
    d.h(5, 10, hy - 1, T), d.h(4, 11, hy, T), d.h(4, 11, hy + 1, Td), d.h(5, 7, hy - 1, Tl);
    if (h == "cap" && facing == 1) d.h(4, 11, hy + 2, Td);
    if (h == "cap" && facing == 2) d.h(2, 4, hy + 2, Td);
    if (h == "kerchief" && facing == 3) d.v(7, hy + 2, hy + 4, T), d.v(8, hy + 2, hy + 3, Td);
  } else if (h == "leaf") {
    d.p(11, hy - 1, T), d.p(12, hy - 1, Tl), d.p(12, hy, T), d.p(10, hy, Td);
  } else if (h == "horns") {
    d.p(4, hy - 1, T), d.p(3, hy - 2, Tl), d.p(11, hy - 1, T), d.p(12, hy - 2, Td);
  } else if (h == "halo") {
    // With hy = 1, hy-2 is -1 and is clamped to row 0; a child's halo sits on row 1.
    d.h(5, 10, std::max(0, hy - 2), G);  // just above the hair, inside the cell
  } else if (h == "wizard") {
    d.h(3, 12, hy + 1, T), d.h(4, 11, hy, T), d.h(5, 10, hy - 1, T), d.h(6, 9, hy - 2, T), d.h(7, 8, hy - 3, Tl);
    d.p(9, hy - 4, Td), d.h(3, 12, hy + 1, Td);
  } else if (h == "headband") {
    // a cloth band round the brow, its knot and tails at the back
    if (facing == 1) d.h(4, 11, hy + 2, T), d.h(4, 6, hy + 2, Tl);
    else if (facing == 2) d.h(3, 11, hy + 2, T), d.p(12, hy + 3, Td), d.p(12, hy + 4, T);
    else d.h(4, 11, hy + 2, T), d.p(7, hy + 3, Td), d.p(8, hy + 3, Td), d.v(7, hy + 4, hy + 5, T), d.p(9, hy + 4, Td);
  } else if (h == "straw") {
    d.h(2, 13, hy + 1, T), d.h(4, 11, hy, T), d.h(6, 9, hy - 1, Tl);
  }
}

// x is the hand column: 12 from the front, 3 otherwise. An empty or unrecognised style draws
// nothing.
void item(Pix& d, const Person& p, int facing, int hy) {
  const std::string& it = p.item_style;
  if (it.empty()) return;
  const Rgb I = mid(p.item), Il = lite(p.item), Id = dark(p.item), G = mid(p.trim);
  const int x = facing == 1 ? 12 : (facing == 2 ? 3 : 3);
  // From behind, a greatsword lies on the centre columns; walker draws it before the body, which
  // covers its lower part.
  if (facing == 3 && (it == "greatsword")) {
    d.v(7, hy + 3, 13, Il), d.v(8, hy + 3, 13, I), d.h(6, 9, hy + 8, G);
    return;
  }
  if (it == "scythe") {
    d.v(x, hy, 14, I);
    const int dir = facing == 1 ? -1 : 1;  // the blade curls toward the body
    d.p(x, hy - 1, pal("silver")), d.p(x + dir, hy - 1, pal("white")), d.p(x + 2 * dir, hy, pal("silver"));
    return;
  }
  if (it == "rod" || it == "staff" || it == "spear") {
    // A rod starts at hy+4, a staff or spear at hy+1, with the spear's silver head two rows above
    // that.
    const int top = it == "rod" ? hy + 4 : hy + 1;
    d.v(x, top, 14, it == "spear" ? Id : I);
    if (it == "rod") d.p(x + 1, top, pal("white")), d.p(x + 1, top + 1, pal("white")), d.p(x - (facing == 1 ? 0 : 1), top - 1, G);
    if (it == "staff") d.p(x, top - 1, G), d.p(x + 1, top, G), d.p(x - 1, top, G);
    if (it == "spear") d.v(x, top - 2, top, pal("silver"));
  } else if (it == "sword" || it == "greatsword") {
    // Swords draw only from the front and the left; from behind, only the greatsword case above
    // draws anything.
    if (facing == 1) d.v(3, hy + 1, hy + 4, Il), d.h(2, 4, hy + 5, G);
    else if (facing == 2) d.v(11, hy + 1, hy + 3, Il), d.h(10, 12, hy + 4, G), d.v(11, 9, 12, I);
  } else if (it == "lantern") {
    const int lx = facing == 1 ? 12 : 3;
    d.p(lx, 11, Id), d.p(lx, 12, pal("yellow")), d.p(lx + 1, 12, pal("orange")), d.p(lx, 13, pal("orange")), d.p(lx + 1, 13, I);
  } else if (it == "fan") {
    d.p(x, 11, Il), d.p(x + 1, 10, I), d.p(x, 10, I);
  } else if (it == "knives") {
    // One knife in the hand column, plus a second at column 3 from the front.
    d.p(facing == 1 ? 12 : 3, 12, pal("white"));
    if (facing == 1) d.p(3, 12, pal("white"));
  } else if (it == "anchor") {
    const int ax = facing == 1 ? 12 : 3;
    d.v(ax, 11, 14, I), d.p(ax - 1, 14, I), d.p(ax + 1, 14, I), d.p(ax + 1, 13, Id), d.p(ax - 1, 13, Id), d.p(ax, 11, Il);
  } else if (it == "bell") {
    // The bell sits on the first body row (11 for a child) and is hidden from behind.
    if (facing != 3) d.p(facing == 1 ? 8 : 5, p.has("child") ? 11 : 9, pal("yellow"));
  } else if (it == "book") {
    // From the front the book is at column 3 with its dark edge at 2; otherwise it is at 10 with
    // the edge at 11.
    const int bx = facing == 1 ? 3 : 10;
    d.v(bx, 10, 12, I), d.v(bx + (facing == 1 ? -1 : 1), 10, 12, Id);
  } else if (it == "orb") {
    d.p(x, 11, Il), d.p(x + 1, 11, I), d.p(x, 12, I), d.p(x + 1, 12, Id);
  } else if (it == "harp") {
    d.v(x, 9, 13, G), d.p(x + 1, 9, G), d.p(x + 1, 12, I);
  } else if (it == "basket") {
    d.h(x - 1, x, 12, I), d.h(x - 1, x, 13, Id), d.p(x - 1, 11, I);
  } else if (it == "pick") {
    d.v(x, 9, 13, I), d.h(x - 1, x + 1, 9, pal("silver"));
  } else if (it == "shovel") {
    // a grip on top, the shaft, a broad blade on the ground
    d.h(x - 1, x + 1, 8, Id), d.v(x, 9, 12, I);
    d.h(x - 1, x + 1, 13, pal("silver")), d.h(x - 1, x + 1, 14, pal("stone")), d.p(x - 1, 13, pal("white"));
  } else if (it == "fishing_rod") {
    // a long rod leaning out from the hand, its line hanging from the tip
    if (facing == 3) {
      // From behind, the rod stands upright at the right with its line at column 14.
      d.v(12, 1, 8, I), d.p(13, 0, Il), d.v(14, 1, 4, pal("white"));
    } else {
      // dir points away from the body; the line hangs two columns out from the hand, down to row
      // 5, with the float on row 6.
      const int dir = facing == 1 ? 1 : -1, hx = facing == 1 ? 12 : 3;
      d.v(hx, 9, 12, Id), d.v(hx, 5, 8, I), d.v(hx + dir, 1, 4, Il), d.p(hx + dir, 0, Il);
      d.v(hx + 2 * dir, 1, 5, pal("white"));
      d.p(hx + 2 * dir, 6, pal("red"));  // the float
    }
  } else if (it == "bow") {
    const int dir = facing == 1 ? 1 : -1;
    // The bow's tips bend out by dir, and its white string runs one column inward.
    d.v(x, 7, 13, I), d.p(x + dir, 6, Il), d.p(x + dir, 14, Id), d.v(x - dir, 8, 12, pal("white"));
  } else if (it == "mallet") {
    // a shipwright's wooden mallet: a short handle, a broad head on top
    // held low in the hand, its head a block of pale wood
    if (facing == 3) {
      d.v(12, 10, 12, Id), d.h(11, 14, 8, Il), d.h(11, 14, 9, I);
    } else {
      const int mx = facing == 1 ? 12 : 3, out = facing == 1 ? 1 : -1;
      d.v(mx, 11, 13, Id);
      // min and max keep the range ascending, since h draws nothing when the start passes the end:
      // mx = 3 and out = -1 give columns 1 to 3.
      d.h(std::min(mx, mx + 2 * out), std::max(mx, mx + 2 * out), 9, Il);
      d.h(std::min(mx, mx + 2 * out), std::max(mx, mx + 2 * out), 10, I);
      d.p(mx + 2 * out, 10, Id);
    }
  } else if (it == "hammer") {
    // a forge hammer: a wooden haft held low, a heavy iron head on top
    if (facing == 3) {
      d.v(12, 9, 12, pal("brown")), d.h(11, 13, 7, Il), d.h(11, 13, 8, Id);
    } else {
      const int mx = facing == 1 ? 12 : 3, out = facing == 1 ? 1 : -1;
      d.v(mx, 10, 13, pal("brown"));
      // The hammer head is centred on the hand, columns mx-1 to mx+1 on either side.
      d.h(std::min(mx - out, mx + out), std::max(mx - out, mx + out), 8, Il);
      d.h(std::min(mx - out, mx + out), std::max(mx - out, mx + out), 9, I);
      d.p(mx + out, 9, Id);
    }
  } else if (it == "bamboo") {
    // a green culm with pale joints
    d.v(x, hy, 14, I);
    // Pale joints every four rows from hy+2: with hy = 1, at rows 3, 7 and 11.
    for (int y = hy + 2; y <= 13; y += 4) d.p(x, y, Il);
    d.p(x + (facing == 1 ? -1 : 1), hy + 1, pal("lime")), d.p(x + (facing == 1 ? -2 : 2), hy, pal("lime"));
  }
}

// Flag-driven details drawn over body, head and hat in a fixed order, so where two flags share a
// pixel the later one wins. top is the first body row, as in the body functions. frame_flap is the
// walk frame and is read only by the short cape.
void extras(Pix& d, const Person& p, int facing, int hy, int frame_flap) {
  const int top = p.has("child") ? 11 : 9;
  const Rgb G = mid(p.trim), Gd = dark(p.trim);
  if (p.has("scarf")) {
    // From the front, a collar row with the loose end hanging on the right. Profile and back place
    // the end elsewhere.
    if (facing == 1) d.h(5, 10, top, G), d.v(11, top, top + 2, Gd);
    else if (facing == 2) d.h(5, 9, top, G), d.h(10, 11, top + 1, Gd);
    else d.h(5, 10, top, G), d.v(9, top + 1, top + 3, Gd);
  }
  if (p.has("satchel")) {
    if (facing == 1) d.p(4, top + 2, pal("brown")), d.p(4, top + 3, pal("umber")), d.p(5, top, pal("brown"));
    else if (facing == 2) d.h(8, 10, top + 2, pal("brown")), d.h(8, 10, top + 3, pal("umber"));
    else d.p(11, top + 2, pal("brown")), d.p(11, top + 3, pal("umber"));
  }
  // The belt row is one column shorter in profile, to match the narrower profile body.
  if (p.has("belt") && facing != 2) d.h(5, 10, top + 2, G);
  if (p.has("belt") && facing == 2) d.h(5, 9, top + 2, G);
  // Bells show only from the front and in profile.
  if (p.has("bells") && facing != 3) d.p(facing == 1 ? 5 : 6, top + 1, pal("silver")), d.p(facing == 1 ? 10 : 8, top + 1, pal("silver"));
  if (p.has("wings")) {
    const Rgb W = pal("white"), Wd = pal("ice");
    if (facing == 3) d.v(2, top - 1, top + 3, W), d.v(3, top - 2, top + 3, W), d.v(12, top - 2, top + 3, Wd), d.v(13, top - 1, top + 3, Wd);
    else if (facing == 2) d.v(11, top - 1, top + 2, W), d.v(12, top - 2, top + 1, Wd);
    else d.p(3, top, W), d.p(12, top, Wd), d.p(2, top - 1, W), d.p(13, top - 1, Wd);
  }
  // A tail shows in profile and from behind, never from the front.
  if (p.has("tail") && facing != 1) {
    const Rgb T = mid(p.hair);
    if (facing == 2) d.p(10, 12, T), d.p(11, 11, T), d.p(12, 10, T);
    else d.v(8, 12, 13, T);
  }
  if (p.has("ears")) {
    const Rgb T = mid(p.hair), Td = dark(p.hair);
    // Ears sit on row hy-1, above the hair: row 0 for an adult.
    if (facing == 2) d.p(9, hy - 1, T), d.p(10, hy - 1, Td);
    else d.p(4, hy - 1, T), d.p(11, hy - 1, Td);
  }
  if (p.has("brows")) {
    // bushy white brows over the eyes
    const Rgb W = pal("white");
    // Brows show only from the front and in profile.
    if (facing == 1) d.h(4, 6, hy + 3, W), d.h(9, 11, hy + 3, W);
    else if (facing == 2) d.h(2, 5, hy + 3, W);
  }
  if (p.has("apron") || p.has("leather_apron")) {
    // a white apron, or a smith's leather one in the trim's colours
    const bool leather = p.has("leather_apron");
    // The leather apron takes the trim ramp; the plain apron uses fixed white and ice.
    const Rgb W = leather ? mid(p.trim) : pal("white"), Wd = leather ? dark(p.trim) : pal("ice");
    if (facing == 1) {
      d.h(5, 10, top, W), d.p(5, top + 1, W), d.p(10, top + 1, W);  // the bib straps
      for (int y = top + 1; y <= 13; ++y) d.h(6, 9, y, y == 13 ? Wd : W);
      d.p(9, top + 2, Wd), d.p(9, top + 3, Wd);
    } else if (facing == 2) {
      for (int y = top + 1; y <= 13; ++y) d.h(4, 5, y, y == 13 ? Wd : W);
      d.p(6, top + 2, W), d.p(7, top + 2, W);
    } else {
      d.h(6, 9, top + 2, W), d.p(6, top + 3, W), d.p(9, top + 3, W), d.p(7, top + 3, Wd), d.p(8, top + 4, Wd);  // the bow
    }
  }
  if (p.has("moonpin")) {
    // a crescent of gold in the hair
    const Rgb Y = pal("yellow"), O = pal("orange");
    if (facing == 1) d.p(11, hy, Y), d.p(12, hy + 1, Y), d.p(12, hy, O);
    else if (facing == 2) d.p(9, hy, Y), d.p(10, hy + 1, Y), d.p(10, hy, O);
    else d.p(10, hy + 1, Y), d.p(11, hy + 2, Y), d.p(11, hy + 1, O);
  }
  if (p.has("stole")) {
    // a shawl round the shoulders, its ends hanging in front
    const Rgb T = mid(p.trim), Tl = lite(p.trim), Td = dark(p.trim);
    if (facing == 1) {
      d.h(3, 12, top, T), d.h(4, 5, top, Tl), d.h(3, 5, top + 1, T), d.h(10, 12, top + 1, Td);
      d.v(5, top + 2, top + 3, T), d.v(10, top + 2, top + 3, Td);
    } else if (facing == 2) {
      d.h(4, 10, top, T), d.h(5, 10, top + 1, Td), d.p(4, top, Tl), d.v(5, top + 2, top + 3, T);
    } else {
      d.h(3, 12, top, T), d.h(3, 12, top + 1, T), d.h(4, 11, top + 2, Td), d.h(6, 9, top + 3, T), d.h(7, 8, top + 4, Td);
      d.h(3, 6, top, Tl);
    }
  }
  if (p.has("chains")) {
    // black chains crossing the body, a loose end hanging from one hand
    const Rgb A = pal("grey"), K = pal("silver");
    if (facing == 2) {
      // In profile the links alternate by column parity: odd columns are grey and one row lower.
      for (int x = 4; x <= 10; ++x) d.p(x, top + 1 + (x % 2), x % 2 ? A : K);
      d.v(4, top + 3, 14, A), d.p(4, 12, K);
    } else {
      // Two diagonals from the shoulders. i*4/5 in integers gives row offsets 0,0,1,2,3,4, and the
      // i > 2 term skips a column, so the first chain uses columns 4,5,6,8,9,10 and the second
      // mirrors it from 11.
      for (int i = 0; i < 6; ++i) d.p(4 + i + (i > 2), top + i * 4 / 5, i % 2 ? A : K);
      for (int i = 0; i < 6; ++i) d.p(11 - i - (i > 2), top + i * 4 / 5, i % 2 ? K : A);
      d.v(facing == 1 ? 12 : 3, top + 3, 14, A), d.p(facing == 1 ? 12 : 3, 12, K);
    }
  }
  if (p.has("leafhair")) {
    // bamboo leaves sticking out of the hair
    const Rgb G = pal("lime"), Gd = pal("green");
    // Rows are clamped at 0; with hy = 1 the centre leaf's row hy-2 becomes 0.
    d.p(2, hy, G), d.p(1, hy - 1 < 0 ? 0 : hy - 1, G), d.p(13, hy, Gd), d.p(14, hy - 1 < 0 ? 0 : hy - 1, Gd);
    d.p(7, hy - 2 < 0 ? 0 : hy - 2, G), d.p(8, 0, Gd);
    if (facing != 2) d.p(2, hy + 3, G), d.p(13, hy + 3, Gd);
    else d.p(12, hy + 3, Gd), d.p(13, hy + 4, Gd);
  }
  if (p.has("burly")) {
    // broad shoulders: the coat one pixel wider on both sides, thick arms
    const Rgb C = mid(p.coat), Cl = lite(p.coat), Cd = dark(p.coat), S = mid(p.skin);
    if (facing == 2) {
      for (int y = top; y <= top + 2; ++y) d.p(4, y, Cl), d.p(10, y, Cd);
      d.p(5, top + 3, S), d.p(6, top + 3, S);
    } else {
      // Adds coat columns 3 and 12, recolours 4 and 11 to the mid coat, and moves the hands out to
      // columns 3 and 12 on row top+3.
      for (int y = top; y <= top + 2; ++y) d.p(3, y, Cl), d.p(12, y, Cd), d.p(4, y, C), d.p(11, y, C);
      d.p(3, top + 3, S), d.p(12, top + 3, S);
    }
  }
  if (p.has("lamp")) {
    // a lamp on the front of the helmet, its light spilling out
    if (facing == 1) d.h(7, 8, hy, pal("yellow")), d.h(7, 8, hy - 1 < 0 ? 0 : hy - 1, pal("white"));
    else if (facing == 2) d.p(4, hy, pal("yellow")), d.p(3, hy, pal("white")), d.p(4, hy - 1 < 0 ? 0 : hy - 1, pal("orange"));
    else d.h(7, 8, hy + 1, pal("ochre"));  // the strap at the back
  }
  if (p.has("patches")) {
    // patched clothes: squares of other cloth, rough stitches
    const Rgb A = pal("tan"), B = pal("khaki");
    if (facing == 1) d.p(6, top + 1, A), d.p(9, top + 2, B), d.p(6, 13, B);
    else if (facing == 2) d.p(7, top + 1, A), d.p(6, top + 2, A), d.p(8, 12, B);
    else d.p(9, top + 1, A), d.p(6, top + 2, B), d.p(9, 13, A);
  }
  if (p.has("shortcape")) {
    // a short cape over the shoulders, down to the waist, flaring behind
    const Rgb K = mid(p.cape), Kl = lite(p.cape), Kd = dark(p.cape);
    if (facing == 1) {
      d.v(3, top, top + 3, Kl), d.v(12, top, top + 3, Kd), d.h(4, 5, top, K), d.h(10, 11, top, Kd);
    } else if (facing == 2) {
      // The bool (y > top+1) adds a column on the lower two rows, flaring the cape behind; on
      // frame 1 a further flap pixel appears.
      for (int y = top; y <= top + 3; ++y) d.h(9, 10 + (y > top + 1), y, y == top ? K : Kd);
      if (frame_flap) d.p(12, top + 3, Kd);
    } else {
      for (int y = top; y <= top + 3; ++y) d.h(4 - (y > top + 1), 11 + (y > top + 1), y, y == top ? Kl : K);
      d.v(8, top + 1, top + 3, Kd), d.h(3, 12, top + 4, Kd);
      // On frame 1 the left end of the hem is cleared and a pixel hangs below its right end, so
      // the cape sways.
      if (frame_flap) d.p(3, top + 4, KEY_RGB), d.p(12, top + 5, Kd);
    }
  }
  // The shell shows from behind and in profile as stripes on alternate rows. The mossy variant
  // uses fixed palette colours and a crack in "night" instead of the hat ramp.
  if (p.has("shell") && facing != 1) {
    const Rgb T = mid(p.hat), Td = dark(p.hat);
    if (p.has("mossy")) {
      // an old shell, dark olive plates grown over with moss, one crack
      const Rgb O = pal("olive"), K = pal("khaki"), M = pal("moss"), G = pal("green");
      if (facing == 3) {
        // The top row, top-1, is one column narrower on each side than the rows below.
        for (int y = top - 1; y <= top + 4; ++y) d.h(3 + (y == top - 1), 12 - (y == top - 1), y, (y + 1) % 2 ? K : O);
        d.p(4, top, G), d.p(5, top, M), d.p(9, top + 1, G), d.p(10, top + 1, M), d.p(6, top + 3, M), d.p(11, top + 3, G);
        d.p(3, top + 2, M), d.v(8, top, top + 2, pal("night")), d.p(7, top + 3, pal("night"));
      } else {
        for (int y = top - 1; y <= top + 4; ++y) d.h(9, 12, y, y % 2 ? K : O);
        d.p(10, top, G), d.p(11, top + 2, M), d.p(12, top + 1, G), d.p(9, top + 3, M);
      }
    } else if (facing == 3) {
      for (int y = top; y <= top + 3; ++y) d.h(4, 11, y, (y + 1) % 2 ? T : Td);
    } else {
      for (int y = top; y <= top + 3; ++y) d.h(9, 11, y, y % 2 ? T : Td);
    }
  }
  // From the front, only a mossy shell shows, as two columns at the cell edges.
  if (p.has("shell") && p.has("mossy") && facing == 1) {
    // so great a shell that its mossy rim shows round the shoulders from the front
    d.v(2, top - 1, top + 4, pal("khaki")), d.v(13, top - 1, top + 4, pal("olive"));
    d.p(2, top + 1, pal("green")), d.p(13, top + 3, pal("moss"));
  }
  if (p.has("soot")) {
    // smudges of soot on the cheek and the clothes
    const Rgb K = pal("ash");
    if (facing == 1) d.p(5, hy + 6, K), d.p(6, hy + 6, pal("stone")), d.p(9, top + 3, K);
    else if (facing == 2) d.p(5, hy + 6, K), d.p(6, hy + 5, pal("stone")), d.p(7, top + 2, K);
    else d.p(5, top + 2, K), d.p(10, top + 1, K), d.p(9, hy + 6, K);
  }
  if (p.has("worn")) {
    // old armour: bright scratches and a dent or two of rust
    const Rgb W = pal("silver"), R = pal("brown");
    if (facing == 1) d.p(6, top + 1, W), d.p(9, top + 2, R), d.p(5, top + 3, R), d.p(10, top, W);
    else if (facing == 2) d.p(6, top + 1, W), d.p(8, top + 2, R), d.p(7, top + 3, R);
    else d.p(5, top + 1, W), d.p(10, top + 2, R), d.p(6, top + 3, R), d.p(9, top + 1, W);
  }
}

}  // namespace

// Builds one 16x16 frame: facing 1 front, 2 left, 3 back and 4 the left frame mirrored, with frame
// picking the stride. Everything goes into a single part, so layering is purely draw order. The
// outline runs before the echo pass, which recolours the rim.
Canvas walker(const Person& p, int facing, int frame) {
  if (facing == 4) return mirrored(walker(p, 2, frame));
  Painter pt(16, 16);
  Pix d{pt};
  // A child's head starts two rows lower, and everything placed from hy moves with it.
  const int hy = p.has("child") ? 3 : 1;
  // From behind, the item is drawn first so the body covers its lower part.
  if (facing == 3) item(d, p, facing, hy);
  if (facing == 1) body_down(d, p, frame, false);
  else if (facing == 2) body_left(d, p, frame);
  else body_down(d, p, frame, true);
  head(d, p, facing, hy, frame);
  hat(d, p, facing, hy);
  extras(d, p, facing, hy, frame);
  // From the front and in profile the item goes last, so it lies over body and extras.
  if (facing != 3) item(d, p, facing, hy);
  // No new part is started here, so every drawn pixel has the same owner and only the outer rim
  // applies.
  pt.outline(false);
  if (p.has("echo")) {
    // an echo of someone long gone: a pale rim instead of the dark one, and
    // the hem thinning into nothing, every other pixel gone on the last rows
    Canvas& c = pt.pic;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const Rgb v = c.get(x, y);
        if (v == KEY_RGB) continue;
        // Matches by colour, so any pixel equal to OUTLINE is recoloured too, such as a mossy
        // shell's "night" crack when that is the rim colour. The rim becomes silver above row 12
        // and ice from row 12 down.
        if (v == OUTLINE) c.set(x, y, y < 12 ? pal("silver") : pal("ice"));
        // Rows 12 to 15 lose every other pixel in a checkerboard, and adding frame shifts it each
        // frame: on frame 0, (4,12) is cleared and (5,12) kept.
        if (y >= 12 && (x + y + frame) % 2 == 0) c.set(x, y, KEY_RGB);
      }
  }
  return pt.pic;
}
