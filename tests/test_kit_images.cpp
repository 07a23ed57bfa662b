// The platform layer's pictures: BMP loading, sub-images, the colour key and
// the software drawing operations.
#include <gtest/gtest.h>

#include "platform/kit.h"
#include "fixtures.h"

namespace {

class KitImages : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_game_dir();
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_set_base_dir(dir_.c_str());
    ASSERT_EQ(kit_init(), 0);
    // Images loaded later are expected to read back unset canvas pixels as this key colour, and
    // the colour-key tests draw against it, so it must be set before any load.
    kit_set_transparent_color(5, 5, 5);
    target_ = kit_make_image(32, 32);
    // Every draw call in these tests lands on this 32×32 image, which px() reads back as 0xRRGGBB.
    kit_select_target(target_);
  }
  void TearDown() override {
    kit_shutdown();
    remove_tree(dir_);
  }
  // Encodes the canvas as a 24-bit BMP in memory and returns the loader's handle: positive on
  // success, -1 on failure.
  int32_t load(const Canvas& c) {
    const std::vector<uint8_t> b = bmp24_bytes(c);
    return kit_load_image_memory(b.data(), static_cast<int32_t>(b.size()));
  }
  int32_t px(int32_t x, int32_t y) { return kit_image_pixel(target_, x, y); }

  std::string dir_;
  int32_t target_ = -1;
};

TEST_F(KitImages, LoadsA24BitSheetTopRowFirst) {
  Canvas c(3, 2);
  c.set(0, 0, Rgb{255, 0, 0});
  c.set(2, 1, Rgb{0, 0, 255});
  const int32_t h = load(c);
  ASSERT_GT(h, 0);
  EXPECT_EQ(kit_image_width(h), 3);
  EXPECT_EQ(kit_image_height(h), 2);
  EXPECT_EQ(kit_image_pixel(h, 0, 0), 0xFF0000);
  EXPECT_EQ(kit_image_pixel(h, 2, 1), 0x0000FF);
  // Pixel (1,0) was never set on the canvas, yet it reads back as the key colour 5,5,5 chosen in
  // SetUp.
  EXPECT_EQ(kit_image_pixel(h, 1, 0), 0x050505);
}

TEST_F(KitImages, LoadsAn8BitPalettedSheet) {
  // 2×1 picture, palette of two colours, rows padded to 4 bytes.
  std::vector<uint8_t> b(54 + 8 + 4, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  // Per the BMP layout: pixel data starts at byte 62 (54 header bytes plus two 4-byte palette
  // entries), then a 40-byte info header, width 2, height 1, one plane, 8 bits per pixel, and 2
  // palette colours at offset 46.
  put32(10, 62);
  put32(14, 40);
  put32(18, 2);
  put32(22, 1);
  b[26] = 1;
  b[28] = 8;
  put32(46, 2);
  // palette entries are B G R 0
  b[54] = 0x30; b[55] = 0x20; b[56] = 0x10;
  b[58] = 0x03; b[59] = 0x02; b[60] = 0x01;
  // Pixel (0,0) uses palette index 1, whose entry is B 03, G 02, R 01, so it reads 0x010203; pixel
  // (1,0) uses index 0, which gives 0x102030.
  b[62] = 1;
  b[63] = 0;
  const int32_t h = kit_load_image_memory(b.data(), static_cast<int32_t>(b.size()));
  ASSERT_GT(h, 0);
  EXPECT_EQ(kit_image_pixel(h, 0, 0), 0x010203);
  EXPECT_EQ(kit_image_pixel(h, 1, 0), 0x102030);
}

TEST_F(KitImages, BrokenFilesGiveMinusOne) {
  Canvas c(16, 16, Rgb{1, 2, 3});
  const std::vector<uint8_t> good = bmp24_bytes(c);
  // Every truncation of a good file is refused, never read past its end.
  for (size_t n : {size_t{0}, size_t{2}, size_t{20}, size_t{53}, size_t{54}, good.size() / 2, good.size() - 1}) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_EQ(kit_load_image_memory(cut.data(), static_cast<int32_t>(cut.size())), -1) << n;
  }
  std::vector<uint8_t> bad = good;
  bad[0] = 'X';
  EXPECT_EQ(kit_load_image_memory(bad.data(), static_cast<int32_t>(bad.size())), -1);
  bad = good;
  bad[28] = 32;  // unsupported depth
  EXPECT_EQ(kit_load_image_memory(bad.data(), static_cast<int32_t>(bad.size())), -1);
  bad = good;
  bad[18] = bad[19] = bad[20] = bad[21] = 0xFF;  // absurd width
  EXPECT_EQ(kit_load_image_memory(bad.data(), static_cast<int32_t>(bad.size())), -1);
  EXPECT_EQ(kit_load_image("Data1/no_such_sheet.bmp"), -1);
}

TEST_F(KitImages, SubImagesShareTheSheetAndAreClipped) {
  Canvas c(8, 8, Rgb{9, 9, 9});
  c.set(6, 6, Rgb{200, 100, 50});
  const int32_t sheet = load(c);
  const int32_t sub = kit_sub_image(4, 4, 4, 4, sheet);
  EXPECT_EQ(kit_image_pixel(sub, 2, 2), 0xC86432);
  // A rectangle running off the sheet keeps only the part inside it.
  const int32_t edge = kit_sub_image(6, 6, 16, 16, sheet);
  EXPECT_EQ(kit_image_width(edge), 2);
  EXPECT_EQ(kit_image_height(edge), 2);
  // Starting at x 8, or ending at x −8, leaves nothing on the sheet, so the result is -1 rather
  // than an empty image.
  EXPECT_EQ(kit_sub_image(8, 0, 8, 8, sheet), -1);
  EXPECT_EQ(kit_sub_image(-16, 0, 8, 8, sheet), -1);
  EXPECT_EQ(kit_sub_image(0, 0, 8, 8, -1), -1);
  // Drawing invalid handles draws nothing and does not crash.
  kit_draw(0, 0, -1, 1);
  kit_draw(0, 0, 0x7FFFFFFF, 1);
  kit_draw_stretched(0, 0, 10, 10, -1, 0);
  EXPECT_EQ(px(0, 0), 0);
}

TEST_F(KitImages, ColourKeySkipsOnlyKeyPixelsWhenAsked) {
  Canvas c(2, 1);
  c.set(1, 0, Rgb{7, 7, 7});
  const int32_t h = load(c);
  kit_draw_box(0, 0, 32, 32, kit_color(100, 0, 0), 1);
  kit_draw(0, 0, h, 1);
  // The box filled the target with red 100 (0x640000); the image's key pixel at (0,0) left it
  // showing.
  EXPECT_EQ(px(0, 0), 0x640000);  // key pixel skipped
  EXPECT_EQ(px(1, 0), 0x070707);
  kit_draw(0, 1, h, 0);
  EXPECT_EQ(px(0, 1), 0x050505);  // drawn opaque
}

TEST_F(KitImages, BoxesHaveExclusiveEdgesAndClip) {
  kit_draw_box(2, 3, 5, 7, kit_color(1, 2, 3), 1);
  EXPECT_EQ(px(2, 3), 0x010203);
  EXPECT_EQ(px(4, 6), 0x010203);
  // The box spans x 2..4 and y 3..6: the right edge 5 and the bottom edge 7 stay unpainted.
  EXPECT_EQ(px(5, 6), 0);
  EXPECT_EQ(px(4, 7), 0);
  EXPECT_EQ(px(1, 3), 0);
  kit_draw_box(-10, -10, 100, 100, kit_color(4, 4, 4), 1);  // clipped, no crash
  EXPECT_EQ(px(31, 31), 0x040404);
  kit_clear();
  EXPECT_EQ(px(31, 31), 0);
}

TEST_F(KitImages, StretchIsNearestNeighbour) {
  Canvas c(2, 2);
  c.set(0, 0, Rgb{10, 0, 0});
  c.set(1, 0, Rgb{20, 0, 0});
  c.set(0, 1, Rgb{30, 0, 0});
  c.set(1, 1, Rgb{40, 0, 0});
  const int32_t h = load(c);
  kit_draw_stretched(0, 0, 6, 4, h, 0);  // ×3 across, ×2 down
  const int32_t want[4][6] = {{10, 10, 10, 20, 20, 20},
                              {10, 10, 10, 20, 20, 20},
                              {30, 30, 30, 40, 40, 40},
                              {30, 30, 30, 40, 40, 40}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(px(x, y), want[y][x] << 16) << x << "," << y;
  EXPECT_EQ(px(6, 0), 0);
  // Empty or inverted rectangles draw nothing.
  kit_clear();
  // The first rectangle has zero width and the second has its corner above and left of its start.
  kit_draw_stretched(5, 5, 5, 9, h, 0);
  kit_draw_stretched(5, 5, 1, 1, h, 0);
  EXPECT_EQ(px(5, 5), 0);
  EXPECT_EQ(px(2, 2), 0);
}

TEST_F(KitImages, DrawingOffTheTargetEdgesClips) {
  Canvas c(4, 4, Rgb{50, 50, 50});
  const int32_t h = load(c);
  // The 4×4 image at (-2,-2) covers only pixels 0..1; placed at (30,30) it keeps only columns and
  // rows 30 and 31.
  kit_draw(-2, -2, h, 0);
  kit_draw(30, 30, h, 0);
  EXPECT_EQ(px(0, 0), 0x323232);
  EXPECT_EQ(px(1, 1), 0x323232);
  EXPECT_EQ(px(2, 2), 0);
  EXPECT_EQ(px(31, 31), 0x323232);
  kit_draw(1000, -1000, h, 0);
  // Stretched across −100..100, the image still covers the middle pixel (16,16).
  kit_draw_stretched(-100, -100, 200, 200, h, 0);
  EXPECT_EQ(px(16, 16), 0x323232);
}

}  // namespace
