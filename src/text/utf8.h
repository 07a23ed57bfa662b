// Shift-JIS game text as UTF-8, for dumps and host tools.
#pragma once
#include <cstddef>
#include <cstdint>

// Converts at most in_size bytes of Shift-JIS (up to its first zero) into
// out as UTF-8 with a terminating zero; bytes that are not text are left
// out. Returns the length written.
int32_t sjis_to_utf8(const char* in, size_t in_size, char* out, size_t out_size);
