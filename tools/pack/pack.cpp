// novareth-pack FOLDER OUT.dat: packs a resource folder (Data1, Data2 or
// Data3) into the archive the game reads in its place when OUT.dat lies
// beside the folder, scrambled with the game's archive key.
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "platform/kit_archive_write.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: novareth-pack FOLDER OUT.dat\n");
    return 2;
  }
  std::vector<uint8_t> bytes;
  if (!archive_build(argv[1], ARCHIVE_KEY, true, bytes)) {
    std::fprintf(stderr, "novareth-pack: cannot read %s\n", argv[1]);
    return 1;
  }
  FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "novareth-pack: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %zu bytes\n", argv[2], bytes.size());
  return 0;
}
