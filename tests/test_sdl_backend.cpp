// The real window backend, run on SDL's display-less "dummy" video driver,
// and the program's behaviour when no window can be opened.
#include <SDL.h>
#include <gtest/gtest.h>

#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <string>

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
