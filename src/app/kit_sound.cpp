// Platform layer: sounds and the mixer. Every sound is decoded once into
// 44.1 kHz 16-bit stereo when it is loaded; a handle has up to three voices so
// an effect can overlap itself. The mixer is pulled once a frame from the
// present step, on the game's own thread, so play positions advance in whole
// frames whether or not a sound device exists.
#include <SDL.h>
#include <mpg123.h>

#include <cstring>
#include <vector>

#include "app/kit.h"
#include "app/kit_internal.h"

namespace {

constexpr int32_t MAX_VOICES = 3;
constexpr int32_t FRAME_SAMPLES = KIT_AUDIO_RATE / 60;  // 735 stereo frames per video frame

struct Voice {
  int32_t playing;
  int32_t loop;
  int32_t pos;  // in stereo frames
};

struct Sound {
  int32_t used;
  int32_t frames;
  int32_t volume;
  int32_t voices;
  Voice voice[MAX_VOICES];
  std::vector<int16_t> pcm;  // interleaved L R
};

Sound g_sounds[KIT_MAX_SOUNDS];
std::vector<int16_t> g_scratch;

// Handles are indexes into g_sounds starting at 1; slot 0 is never handed out. A handle out of
// range or already deleted gives null, so every public call on it does nothing or returns 0.
Sound* slot(int32_t handle) {
  if (handle <= 0 || handle >= KIT_MAX_SOUNDS || !g_sounds[handle].used) return nullptr;
  return &g_sounds[handle];
}

// Converts any SDL audio buffer to our mixing format.
bool to_mix_format(SDL_AudioFormat fmt, int channels, int rate, const uint8_t* data, uint32_t len,
                   std::vector<int16_t>& out) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, fmt, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 2,
                        KIT_AUDIO_RATE) < 0)
    return false;
  // The conversion runs in place and can grow the data by up to len_mult times, so the buffer is
  // sized for the converted result rather than the input.
  std::vector<uint8_t> buf(static_cast<size_t>(len) * (cvt.len_mult > 0 ? cvt.len_mult : 1) + 16);
  std::memcpy(buf.data(), data, len);
  cvt.buf = buf.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
  const uint32_t out_len = cvt.needed ? static_cast<uint32_t>(cvt.len_cvt) : len;
  // Keeps only whole stereo frames of 4 bytes each: 10 bytes give 2 frames, so 4 samples, and the
  // last 2 bytes are dropped.
  out.assign(out_len / 4 * 2, 0);
  std::memcpy(out.data(), buf.data(), out.size() * sizeof(int16_t));
  return true;
}

bool decode_mp3(const char* path, std::vector<int16_t>& out) {
  static bool initialised = false;
  if (!initialised) {
    mpg123_init();
    initialised = true;
  }
  int err = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) return false;
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  bool ok = false;
  if (mpg123_open(mh, path) == MPG123_OK) {
    long rate = 0;
    int channels = 0, enc = 0;
    // Limits the decoder to signed 16-bit output at three rates, mono or stereo; to_mix_format
    // then resamples whatever rate the stream picks.
    mpg123_format_none(mh);
    mpg123_format(mh, KIT_AUDIO_RATE, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_format(mh, 48000, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_format(mh, 22050, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_getformat(mh, &rate, &channels, &enc) == MPG123_OK) {
      std::vector<uint8_t> raw;
      uint8_t buf[16384];
      size_t done = 0;
      int r;
      // Bytes from the final read are kept even when it reports the end or an error. Decoding
      // stops once 256 MiB of raw PCM has built up.
      do {
        r = mpg123_read(mh, buf, sizeof buf, &done);
        raw.insert(raw.end(), buf, buf + done);
      } while (r == MPG123_OK && raw.size() < (256u << 20));
      if (!raw.empty())
        ok = to_mix_format(AUDIO_S16SYS, channels, static_cast<int>(rate), raw.data(),
                           static_cast<uint32_t>(raw.size()), out);
    }
    mpg123_close(mh);
  }
  mpg123_delete(mh);
  return ok;
}

bool ends_with_mp3(const char* path) {
  size_t n = std::strlen(path);
  // Only an all-lower or all-upper ".mp3" ending counts; any other file goes to the WAV reader.
  return n >= 4 && (std::strcmp(path + n - 4, ".mp3") == 0 || std::strcmp(path + n - 4, ".MP3") == 0);
}

// Takes the first free handle from 1 upward and returns -1 when every slot is used. The samples
// are swapped in, so the caller's vector ends up empty.
int32_t install(std::vector<int16_t>& pcm, int32_t buffers) {
  for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) {
    if (g_sounds[h].used) continue;
    Sound& s = g_sounds[h];
    s.used = 1;
    s.frames = static_cast<int32_t>(pcm.size() / 2);
    s.volume = 255;
    // Clamps the voice count to 1..MAX_VOICES: 0 becomes 1 and 5 becomes 3.
    s.voices = buffers < 1 ? 1 : (buffers > MAX_VOICES ? MAX_VOICES : buffers);
    for (auto& v : s.voice) v = Voice{0, 0, 0};
    s.pcm.swap(pcm);
    return h;
  }
  return -1;
}

}  // namespace

int32_t kit_load_sound(const char* rel_path, int32_t buffers) {
  if (!kit_is_initialised() || !rel_path) return -1;
  char path[1280];
  if (kit_resolve_path(rel_path, path, sizeof path) != 0) return -1;
  std::vector<int16_t> pcm;
  if (ends_with_mp3(path)) {
    if (!decode_mp3(path, pcm)) return -1;
  } else {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return -1;
    // The freesrc argument of 1 makes SDL close rw whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return -1;
    bool ok = to_mix_format(spec.format, spec.channels, spec.freq, buf, len, pcm);
    SDL_FreeWAV(buf);
    if (!ok) return -1;
  }
  // Refuses decoded data shorter than one stereo frame, so every installed sound has at least one
  // frame.
  if (pcm.size() < 2) return -1;
  return install(pcm, buffers);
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
  // Takes the first idle voice. If every voice is busy, it takes the one furthest along: with
  // positions 100, 400 and 250, voice 1 restarts.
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
  // Stops all MAX_VOICES entries but keeps their positions, so a later play with from_top 0
  // resumes voice 0.
  for (auto& v : s->voice) v.playing = 0;
}

void kit_delete_sound(int32_t handle) {
  Sound* s = slot(handle);
  if (!s) return;
  // Frees the slot for the next load; the old handle number may then belong to a different sound.
  s->used = 0;
  s->pcm.clear();
  s->pcm.shrink_to_fit();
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
  // Out-of-range volumes are clamped, so 300 is stored as 255 and -4 as 0.
  s->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
}

int32_t kit_get_volume(int32_t handle) {
  Sound* s = slot(handle);
  return s ? s->volume : 0;
}

int32_t kit_sound_position(int32_t handle) {
  Sound* s = slot(handle);
  // Reports voice 0 only; other overlapping voices are not reflected.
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
  // The accumulator only grows, so later calls reuse its storage.
  if (acc.size() < static_cast<size_t>(frames) * 2) acc.resize(static_cast<size_t>(frames) * 2);
  std::memset(acc.data(), 0, sizeof(int32_t) * 2 * frames);
  for (int32_t h = 1; h < KIT_MAX_SOUNDS; ++h) {
    Sound& s = g_sounds[h];
    if (!s.used || s.frames <= 0) continue;
    for (int32_t vi = 0; vi < s.voices; ++vi) {
      Voice& v = s.voice[vi];
      if (!v.playing) continue;
      const int32_t vol = s.volume;
      for (int32_t i = 0; i < frames; ++i) {
        // A one-shot voice stops before mixing past its end. A looping voice wraps to frame 0 in
        // the same call, so it never drops samples.
        if (v.pos >= s.frames) {
          if (!v.loop) {
            v.playing = 0;
            break;
          }
          v.pos = 0;
        }
        // Scaled per voice before summing: a sample of 1000 at volume 128 adds 1000*128/255 = 501.
        acc[2 * i] += s.pcm[2 * v.pos] * vol / 255;
        acc[2 * i + 1] += s.pcm[2 * v.pos + 1] * vol / 255;
        ++v.pos;
      }
      // A one-shot voice that used up its last frame on this call's final sample is marked stopped
      // now. Without this, kit_sound_playing would keep returning 1 until the next mix.
      if (v.playing && !v.loop && v.pos >= s.frames) v.playing = 0;
    }
  }
  // With a null buffer the call only advances play positions, which is how frames pass without
  // output.
  if (!out) return;
  for (int32_t i = 0; i < 2 * frames; ++i) {
    int32_t a = acc[i];
    // Sums can overflow 16 bits: two voices at 30000 add to 60000 and are clamped to 32767.
    out[i] = static_cast<int16_t>(a > 32767 ? 32767 : (a < -32768 ? -32768 : a));
  }
}

void kit_sound_advance_frame() { kit_mix(nullptr, FRAME_SAMPLES); }

void kit_sound_reset() {
  // Frees every slot's samples. Voice state is left as it was, but install clears it when the slot
  // is reused.
  for (auto& s : g_sounds) {
    s.used = 0;
    s.pcm.clear();
    s.pcm.shrink_to_fit();
  }
}
