// Shared entry points of the actor sheet builder.
#pragma once
#include <map>
#include <string>

#include "bmp.h"

// Small creatures drawn as character grids (content/actors/critters.txt):
// a 16×16 walking frame by facing 1..4 and frame 0..1; false if unknown.
bool load_critters(const std::string& path);
bool critter_frame(const std::string& id, int facing, int frame, Canvas& out);

// Every monster picture into the monster sheets; false on a bad source.
bool build_monster_sheets(const std::string& content_dir, const std::string& out_dir);
