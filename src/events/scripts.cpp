// One pass of every map's script section, in a fixed order; only the
// current map's section acts.
#include "events/scripts.h"

#include "field/map.h"

void run_event_scripts() {
  script_map_15();
  script_map_1();
  script_map_2();
  script_map_3();
  script_map_4();
  script_map_5();
}
