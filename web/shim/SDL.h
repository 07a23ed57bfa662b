// The browser build has no SDL: the few audio helpers the sound loader uses,
// for the only sounds the page carries (16-bit PCM WAV at 44.1 kHz, mono or
// stereo, as our synthesiser writes them). Anything else fails to load.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>

typedef uint8_t Uint8;
typedef uint16_t Uint16;
typedef uint32_t Uint32;
typedef uint16_t SDL_AudioFormat;
// The only format this shim reports or accepts; both the loader and the converter test for this
// value.
constexpr SDL_AudioFormat AUDIO_S16SYS = 0x8010;

struct SDL_AudioSpec {
  int freq;
  SDL_AudioFormat format;
  Uint8 channels;
};
struct SDL_RWops {
  const uint8_t* data;
  size_t size;
};
struct SDL_AudioCVT {
  int needed;
  int len_mult;
  int len;
  int len_cvt;
  int channels;  // of the source: 1 is widened to stereo
  Uint8* buf;
};

// Returns the same static object on every call, so each call overwrites the last one's data and
// size. A negative size is treated as 0.
inline SDL_RWops* SDL_RWFromConstMem(const void* data, int size) {
  static SDL_RWops rw;
  rw.data = static_cast<const uint8_t*>(data);
  rw.size = size > 0 ? static_cast<size_t>(size) : 0;
  return &rw;
}

inline uint32_t sdl_shim_le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Walks the RIFF chunks after the 12-byte header. It copies the first data chunk into a buffer
// from malloc, which the caller releases with SDL_FreeWAV. It returns null if the header is wrong,
// if a data chunk comes before an accepted fmt chunk, or if no data chunk is found. The second
// argument is ignored.
inline SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* rw, int, SDL_AudioSpec* format, Uint8** buf, Uint32* len) {
  const uint8_t* d = rw->data;
  const size_t n = rw->size;
  if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return nullptr;
  bool fmt_ok = false;
  for (size_t at = 12; at + 8 <= n;) {
    const uint32_t size = sdl_shim_le32(d + at + 4);
    const uint8_t* body = d + at + 8;
    // Bytes left after this chunk's 8-byte header.
    const size_t room = n - at - 8;
    if (std::memcmp(d + at, "fmt ", 4) == 0 && size >= 16 && size <= room) {
      const int tag = body[0] | (body[1] << 8), channels = body[2] | (body[3] << 8);
      const int bits = body[14] | (body[15] << 8);
      fmt_ok = tag == 1 && bits == 16 && (channels == 1 || channels == 2);
      // The spec is filled in even when the fmt chunk is rejected; fmt_ok alone decides whether a
      // later data chunk is taken.
      format->channels = static_cast<Uint8>(channels);
      format->freq = static_cast<int>(sdl_shim_le32(body + 4));
      format->format = AUDIO_S16SYS;
    } else if (std::memcmp(d + at, "data", 4) == 0) {
      if (!fmt_ok) return nullptr;
      // A declared size that runs past the end of the buffer is clipped to the bytes that remain.
      const size_t bytes = size < room ? size : room;
      *buf = static_cast<Uint8*>(std::malloc(bytes ? bytes : 1));
      if (!*buf) return nullptr;
      std::memcpy(*buf, body, bytes);
      *len = static_cast<Uint32>(bytes);
      return format;
    }
    // Chunk bodies are padded to an even length; for example, a chunk of size 5 advances 8 + 5 + 1
    // = 14 bytes.
    at += 8 + static_cast<size_t>(size) + (size & 1);
  }
  return nullptr;
}

inline void SDL_FreeWAV(Uint8* buf) { std::free(buf); }

// Accepts only 16-bit input and output at the same rate, converting to stereo. It returns 1 for
// mono, with len_mult 2 so the caller sizes the buffer for doubling, 0 for stereo passthrough, and
// -1 otherwise.
inline int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, SDL_AudioFormat src_fmt, Uint8 src_channels, int src_rate,
                             SDL_AudioFormat dst_fmt, Uint8 dst_channels, int dst_rate) {
  if (src_fmt != AUDIO_S16SYS || dst_fmt != AUDIO_S16SYS || src_rate != dst_rate || dst_channels != 2 ||
      (src_channels != 1 && src_channels != 2))
    return -1;
  cvt->channels = src_channels;
  cvt->needed = src_channels == 1;
  cvt->len_mult = cvt->needed ? 2 : 1;
  return cvt->needed;
}

inline int SDL_ConvertAudio(SDL_AudioCVT* cvt) {
  int16_t* s = reinterpret_cast<int16_t*>(cvt->buf);
  const int frames = cvt->len / 2;
  // Runs backwards so the in-place widening never overwrites a sample it has not read yet; frame i
  // writes slots 2i and 2i+1, which lie at or beyond i.
  for (int i = frames - 1; i >= 0; --i) s[2 * i] = s[2 * i + 1] = s[i];
  // Four bytes per output frame: two 16-bit samples.
  cvt->len_cvt = frames * 4;
  return 0;
}
