// The WAV loader: any bytes as a sound effect file, through both the plain
// file's streaming reader and the whole-file decoder; what loads is played.
#include "app/app.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_kit(scratch_dir().c_str(), ARCHIVE_KEY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  write_scratch("Data3/fuzz.wav", data, size);
  const int32_t h = kit_load_sound("Data3/fuzz.wav", 3);
  if (h <= 0) return 0;
  if (kit_sound_length(h) <= 0) __builtin_trap();  // an empty sound must be refused
  kit_play_sound(h, KIT_PLAY_ONCE, 1);
  kit_play_sound(h, KIT_PLAY_LOOP, 1);
  int16_t out[2 * 2048];
  kit_mix(out, 2048);
  kit_delete_sound(h);
  return 0;
}
