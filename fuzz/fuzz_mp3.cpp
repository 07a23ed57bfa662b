// MP3 through our decoder path: any bytes as a music track; what loads is
// played for a while.
#include "app/app.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_kit(scratch_dir().c_str(), ARCHIVE_KEY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  write_scratch("Data2/fuzz.mp3", data, size);
  const int32_t h = kit_load_sound("Data2/fuzz.mp3", 1);
  if (h <= 0) return 0;
  if (kit_sound_length(h) <= 0) __builtin_trap();
  kit_play_sound(h, KIT_PLAY_LOOP, 1);
  int16_t out[2 * 4096];
  for (int i = 0; i < 4; ++i) kit_mix(out, 4096);
  kit_delete_sound(h);
  return 0;
}
