// The real window backend, run on SDL's display-less "dummy" video driver,
// and the program's behaviour when no window can be opened.
#include <SDL.h>
#include <gtest/gtest.h>

#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <thread>
#include <vector>

#include "fixtures.h"
#include "platform/kit.h"

namespace {

TEST(SdlBackend, PresentsNoFasterThanSixtyFramesASecond) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  kit_select_backend(KIT_BACKEND_SDL);
  kit_set_caption("NOVARETH 1.0");
  ASSERT_EQ(kit_init(), 0) << kit_error();
  timespec t0{}, t1{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  for (int i = 0; i < 31; ++i) {
    kit_select_target(KIT_BACK_BUFFER);
    kit_clear();
    kit_present();
    EXPECT_EQ(kit_pump(), 0);
  }
  clock_gettime(CLOCK_MONOTONIC, &t1);
  const double seconds = static_cast<double>(t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9;
  // 31 presents span at least 30 frame periods of 1/60 s.
  EXPECT_GE(seconds, 30.0 / 60.0 - 0.02);
  // A closed window is reported on this pump and every later one.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_NE(kit_pump(), 0);
  EXPECT_NE(kit_pump(), 0);
  kit_shutdown();
  kit_select_backend(KIT_BACKEND_HEADLESS);
}

// The renderer is handed the 320×240 picture and scales it: what it draws
// into the window has every picture pixel as one 2×2 block.
TEST(SdlBackend, TheWindowShowsEveryPixelAsOneTwoByTwoBlock) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  kit_select_backend(KIT_BACKEND_SDL);
  ASSERT_EQ(kit_init(), 0) << kit_error();
  const int32_t picture = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  kit_select_target(picture);
  for (int32_t y = 0; y < KIT_SCREEN_H; ++y)
    for (int32_t x = 0; x < KIT_SCREEN_W; ++x)
      kit_draw_box(x, y, x + 1, y + 1, kit_color((x * 37) & 255, (y * 53) & 255, (x ^ y) & 255), 1);
  kit_present_image(picture);
  std::vector<uint32_t> window(static_cast<size_t>(KIT_WINDOW_W) * KIT_WINDOW_H);
  ASSERT_EQ(kit_window_pixels(window.data()), 0) << kit_renderer();
  int32_t wrong = 0;
  for (int32_t y = 0; y < KIT_WINDOW_H; ++y)
    for (int32_t x = 0; x < KIT_WINDOW_W; ++x)
      wrong += (window[y * KIT_WINDOW_W + x] & 0xFFFFFFu) !=
               static_cast<uint32_t>(kit_image_pixel(picture, x / 2, y / 2));
  EXPECT_EQ(wrong, 0) << kit_renderer();
  kit_shutdown();
  kit_select_backend(KIT_BACKEND_HEADLESS);
}

// With a sound device, the music moves on while the game draws nothing: the
// device's own thread mixes.
TEST(SdlBackend, TheDeviceMixesWhileTheGameStalls) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string dir = make_temp_game_dir();
  write_file(dir + "/Data2/bgm08.wav", wav_bytes(10 * 44100, 1000));
  kit_select_backend(KIT_BACKEND_SDL);
  kit_set_base_dir(dir.c_str());
  ASSERT_EQ(kit_init(), 0) << kit_error();
  const int32_t h = kit_load_sound("Data2/bgm08.wav", 1);
  ASSERT_GT(h, 0);
  kit_play_sound(h, KIT_PLAY_LOOP, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a long stall: no frame presented
  EXPECT_GT(kit_sound_position(h), 44100 / 10);
  kit_shutdown();
  kit_set_base_dir(nullptr);
  remove_tree(dir);
  kit_select_backend(KIT_BACKEND_HEADLESS);
}

TEST(SdlBackend, NoDisplayEndsWithMinusOneAndOneLine) {
  const std::string cmd = std::string("SDL_VIDEODRIVER=no_such_driver ") + NOVARETH_GAME_DIR + "/novareth 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  const int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 255);  // exit code -1
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
  EXPECT_NE(out.find("window"), std::string::npos) << out;
}

}  // namespace
