// novareth-blank-saves FRESH_DIR GAME_SAVE_DIR: writes the five blank slot
// files (complete in length, saved flag 0) into FRESH_DIR, and into
// GAME_SAVE_DIR wherever a slot file does not exist yet.
#include <cstdio>
#include <vector>

#include "title/save_layout.h"

namespace {

bool write_blank(const char* path) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  // Every byte 0: the saved flag at offset 4 is not 1, so the slot is empty.
  const std::vector<unsigned char> bytes(SAVE_FILE_SIZE, 0);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: novareth-blank-saves FRESH_DIR GAME_SAVE_DIR\n");
    return 2;
  }
  std::FILE* probe;
  for (int slot = 1; slot <= SAVE_SLOTS; ++slot) {
    char fresh[4096], game[4096];
    std::snprintf(fresh, sizeof fresh, "%s/Save0%d.dat", argv[1], slot);
    std::snprintf(game, sizeof game, "%s/Save0%d.dat", argv[2], slot);
    if (!write_blank(fresh)) {
      std::fprintf(stderr, "cannot write %s\n", fresh);
      return 1;
    }
    if ((probe = std::fopen(game, "rb")) != nullptr) {
      std::fclose(probe);
      continue;
    }
    if (!write_blank(game)) {
      std::fprintf(stderr, "cannot write %s\n", game);
      return 1;
    }
  }
  return 0;
}
