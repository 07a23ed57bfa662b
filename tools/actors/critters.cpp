// Animals and field monsters as 16×16 character grids. A critter lists its
// colours ("colors a=name b=name ...", '.' is empty) and up to six frames:
// down0 down1 left0 left1 up0 up1. Missing frames fall back: down1 to
// down0, left to down, up to down. Facing right is the left frames mirrored.
// The dark rim is added around each frame.
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "actors.h"
#include "paint.h"

namespace {

struct Critter {
  std::map<char, Rgb> colours;
  std::map<std::string, std::vector<std::string>> frames;
};
std::map<std::string, Critter> g_critters;

}  // namespace

bool load_critters(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "actors: cannot read %s\n", path.c_str());
    return false;
  }
  std::string line;
  Critter* cur = nullptr;
  std::vector<std::string>* frame = nullptr;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string word;
    ls >> word;
    if (word == "critter") {
      std::string id;
      ls >> id;
      cur = &g_critters[id];
      frame = nullptr;
    } else if (word == "colors" && cur) {
      std::string kv;
      while (ls >> kv)
        if (kv.size() > 2 && kv[1] == '=') cur->colours[kv[0]] = pal(kv.substr(2));
    } else if (cur && (word == "down0" || word == "down1" || word == "left0" || word == "left1" ||
                       word == "up0" || word == "up1")) {
      frame = &cur->frames[word];
    } else if (cur && frame && line.size() == 16) {
      frame->push_back(line);
    } else {
      std::fprintf(stderr, "%s:%d: unexpected line\n", path.c_str(), n);
      return false;
    }
  }
  for (auto& [id, c] : g_critters)
    for (auto& [name, rows] : c.frames)
      if (rows.size() != 16) {
        std::fprintf(stderr, "%s: critter %s frame %s has %zu rows\n", path.c_str(), id.c_str(), name.c_str(),
                     rows.size());
        return false;
      }
  return true;
}

bool critter_frame(const std::string& id, int facing, int frame, Canvas& out) {
  auto it = g_critters.find(id);
  if (it == g_critters.end()) return false;
  const Critter& c = it->second;
  auto pick = [&](const std::string& dir) -> const std::vector<std::string>* {
    for (const std::string& name : {dir + char('0' + frame), dir + "0"}) {
      auto f = c.frames.find(name);
      if (f != c.frames.end()) return &f->second;
    }
    return nullptr;
  };
  const std::vector<std::string>* rows = nullptr;
  const std::string dir = (facing == 2 || facing == 4) ? "left" : (facing == 3 ? "up" : "down");
  if (facing == 2 || facing == 4) rows = pick("left");
  if (facing == 3) rows = pick("up");
  if (!rows) rows = pick("down");
  if (!rows) return false;
  std::vector<std::string> grid = *rows;
  // No back drawn: the front without its face (the small marks of eyes and
  // mouth take the body's colour), so walking away never shows a face.
  if (facing == 3 && !c.frames.count("up0")) {
    std::map<char, int> count;
    for (const std::string& r : grid)
      for (char ch : r)
        if (ch != '.') ++count[ch];
    char body = '.';
    for (const auto& [ch, n] : count)
      if (body == '.' || n > count[body]) body = ch;
    for (int y = 0; y < 12; ++y)
      for (char& ch : grid[size_t(y)])
        if (ch != '.' && count[ch] <= 6) ch = body;
  }
  // No second step drawn: the first one a pixel higher, a hop.
  if (frame == 1 && !c.frames.count(dir + "1")) {
    grid.erase(grid.begin());
    grid.push_back(std::string(16, '.'));
  }
  rows = &grid;
  Painter pt(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const char ch = (*rows)[y][x];
      if (ch == '.') continue;
      auto col = c.colours.find(ch);
      pt.dot(x, y, col == c.colours.end() ? Rgb{255, 0, 255} : col->second);
    }
  pt.outline(false);
  out = (facing == 4 && (c.frames.count("left0"))) ? mirrored(pt.pic) : pt.pic;
  return true;
}
