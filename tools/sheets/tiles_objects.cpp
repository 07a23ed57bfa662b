// Object pictures (event-slot sprites on the key colour): chests, doors,
// the portal, signs and the rest of objects.txt.
#include <cmath>

#include "tiles.h"

namespace {

// Centres an outlined sprite on an empty 16×16 cell, standing on its bottom.
Canvas standing(const Canvas& sprite) {
  const Canvas s = outlined(sprite);
  Canvas c(16, 16);
  // Find the last non-empty row so the object stands on the cell's bottom.
  int last = 0;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (!(s.get(x, y) == KEY_RGB)) last = y;
  c.blit(s, (16 - s.w) / 2, 15 - last);
  return c;
}

Canvas swap(Canvas c, std::initializer_list<std::pair<const char*, const char*>> pairs) {
  for (const auto& p : pairs) recolor(c, pal(p.first), pal(p.second));
  return c;
}

}  // namespace

void add_object_tiles(TileSet& set, const Grids& g) {
  const char* direct[] = {"signpost", "chest", "chest_open", "pot", "barrel", "crate", "crystal", "lectern",
                          "switch", "lever", "statue", "tombstone", "campfire", "notice_board", "door",
                          "iron_door", "bars", "boulder", "torch", "orb", "sword_stone", "lantern", "herb",
                          "remains", "rune_stone", "anchor", "flower_pot", "ladder", "ice_block"};
  for (const char* name : direct) {
    const Canvas s = grid(g, name);
    set[name] = [s] { return standing(s); };
  }
  // The rare chest: red lacquer with gold bands.
  const Canvas chest = grid(g, "chest"), chest_open = grid(g, "chest_open");
  set["chest_rare"] = [chest] {
    return standing(swap(chest, {{"brown", "red"}, {"umber", "plum"}, {"tan", "rose"}, {"ochre", "yellow"}}));
  };
  set["chest_rare_open"] = [chest_open] {
    return standing(swap(chest_open, {{"brown", "red"}, {"umber", "plum"}, {"tan", "rose"}, {"ochre", "yellow"}}));
  };
  const Canvas crystal = grid(g, "crystal");
  set["dark_crystal"] = [crystal] {
    return standing(swap(crystal, {{"white", "pink"}, {"ice", "rose"}, {"cyan", "red"}, {"sky", "red"}, {"blue", "plum"}, {"navy", "night"}}));
  };
  set["sparkle"] = [] {
    Canvas c(16, 16);
    line(c, 8, 4, 8, 12, pal("yellow"));
    line(c, 4, 8, 12, 8, pal("yellow"));
    line(c, 6, 6, 10, 10, pal("white"));
    line(c, 10, 6, 6, 10, pal("white"));
    c.set(8, 8, pal("white"));
    c.set(8, 4, pal("white")), c.set(8, 12, pal("white")), c.set(4, 8, pal("white")), c.set(12, 8, pal("white"));
    return c;
  };
  set["portal"] = [] {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const double dx = x - 7.5, dy = (y - 7.5) * 1.0;
        const double r = std::hypot(dx, dy);
        if (r > 7.6) continue;
        // A spiral: the angle plus the radius picks the band.
        const double a = std::atan2(dy, dx) + r * 0.7;
        const int band = int(std::floor((a + 3.14159) / (3.14159 / 3))) % 3;
        const char* cols[3] = {"purple", "pink", "plum"};
        Rgb col = pal(cols[(band + 3) % 3]);
        if (r < 2.2) col = pal("white");
        else if (r < 3.4) col = pal("pink");
        else if (r > 6.7) col = pal("night");
        c.set(x, y, col);
      }
    return c;
  };
}
