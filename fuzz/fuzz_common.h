// Shared by the fuzz targets: a headless kit over a scratch game folder.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kit.h"

// A scratch game folder (with the usual sub-folders) made once per process.
inline const std::string& scratch_dir() {
  static std::string dir = [] {
    char tmpl[] = "/tmp/novareth-fuzz-XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (!d) std::abort();
    std::string s = d;
    for (const char* sub : {"/Data1", "/Data2", "/Data3", "/Map", "/Save"})
      if (mkdir((s + sub).c_str(), 0700) != 0) std::abort();
    return s;
  }();
  return dir;
}

inline void write_scratch(const std::string& rel, const uint8_t* data, size_t size) {
  const std::string path = scratch_dir() + "/" + rel;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Starts the headless kit on base (the scratch folder by default) with the
// game's archive settings.
inline void start_kit(const char* base, const char* archive_key) {
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(base);
  kit_set_archive_use(1);
  kit_set_archive_ext("dat");
  kit_set_archive_key(archive_key);
  if (kit_init() != 0) std::abort();
  kit_set_transparent_color(5, 5, 5);
}

// The kit has fixed tables of handles: start it afresh now and then so a long
// run never fills them.
inline void restart_kit_every(int32_t runs, const char* archive_key) {
  static int32_t count = 0;
  if (++count % runs) return;
  const std::string base = kit_base_dir();
  kit_shutdown();
  start_kit(base.c_str(), archive_key);
}
