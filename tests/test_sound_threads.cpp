// The mixer called from another thread, as the sound device's callback calls
// it, while the game starts, stops, loads and frees sounds. Uses only the
// platform layer, so it also builds alone under the thread sanitizer
// (bench/README.md).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "platform/kit.h"

namespace {

TEST(SoundThreads, MixingOnAnotherThreadWhileTheGameChangesSounds) {
  const std::string dir = make_temp_game_dir();
  write_file(dir + "/Data2/a.wav", wav_bytes(20000, 1000));
  write_file(dir + "/Data2/b.wav", wav_bytes(3 * 44100, -700));
  write_file(dir + "/Data3/se.wav", wav_bytes(1000, 3000));
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(dir.c_str());
  ASSERT_EQ(kit_init(), 0);
  int32_t se = kit_load_sound("Data3/se.wav", 3);
  ASSERT_GT(se, 0);
  std::atomic<int32_t> stop{0};
  std::atomic<int64_t> mixed{0};
  std::thread device([&] {
    std::vector<int16_t> buf(2 * 512);
    while (!stop.load()) {
      kit_mix(buf.data(), 512);
      mixed += 512;
    }
  });
  int32_t music = 0;
  for (int32_t round = 0; round < 300; ++round) {
    // A track change: the old one freed while the device may be mixing it.
    kit_delete_sound(music);
    music = kit_load_sound(round % 2 ? "Data2/a.wav" : "Data2/b.wav", 1);
    ASSERT_GT(music, 0);
    kit_play_sound(music, KIT_PLAY_LOOP, 1);
    kit_play_sound(se, KIT_PLAY_ONCE, 1);
    kit_set_volume(music, 128 + round % 128);
    if (round % 7 == 0) kit_stop_sound(music);
    if (round % 11 == 0) {
      kit_delete_sound(se);
      se = kit_load_sound("Data3/se.wav", 3);
      ASSERT_GT(se, 0);
    }
    EXPECT_LE(kit_sound_position(music), kit_sound_length(music));
  }
  kit_play_sound(music, KIT_PLAY_LOOP, 0);
  const int64_t before = mixed.load();
  while (mixed.load() < before + 20000) std::this_thread::yield();
  stop = 1;
  device.join();
  EXPECT_EQ(kit_sound_count(), 2);  // the effect and one track
  EXPECT_EQ(kit_sound_playing(music), 1);
  EXPECT_GT(kit_sound_position(music), 0);
  kit_shutdown();
  kit_set_base_dir(nullptr);
  remove_tree(dir);
}

}  // namespace
