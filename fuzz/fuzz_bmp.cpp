// The picture loader: any bytes as a BMP; whatever loads is cut and drawn.
#include "app/app.h"
#include "fuzz_common.h"

namespace {
// The 64×48 drawing target, kept across runs and made again whenever its handle no longer names a
// 64-wide image, since restart_kit_every shuts the kit down every 100th run.
int32_t g_target = 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_kit(scratch_dir().c_str(), ARCHIVE_KEY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  restart_kit_every(100, ARCHIVE_KEY);
  if (!kit_image_width(g_target) || g_target <= 0 || kit_image_width(g_target) != 64) g_target = kit_make_image(64, 48);
  if (size > (64u << 20)) return 0;
  const int32_t h = kit_load_image_memory(data, static_cast<int32_t>(size));
  if (h <= 0) return 0;
  const int32_t w = kit_image_width(h), ht = kit_image_height(h);
  // Any picture that loads must have sides from 1 to KIT_MAX_IMAGE_SIDE.
  if (w <= 0 || ht <= 0 || w > KIT_MAX_IMAGE_SIDE || ht > KIT_MAX_IMAGE_SIDE) __builtin_trap();
  // A 16×16 cell cut at a third of each side: a 10×10 picture gives (3,3) to (19,19), past its
  // edge.
  const int32_t cell = kit_sub_image(w / 3, ht / 3, 16, 16, h);
  kit_select_target(g_target);
  kit_draw(-5, -5, h, 1);
  kit_draw(10, 10, cell, 1);
  kit_draw_stretched(0, 0, 63, 47, h, 0);
  kit_image_pixel(h, w - 1, ht - 1);
  return 0;
}
