// Map tile painters: each tile name of content/tiles/tiles.txt (and each
// object of objects.txt) has a small program that paints its 16×16 picture.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "art.h"

using TilePainter = std::function<Canvas()>;
using TileSet = std::map<std::string, TilePainter>;
using Grids = std::map<std::string, Canvas>;

void add_world_tiles(TileSet& set, const Grids& g);
void add_town_tiles(TileSet& set, const Grids& g);
void add_cave_tiles(TileSet& set, const Grids& g);
void add_hall_tiles(TileSet& set, const Grids& g);
void add_object_tiles(TileSet& set, const Grids& g);
// Further ground tiles added after the first sets, by theme.
void add_town_extras(TileSet& set, const Grids& g);
void add_world_extras(TileSet& set, const Grids& g);
void add_cave_extras(TileSet& set, const Grids& g);
void add_hall_extras(TileSet& set, const Grids& g);
// Ground kinds for shores, roads and icons; animation frames of the world.
void add_world_lands(TileSet& set, const Grids& g);
// Edges of mountain ranges, hills, snowy pines and bamboo; the kappa valley's icon.
void add_world_edges(TileSet& set, const Grids& g);
// Scenery of every kind of place of the story (tiles_places.cpp).
void add_place_tiles(TileSet& set, const Grids& g);
// Every ground tile painter (all of the above but the objects).
void add_ground_tiles(TileSet& set, const Grids& g);

// ---- shared helpers ----------------------------------------------------------
// A seamless 16×16 texture: each pixel picks one of the colours by smooth
// noise plus grain; colours go from dark to light.
Canvas texture(std::initializer_list<const char*> colors, int seed, int cell = 4, int grain = 40);
// Copies a sprite onto a tile with wrap-around, so the tile stays seamless.
void wrap_blit(Canvas& tile, const Canvas& sprite, int x, int y);
// A grid sprite with a dark outline, placed on a base.
Canvas on(const Canvas& base, const Canvas& sprite, int x = 0, int y = 0);
// Adds the outline ink to a sprite copy.
Canvas outlined(const Canvas& sprite);
// Sprinkles single pixels of a colour with probability p/256.
void speckle(Canvas& c, const char* color, int p, int seed);
// Horizontal brick courses.
Canvas bricks(const char* mortar, const char* face, const char* light, int bw, int bh, int seed);
// Planks along x (vertical = false) or y.
Canvas planks(const char* dark, const char* mid, const char* light, bool vertical, int seed);
// Marks a tile as a wall seen from the front: a lit coping along the top
// (rows 0..2), its shadow on row 3, and a dark foot line at the bottom.
void wall_cap(Canvas& c, const char* top, const char* light, const char* shadow);
// A bevelled block edge: light on top/left, dark on bottom/right.
void bevel(Canvas& c, int x, int y, int w, int h, const char* light, const char* dark);
