// Shift-JIS to UTF-8 through the system's converter.
#include "text/utf8.h"

#include <cstring>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

int32_t sjis_to_utf8(const char* in, size_t in_size, char* out, size_t out_size) {
  if (out_size == 0) return 0;
  out[0] = 0;
  const int n = static_cast<int>(strnlen(in, in_size));
  if (n == 0) return 0;
  // Code page 932 through UTF-16; characters that are not text become nothing.
  wchar_t wide[1024];
  const int w = MultiByteToWideChar(932, 0, in, n, wide, 1024);
  if (w <= 0) return 0;
  int k = 0;
  for (int i = 0; i < w; ++i)
    if (wide[i] >= 0x20 || wide[i] == 0x0A) wide[k++] = wide[i];
  const int len = WideCharToMultiByte(CP_UTF8, 0, wide, k, out, static_cast<int>(out_size) - 1, nullptr, nullptr);
  out[len > 0 ? len : 0] = 0;
  return len > 0 ? len : 0;
}
#else
#include <iconv.h>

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
#endif
