// The sheet programs of the sheet builder. Each paints one picture sheet of
// the game from the text sources under content/ (grids, the tile table).
#pragma once
#include <string>

#include "art.h"

struct SheetContext {
  std::string content;  // the content/ folder
  std::string out;      // the output file (some sheets write more than one)
};

Canvas build_system(const SheetContext& ctx);
Canvas build_object(const SheetContext& ctx);
Canvas build_battle_bg(const SheetContext& ctx);
Canvas build_dissolve(const SheetContext& ctx);
// Effect sheet n = 1..10.
Canvas build_effect(const SheetContext& ctx, int n);
Canvas build_title(const SheetContext& ctx);
// Map tile sheet n = 1..5 (5 = the object tiles).
Canvas build_map_sheet(const SheetContext& ctx, int n);

// A sample map painted from a layout file of tile names (for docs only).
Canvas build_sample(const SheetContext& ctx, const std::string& layout);

// Loads a grid file of content/pictures/ or stops the tool.
std::map<std::string, Canvas> grids_of(const SheetContext& ctx, const std::string& file);
