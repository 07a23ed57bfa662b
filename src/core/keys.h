// The ten keys of the game, the held flags and the shared press latches.
#pragma once
#include <cstdint>

enum KeySlot : int32_t {
  KEY_Z = 0,
  KEY_X = 1,
  KEY_C = 2,
  KEY_T = 3,
  KEY_SPACE = 4,
  KEY_ESC = 5,
  KEY_UP = 6,
  KEY_DOWN = 7,
  KEY_LEFT = 8,
  KEY_RIGHT = 9,
};
constexpr int32_t KEY_COUNT = 10;

// Scan codes the keyboard is asked about, by slot.
extern const int32_t key_scan_code[KEY_COUNT];

extern int32_t key_held[KEY_COUNT];
extern int32_t key_latch[KEY_COUNT];

// Samples the ten keys into key_held; touches no latch.
void read_keys();

// The press rule without acting: clears the latch of a key that is up and
// returns 1 when the key is down and not latched. The caller sets the latch
// as part of its action (some actions set it only when they succeed).
int32_t key_pressed(int32_t slot);

// The press rule with the latch taken at once: 1 exactly once per press.
int32_t key_take(int32_t slot);

// Resets both tables (start-up and tests).
void reset_keys();
