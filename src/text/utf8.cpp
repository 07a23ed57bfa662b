// Shift-JIS to UTF-8 through the C library's converter.
#include "text/utf8.h"

#include <iconv.h>

#include <cstring>

int32_t sjis_to_utf8(const char* in, size_t in_size, char* out, size_t out_size) {
  if (out_size == 0) return 0;
  out[0] = 0;
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  size_t left = strnlen(in, in_size);
  char* src = const_cast<char*>(in);
  char* dst = out;
  size_t room = out_size - 1;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  while (left > 0 && room > 0) {
    if (iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1)) break;
    // Skip a byte that is not text (the log's blank filler, a line break
    // mark) and go on.
    ++src;
    --left;
  }
  *dst = 0;
  return static_cast<int32_t>(dst - out);
}
