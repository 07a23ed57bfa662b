// The field: one frame of ground, 200 event slots and the party, and the
// load of the largest map file.
#include <benchmark/benchmark.h>

#include "bench_common.h"

#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "core/keys.h"
#include "platform/kit.h"
#include "core/resources.h"
#include "db/db.h"
#include "field/field.h"
#include "title/title.h"

namespace {

void start_field() {
  start_bench_game();
  reset_map_state();
  reset_game_state();
  load_map_file(1);
  map_state.map_number = 1;
  map_state.party_x = 90;
  map_state.party_y = 80;
}

// Every slot on screen with a walking picture, half of them mid-step, and
// the party mid-step too: the busiest frame the field can draw.
void BM_FieldFrame(benchmark::State& state) {
  start_field();
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    EventSlot& s = event_table[i];
    s = EventSlot{};
    s.active = 1;
    s.x = 80 + i % 20;
    s.y = 73 + (i / 20) % 15;
    s.sprite = 1010 + 100 * (i % 3);
    s.dir = 1 + i % 4;
    s.step = i % 2 ? 9 : 0;
  }
  map_state.step_remaining = 7;
  map_state.facing = DIR_RIGHT;
  for (auto _ : state) {
    kit_select_target(screen_image);
    kit_clear();
    draw_field();
    benchmark::ClobberMemory();
  }
  kit_shutdown();
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadWorldMap(benchmark::State& state) {
  start_field();
  for (auto _ : state) {
    load_map_file(1);
    benchmark::ClobberMemory();
  }
  kit_shutdown();
}
BENCHMARK(BM_LoadWorldMap)->Unit(benchmark::kMillisecond);

}  // namespace
