// The decompressor: the first byte chooses between any block as it stands
// and a round trip through the packer's compressor, which must give back
// exactly what went in.
#include <vector>

#include "platform/kit_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> out;
  if (data[0] & 1) {
    std::vector<uint8_t> packed;
    archive_compress(data + 1, size - 1, packed);
    if (!archive_decompress(packed.data(), packed.size(), out)) __builtin_trap();
    if (out.size() != size - 1 || (size > 1 && std::vector<uint8_t>(data + 1, data + size) != out)) __builtin_trap();
  } else if (archive_decompress(data + 1, size - 1, out) && out.size() > (256u << 20)) {
    __builtin_trap();
  }
  return 0;
}
