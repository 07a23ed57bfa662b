// The ten keys: sampling and the press rule.
#include "core/keys.h"

#include "platform/kit.h"

// Each slot's scan code is listed in KeySlot order.
const int32_t key_scan_code[KEY_COUNT] = {44, 45, 46, 20, 57, 1, 200, 208, 203, 205};

int32_t key_held[KEY_COUNT];
int32_t key_latch[KEY_COUNT];

void read_keys() {
  for (int32_t slot = 0; slot < KEY_COUNT; ++slot)
    key_held[slot] = kit_key_down(key_scan_code[slot]) == 1 ? 1 : 0;
}

// An out-of-range slot reports 0; a key that is up clears its latch, so the next press counts
// again.
int32_t key_pressed(int32_t slot) {
  if (slot < 0 || slot >= KEY_COUNT) return 0;
  if (key_held[slot] != 1) {
    key_latch[slot] = 0;
    return 0;
  }
  return key_latch[slot] == 0;
}

// Once the latch is set, later calls return 0 until read_keys sees the key up.
int32_t key_take(int32_t slot) {
  if (!key_pressed(slot)) return 0;
  key_latch[slot] = 1;
  return 1;
}

void reset_keys() {
  for (int32_t slot = 0; slot < KEY_COUNT; ++slot) key_held[slot] = key_latch[slot] = 0;
}
