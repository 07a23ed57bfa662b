/*
 * Runs the game on the headless backend under a test's step function: on_frame, installed as the
 * frame hook, passes kit_frame_count to the step and closes the window once it returns false;
 * g_step points at the step only while run_game_driven runs.
 */
#include "harness.h"

#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "core/keys.h"
#include "core/resources.h"
#include "db/db.h"

namespace {
const std::function<bool(int64_t)>* g_step = nullptr;

void on_frame(void*) {
  if (g_step && !(*g_step)(kit_frame_count())) kit_headless_close_window();
}
}  // namespace

void start_headless() {
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(NOVARETH_GAME_DIR);
  kit_init();
  load_game_data();
  // Drawing goes to screen_image once the game data is loaded.
  kit_select_target(screen_image);
}

void stop_headless() {
  kit_set_frame_hook(nullptr, nullptr);
  kit_log_enable(0);
  kit_shutdown();
}

int32_t run_game_driven(const std::function<bool(int64_t frame)>& step) {
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(NOVARETH_GAME_DIR);
  kit_headless_release_all();
  g_step = &step;
  kit_set_frame_hook(on_frame, nullptr);
  const int32_t code = run_game();
  kit_set_frame_hook(nullptr, nullptr);
  g_step = nullptr;
  return code;
}

void hold_keys(std::initializer_list<int32_t> scan_codes) {
  kit_headless_release_all();
  for (int32_t code : scan_codes) kit_headless_set_key(code, 1);
}
