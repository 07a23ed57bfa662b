// The window's whole factors and fullscreen, on the headless backend (which
// keeps the same state the SDL window follows, against a desktop of its own).
#include <gtest/gtest.h>

#include "platform/kit.h"

namespace {

struct Desk {
  int32_t w, h, factor;
};

TEST(WindowScale, LargestWholeFactorForDesktopSizes) {
  const Desk desks[] = {
      {320, 240, 1},   {639, 479, 1},   {640, 480, 2},   {800, 600, 2},    {1024, 768, 3},
      {1280, 720, 3},  {1366, 768, 3},  {1280, 1024, 4}, {1920, 1080, 4},  {1920, 1200, 5},
      {2560, 1440, 6}, {3840, 2160, 9}, {200, 100, 1},   {5120, 1080, 4},  {961, 4000, 3},
  };
  for (const Desk& d : desks) EXPECT_EQ(kit_fit_factor(d.w, d.h), d.factor) << d.w << "x" << d.h;
}

TEST(WindowScale, PictureIsCentredAtAWholeFactor) {
  struct Case {
    int32_t out_w, out_h;
    KitRect r;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {320, 60, 1280, 960}},
      {1366, 768, {203, 24, 960, 720}},  // odd leftovers: the extra pixel goes right and below
      {1280, 1024, {0, 32, 1280, 960}},
  };
  for (const Case& c : cases) {
    const KitRect r = kit_place_picture(c.out_w, c.out_h, kit_fit_factor(c.out_w, c.out_h));
    EXPECT_EQ(r.x, c.r.x);
    EXPECT_EQ(r.y, c.r.y);
    EXPECT_EQ(r.w, c.r.w);
    EXPECT_EQ(r.h, c.r.h);
  }
}

class HeadlessWindow : public testing::Test {
 protected:
  void start(int32_t desk_w, int32_t desk_h, int32_t scale) {
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_headless_set_desktop(desk_w, desk_h);
    kit_set_fullscreen(0);
    kit_set_window_scale(scale);
    ASSERT_EQ(kit_init(), 0);
  }
  void TearDown() override {
    kit_shutdown();
    kit_headless_set_desktop(1920, 1080);
    kit_set_fullscreen(0);
    kit_set_window_scale(2);
  }
  static void expect_whole_and_centred(const char* when) {
    int32_t w = 0, h = 0;
    kit_output_size(&w, &h);
    const KitRect r = kit_output_rect();
    EXPECT_EQ(r.w % KIT_SCREEN_W, 0) << when;
    EXPECT_EQ(r.w / KIT_SCREEN_W * KIT_SCREEN_H, r.h) << when << ": the picture never stretches unevenly";
    EXPECT_EQ(r.w / KIT_SCREEN_W, kit_fit_factor(w, h)) << when << ": the largest factor that fits";
    EXPECT_EQ(r.x, (w - r.w) / 2) << when;
    EXPECT_EQ(r.y, (h - r.h) / 2) << when;
  }
};

TEST_F(HeadlessWindow, StartsDoubledAtSixFortyByFourEighty) {
  start(1920, 1080, 2);
  int32_t w = 0, h = 0;
  kit_output_size(&w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(kit_max_window_scale(), 4);
}

TEST_F(HeadlessWindow, ScaleStepsThroughEveryFactorThatFitsThenBackToOne) {
  start(1366, 768, 2);
  const int32_t expected[] = {3, 1, 2, 3, 1};
  for (int32_t want : expected) {
    kit_step_window_scale();
    EXPECT_EQ(kit_window_scale(), want);
    int32_t w = 0, h = 0;
    kit_output_size(&w, &h);
    EXPECT_EQ(w, KIT_SCREEN_W * want);
    EXPECT_EQ(h, KIT_SCREEN_H * want);
    expect_whole_and_centred("window");
  }
}

TEST_F(HeadlessWindow, FullscreenTogglesKeepAWholeFactorCentredOnTheDesktop) {
  start(1920, 1080, 3);
  kit_toggle_fullscreen();
  EXPECT_EQ(kit_fullscreen(), 1);
  int32_t w = 0, h = 0;
  kit_output_size(&w, &h);
  EXPECT_EQ(w, 1920);
  EXPECT_EQ(h, 1080);
  const KitRect r = kit_output_rect();
  EXPECT_EQ(r.x, 320);
  EXPECT_EQ(r.y, 60);
  EXPECT_EQ(r.w, 1280);
  expect_whole_and_centred("fullscreen");
  kit_toggle_fullscreen();  // back to the window at the factor it had
  kit_output_size(&w, &h);
  EXPECT_EQ(w, 960);
  EXPECT_EQ(h, 720);
  expect_whole_and_centred("window again");
  // Stepping the factor while fullscreen shows the window at the next one.
  kit_toggle_fullscreen();
  kit_step_window_scale();
  EXPECT_EQ(kit_fullscreen(), 0);
  EXPECT_EQ(kit_window_scale(), 4);
}

TEST_F(HeadlessWindow, AFactorLargerThanTheDesktopAllowsIsCutDownAtStart) {
  start(1280, 720, 8);
  EXPECT_EQ(kit_window_scale(), 3);
  expect_whole_and_centred("clamped");
}

}  // namespace
