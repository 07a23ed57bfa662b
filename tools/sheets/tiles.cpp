// The map tile sheets: reads the tile table (content/tiles/tiles.txt) and
// the object list (objects.txt) and paints each named tile at its place.
#include <fstream>
#include <sstream>

#include "sheets.h"
#include "tiles.h"

namespace {

struct Entry {
  int code;
  std::string name;
};

// Reads code and name of every line of a tab-separated table.
std::vector<Entry> read_table(const std::string& path) {
  std::ifstream in(path);
  if (!in) die("cannot read " + path);
  std::vector<Entry> out;
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream ls(text);
    Entry e{};
    if (!(ls >> e.code >> e.name)) die("bad line in " + path + ": " + text);
    out.push_back(e);
  }
  return out;
}

}  // namespace

void add_ground_tiles(TileSet& set, const Grids& g) {
  add_world_tiles(set, g);
  add_town_tiles(set, g);
  add_cave_tiles(set, g);
  add_hall_tiles(set, g);
  add_town_extras(set, g);
  add_world_extras(set, g);
  add_cave_extras(set, g);
  add_hall_extras(set, g);
  add_world_lands(set, g);
  add_world_edges(set, g);
  add_place_tiles(set, g);
}

Canvas build_map_sheet(const SheetContext& ctx, int n) {
  if (n < 1 || n > 6) die("no map sheet " + std::to_string(n));
  Grids g;
  for (const char* f : {"tiles_world.txt", "tiles_objects.txt"})
    if (!load_grids(ctx.content + "/pictures/" + f, g)) die(std::string("bad grid file ") + f);
  // Ground tiles and object pictures are separate name spaces: "door" is a
  // doorway tile and also the locked-door object.
  TileSet set;
  if (n == 5) {
    add_object_tiles(set, g);
  } else {
    add_ground_tiles(set, g);
  }

  auto paint = [&](const std::string& name) {
    auto it = set.find(name);
    if (it == set.end()) die("no painter for tile '" + name + "'");
    Canvas c = it->second();
    if (c.w != 16 || c.h != 16) die("tile '" + name + "' is not 16x16");
    return c;
  };

  if (n == 5) {
    Canvas sheet(256, 48);
    for (const Entry& e : read_table(ctx.content + "/tiles/objects.txt")) {
      const int i = e.code - 6001;
      if (i < 0 || i >= 34) die("object cell out of range: " + e.name);
      sheet.blit(paint(e.name), i < 32 ? 16 * (i % 16) : 16 * (i - 32), i < 32 ? 16 * (i / 16) : 32, false);
    }
    return sheet;
  }
  if (n == 6) {
    // The added sheet: codes 769..799 (the rest of the attribute tables) in
    // rows of six.
    Canvas sheet(96, 96);
    for (const Entry& e : read_table(ctx.content + "/tiles/tiles.txt")) {
      if (e.code < 769) continue;
      if (e.code > 799) die("tile code out of range: " + e.name);
      const int t = e.code - 769;
      sheet.blit(paint(e.name), 16 * (t % 6), 16 * (t / 6), false);
    }
    return sheet;
  }
  Canvas sheet(192, 256);
  for (const Entry& e : read_table(ctx.content + "/tiles/tiles.txt")) {
    if (e.code < 1 || e.code > 799) die("tile code out of range: " + e.name);
    if ((e.code - 1) / 192 + 1 != n) continue;
    const int t = (e.code - 1) % 192;
    const int x = (t < 96 ? 0 : 96) + 16 * (t % 96 % 6), y = 16 * (t % 96 / 6);
    sheet.blit(paint(e.name), x, y, false);
  }
  return sheet;
}
