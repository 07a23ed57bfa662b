// novareth-icon GAME_DIR OUT.png: the desktop icon, a square cut from the
// title picture (the torii gate and a lantern by the night lake) shown at
// 2x, nearest neighbour, like the game itself.
#include <cstdio>
#include <vector>

#include "platform/kit.h"

namespace {
constexpr int32_t CUT_X = 12, CUT_Y = 140, CUT_SIDE = 64, FACTOR = 2;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: novareth-icon GAME_DIR OUT.png\n");
    return 2;
  }
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(argv[1]);
  if (kit_init() != 0) return 1;
  const int32_t title = kit_load_image("Data1/ZEPHRA_Title.bmp");
  if (title <= 0 || kit_image_width(title) < CUT_X + CUT_SIDE || kit_image_height(title) < CUT_Y + CUT_SIDE) {
    std::fprintf(stderr, "novareth-icon: cannot read the title picture in %s\n", argv[1]);
    return 1;
  }
  const int32_t side = CUT_SIDE * FACTOR;
  std::vector<uint32_t> icon(static_cast<size_t>(side) * side);
  for (int32_t y = 0; y < side; ++y)
    for (int32_t x = 0; x < side; ++x)
      icon[static_cast<size_t>(y) * side + x] =
          static_cast<uint32_t>(kit_image_pixel(title, CUT_X + x / FACTOR, CUT_Y + y / FACTOR));
  const int32_t ok = kit_write_png(argv[2], icon.data(), side, side);
  kit_shutdown();
  if (ok != 0) std::fprintf(stderr, "novareth-icon: cannot write %s\n", argv[2]);
  return ok == 0 ? 0 : 1;
}
