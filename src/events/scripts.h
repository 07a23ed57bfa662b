// The script sections of the maps.
#pragma once
#include <cstdint>

#include "events/events.h"
#include "map_points.h"

void script_map_1();
void script_map_2();
void script_map_3();
void script_map_4();
void script_map_5();
void script_map_15();

// A warp tile on a named point; the destination is another named point.
inline void warp_tile(int32_t slot, MapPoint at, int32_t map, MapPoint to, int32_t out_effect,
                      int32_t in_effect, int32_t show_banner = 0, const char* banner = "") {
  warp_event(slot, at.x, at.y, SPRITE_NONE, map, to.x, to.y, out_effect, in_effect, show_banner, banner);
}
// The tile one step below a point (where the party stands after coming out
// of a door).
inline MapPoint below(MapPoint p) { return MapPoint{p.x, p.y + 1}; }
