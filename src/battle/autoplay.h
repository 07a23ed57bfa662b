// A simple player for the battle's command input, used by the replay tool's
// `fight` line and by the fight tool: it attacks the weakest enemy, heals a
// member below a third of its HP with the best skill or item, and defends
// when nothing else will do. It plays through the battle's own keys.
#pragma once
#include <cstdint>

// Keys a simple player would hold on the next frame of the running battle (attack the weakest
// enemy; heal below a third of HP with the best item or skill; defend when nothing else).
// Writes up to max scan codes into out and returns their count.
int32_t battle_autoplay_keys(int32_t* out, int32_t max);

// What the policy has used since the counters were last reset (fight tool).
struct AutoplayCounts {
  int32_t items_used;
  int32_t skills_used;
};
extern AutoplayCounts autoplay_counts;
