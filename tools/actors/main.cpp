// novareth-actors CONTENT_DIR DATA1_DIR
//
// Draws the pictures of people and creatures: the walking sprites sheet,
// the faces, the battle and full figures, the magic-shop keeper and the
// monster sheets. Sources are in CONTENT_DIR (palette.txt, actors/*,
// monster_roster.txt); sheets are written into DATA1_DIR.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "actors.h"
#include "people.h"
#include "sprite_blocks.h"

namespace {

std::map<std::string, Person> g_people;

bool write(const std::string& dir, const char* name, const Canvas& c) {
  if (write_bmp24(dir + "/" + name, c)) return true;
  std::fprintf(stderr, "actors: cannot write %s/%s\n", dir.c_str(), name);
  return false;
}

bool sprite_frame(const std::string& id, int facing, int frame, Canvas& out) {
  auto it = g_people.find(id);
  if (it != g_people.end()) {
    out = walker(it->second, facing, frame);
    return true;
  }
  return critter_frame(id, facing, frame, out);
}

// The table rows "| first cell | id | ... |" of sprites.md say who is drawn where.
bool build_char_sheet(const std::string& content, const std::string& out) {
  const std::string path = content + "/actors/sprites.md";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "actors: cannot read %s\n", path.c_str());
    return false;
  }
  Canvas sheet(320, 640);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.size() < 2 || line[0] != '|' || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
    std::istringstream ls(line.substr(1));
    std::string cell_text, id;
    std::getline(ls, cell_text, '|');
    std::getline(ls, id, '|');
    id = id.substr(id.find_first_not_of(" `"));
    id = id.substr(0, id.find_first_of(" `"));
    int x = 0, y = 0;
    const int first = std::atoi(cell_text.c_str());
    if (!block_corner(first, x, y)) {
      std::fprintf(stderr, "%s:%d: %d is not the first cell of a block\n", path.c_str(), n, first);
      return false;
    }
    for (int facing = 1; facing <= 4; ++facing)
      for (int frame = 0; frame < 2; ++frame) {
        Canvas c;
        if (!sprite_frame(id, facing, frame, c)) {
          std::fprintf(stderr, "%s:%d: nobody called '%s'\n", path.c_str(), n, id.c_str());
          return false;
        }
        place(sheet, c, x + 16 * frame, y + 16 * (facing - 1));
      }
  }
  return write(out, "ZEPHRA_char01.bmp", sheet);
}

// Roster entries 1..14 by the ids of people.txt.
const char* const PARTY[15] = {"",        "yuina",  "lisette", "mizuha", "amane", "karin",  "shion", "setsuna",
                               "homura",  "minamo", "kokone",  "fuyune", "seira", "kureha", "hinagi"};

bool need(const char* id) {
  if (g_people.count(id)) return true;
  std::fprintf(stderr, "actors: people.txt has no [%s]\n", id);
  return false;
}

bool build_people_sheets(const std::string& out) {
  for (int e = 1; e <= 14; ++e)
    if (!need(PARTY[e])) return false;
  if (!need("keeper")) return false;
  const Person& keeper = g_people["keeper"];

  // faces: entries 1..11 along the top row, 12..14 below, the keeper under them
  Canvas faces(528, 144);
  for (int e = 1; e <= 14; ++e) {
    const int x = e <= 11 ? 48 * (e - 1) : 48 * (e - 12), y = e <= 11 ? 0 : 48;
    place(faces, face_picture(g_people[PARTY[e]]), x, y);
  }
  place(faces, face_picture(keeper), 0, 96);

  // full figures: entries 1..10 on the first sheet, 11 and 12 on the second
  Canvas stand1(640, 416), stand2(256, 208);
  for (int e = 1; e <= 12; ++e) {
    const Canvas f = stance_picture(g_people[PARTY[e]], 128, 208, 204, false);
    if (e <= 10) place(stand1, f, 128 * ((e - 1) % 5), 208 * ((e - 1) / 5));
    else place(stand2, f, 128 * (e - 11), 0);
  }

  // battle figures: cells 2921.. in a 6×2 grid; entry 7 is drawn in the
  // eighth place and entry 8 in the seventh
  Canvas battle(192, 160);
  for (int e = 1; e <= 12; ++e) {
    const int place_no = e == 7 ? 8 : (e == 8 ? 7 : e);
    place(battle, stance_picture(g_people[PARTY[e]], 32, 80, 77, true), 32 * ((place_no - 1) % 6),
          80 * ((place_no - 1) / 6));
  }

  return write(out, "ZEPHRA_Face.bmp", faces) && write(out, "ZEPHRA_stand01.bmp", stand1) &&
         write(out, "ZEPHRA_stand02.bmp", stand2) && write(out, "BattleStand00.bmp", battle) &&
         write(out, "ZEPHRA_event001C.bmp", bust_picture(keeper, 160, 160));
}

}  // namespace

std::map<std::string, Person>& people_table() { return g_people; }

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: novareth-actors CONTENT_DIR DATA1_DIR\n");
    return 2;
  }
  const std::string content = argv[1], out = argv[2];
  if (!load_palette(content + "/palette.txt")) {
    std::fprintf(stderr, "actors: cannot read %s/palette.txt\n", content.c_str());
    return 1;
  }
  if (!load_people(content + "/actors/people.txt", g_people) || !load_critters(content + "/actors/critters.txt"))
    return 1;
  if (!build_char_sheet(content, out) || !build_people_sheets(out) || !build_monster_sheets(content, out)) return 1;
  return 0;
}
