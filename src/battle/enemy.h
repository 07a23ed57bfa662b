// Enemy behaviour: each turn every enemy draws one action of its list and
// aims it by a rule that favours the front row.
#pragma once
#include <cstdint>

void choose_enemy_actions();
void choose_enemy_targets(int32_t k);
// Redraws the pending single targets aimed at a slot that has fallen, on the
// side the current actor attacks.
void retarget(int32_t fallen);
// Builds turn_order from AGI plus a random 0..20 (defenders first).
void build_turn_order();
