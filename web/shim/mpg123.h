// The browser build has no MP3 decoder: its music is rendered from the scores
// (see kit_web.cpp), so every MP3 call fails and the loaders move on.
#pragma once
#include <sys/types.h>

#include <cstddef>

// Only declared, never defined; callers only ever hold null pointers to it.
struct mpg123_handle;
// Callers pass or compare these values, but the stubs below return only OK or ERR.
enum {
  MPG123_OK = 0,
  MPG123_ERR = -1,
  MPG123_NEW_FORMAT = -11,
  MPG123_ADD_FLAGS = 2,
  MPG123_QUIET = 0x20,
  MPG123_MONO = 1,
  MPG123_STEREO = 2,
  MPG123_ENC_SIGNED_16 = 0xd0
};
// Initialisation succeeds, so the failure first shows up at mpg123_new.
inline int mpg123_init() { return MPG123_OK; }
// Always returns null with err set to ERR, so every later call receives a null handle and fails.
inline mpg123_handle* mpg123_new(const char*, int* err) {
  if (err) *err = MPG123_ERR;
  return nullptr;
}
inline void mpg123_delete(mpg123_handle*) {}
inline int mpg123_close(mpg123_handle*) { return MPG123_OK; }
inline int mpg123_param(mpg123_handle*, int, long, double) { return MPG123_ERR; }
inline int mpg123_open_feed(mpg123_handle*) { return MPG123_ERR; }
inline int mpg123_feed(mpg123_handle*, const unsigned char*, size_t) { return MPG123_ERR; }
// Zeroes done, so a caller that reads the count sees no decoded bytes.
inline int mpg123_read(mpg123_handle*, void*, size_t, size_t* done) {
  if (done) *done = 0;
  return MPG123_ERR;
}
inline int mpg123_getformat(mpg123_handle*, long*, int*, int*) { return MPG123_ERR; }
inline int mpg123_format_none(mpg123_handle*) { return MPG123_ERR; }
inline int mpg123_format(mpg123_handle*, long, int, int) { return MPG123_ERR; }
inline int mpg123_replace_reader_handle(mpg123_handle*, ssize_t (*)(void*, void*, size_t),
                                        off_t (*)(void*, off_t, int), void (*)(void*)) {
  return MPG123_ERR;
}
inline int mpg123_open_handle(mpg123_handle*, void*) { return MPG123_ERR; }
// Length and seek both report -1, as for an unknown length and a failed seek.
inline off_t mpg123_length(mpg123_handle*) { return -1; }
inline off_t mpg123_seek(mpg123_handle*, off_t, int) { return -1; }
