// Sample maps: a small layout of named tiles painted into one picture, so
// the tiles can be judged side by side (seams, walls against floors). Not a
// game asset; contact_sheets.sh turns them into the pictures under docs/.
//
// Layout file:
//   legend
//   C ground_name [object_name]   one line per character; the object (an
//   ...                           event-slot sprite) is drawn keyed on top
//   end
//   rows of characters, one tile each
#include <fstream>
#include <sstream>
#include <vector>

#include "sheets.h"
#include "tiles.h"

Canvas build_sample(const SheetContext& ctx, const std::string& layout) {
  Grids g;
  for (const char* f : {"tiles_world.txt", "tiles_objects.txt"})
    if (!load_grids(ctx.content + "/pictures/" + f, g)) die(std::string("bad grid file ") + f);
  TileSet ground, objects;
  add_ground_tiles(ground, g);
  add_object_tiles(objects, g);

  std::ifstream in(layout);
  if (!in) die("cannot read " + layout);
  std::map<char, std::pair<std::string, std::string>> legend;
  std::vector<std::string> rows;
  std::string text;
  bool in_legend = false;
  while (std::getline(in, text)) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    if (text == "legend") { in_legend = true; continue; }
    if (text == "end") { in_legend = false; continue; }
    if (in_legend) {
      std::istringstream ls(text.substr(1));
      std::string a, b;
      ls >> a >> b;
      legend[text[0]] = {a, b};
    } else {
      rows.push_back(text);
    }
  }
  size_t width = 0;
  for (const auto& r : rows) width = std::max(width, r.size());
  if (rows.empty() || width == 0) die("empty sample " + layout);
  Canvas out(int(width) * 16, int(rows.size()) * 16, pal("black"));
  std::map<std::string, Canvas> cache;
  auto paint = [&](TileSet& set, const std::string& name, const char* kind) -> const Canvas& {
    const std::string key = kind + name;
    auto c = cache.find(key);
    if (c != cache.end()) return c->second;
    auto it = set.find(name);
    if (it == set.end()) die("sample uses unknown " + std::string(kind) + " '" + name + "'");
    return cache[key] = it->second();
  };
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      auto it = legend.find(rows[y][x]);
      if (it == legend.end()) die(std::string("sample character without a tile: ") + rows[y][x]);
      out.blit(paint(ground, it->second.first, "tile "), int(x) * 16, int(y) * 16, false);
      if (!it->second.second.empty()) out.blit(paint(objects, it->second.second, "object "), int(x) * 16, int(y) * 16);
    }
  return out;
}
