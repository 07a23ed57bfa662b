// Drives a new game through the real frame loop: the title's NEW GAME, the
// opening, then a test's own set-up and frames.
#pragma once
#include <cstdint>
#include <functional>

#include "app/app.h"
#include "battle/autoplay.h"
#include "core/frame.h"
#include "core/random.h"
#include "field/field.h"
#include "harness.h"

namespace field_test {

constexpr int32_t K_Z = 44, K_X = 45, K_C = 46, K_ESC = 1, K_UP = 200, K_DOWN = 208, K_LEFT = 203, K_RIGHT = 205;

// While a battle runs, adds the keys of the battle's simple player to the
// keys held for the next frame (the opening's ambush is a real battle).
inline void add_battle_keys() {
  if (!in_battle) return;
  int32_t keys[4];
  const int32_t n = battle_autoplay_keys(keys, 4);
  for (int32_t i = 0; i < n; ++i) kit_headless_set_key(keys[i], 1);
}

// True once the opening has handed the first house to the player.
inline bool opening_done() {
  return scene_no == SCENE_FIELD && map_state.map_number == 3 && fill_screen == 0 && current_event == 0;
}

// Starts a new game; when the opening is over calls setup() once, then
// step(n) after every presented frame (n = 1, 2, ... frames since the
// set-up); step sets the keys of the next frame and returns false to close
// the window. Encounters are held back unless the set-up switches them on.
inline int32_t play(const std::function<void()>& setup, const std::function<bool(int64_t)>& step,
                    int64_t limit = 4000) {
  int64_t ready = -1;
  debug_no_encounters = 1;
  debug_speed = 0;
  const int32_t code = run_game_driven([&](int64_t f) {
    if (f >= limit) return false;
    if (ready < 0) {
      if (f == 3) {
        hold_keys({K_Z});
      } else {
        hold_keys({});
      }
      // The wake-up scene and Lisette's first words are skipped: these
      // tests start with the heroine free to walk out of the house.
      if (scene_no == SCENE_FIELD && map_state.map_number == 3 && fill_screen == 0 && story_flags[2] == 0)
        story_flags[1] = story_flags[2] = story_flags[4] = 1;
      add_battle_keys();
      if (f > 3 && opening_done()) {
        ready = f;
        setup();
      }
      return true;
    }
    hold_keys({});
    return step(f - ready);
  });
  debug_no_encounters = 0;
  debug_speed = 0;
  debug_enabled = 0;
  return code;
}

// Finds a seed after which the next random number is 0 modulo m.
inline uint32_t seed_rolling_zero(int32_t m) {
  for (uint32_t s = 1;; ++s) {
    seed_random(s);
    if (random_next() % m == 0) return s;
  }
}

}  // namespace field_test
