// The map files, the grids read from them, where the party is and in what
// vehicle, the event slots of the current map and the story tables.
#pragma once
#include <cstdint>

constexpr int32_t MAP_COUNT = 49;        // map numbers 0..48; 0 is the attribute file
constexpr int32_t GRID_SIZE = 480;       // the tile grid is 480 × 480
constexpr int32_t ZONE_COLS = 24;        // zone blocks across (20 tiles each)
constexpr int32_t ZONE_ROWS = 32;        // zone blocks down (15 tiles each)
constexpr int32_t ZONE_BLOCK_W = 20;
constexpr int32_t ZONE_BLOCK_H = 15;
constexpr int32_t TILE_CODES = 800;      // attribute tables cover codes 0..799
constexpr int32_t TILE_NONE = 0;         // a code no sheet or table has: drawn as nothing, blocked
constexpr int32_t SLOT_COUNT = 200;      // event slots 0..199; 0 is never used
constexpr int32_t STORY_SIZE = 2001;     // story tables 0..2000; 0 is never used

// Byte offsets inside a map file.
constexpr int32_t MAPFILE_ZONE_OFFSET = 1;
constexpr int32_t MAPFILE_TILE_OFFSET = 10001;
constexpr int32_t MAPFILE_PASS_OFFSET = 10001;
constexpr int32_t MAPFILE_TERRAIN_OFFSET = 15001;
constexpr int32_t MAPFILE_PLACE_BYTES = MAPFILE_TILE_OFFSET + 4 * GRID_SIZE * GRID_SIZE;  // 931601
constexpr int32_t MAPFILE_ATTR_BYTES = MAPFILE_TERRAIN_OFFSET + 4 * TILE_CODES;            // 18201

// Passability values.
constexpr int32_t PASS_OPEN = 0;
constexpr int32_t PASS_WATER = 2;
constexpr int32_t TERRAIN_NO_FLYING = 4;  // the flying ship cannot pass over it
// The ship and the flying ship stand on the world map only: a parked vehicle
// is drawn, entered and boarded there and nowhere else.
constexpr int32_t WORLD_MAP = 1;

// Directions everywhere: 1 down, 2 left, 3 up, 4 right.
constexpr int32_t DIR_DOWN = 1, DIR_LEFT = 2, DIR_UP = 3, DIR_RIGHT = 4;

// Where the party is and in what vehicle: 24 words in this order (the save
// file stores several of them by position).
struct MapState {
  int32_t pixel_x;             // 16 × party_x, kept for the save file
  int32_t pixel_y;
  int32_t party_x;
  int32_t party_y;
  int32_t facing;
  int32_t reserved5;           // 2 at a new game
  int32_t step_remaining;      // pixels of the current step still to scroll
  int32_t step_event_latch;    // 1 after a step-on event fired under the party
  int32_t map_number;
  int32_t reserved9;           // 2 at a new game; a loaded save copies the ship state here
  int32_t ship_state;          // 0 none, 1 parked, 2 aboard
  int32_t airship_state;       // 0 none, 1 parked, 2 flying
  int32_t reserved12, reserved13;
  int32_t ship_x;
  int32_t airship_x;
  int32_t reserved16, reserved17;
  int32_t ship_y;
  int32_t airship_y;
  int32_t reserved20, reserved21;
  int32_t airship_altitude;    // 0..16 px above its place
  int32_t airship_transition;  // 0 none, 1 taking off, 2 landing
};
static_assert(sizeof(MapState) == 24 * 4);

struct EventSlot {
  int32_t active;     // 0 free, 1 present
  int32_t dir_set;    // 1 once dir has its first value
  int32_t step;       // pixels of the slot's step still to show
  int32_t timer;      // wanderer's frame counter 1..60
  int32_t saved_dir;  // dir kept while turned towards the party
  int32_t screen_x, screen_y;
  int32_t x, y;
  int32_t sprite;     // still picture; the walking set starts at sprite + 1
  int32_t trigger;    // 0 none, 1 step on / walk into, 2 talk, 3 by itself
  int32_t dir;        // 0 none, 1..4
  int32_t speed;
  int32_t turns;
  int32_t walk_on;    // 0 solid, 1 the party can stand on it
};

extern MapState map_state;
extern EventSlot event_table[SLOT_COUNT];
extern int32_t current_event;
extern int32_t story_flags[STORY_SIZE];
extern int32_t story_values[STORY_SIZE];

// tile_grid[x * 480 + y], zone_grid[zx * 32 + zy].
extern int32_t tile_grid[GRID_SIZE * GRID_SIZE];
extern int32_t zone_grid[ZONE_COLS * ZONE_ROWS];
extern int32_t tile_passability[TILE_CODES];
extern int32_t tile_terrain[TILE_CODES];
extern int32_t map_size;
extern int32_t map_size_second;  // the second size word; set with map_size, read by nobody
extern const int32_t map_music[MAP_COUNT];

// Map file path of a map number ("Map/MapData_007.dat"), relative to the game folder.
void map_file_path(int32_t n, char* out, int32_t out_size);

// Reads map n: the attribute tables for 0, the zone and tile grids otherwise.
// A missing file prints "ファイルオープンエラー" and changes nothing; a short
// file repeats the last value read.
void load_map_file(int32_t n);
// The same from the bytes of a map file already in memory (size bytes; a
// size past the layout reads only the layout).
void load_map_bytes(int32_t n, const uint8_t* data, int32_t size);

// Empties the event slots on a map entry.
void reset_map_events(int32_t n);

// 0 when (x, y) may be entered by the party (or a walking slot). Leaving the
// ship happens here: a step from the ship onto open land parks it.
int32_t tile_blocked(int32_t x, int32_t y);

// Tile code and zone code of a tile (bounds-safe helpers). tile_at gives
// TILE_NONE off the grid and for a code outside the tile table.
int32_t tile_at(int32_t x, int32_t y);
int32_t zone_at(int32_t x, int32_t y);
