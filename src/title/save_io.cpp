// Slot file paths and the little-endian value helpers.
#include "title/save_io.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/kit.h"

namespace {
// Empty means slot files go in the folder kit_save_dir reports; set_save_folder fills it, and a
// dir too long to fit leaves it empty.
char g_folder[512] = "";
// Writes left before put_le32 forces a failure, or -1 for none. With 2, two writes go through, the
// third fails and the countdown resets to -1.
int32_t g_fail_countdown = -1;
}  // namespace

void set_save_folder(const char* dir) {
  g_folder[0] = 0;
  if (dir && std::strlen(dir) < sizeof g_folder) std::strcpy(g_folder, dir);
}

int32_t slot_file_path(int32_t slot, char* out, int32_t out_size) {
  // The name holds one digit after Save0, so slot 3 gives Save03.dat.
  if (slot < 1 || slot > 9 || out_size < 1) return -1;
  char rel[32];
  std::snprintf(rel, sizeof rel, "Save0%d.dat", static_cast<int>(slot));
  if (g_folder[0] != 0) {
    const int n = std::snprintf(out, static_cast<size_t>(out_size), "%s/%s", g_folder, rel);
    // snprintf returns the untruncated length, so a path that does not fit in out_size counts as a
    // failure.
    return n > 0 && n < out_size ? 0 : -1;
  }
  // The game's own Save/, or the player's folder for an installed game.
  char folder[1024];
  if (kit_save_dir(folder, sizeof folder) != 0) return -1;
  const int n = std::snprintf(out, static_cast<size_t>(out_size), "%s/%s", folder, rel);
  return n > 0 && n < out_size ? 0 : -1;
}

int32_t get_le32(const uint8_t* b, int32_t offset) {
  const uint32_t v = static_cast<uint32_t>(b[offset]) | static_cast<uint32_t>(b[offset + 1]) << 8 |
                     static_cast<uint32_t>(b[offset + 2]) << 16 |
                     static_cast<uint32_t>(b[offset + 3]) << 24;
  return static_cast<int32_t>(v);
}

void put_le32(SlotWriter& w, int32_t offset, int32_t value) {
  if (w.failed) return;
  if (g_fail_countdown == 0) {
    g_fail_countdown = -1;
    w.failed = 1;
    return;
  }
  if (g_fail_countdown > 0) --g_fail_countdown;
  const uint32_t v = static_cast<uint32_t>(value);
  const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                            static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  // A write at the offset just after the previous one skips the seek, since position already
  // equals offset.
  if (w.position != offset && std::fseek(w.file, offset, SEEK_SET) != 0) {
    w.failed = 1;
    return;
  }
  if (std::fwrite(bytes, 1, 4, w.file) != 4) w.failed = 1;
  w.position = offset + 4;
}

void fail_slot_write_after(int32_t writes) { g_fail_countdown = writes; }

FILE* open_slot_for_reading(const char* path) {
  struct stat st;
  // stat comes first so that only a path reported as a regular file is opened.
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  return std::fopen(path, "rb");
}
