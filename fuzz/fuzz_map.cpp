// The map loader: any bytes as a map file (the first byte chooses the
// attribute file or a place), then a walk over the loaded ground by the
// terrain rule in every vehicle, and the field drawn along the way.
#include "app/app.h"
#include "core/frame.h"
#include "field/field.h"
#include "field/map.h"
#include "fuzz_common.h"

namespace {
int32_t byte_at(const uint8_t* data, size_t size, size_t i) { return size ? data[i % size] : 0; }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_kit(NOVARETH_GAME_DIR, ARCHIVE_KEY);
  load_game_data();
  load_map_file(0);
  map_size = 399;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > static_cast<size_t>(MAPFILE_PLACE_BYTES) + 64) return 0;
  const int32_t n = data[0] % 4 == 0 ? 0 : 1 + data[0] % 48;
  load_map_bytes(n, data + 1, static_cast<int32_t>(size - 1));
  reset_map_events(n);
  MapState& m = map_state;
  m = MapState{};
  m.map_number = n == 0 ? 1 : n;
  m.party_x = (byte_at(data, size, 1) * 7) % map_size;
  m.party_y = (byte_at(data, size, 2) * 5) % map_size;
  m.facing = 1 + byte_at(data, size, 3) % 4;
  const int32_t vehicle = byte_at(data, size, 4) % 3;
  m.ship_state = vehicle == 1 ? 2 : 0;
  m.airship_state = vehicle == 2 ? 2 : 0;
  m.ship_x = m.airship_x = m.party_x;
  m.ship_y = m.airship_y = m.party_y;
  kit_select_target(screen_image);
  for (int32_t step = 0; step < 48; ++step) {
    const int32_t dir = 1 + byte_at(data, size, 5 + static_cast<size_t>(step)) % 4;
    const int32_t dx = dir == DIR_LEFT ? -1 : dir == DIR_RIGHT ? 1 : 0;
    const int32_t dy = dir == DIR_UP ? -1 : dir == DIR_DOWN ? 1 : 0;
    const int32_t x = m.party_x + dx, y = m.party_y + dy;
    m.facing = dir;
    zone_at(x, y);
    if (tile_blocked(x, y) == 0) {
      m.party_x = (x + map_size) % map_size;
      m.party_y = (y + map_size) % map_size;
    }
    if (step % 16 == 0) {
      m.step_remaining = step % 17;
      kit_clear();
      draw_field();
    }
  }
  return 0;
}
