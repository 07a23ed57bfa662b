// The archive reader: any bytes as Data1.dat, then lookups of members in
// every form a path can take.
#include <vector>

#include "app/app.h"
#include "fuzz_common.h"
#include "platform/kit_archive.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_kit(scratch_dir().c_str(), ARCHIVE_KEY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kit_close_archives();  // the reader keeps archives open by path
  write_scratch("Data1.dat", data, size);
  const char* why = nullptr;
  kit_archive_state("Data1", &why);
  static const char* const names[] = {"Data1/ZEPHRA_string.bmp", "Data1/zephra_STRING.BMP", "Data1/se01.wav",
                                      "Data1/sub/Blue.bmp",      "Data1/sub/../se01.wav",   "Data1/./sub/deep/x.bmp",
                                      "Data1/\x83\x41.bmp",      "Data1/missing.bmp"};
  std::vector<uint8_t> out;
  for (const char* n : names) {
    bool archived = false;
    if (kit_read_resource(n, out, &archived) && out.size() > (256u << 20)) __builtin_trap();
  }
  return 0;
}
