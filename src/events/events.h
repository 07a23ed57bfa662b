// Event slots, the end of an event, warps and recovery: what the field and
// the scripts of each map are built from.
#pragma once
#include <cstdint>

#include "field/field.h"
#include "stats/stats.h"

// One pass of every map's script section (only the current map's acts).
void run_event_scripts();
// Hands the field its per-frame script pass (start-up).
void install_event_scripts();

// Slots.
void place_slot(int32_t slot, int32_t x, int32_t y);
void configure_slot(int32_t slot, int32_t sprite, int32_t trigger, int32_t dir, int32_t speed,
                    int32_t walk_on, int32_t turns);
void end_event();

// Map change with its transitions; the warp tile that leads to it.
void warp(int32_t map, int32_t x, int32_t y, int32_t out_effect, int32_t in_effect);
void warp_event(int32_t slot, int32_t x, int32_t y, int32_t sprite, int32_t map, int32_t dest_x,
                int32_t dest_y, int32_t out_effect, int32_t in_effect, int32_t show_banner,
                const char* banner);
// Puts the party on a map and tile as a warp does, without any frames.
void place_party(int32_t map, int32_t x, int32_t y);


// The sprite value of an invisible slot (cell 1000 holds no picture).
constexpr int32_t SPRITE_NONE = 1000;
