// The battle: the busiest frame it draws (nine enemies, a flash, flickers,
// dissolves and a full log) and whole battles played headless by the
// simple player, as the fight tool runs them.
#include <benchmark/benchmark.h>

#include "bench_common.h"

#include "battle/autoplay.h"
#include "battle/battle.h"
#include "db/items.h"
#include "db/roster.h"
#include "platform/kit.h"
#include "stats/stats.h"
#include "title/title.h"

namespace {

void BM_BattleFrameNineEnemies(benchmark::State& state) {
  start_bench_game();
  reset_game_state();
  battle_setup(9, 13, 0);
  for (int32_t k = 1; k <= 9; ++k) {
    enemy_present[k] = 1;
    enemy_monster[k] = 11;
    enemy_hp[k] = 30;
    enemy_column[k] = 2 * (k - 1);
    enemy_flash[k] = k % 2 ? 1000000 : 0;
  }
  battle_state = BS_APPLY;
  battle_overlay = 432;
  shake_frames = 1000000;
  for (int32_t i = 0; i < 8; ++i) log_append("ああああ　の　こうげき！　１２３かいヒット！;");
  for (auto _ : state) {
    kit_select_target(screen_image);
    kit_clear();
    enemy_fade[3] = 20;  // a dissolve in progress every frame
    draw_battle_screen();
    benchmark::ClobberMemory();
  }
  kit_shutdown();
}
BENCHMARK(BM_BattleFrameNineEnemies)->Unit(benchmark::kMicrosecond);

void autoplay_hook(void*) {
  kit_headless_release_all();
  int32_t keys[4];
  const int32_t n = battle_autoplay_keys(keys, 4);
  for (int32_t i = 0; i < n; ++i) kit_headless_set_key(keys[i], 1);
}

// One whole battle (troop 3 against the heroine at level 2) per iteration:
// items per second are the fight tool's battles per second.
void BM_FightBattle(benchmark::State& state) {
  start_bench_game();
  kit_set_frame_hook(autoplay_hook, nullptr);
  uint32_t seed = 1;
  for (auto _ : state) {
    reset_game_state();
    full_recovery(0);
    seed_random(seed++);
    return_to_title = 0;
    benchmark::DoNotOptimize(run_battle(0, 3, 1, 1));
  }
  state.SetItemsProcessed(state.iterations());
  kit_set_frame_hook(nullptr, nullptr);
  kit_shutdown();
}
BENCHMARK(BM_FightBattle)->Unit(benchmark::kMillisecond);

}  // namespace
