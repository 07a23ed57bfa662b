// A change of music: the old track freed, the new one opened and started,
// from the plain Data2/ folder and from Data2.dat side by side. The archive
// is packed from the built folder into a scratch folder at the start.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/resources.h"
#include "platform/kit.h"
#include "platform/kit_archive_write.h"

namespace {

// A folder holding only Data2.dat, packed from the built Data2/ once.
const std::string& archive_dir() {
  static std::string dir;
  if (dir.empty()) {
    char tmpl[] = "/tmp/novareth-bench-XXXXXX";
    dir = mkdtemp(tmpl) ? tmpl : "/tmp";
    std::vector<uint8_t> bytes;
    archive_build((std::string(NOVARETH_GAME_DIR) + "/Data2").c_str(), ARCHIVE_KEY, true, bytes);
    FILE* f = std::fopen((dir + "/Data2.dat").c_str(), "wb");
    if (f) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    std::atexit([] {
      std::remove((dir + "/Data2.dat").c_str());
      rmdir(dir.c_str());
    });
  }
  return dir;
}

void start(bool archive) {
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(archive ? archive_dir().c_str() : NOVARETH_GAME_DIR);
  kit_set_archive_use(archive ? 1 : 0);
  kit_set_archive_ext("dat");
  kit_set_archive_key(ARCHIVE_KEY);
  kit_init();
  bgm_handle = 0;
  bgm_track = 0;
}

// Tracks the field switches between (two WAVs), and the fanfare (the MP3).
constexpr int32_t TRACKS[3] = {1, 2, 10};

// The change itself, on the game's thread: what a map change waits for.
void BM_MusicChange(benchmark::State& state) {
  start(state.range(0) == 1);
  int32_t i = 0;
  for (auto _ : state) play_music(TRACKS[i++ % 3]);
  state.SetLabel(state.range(0) ? "Data2.dat" : "Data2/ loose");
  kit_shutdown();
}
BENCHMARK(BM_MusicChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The change and the first frame of sound after it (735 frames mixed: the
// new track's first reads and decoding).
void BM_MusicChangeAndFirstFrame(benchmark::State& state) {
  start(state.range(0) == 1);
  int32_t i = 0;
  for (auto _ : state) {
    play_music(TRACKS[i++ % 3]);
    kit_mix(nullptr, KIT_AUDIO_RATE / 60);
  }
  state.SetLabel(state.range(0) ? "Data2.dat" : "Data2/ loose");
  kit_shutdown();
}
BENCHMARK(BM_MusicChangeAndFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
