// The random generator: a linear congruential generator whose upper bits
// give 0..32767.
#include "core/random.h"

namespace {
uint32_t g_random = 1;
}  // namespace

void seed_random(uint32_t seed) { g_random = seed; }
uint32_t random_state() { return g_random; }

int32_t random_next() {
  g_random = g_random * 214013u + 2531011u;
  return static_cast<int32_t>((g_random >> 16) & 0x7FFFu);
}
