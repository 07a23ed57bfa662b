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

// The same player when it would rather get away: every member picks RUN in a
// battle that can be run from (a boss battle is fought as above).
int32_t battle_autoplay_run_keys(int32_t* out, int32_t max);

// What the policy has used since the counters were last reset (fight tool).
struct AutoplayCounts {
  int32_t items_used;
  int32_t skills_used;
};
extern AutoplayCounts autoplay_counts;
