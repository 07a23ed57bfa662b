// The game's data on the headless kit, without the scene loop.
#pragma once
#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "platform/kit.h"

inline void start_bench_game() {
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(NOVARETH_GAME_DIR);
  kit_init();
  load_game_data();
}
