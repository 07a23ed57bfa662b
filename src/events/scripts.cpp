// One pass of every map's script section, in the fixed order of the table;
// only the current map's section acts. A new map adds its file and one row.
#include "events/scripts.h"

#include "field/map.h"

namespace {

struct ScriptSection {
  int32_t map;
  void (*run)();
};

// The order in which the sections run each frame.
const ScriptSection SCRIPT_TABLE[] = {
    {15, script_map_15},
    {1, script_map_1},
    {2, script_map_2},
    {3, script_map_3},
    {4, script_map_4},
    {5, script_map_5},
    {6, script_map_6},
    {7, script_map_7},
    {8, script_map_8},
    {9, script_map_9},
    {10, script_map_10},
    {11, script_map_11},
    {12, script_map_12},
    {13, script_map_13},
    {14, script_map_14},
    {16, script_map_16},
    {17, script_map_17},
    {18, script_map_18},
    {19, script_map_19},
    {20, script_map_20},
    {21, script_map_21},
    {22, script_map_22},
    {23, script_map_23},
    {24, script_map_24},
    {25, script_map_25},
    {26, script_map_26},
    {27, script_map_27},
    {28, script_map_28},
    {29, script_map_29},
    {30, script_map_30},
    {31, script_map_31},
    {33, script_map_33},
    {34, script_map_34},
    {35, script_map_35},
    {36, script_map_36},
    {37, script_map_37},
    {38, script_map_38},
    {39, script_map_39},
};

}  // namespace

void install_event_scripts() { set_script_pass(run_event_scripts); }

int32_t script_section_map = 0;

void run_event_scripts() {
  // The map is read anew for every row: a section that warps hands the rest
  // of the pass to the sections of the new map, as the fixed order has it.
  // The rest of the section that warped places nothing on the new map.
  const int32_t outer = script_section_map;
  for (const ScriptSection& s : SCRIPT_TABLE)
    if (map_state.map_number == s.map) {
      script_section_map = s.map;
      s.run();
    }
  script_section_map = outer;
}
