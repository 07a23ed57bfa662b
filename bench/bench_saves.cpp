// Saving and loading a slot, and one frame of the slot list (which reads
// the five slot headers every frame). Compare with BM_FieldFrame of the same
// run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_common.h"
#include "field/field.h"
#include "text/text.h"
#include "title/save_io.h"
#include "title/save_layout.h"
#include "title/slots.h"
#include "title/title.h"

namespace {

std::string g_dir;

// A game and five blank slots in a throwaway folder.
void start_saves() {
  start_bench_game();
  reset_map_state();
  reset_game_state();
  char tmpl[] = "/tmp/novareth-bench-XXXXXX";
  g_dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  const std::vector<unsigned char> blank(SAVE_FILE_SIZE, 0);
  for (int slot = 1; slot <= SAVE_SLOTS; ++slot) {
    std::FILE* f = std::fopen((g_dir + "/Save0" + std::to_string(slot) + ".dat").c_str(), "wb");
    if (!f) continue;
    std::fwrite(blank.data(), 1, blank.size(), f);
    std::fclose(f);
  }
  set_save_folder(g_dir.c_str());
}

void stop_saves() {
  for (int slot = 1; slot <= SAVE_SLOTS; ++slot) std::remove((g_dir + "/Save0" + std::to_string(slot) + ".dat").c_str());
  std::remove(g_dir.c_str());
  set_save_folder(nullptr);
  kit_shutdown();
}

void BM_SaveSlot(benchmark::State& state) {
  start_saves();
  for (auto _ : state) benchmark::DoNotOptimize(save_slot(1));
  stop_saves();
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

void BM_LoadSlot(benchmark::State& state) {
  start_saves();
  save_slot(1);
  for (auto _ : state) benchmark::DoNotOptimize(load_slot(1));
  stop_saves();
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

void BM_SlotListFrame(benchmark::State& state) {
  start_saves();
  save_slot(2);
  save_slot(4);
  for (auto _ : state) {
    kit_select_target(screen_image);
    kit_clear();
    draw_window(5, 11, 0, 0, 0);
    for (int32_t i = 0; i < 5; ++i) draw_window(5, 40, 0, 0, 40 + 40 * i);
    draw_slot_list();
    benchmark::ClobberMemory();
  }
  stop_saves();
}
BENCHMARK(BM_SlotListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
