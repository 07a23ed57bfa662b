// F12's screenshots: the shown 320×240 picture and a 2× copy, as PNG files
// any reader takes (read back here with libpng), named by date and time.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures.h"
#include "platform/kit.h"

namespace {

// 0xRRGGBB pixels of an RGB PNG; empty when it cannot be read.
std::vector<uint32_t> read_png(const std::string& path, int32_t* w, int32_t* h) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) return {};
  *w = static_cast<int32_t>(img.width);
  *h = static_cast<int32_t>(img.height);
  std::vector<uint32_t> px(static_cast<size_t>(*w) * *h);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = (static_cast<uint32_t>(rgb[3 * i]) << 16) | (static_cast<uint32_t>(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
  return px;
}

TEST(Screenshots, TheShownPictureAndItsDoubleBesideTheSaves) {
  const std::string game = make_temp_game_dir();
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(game.c_str());
  ASSERT_EQ(kit_init(), 0);
  const int32_t picture = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  kit_select_target(picture);
  for (int32_t y = 0; y < KIT_SCREEN_H; ++y)
    for (int32_t x = 0; x < KIT_SCREEN_W; ++x)
      kit_draw_box(x, y, x + 1, y + 1, kit_color((x * 37) & 255, (y * 53) & 255, (x ^ y) & 255), 1);
  kit_present_image(picture);
  ASSERT_EQ(kit_take_screenshot(), 0);
  const std::string one = kit_last_screenshot();
  // novareth-YYYYMMDD-HHMMSS.png in Screenshots/ of the (writable) game folder.
  const std::string prefix = game + "/Screenshots/novareth-";
  ASSERT_EQ(one.rfind(prefix, 0), 0u) << one;
  EXPECT_EQ(one.size(), prefix.size() + 15 + 4) << one;
  int32_t w = 0, h = 0;
  const std::vector<uint32_t> small = read_png(one, &w, &h);
  ASSERT_EQ(w, KIT_SCREEN_W);
  ASSERT_EQ(h, KIT_SCREEN_H);
  const std::string two = one.substr(0, one.size() - 4) + "-2x.png";
  const std::vector<uint32_t> big = read_png(two, &w, &h);
  ASSERT_EQ(w, KIT_WINDOW_W);
  ASSERT_EQ(h, KIT_WINDOW_H);
  int32_t wrong = 0;
  for (int32_t y = 0; y < KIT_WINDOW_H; ++y)
    for (int32_t x = 0; x < KIT_WINDOW_W; ++x) {
      const uint32_t want = static_cast<uint32_t>(kit_image_pixel(picture, x / 2, y / 2));
      wrong += big[static_cast<size_t>(y) * KIT_WINDOW_W + x] != want;
      if ((x & 1) == 0 && (y & 1) == 0) wrong += small[static_cast<size_t>(y / 2) * KIT_SCREEN_W + x / 2] != want;
    }
  EXPECT_EQ(wrong, 0);
  // A second shot in the same second does not overwrite the first.
  ASSERT_EQ(kit_take_screenshot(), 0);
  const std::string again = kit_last_screenshot();
  EXPECT_NE(again, one);
  EXPECT_TRUE(std::filesystem::exists(one));
  kit_shutdown();
  kit_set_base_dir(NOVARETH_GAME_DIR);
  remove_tree(game);
}

}  // namespace
