// Dump fields of the map state.
#include <cstdio>
#include <cstring>

#include "core/dump.h"
#include "field/field.h"

// The story flags go out as a comma list of the indexes that are set, counting from 1 since index
// 0 is never used; with flags 3 and 66 set the value is "3,66".
void dump_field(DumpSink& sink) {
  const MapState& m = map_state;
  sink.add_int("map", m.map_number);
  sink.add_int("x", m.party_x);
  sink.add_int("y", m.party_y);
  sink.add_int("facing", m.facing);
  char flags[DumpSink::VALUE_SIZE];
  flags[0] = 0;
  size_t len = 0;
  for (int32_t i = 1; i < STORY_SIZE; ++i) {
    if (story_flags[i] == 0) continue;
    char item[16];
    const int n = std::snprintf(item, sizeof item, "%s%d", len ? "," : "", static_cast<int>(i));
    // snprintf's count leaves out the terminator and the check keeps a byte for it, so each
    // memcpy, which copies the terminator too, leaves the list ended; once an item will not fit,
    // the list stops at the last whole item and keeps only the lowest indexes.
    if (n < 0 || len + static_cast<size_t>(n) + 1 > sizeof flags) break;
    std::memcpy(flags + len, item, static_cast<size_t>(n) + 1);
    len += static_cast<size_t>(n);
  }
  sink.add("flags", flags);
  // The story values that are not 0, as index:value.
  char values[DumpSink::VALUE_SIZE];
  values[0] = 0;
  len = 0;
  for (int32_t i = 1; i < STORY_SIZE; ++i) {
    if (story_values[i] == 0) continue;
    char item[32];
    // With story_values[5] at 2 and story_values[12] at -1 this builds "5:2,12:-1".
    const int n = std::snprintf(item, sizeof item, "%s%d:%d", len ? "," : "", static_cast<int>(i),
                                static_cast<int>(story_values[i]));
    if (n < 0 || len + static_cast<size_t>(n) + 1 > sizeof values) break;
    std::memcpy(values + len, item, static_cast<size_t>(n) + 1);
    len += static_cast<size_t>(n);
  }
  sink.add("values", values);
  sink.add_int("step", m.step_remaining);
  sink.add_int("ship", m.ship_state);
  sink.add_int("ship_x", m.ship_x);
  sink.add_int("ship_y", m.ship_y);
  sink.add_int("airship", m.airship_state);
  sink.add_int("altitude", m.airship_altitude);
  sink.add_int("airship_x", m.airship_x);
  sink.add_int("airship_y", m.airship_y);
  sink.add_int("event", current_event);
  sink.add_int("battle_starting", battle_starting);
  // zone_at wraps coordinates just off the grid and gives 0 when it cannot place them.
  sink.add_int("zone", zone_at(m.party_x, m.party_y));
}
