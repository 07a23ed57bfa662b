// The game's one random generator: 0..32767, reproducible from a seed.
#pragma once
#include <cstdint>

void seed_random(uint32_t seed);
int32_t random_next();
uint32_t random_state();
