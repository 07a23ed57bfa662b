// Platform layer: sounds and the mixer. Every sound is decoded once into
// 44.1 kHz 16-bit stereo when it is loaded; a handle has up to three voices so
// an effect can overlap itself. The mixer is pulled once a frame from the
// present step, on the game's own thread, so play positions advance in whole
// frames whether or not a sound device exists.
#include <SDL.h>
#include <mpg123.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_archive.h"
#include "platform/kit_internal.h"

namespace {

constexpr int32_t MAX_VOICES = 3;
constexpr int32_t FRAME_SAMPLES = KIT_AUDIO_RATE / 60;  // 735 stereo frames per video frame

struct Voice {
  int32_t playing;
  int32_t loop;
  int32_t pos;  // in stereo frames
};

constexpr int32_t STREAM_AHEAD = KIT_AUDIO_RATE / 4;  // decoded ahead on each mix

enum StreamKind : int32_t { STREAM_NONE = 0, STREAM_WAV = 1, STREAM_MP3 = 2 };

struct Stream {
  int32_t kind;
  int32_t channels;
  int32_t data_left;  // WAV bytes of sample data not read yet
  FILE* file;
  mpg123_handle* mh;
};

struct Sound {
  int32_t used;
  int32_t frames;   // length in stereo frames
  int32_t decoded;  // frames of pcm ready to play
  int32_t volume;
  int32_t voices;
  Voice voice[MAX_VOICES];
  Stream stream;
  int16_t* pcm;  // interleaved L R for the whole sound: one of the two below
  std::vector<int16_t> whole;             // decoded at load
  std::unique_ptr<int16_t[]> streamed;    // filled as it plays; pages are touched only then
};

Sound g_sounds[KIT_MAX_SOUNDS];
std::vector<int16_t> g_scratch;

Sound* slot(int32_t handle) {
  if (handle <= 0 || handle >= KIT_MAX_SOUNDS || !g_sounds[handle].used) return nullptr;
  return &g_sounds[handle];
}

// Limits on what a sound file may ask of the converter. A rate or a channel
// count outside them is a damaged file, not a sound.
constexpr int32_t MIN_SOURCE_RATE = 4000;
constexpr int32_t MAX_SOURCE_RATE = 192000;
constexpr int32_t MAX_SOURCE_CHANNELS = 8;
constexpr uint64_t MAX_CONVERTED_BYTES = 256u << 20;

// Converts any SDL audio buffer to our mixing format. An empty buffer, an
// odd format or one whose conversion would outgrow the limit is refused, so
// the caller treats it like a missing file.
bool to_mix_format(SDL_AudioFormat fmt, int channels, int rate, const uint8_t* data, uint32_t len,
                   std::vector<int16_t>& out) {
  if (!data || len == 0 || channels < 1 || channels > MAX_SOURCE_CHANNELS || rate < MIN_SOURCE_RATE ||
      rate > MAX_SOURCE_RATE)
    return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, fmt, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 2,
                        KIT_AUDIO_RATE) < 0)
    return false;
  const uint64_t work = static_cast<uint64_t>(len) * static_cast<uint64_t>(cvt.len_mult > 0 ? cvt.len_mult : 1) + 16;
  if (work > MAX_CONVERTED_BYTES || len > static_cast<uint32_t>(INT32_MAX)) return false;
  std::vector<uint8_t> buf(static_cast<size_t>(work));
  std::memcpy(buf.data(), data, len);
  cvt.buf = buf.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
  const uint32_t out_len = cvt.needed ? static_cast<uint32_t>(cvt.len_cvt) : len;
  if (out_len / 4 == 0 || out_len > buf.size()) return false;
  out.assign(out_len / 4 * 2, 0);
  std::memcpy(out.data(), buf.data(), out.size() * sizeof(int16_t));
  return true;
}

// A copy of a WAV file whose chunk sizes are cut to what the file holds, or
// false when it is no RIFF WAVE at all. The data chunk's claim is never
// trusted beyond the file's own length, so nothing after it allocates more
// than the file could fill.
bool bounded_wav(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
  if (!data || size < 12 || size > MAX_CONVERTED_BYTES || std::memcmp(data, "RIFF", 4) != 0 ||
      std::memcmp(data + 8, "WAVE", 4) != 0)
    return false;
  out.assign(data, data + size);
  const uint32_t riff = static_cast<uint32_t>(size - 8);
  for (int k = 0; k < 4; ++k) out[4 + k] = static_cast<uint8_t>(riff >> (8 * k));
  size_t at = 12;
  bool has_data = false;
  while (at + 8 <= size) {
    uint8_t* ch = out.data() + at;
    const uint64_t claim = static_cast<uint64_t>(ch[4]) | (static_cast<uint64_t>(ch[5]) << 8) |
                           (static_cast<uint64_t>(ch[6]) << 16) | (static_cast<uint64_t>(ch[7]) << 24);
    const uint64_t room = size - at - 8;
    const uint32_t fits = static_cast<uint32_t>(claim < room ? claim : room);
    for (int k = 0; k < 4; ++k) ch[4 + k] = static_cast<uint8_t>(fits >> (8 * k));
    if (std::memcmp(ch, "data", 4) == 0) {
      if (fits == 0) return false;  // a header with no samples: nothing to hear
      has_data = true;
    }
    at += 8 + static_cast<size_t>(fits) + (fits & 1);
  }
  return has_data;
}

void mpg123_ready() {
  static bool initialised = false;
  if (!initialised) {
    mpg123_init();
    initialised = true;
  }
}

// Decodes a whole MP3 held in memory.
bool decode_mp3(const uint8_t* data, size_t size, std::vector<int16_t>& out) {
  mpg123_ready();
  int err = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) return false;
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  bool ok = false;
  if (mpg123_open_feed(mh) == MPG123_OK && mpg123_feed(mh, data, size) == MPG123_OK) {
    std::vector<uint8_t> raw;
    uint8_t buf[16384];
    long rate = 0;
    int channels = 0, enc = 0;
    for (;;) {
      size_t done = 0;
      const int r = mpg123_read(mh, buf, sizeof buf, &done);
      if (r == MPG123_NEW_FORMAT) {
        mpg123_getformat(mh, &rate, &channels, &enc);
        continue;
      }
      raw.insert(raw.end(), buf, buf + done);
      if (r != MPG123_OK || raw.size() > (256u << 20)) break;
    }
    if (!raw.empty() && rate > 0 && channels > 0 && enc == MPG123_ENC_SIGNED_16)
      ok = to_mix_format(AUDIO_S16SYS, channels, static_cast<int>(rate), raw.data(),
                         static_cast<uint32_t>(raw.size()), out);
    mpg123_close(mh);
  }
  mpg123_delete(mh);
  return ok;
}

bool decode_wav(const uint8_t* data, size_t size, std::vector<int16_t>& out) {
  std::vector<uint8_t> wav;
  if (!bounded_wav(data, size, wav)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (!rw) return false;
  SDL_AudioSpec format;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &format, &buf, &len)) return false;
  const bool ok = buf && len > 0 && to_mix_format(format.format, format.channels, format.freq, buf, len, out);
  SDL_FreeWAV(buf);
  return ok;
}

bool ends_with_mp3(const char* path) {
  size_t n = std::strlen(path);
  return n >= 4 && (std::strcmp(path + n - 4, ".mp3") == 0 || std::strcmp(path + n - 4, ".MP3") == 0);
}

int32_t install(std::vector<int16_t>* whole, std::unique_ptr<int16_t[]>* streamed, int32_t frames,
                int32_t buffers) {
  for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) {
    if (g_sounds[h].used) continue;
    Sound& s = g_sounds[h];
    s.used = 1;
    s.frames = frames;
    s.decoded = frames;
    s.stream = Stream{};
    s.volume = 255;
    s.voices = buffers < 1 ? 1 : (buffers > MAX_VOICES ? MAX_VOICES : buffers);
    for (auto& v : s.voice) v = Voice{0, 0, 0};
    if (whole) {
      s.whole.swap(*whole);
      s.pcm = s.whole.data();
    } else {
      s.streamed = std::move(*streamed);
      s.pcm = s.streamed.get();
    }
    return h;
  }
  return -1;
}


void stream_close(Stream& st) {
  if (st.file) std::fclose(st.file);
  if (st.mh) {
    mpg123_close(st.mh);
    mpg123_delete(st.mh);
  }
  st = Stream{};
}

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Opens a WAV of 16-bit PCM at 44.1 kHz, mono or stereo, positioned at its
// samples. Any other WAV is left to the whole-file decoder.
bool open_wav_stream(const char* path, Stream& st, int32_t& frames) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  uint8_t head[12];
  bool fmt_ok = false;
  if (std::fread(head, 1, 12, f) == 12 && std::memcmp(head, "RIFF", 4) == 0 &&
      std::memcmp(head + 8, "WAVE", 4) == 0) {
    uint8_t ch[8];
    while (std::fread(ch, 1, 8, f) == 8) {
      const uint32_t size = le32(ch + 4);
      if (std::memcmp(ch, "fmt ", 4) == 0 && size >= 16 && size < 256) {
        uint8_t fmt[256];
        if (std::fread(fmt, 1, size, f) != size) break;
        const int32_t tag = fmt[0] | (fmt[1] << 8), channels = fmt[2] | (fmt[3] << 8);
        const int32_t bits = fmt[14] | (fmt[15] << 8);
        fmt_ok = tag == 1 && (channels == 1 || channels == 2) && le32(fmt + 4) == KIT_AUDIO_RATE && bits == 16;
        st.channels = channels;
        if (size & 1) std::fseek(f, 1, SEEK_CUR);
      } else if (std::memcmp(ch, "data", 4) == 0) {
        if (!fmt_ok) break;
        // The data chunk may claim more than the file holds: trust the file.
        const long here = std::ftell(f);
        std::fseek(f, 0, SEEK_END);
        const long end = std::ftell(f);
        std::fseek(f, here, SEEK_SET);
        const int64_t avail = end - here;
        const int64_t bytes = size < avail ? size : avail;
        frames = static_cast<int32_t>(bytes / (2 * st.channels));
        if (frames <= 0 || bytes > (512LL << 20)) break;
        st.data_left = static_cast<int32_t>(bytes);
        st.kind = STREAM_WAV;
        st.file = f;
        return true;
      } else {
        if (std::fseek(f, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) break;
      }
    }
  }
  std::fclose(f);
  st = Stream{};
  return false;
}

bool open_mp3_stream(const char* path, Stream& st, int32_t& frames) {
  mpg123_ready();
  int err = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) return false;
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  mpg123_format_none(mh);
  mpg123_format(mh, KIT_AUDIO_RATE, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  long rate = 0;
  int channels = 0, enc = 0;
  if (mpg123_open(mh, path) == MPG123_OK && mpg123_getformat(mh, &rate, &channels, &enc) == MPG123_OK &&
      rate == KIT_AUDIO_RATE && mpg123_scan(mh) == MPG123_OK) {
    const off_t length = mpg123_length(mh);
    if (length > 0 && length < (1 << 28)) {
      frames = static_cast<int32_t>(length);
      st.kind = STREAM_MP3;
      st.channels = channels;
      st.mh = mh;
      return true;
    }
  }
  mpg123_close(mh);
  mpg123_delete(mh);
  return false;
}

// Decodes until `target` frames are ready or the file ends; a file shorter
// than it claimed makes the sound shorter.
void stream_fill(Sound& s, int32_t target) {
  Stream& st = s.stream;
  if (st.kind == STREAM_NONE) return;
  if (target > s.frames) target = s.frames;
  int16_t buf[8192];
  while (s.decoded < target) {
    const int32_t want_frames = target - s.decoded < 4096 ? target - s.decoded : 4096;
    const size_t want_bytes = static_cast<size_t>(want_frames) * 2 * st.channels;
    size_t got = 0;
    if (st.kind == STREAM_WAV) {
      const size_t n = want_bytes < static_cast<size_t>(st.data_left) ? want_bytes : static_cast<size_t>(st.data_left);
      got = std::fread(buf, 1, n, st.file);
      st.data_left -= static_cast<int32_t>(got);
    } else {
      mpg123_read(st.mh, reinterpret_cast<unsigned char*>(buf), want_bytes, &got);
    }
    const int32_t got_frames = static_cast<int32_t>(got / (2 * st.channels));
    int16_t* dst = s.pcm + 2 * static_cast<size_t>(s.decoded);
    for (int32_t i = 0; i < got_frames; ++i) {
      dst[2 * i] = buf[i * st.channels];
      dst[2 * i + 1] = buf[i * st.channels + st.channels - 1];
    }
    s.decoded += got_frames;
    if (got_frames == 0) {
      s.frames = s.decoded;
      break;
    }
  }
  if (s.decoded >= s.frames) stream_close(st);
}

// A sound whose samples arrive as it plays.
int32_t install_stream(Stream& st, int32_t frames, int32_t buffers) {
  std::unique_ptr<int16_t[]> pcm(new int16_t[static_cast<size_t>(frames) * 2]);
  const int32_t h = install(nullptr, &pcm, frames, buffers);
  if (h < 0) {
    stream_close(st);
    return -1;
  }
  Sound& s = g_sounds[h];
  s.stream = st;
  s.decoded = 0;
  stream_fill(s, STREAM_AHEAD);
  if (s.frames <= 0) {
    kit_delete_sound(h);
    return -1;
  }
  return h;
}
}  // namespace

int32_t kit_load_sound(const char* rel_path, int32_t buffers) {
  if (!kit_is_initialised() || !rel_path) return -1;
  const bool mp3 = ends_with_mp3(rel_path);
  std::vector<uint8_t> bytes;
  bool archived = false;
  if (!kit_read_resource(rel_path, bytes, &archived, false)) {
    if (archived) return -1;  // the archive stands in for the folder but lacks the file
    // A plain file: our own music formats are decoded as they play.
    char path[1280];
    if (kit_resolve_path(rel_path, path, sizeof path) != 0) return -1;
    Stream st{};
    int32_t frames = 0;
    if (mp3 ? open_mp3_stream(path, st, frames) : open_wav_stream(path, st, frames))
      return install_stream(st, frames, buffers);
    if (!kit_read_resource(rel_path, bytes, &archived)) return -1;
  }
  std::vector<int16_t> pcm;
  if (!(mp3 ? decode_mp3(bytes.data(), bytes.size(), pcm) : decode_wav(bytes.data(), bytes.size(), pcm))) return -1;
  if (pcm.size() < 2) return -1;
  return install(&pcm, nullptr, static_cast<int32_t>(pcm.size() / 2), buffers);
}

void kit_play_sound(int32_t handle, int32_t play_type, int32_t from_top) {
  Sound* s = slot(handle);
  if (!s) return;
  kit_log_sound(handle, play_type, from_top);
  const int32_t loop = play_type == KIT_PLAY_LOOP;
  if (!from_top) {
    // Carry on where the first voice stopped.
    Voice& v = s->voice[0];
    if (v.pos >= s->frames) v.pos = 0;
    v.playing = 1;
    v.loop = loop;
    return;
  }
  // From the top: a free voice, or the one that has played longest.
  int32_t pick = 0;
  for (int32_t i = 0; i < s->voices; ++i) {
    if (!s->voice[i].playing) {
      pick = i;
      break;
    }
    if (s->voice[i].pos > s->voice[pick].pos) pick = i;
  }
  s->voice[pick] = Voice{1, loop, 0};
}

void kit_stop_sound(int32_t handle) {
  Sound* s = slot(handle);
  if (!s) return;
  for (auto& v : s->voice) v.playing = 0;
}

void kit_delete_sound(int32_t handle) {
  Sound* s = slot(handle);
  if (!s) return;
  stream_close(s->stream);
  s->used = 0;
  s->pcm = nullptr;
  std::vector<int16_t>().swap(s->whole);
  s->streamed.reset();
}

int32_t kit_sound_playing(int32_t handle) {
  Sound* s = slot(handle);
  if (!s) return 0;
  for (int32_t i = 0; i < s->voices; ++i)
    if (s->voice[i].playing) return 1;
  return 0;
}

void kit_set_volume(int32_t handle, int32_t volume) {
  Sound* s = slot(handle);
  if (!s) return;
  s->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
}

int32_t kit_get_volume(int32_t handle) {
  Sound* s = slot(handle);
  return s ? s->volume : 0;
}

int32_t kit_sound_position(int32_t handle) {
  Sound* s = slot(handle);
  return s ? s->voice[0].pos : 0;
}

int32_t kit_sound_length(int32_t handle) {
  Sound* s = slot(handle);
  return s ? s->frames : 0;
}

int32_t kit_sound_count() {
  int32_t n = 0;
  for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) n += g_sounds[h].used;
  return n;
}

void kit_mix(int16_t* out, int32_t frames) {
  if (frames <= 0) return;
  // Mix in 32 bits, then clamp once.
  static std::vector<int32_t> acc;
  if (acc.size() < static_cast<size_t>(frames) * 2) acc.resize(static_cast<size_t>(frames) * 2);
  std::memset(acc.data(), 0, sizeof(int32_t) * 2 * frames);
  for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) {
    Sound& s = g_sounds[h];
    if (!s.used || s.frames <= 0) continue;
    if (s.stream.kind != STREAM_NONE) {
      int32_t need = s.decoded + STREAM_AHEAD;
      for (int32_t vi = 0; vi < s.voices; ++vi)
        if (s.voice[vi].playing && s.voice[vi].pos + frames + STREAM_AHEAD > need)
          need = s.voice[vi].pos + frames + STREAM_AHEAD;
      stream_fill(s, need);
    }
    for (int32_t vi = 0; vi < s.voices; ++vi) {
      Voice& v = s.voice[vi];
      if (!v.playing) continue;
      const int32_t vol = s.volume;
      if (v.pos >= s.frames) v.pos = 0;
      for (int32_t i = 0; i < frames; ++i) {
        acc[2 * i] += s.pcm[2 * v.pos] * vol / 255;
        acc[2 * i + 1] += s.pcm[2 * v.pos + 1] * vol / 255;
        if (++v.pos < s.frames) continue;
        // The end: a loop flows back into its start, anything else stops there.
        if (!v.loop) {
          v.playing = 0;
          break;
        }
        v.pos = 0;
      }
    }
  }
  if (!out) return;
  for (int32_t i = 0; i < 2 * frames; ++i) {
    int32_t a = acc[i];
    out[i] = static_cast<int16_t>(a > 32767 ? 32767 : (a < -32768 ? -32768 : a));
  }
}

void kit_sound_advance_frame() { kit_mix(nullptr, FRAME_SAMPLES); }

void kit_sound_reset() {
  for (auto& s : g_sounds) {
    stream_close(s.stream);
    s.used = 0;
    s.pcm = nullptr;
    std::vector<int16_t>().swap(s.whole);
    s.streamed.reset();
  }
}
