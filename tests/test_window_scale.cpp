// The window's whole factors and fullscreen: on the headless backend (which
// keeps the same state the SDL window follows, against a desktop of its
// own), and on the real window through SDL's display-less driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/kit.h"

namespace {

// A desktop size and the whole factor expected for it.
struct Desk {
  int32_t w, h, factor;
};

TEST(WindowScale, LargestWholeFactorForDesktopSizes) {
  // The rows fit a 320 by 240 picture, taking the smaller of the two whole quotients, with a floor
  // of 1. For example, 1920 by 1080 gives min(6, 4) = 4, 961 by 4000 gives 3, and 200 by 100 still
  // gives 1.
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
  // Each case is centred by halving the leftover space. At 1366 by 768 the factor is 3, giving 960
  // by 720, so x = 406 / 2 = 203 and y = 48 / 2 = 24. At 1280 by 1024 the factor is 4, leaving 64
  // rows, so y = 32.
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
  // The backend, desktop, fullscreen and scale are all set before kit_init. TearDown puts back
  // 1920 by 1080, windowed and factor 2, so each later test, the SDL one included, starts from the
  // same state.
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
  // Checks the picture rectangle of the current output. It must be a whole multiple of the screen
  // in both directions at the largest factor that fits, and centred with the leftover halved and
  // rounded down.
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
  // On 1366 by 768 the largest factor is 3. Starting from 2, each step goes up and wraps to 1
  // after 3. In a window the output equals the picture, so it is centred at (0, 0).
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
  // Fullscreen on 1920 by 1080 uses factor 4 (1280 by 960) at (320, 60). Leaving it restores the
  // window's factor of 3, which gives 960 by 720. Stepping while in fullscreen drops back to a
  // window and moves from 3 to 4.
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
  // Factor 8 asked on 1280 by 720 is cut to min(4, 3) = 3.
  start(1280, 720, 8);
  EXPECT_EQ(kit_window_scale(), 3);
  expect_whole_and_centred("clamped");
}

}  // namespace

// The real window backend (SDL's display-less driver, a 1024×768 desktop):
// at 3× every picture pixel is one 3×3 block; fullscreen shows the picture at
// 3× centred with black all round; back in the window it is 2× again.
namespace {

// Counts output pixels whose low 24 bits differ from what is expected. Inside the rectangle, the
// expected value is the picture pixel at the coordinate divided by the factor; outside, it is
// black (0). The top byte is ignored.
int32_t wrong_pixels(const std::vector<uint32_t>& out, int32_t w, int32_t h, KitRect r, int32_t picture) {
  const int32_t f = r.w / KIT_SCREEN_W;
  int32_t wrong = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      const uint32_t want = inside ? static_cast<uint32_t>(kit_image_pixel(picture, (x - r.x) / f, (y - r.y) / f)) : 0;
      wrong += (out[static_cast<size_t>(y) * w + x] & 0xFFFFFFu) != want;
    }
  return wrong;
}

TEST(SdlWindowScale, WholeBlocksAtThreeTimesAndCentredOnBlackFullscreen) {
  // The dummy drivers let SDL open its window and audio without a display or sound device.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  kit_select_backend(KIT_BACKEND_SDL);
  kit_set_fullscreen(0);
  kit_set_window_scale(3);
  ASSERT_EQ(kit_init(), 0) << kit_error();
  const int32_t picture = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  kit_select_target(picture);
  // Each pixel's colour comes from its coordinates, and red is 1 + (0..127), never 0. A picture
  // pixel therefore cannot pass for the black border, and a block drawn from the wrong place shows
  // up as wrong.
  for (int32_t y = 0; y < KIT_SCREEN_H; ++y)
    for (int32_t x = 0; x < KIT_SCREEN_W; ++x)
      kit_draw_box(x, y, x + 1, y + 1, kit_color(1 + ((x * 37) & 127), (y * 53) & 255, (x ^ y) & 255), 1);
  // 4096 × 4096 words is room enough for any of the three outputs read back below.
  std::vector<uint32_t> out(4096 * 4096);
  const struct {
    int32_t fullscreen, w, h;
    KitRect r;
  } steps[] = {
      {0, 960, 720, {0, 0, 960, 720}},
      {1, 1024, 768, {32, 24, 960, 720}},
      {0, 640, 480, {0, 0, 640, 480}},
  };
  for (const auto& s : steps) {
    // Fullscreen is toggled only when it differs from the step. In a window, the factor is set
    // from the expected width: 960 / 320 = 3, and 640 / 320 = 2.
    if (s.fullscreen != kit_fullscreen()) kit_toggle_fullscreen();
    if (!s.fullscreen && kit_window_scale() != s.w / KIT_SCREEN_W) kit_set_window_scale(s.w / KIT_SCREEN_W);
    kit_pump();
    kit_present_image(picture);
    int32_t w = 0, h = 0;
    ASSERT_EQ(kit_output_pixels(out.data(), static_cast<int32_t>(out.size()), &w, &h), 0) << kit_renderer();
    ASSERT_EQ(w, s.w);
    ASSERT_EQ(h, s.h);
    const KitRect r = kit_output_rect();
    EXPECT_EQ(r.x, s.r.x);
    EXPECT_EQ(r.y, s.r.y);
    EXPECT_EQ(r.w, s.r.w);
    EXPECT_EQ(wrong_pixels(out, w, h, r, picture), 0) << s.w << "x" << s.h << " " << kit_renderer();
  }
  // Restores factor 2, the window and the headless backend, so the tests after this one start as
  // the others expect.
  kit_shutdown();
  kit_set_window_scale(2);
  kit_set_fullscreen(0);
  kit_select_backend(KIT_BACKEND_HEADLESS);
}

}  // namespace
