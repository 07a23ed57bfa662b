// Drawing kit of the sheet builder: the game's palette by colour name,
// pixel-art grids read from text, and a few small painting helpers
// (deterministic noise, outlines, lines, discs) that the sheet programs use.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "bmp.h"

// ---- palette ---------------------------------------------------------------
// Loads content/palette.txt ("name hex" lines). Returns false on a bad file.
bool load_palette(const std::string& path);
// The colour of a palette name; an unknown name stops the tool with a message.
Rgb pal(const std::string& name);
// Moves every colour that is not in the palette to its nearest palette
// colour (or, with dither, to an ordered mix of the two nearest), so every
// sheet keeps to the one palette however its painters blend.
void snap_to_palette(Canvas& c, bool dither);
// A mix of two colours, t in 0..256 (0 = a, 256 = b).
Rgb mix(Rgb a, Rgb b, int t);
inline Rgb mixp(const char* a, const char* b, int t) { return mix(pal(a), pal(b), t); }

// ---- pixel-art grids ---------------------------------------------------------
// A grid file holds blocks:
//   sprite NAME W H
//   colors k=night w=white ...      ('.' is always the transparent key)
//   W characters per row, H rows
// Lines starting with '#' are comments. Returns false (after printing the
// line) on a malformed file.
bool load_grids(const std::string& path, std::map<std::string, Canvas>& out);
// The named grid of the loaded set; stops the tool when missing.
const Canvas& grid(const std::map<std::string, Canvas>& set, const std::string& name);

[[noreturn]] void die(const std::string& message);

// ---- painting ------------------------------------------------------------------
// Deterministic hash noise 0..255 of a position and a seed.
int hash_noise(int x, int y, int seed);
// Smooth value noise 0..255 with a cell size (period must divide the tile
// size for the result to tile seamlessly); wraps at period.
int smooth_noise(int x, int y, int cell, int period, int seed);

// Draws a dark outline around every opaque pixel (4-neighbours) that
// touches the key colour.
void outline(Canvas& c, Rgb ink);
// Mirror copy, rotations of square canvases.
Canvas flip_x(const Canvas& c);
Canvas flip_y(const Canvas& c);
Canvas rotate_cw(const Canvas& c);
// Part of a canvas.
Canvas crop(const Canvas& c, int x, int y, int w, int h);
// Replaces one colour by another.
void recolor(Canvas& c, Rgb from, Rgb to);

void line(Canvas& c, int x0, int y0, int x1, int y1, Rgb col);
void disc(Canvas& c, int cx, int cy, int r, Rgb col);
void ring(Canvas& c, int cx, int cy, int r, Rgb col);
// Filled ellipse in the box (x, y, w, h).
void ellipse(Canvas& c, int x, int y, int w, int h, Rgb col);
