// Frame costs of the drawing vocabulary and the present path, and start-up.
#include <benchmark/benchmark.h>

#include "bench_common.h"

#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "platform/kit.h"
#include "core/resources.h"
#include "text/text.h"

namespace {

// A busy menu screen: the field menu's three windows, then 14 rows of 38
// characters with voicing marks, and a column of numbers.
void BM_WindowsAndTextFrame(benchmark::State& state) {
  start_bench_game();
  const char* line = "ガイコツの　ぼうしを　パンと　たたいた！　ＨＰ　ＭＰ　ＥＸＰ　１２３４";
  for (auto _ : state) {
    kit_select_target(screen_image);
    kit_clear();
    draw_window(23, 40, 0, 0, 0);
    draw_window(7, 26, 1, 0, 184);
    draw_window(7, 14, 0, 208, 184);
    for (int32_t row = 0; row < 14; ++row) {
      draw_text(8, 16 + 16 * row, line, 76);
      draw_number(123456 + row, 256, 16 + 16 * row, 7);
    }
    draw_cell(1, CELL_CURSOR, 0, 16);
  }
  kit_shutdown();
}
BENCHMARK(BM_WindowsAndTextFrame)->Unit(benchmark::kMicrosecond);

// present_frame: the doubled copy into the 640×480 back buffer and the
// backend's present (headless: the read-back of the shown picture).
void BM_Present(benchmark::State& state) {
  start_bench_game();
  scene_no = SCENE_TITLE;
  for (auto _ : state) present_frame();
  kit_shutdown();
}
BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);

// Start-up to the first frame: kit, tables, every sheet loaded and cut.
void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    start_bench_game();
    kit_select_target(screen_image);
    kit_clear();
    present_frame();
    kit_shutdown();
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
