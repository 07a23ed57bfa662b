// The replay script parser: any text as a script (it is only read here,
// never run).
#include <cstdio>
#include <string>

#include "app/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* sink = std::fopen("/dev/null", "w");
  const std::string text(reinterpret_cast<const char*>(data), size);
  replay_load_text(text.c_str(), sink);
  return 0;
}
