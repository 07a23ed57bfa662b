// Platform layer: sounds and the mixer. A sound effect is decoded once into
// 44.1 kHz 16-bit stereo when it is loaded, and a handle has up to three
// voices so an effect can overlap itself. Music (a sound of one voice) is
// read and decoded as it plays, through a short ring of decoded frames, from
// the plain file or in place from the archive standing in for its folder.
//
// With a sound device the mixer runs in the device's callback, on the audio
// thread SDL owns, so a slow frame never empties the device. Everything the
// mixer touches (the sounds, their voices, the music streams) is guarded by
// one lock, held only while mixing or while a voice or a sound changes;
// loading and freeing happen outside it. Without a device (the headless
// backend, or no sound card) the present step mixes one frame of time,
// 735 sample frames, on the game's own thread.
#include <SDL.h>
#include <mpg123.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_archive.h"
#include "platform/kit_internal.h"

namespace {

constexpr int32_t MAX_VOICES = 3;
constexpr int32_t FRAME_SAMPLES = KIT_AUDIO_RATE / 60;  // 735 stereo frames per video frame
constexpr int32_t RING_FRAMES = 8192;                   // decoded music ahead: about 0.19 s
constexpr int32_t DECODE_CHUNK = 2048;                  // frames decoded per read
constexpr int32_t MIX_CHUNK = 1024;                     // frames mixed per pass

struct Voice {
  int32_t playing;
  int32_t loop;
  int32_t pos;  // in stereo frames
};

enum StreamKind : int32_t { STREAM_NONE = 0, STREAM_WAV = 1, STREAM_MP3 = 2 };

struct Stream {
  int32_t kind;
  int32_t channels;
  int32_t data_left;   // WAV bytes of sample data not read yet
  long data_start;     // WAV: where the samples begin in the file
  int32_t data_bytes;  // WAV: bytes of samples
  FILE* file;
  mpg123_handle* mh;
};

struct Sound {
  int32_t used;
  int32_t frames;        // length in stereo frames
  int32_t length_known;  // 0 while a track's length is only an estimate
  int32_t volume;
  int32_t voices;
  Voice voice[MAX_VOICES];
  std::vector<int16_t> whole;  // an effect: interleaved L R, decoded at load
  // Music: track frames [ring_base, ring_base + ring_count) are decoded, frame
  // p at ring[2 * (p % RING_FRAMES)]; the stream's next frame is the one after.
  Stream stream;
  std::unique_ptr<int16_t[]> ring;
  int32_t ring_base, ring_count;
};

Sound g_sounds[KIT_MAX_SOUNDS];
std::mutex g_lock;  // guards g_sounds against the device's callback
int32_t g_music_master = 100, g_effect_master = 100;  // the player's volumes, 0..100 (under the lock)
int64_t g_mixed = 0;  // sample frames mixed since start-up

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
// samples. Any other WAV is left to the whole-file decoder. Takes the file
// (closed on failure).
bool open_wav_stream(FILE* f, Stream& st, int32_t& frames) {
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
        st.data_start = here;
        st.data_bytes = static_cast<int32_t>(bytes);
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

// mpg123 reads through the resource's FILE, so a track inside an archive is
// decoded in place like a plain file.
ssize_t mp3_read(void* handle, void* buf, size_t size) {
  const size_t n = std::fread(buf, 1, size, static_cast<FILE*>(handle));
  return n == 0 && std::ferror(static_cast<FILE*>(handle)) ? -1 : static_cast<ssize_t>(n);
}
off_t mp3_seek(void* handle, off_t offset, int whence) {
  FILE* f = static_cast<FILE*>(handle);
  if (std::fseek(f, static_cast<long>(offset), whence) != 0) return -1;
  return static_cast<off_t>(std::ftell(f));
}

// Opens an MP3 at 44.1 kHz. Its length comes from the header (exact for an
// encoder's info frame, otherwise an estimate corrected at the end of the
// first play); the file is not scanned. Takes the file (closed on failure).
bool open_mp3_stream(FILE* f, Stream& st, int32_t& frames) {
  mpg123_ready();
  int err = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) {
    std::fclose(f);
    return false;
  }
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  mpg123_format_none(mh);
  mpg123_format(mh, KIT_AUDIO_RATE, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  long rate = 0;
  int channels = 0, enc = 0;
  if (mpg123_replace_reader_handle(mh, mp3_read, mp3_seek, nullptr) == MPG123_OK &&
      mpg123_open_handle(mh, f) == MPG123_OK && mpg123_getformat(mh, &rate, &channels, &enc) == MPG123_OK &&
      rate == KIT_AUDIO_RATE) {
    const off_t length = mpg123_length(mh);
    if (length > 0 && length < (1 << 28)) {
      frames = static_cast<int32_t>(length);
      st.kind = STREAM_MP3;
      st.channels = channels;
      st.mh = mh;
      st.file = f;
      return true;
    }
  }
  mpg123_close(mh);
  mpg123_delete(mh);
  std::fclose(f);
  return false;
}

// Puts the stream at track frame `pos`; false when it cannot go there.
bool stream_seek(Stream& st, int32_t pos) {
  if (st.kind == STREAM_WAV) {
    const int64_t at = static_cast<int64_t>(pos) * 2 * st.channels;
    if (at > st.data_bytes || std::fseek(st.file, st.data_start + static_cast<long>(at), SEEK_SET) != 0) return false;
    st.data_left = st.data_bytes - static_cast<int32_t>(at);
    return true;
  }
  return st.kind == STREAM_MP3 && mpg123_seek(st.mh, pos, SEEK_SET) >= 0;
}

// Reads up to `want` frames as interleaved stereo into out; 0 at the end.
int32_t stream_read(Stream& st, int16_t* out, int32_t want) {
  int16_t raw[2 * DECODE_CHUNK];
  if (want > DECODE_CHUNK) want = DECODE_CHUNK;
  const size_t want_bytes = static_cast<size_t>(want) * 2 * st.channels;
  size_t got = 0;
  if (st.kind == STREAM_WAV) {
    const size_t n = want_bytes < static_cast<size_t>(st.data_left) ? want_bytes : static_cast<size_t>(st.data_left);
    got = n > 0 ? std::fread(raw, 1, n, st.file) : 0;
    st.data_left -= static_cast<int32_t>(got);
  } else if (st.kind == STREAM_MP3) {
    int r = MPG123_OK;
    // A new-format notice delivers nothing: ask again.
    for (int tries = 0; tries < 4 && got == 0; ++tries) {
      r = mpg123_read(st.mh, reinterpret_cast<unsigned char*>(raw), want_bytes, &got);
      if (r != MPG123_NEW_FORMAT) break;
    }
  }
  const int32_t frames = static_cast<int32_t>(got / (2 * static_cast<size_t>(st.channels)));
  for (int32_t i = 0; i < frames; ++i) {
    out[2 * i] = raw[i * st.channels];
    out[2 * i + 1] = raw[i * st.channels + st.channels - 1];
  }
  return frames;
}

// Makes the ring hold frame `pos` and as many after it as fit; returns the
// frames ready from pos on (0 when pos is the end of the track).
int32_t ring_fill(Sound& s, int32_t pos) {
  if (pos < s.ring_base || pos > s.ring_base + s.ring_count) {
    if (!stream_seek(s.stream, pos)) return 0;
    s.ring_base = pos;
    s.ring_count = 0;
  } else {  // frames before pos are done with
    s.ring_count -= pos - s.ring_base;
    s.ring_base = pos;
  }
  int16_t buf[2 * DECODE_CHUNK];
  while (s.ring_count < RING_FRAMES) {
    const int32_t got = stream_read(s.stream, buf, RING_FRAMES - s.ring_count);
    if (got == 0) {
      // The true end: a track shorter than it claimed is as long as it is.
      if (s.ring_count == 0 || !s.length_known || s.ring_base + s.ring_count < s.frames) {
        s.frames = s.ring_base + s.ring_count;
        s.length_known = 1;
      }
      break;
    }
    for (int32_t i = 0; i < got; ++i) {
      const int32_t at = (s.ring_base + s.ring_count + i) % RING_FRAMES;
      s.ring[2 * at] = buf[2 * i];
      s.ring[2 * at + 1] = buf[2 * i + 1];
    }
    s.ring_count += got;
  }
  return s.ring_count;
}

// The samples of a voice for the next n frames (n at most MIX_CHUNK): a
// pointer to n interleaved frames. Sets *n to what is there before the end
// of the track or the ring's wrap.
const int16_t* voice_samples(Sound& s, const Voice& v, int32_t* n) {
  if (!s.ring) {
    const int32_t left = s.frames - v.pos;
    if (*n > left) *n = left;
    return s.whole.data() + 2 * static_cast<size_t>(v.pos);
  }
  int32_t ready = v.pos >= s.ring_base && v.pos < s.ring_base + s.ring_count ? s.ring_base + s.ring_count - v.pos : 0;
  // Topped up while half of it is still to play, so each mix decodes about
  // what it plays.
  if (ready < *n || ready < RING_FRAMES / 2) ready = ring_fill(s, v.pos);
  const int32_t at = v.pos % RING_FRAMES;
  const int32_t to_wrap = RING_FRAMES - at;
  if (*n > ready) *n = ready;
  if (*n > to_wrap) *n = to_wrap;
  if (s.length_known && *n > s.frames - v.pos) *n = s.frames - v.pos;
  return s.ring.get() + 2 * static_cast<size_t>(at);
}

// Mixes one voice into acc for n frames.
void mix_voice(Sound& s, Voice& v, int32_t* acc, int32_t n) {
  const int32_t vol = s.volume * (s.ring ? g_music_master : g_effect_master) / 100;
  int32_t done = 0;
  while (done < n && v.playing) {
    if (s.length_known && v.pos >= s.frames) v.pos = 0;
    int32_t k = n - done;
    const int16_t* src = voice_samples(s, v, &k);
    if (k <= 0) {
      // The end of the track (found as it played): a loop flows back into
      // its start, anything else stops there.
      if (!v.loop || s.frames <= 0 || v.pos == 0) {
        v.playing = 0;
        break;
      }
      v.pos = 0;
      continue;
    }
    int32_t* a = acc + 2 * done;
    for (int32_t i = 0; i < 2 * k; ++i) a[i] += src[i] * vol / 255;
    v.pos += k;
    done += k;
    if (s.length_known && v.pos >= s.frames) {
      if (!v.loop) {
        v.playing = 0;
        break;
      }
      v.pos = 0;
    }
  }
}

void mix_locked(int16_t* out, int32_t frames) {
  g_mixed += frames;
  int32_t acc[2 * MIX_CHUNK];
  for (int32_t done = 0; done < frames; done += MIX_CHUNK) {
    const int32_t n = frames - done < MIX_CHUNK ? frames - done : MIX_CHUNK;
    std::memset(acc, 0, sizeof(int32_t) * 2 * n);
    for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) {
      Sound& s = g_sounds[h];
      if (!s.used || s.frames <= 0) continue;
      for (int32_t vi = 0; vi < s.voices; ++vi)
        if (s.voice[vi].playing) mix_voice(s, s.voice[vi], acc, n);
    }
    if (!out) continue;
    int16_t* o = out + 2 * static_cast<size_t>(done);
    for (int32_t i = 0; i < 2 * n; ++i) {
      const int32_t a = acc[i];
      o[i] = static_cast<int16_t>(a > 32767 ? 32767 : (a < -32768 ? -32768 : a));
    }
  }
}

// Takes a sound out of its slot (under the lock) so that it can be freed
// outside it.
void release(Sound& s, Sound& taken) {
  taken.stream = s.stream;
  taken.whole.swap(s.whole);
  taken.ring = std::move(s.ring);
  s = Sound{};
}

void free_taken(Sound& taken) {
  stream_close(taken.stream);
  std::vector<int16_t>().swap(taken.whole);
  taken.ring.reset();
}

// Puts a loaded sound into a free slot.
int32_t install(Sound& loaded, int32_t buffers) {
  std::lock_guard<std::mutex> hold(g_lock);
  for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) {
    if (g_sounds[h].used) continue;
    Sound& s = g_sounds[h];
    s.used = 1;
    s.frames = loaded.frames;
    s.length_known = loaded.length_known;
    s.volume = 255;
    s.voices = loaded.ring ? 1 : (buffers < 1 ? 1 : (buffers > MAX_VOICES ? MAX_VOICES : buffers));
    for (auto& v : s.voice) v = Voice{0, 0, 0};
    s.whole.swap(loaded.whole);
    s.stream = loaded.stream;
    loaded.stream = Stream{};
    s.ring = std::move(loaded.ring);
    s.ring_base = 0;
    s.ring_count = 0;
    return h;
  }
  return -1;
}

}  // namespace

int32_t kit_load_sound(const char* rel_path, int32_t buffers) {
  if (!kit_is_initialised() || !rel_path) return -1;
#ifdef __EMSCRIPTEN__
  rel_path = kit_web_sound_path(rel_path);
#endif
  const bool mp3 = ends_with_mp3(rel_path);
  Sound loaded{};
  if (buffers <= 1) {
    // Music: opened here, decoded as it plays, from the plain file or in
    // place from the archive.
    bool archived = false;
    FILE* f = kit_open_resource(rel_path, &archived);
    if (!f && archived) return -1;  // the archive stands in for the folder but lacks the file
    int32_t frames = 0;
    if (f && (mp3 ? open_mp3_stream(f, loaded.stream, frames) : open_wav_stream(f, loaded.stream, frames))) {
      loaded.frames = frames;
      loaded.length_known = mp3 ? 0 : 1;
      loaded.ring.reset(new int16_t[2 * RING_FRAMES]);
      const int32_t h = install(loaded, 1);
      if (h < 0) free_taken(loaded);
      return h;
    }
  }
  // Effects, and any file the stream reader does not take: decoded whole.
  static std::vector<uint8_t> bytes;
  bool archived = false;
  if (!kit_read_resource(rel_path, bytes, &archived)) return -1;
  if (!(mp3 ? decode_mp3(bytes.data(), bytes.size(), loaded.whole) : decode_wav(bytes.data(), bytes.size(), loaded.whole)))
    return -1;
  if (loaded.whole.size() < 2) return -1;
  loaded.frames = static_cast<int32_t>(loaded.whole.size() / 2);
  loaded.length_known = 1;
  return install(loaded, buffers);
}

void kit_play_sound(int32_t handle, int32_t play_type, int32_t from_top) {
  std::lock_guard<std::mutex> hold(g_lock);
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
  std::lock_guard<std::mutex> hold(g_lock);
  Sound* s = slot(handle);
  if (!s) return;
  for (auto& v : s->voice) v.playing = 0;
}

void kit_delete_sound(int32_t handle) {
  Sound taken{};
  {
    std::lock_guard<std::mutex> hold(g_lock);
    Sound* s = slot(handle);
    if (!s) return;
    release(*s, taken);
  }
  free_taken(taken);
}

int32_t kit_sound_playing(int32_t handle) {
  std::lock_guard<std::mutex> hold(g_lock);
  Sound* s = slot(handle);
  if (!s) return 0;
  for (int32_t i = 0; i < s->voices; ++i)
    if (s->voice[i].playing) return 1;
  return 0;
}

void kit_set_volume(int32_t handle, int32_t volume) {
  std::lock_guard<std::mutex> hold(g_lock);
  Sound* s = slot(handle);
  if (!s) return;
  s->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
}

int32_t kit_get_volume(int32_t handle) {
  std::lock_guard<std::mutex> hold(g_lock);
  Sound* s = slot(handle);
  return s ? s->volume : 0;
}

int32_t kit_sound_position(int32_t handle) {
  std::lock_guard<std::mutex> hold(g_lock);
  Sound* s = slot(handle);
  return s ? s->voice[0].pos : 0;
}

int32_t kit_sound_length(int32_t handle) {
  std::lock_guard<std::mutex> hold(g_lock);
  Sound* s = slot(handle);
  return s ? s->frames : 0;
}

int32_t kit_sound_count() {
  std::lock_guard<std::mutex> hold(g_lock);
  int32_t n = 0;
  for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) n += g_sounds[h].used;
  return n;
}

void kit_mix(int16_t* out, int32_t frames) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> hold(g_lock);
  mix_locked(out, frames);
}

int64_t kit_sound_mixed_frames() {
  std::lock_guard<std::mutex> hold(g_lock);
  return g_mixed;
}

void kit_sound_advance_frame() { kit_mix(nullptr, FRAME_SAMPLES); }

void kit_sound_reset() {
  for (auto& s : g_sounds) {
    Sound taken{};
    {
      std::lock_guard<std::mutex> hold(g_lock);
      release(s, taken);
    }
    free_taken(taken);
  }
}

void kit_set_master_volume(int32_t music, int32_t effects) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_music_master = music < 0 ? 0 : (music > 100 ? 100 : music);
  g_effect_master = effects < 0 ? 0 : (effects > 100 ? 100 : effects);
}
