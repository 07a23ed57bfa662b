// Rendering scores: oscillators, envelopes, drums, the echo and the loop fold.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mml.h"

namespace synth {

namespace {

// DT is the time of one sample, about 22.7 microseconds.
constexpr double PI = 3.14159265358979323846;
constexpr double DT = 1.0 / SAMPLE_RATE;

// Band-limited step correction for the square wave's edges.
double poly_blep(double t, double dt) {
  // t is a phase in 0..1 and dt the phase step per sample. Within one step before the wrap, the
  // correction rises from 0 to 1; within one step after it, it runs from -1 to 0, so a jump from
  // -1 to +1 at the wrap meets in the middle. Elsewhere it is 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A xorshift generator. Each channel gets its own, seeded from its letter, and white maps the low
// 16 bits from 0..65535 onto -1..1.
struct Noise {
  uint32_t state = 0x4A3Fu;
  double white() {  // -1..1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state & 0xFFFF) / 32767.5 - 1.0;
  }
};

// Level of a note's envelope at time t (seconds) with the key released at gate.
double envelope(const Voice& v, double t, double gate, bool legato) {
  // A slurred note skips the decay and rises only to the sustain level, within at most 5 ms. For
  // example, with a 2 ms attack, sustain 15, a gate at 0.2 s and a 40 ms release, the level
  // reaches 1 at 2 ms, holds, then falls linearly to 0 at 0.24 s.
  const double a = (legato ? std::fmin(v.attack_ms, 5) : v.attack_ms) / 1000.0;
  const double d = legato ? 0.0 : v.decay_ms / 1000.0;
  const double s = v.sustain / 15.0;
  auto held = [&](double x) {
    if (x < a) return (legato ? s : 1.0) * x / a;
    if (!legato && x < a + d) return 1.0 - (1.0 - s) * (x - a) / d;
    return s;
  };
  // The release starts from whatever level the held part had reached at the gate, so a gate
  // falling inside the attack releases from a partial level.
  if (t < gate) return held(t);
  const double r = std::fmax(v.release_ms, 3) / 1000.0;
  const double x = t - gate;
  return x >= r ? 0.0 : held(gate) * (1.0 - x / r);
}

// Where a note goes: the two sides' gains (constant power, so a voice keeps
// its loudness wherever it stands) and the echo send.
struct Out {
  float* left;
  float* right;  // null for mono
  float* send_left;
  float* send_right;
  // Buffer length in samples; the renderers stop writing at it.
  int64_t size;
  double gain_left, gain_right;
  // In mono gain_left is 1 and only the single side is written; the echo buffers are touched only
  // when the voice sends to them.
  void add(int64_t at, double y, double send_amp) const {
    left[at] += static_cast<float>(y * gain_left);
    if (right) right[at] += static_cast<float>(y * gain_right);
    if (send_amp > 0) {
      send_left[at] += static_cast<float>(y * gain_left * send_amp);
      if (right) send_right[at] += static_cast<float>(y * gain_right * send_amp);
    }
  }
};

Out out_for(const Voice& v, std::vector<float>* mix, std::vector<float>* send, bool stereo) {
  Out o{mix[0].data(), stereo ? mix[1].data() : nullptr, send[0].data(), stereo ? send[1].data() : nullptr,
        static_cast<int64_t>(mix[0].size()), 1.0, 0.0};
  if (stereo) {
    // Pan -100 gives angle 0 (left 1, right 0), pan 0 gives pi/4 (both about 0.707) and pan 100
    // gives right 1. Since cos^2 + sin^2 = 1, the total power stays the same. In mono the pan is
    // ignored.
    const double angle = (v.pan + 100) / 200.0 * PI / 2;
    o.gain_left = std::cos(angle);
    o.gain_right = std::sin(angle);
  }
  return o;
}

// Per-wave scale applied before volume; the default covers drums.
double base_level(int32_t wave) {
  switch (wave) {
    case WAVE_SQUARE: return 0.45;
    case WAVE_TRIANGLE: return 0.8;
    case WAVE_NOISE: return 0.45;
    case WAVE_FM: return 0.6;
    default: return 0.9;
  }
}

// Renders one pitched note from its start time through its gate and release, adding into the
// buffers until their end. For example, a 0.5 s note at gate 6 releases at 0.375 s and, with a 40
// ms release, stops at 0.415 s.
void render_tone(const Note& n, const Out& out, Noise& noise) {
  const Voice& v = n.voice;
  const double gate = n.length_sec * n.gate_eighths / 8.0;
  const double end = gate + std::fmax(v.release_ms, 3) / 1000.0;
  // Notes are placed by their start in seconds, rounded to the nearest sample, not by ticks.
  const int64_t first = std::llround(n.start_sec * SAMPLE_RATE);
  const int64_t count = static_cast<int64_t>(end * SAMPLE_RATE) + 1;
  const double amp = base_level(v.wave) * v.volume / 15.0;
  const double send_amp = v.echo_send / 15.0;
  // Detune is added as a fractional pitch: D50 raises the note by a quarter tone.
  const double base = pitch_hz(n.pitch + v.detune_cents / 100.0);
  const double duties[4] = {0.125, 0.25, 0.5, 0.75};
  double duty = duties[v.duty & 3];
  const double fm_ratio = v.fm_ratio / 10.0;
  const double fm_fall = v.fm_decay_ms > 0 ? std::log(3.0) / (v.fm_decay_ms / 1000.0) : 0.0;
  // The phases start at 0 for every note, so each note begins at the same point of its wave.
  double phase = 0, mod_phase = 0, freq = base, index = v.fm_index / 10.0, held_noise = 0, noise_clock = 0;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t at = first + i;
    if (at >= out.size) break;
    const double t = i * DT;
    // Pitch, duty and FM depth are recomputed every 16 samples (about 0.36 ms) and held in
    // between.
    if ((i & 15) == 0) {
      double semis = v.slide * t;
      if (v.vib_cents && t * 1000.0 > v.vib_delay_ms) {
        // Vibrato fades in over 120 ms after its delay. Its depth is vib_cents/100 semitones and
        // its rate vib_tenth_hz/10 Hz, so V30,55 swings 0.3 semitone either way at 5.5 Hz.
        const double ramp = std::fmin(1.0, (t * 1000.0 - v.vib_delay_ms) / 120.0);
        semis += ramp * v.vib_cents / 100.0 * std::sin(2 * PI * v.vib_tenth_hz / 10.0 * t);
      }
      freq = base * std::exp2(semis / 12.0);
      if (freq > 16000) freq = 16000;
      // The duty moves linearly from pwm_from to pwm_to percent over pwm_ms and then holds,
      // replacing the '@' duty. With pwm_ms at 0 it goes straight to pwm_to.
      if (v.pwm_from > 0) {
        const double k = v.pwm_ms > 0 ? std::fmin(1.0, t * 1000.0 / v.pwm_ms) : 1.0;
        duty = (v.pwm_from + (v.pwm_to - v.pwm_from) * k) / 100.0;
      }
      // The decay rate is ln 3 divided by the decay time, so after fm_decay_ms the depth is a
      // third of its start.
      if (fm_fall > 0) index = v.fm_index / 10.0 * std::exp(-fm_fall * t);
    }
    const double dt = freq * DT;
    double x;
    switch (v.wave) {
      case WAVE_SQUARE: {
        // The pulse is +1 before the duty point and -1 after it, with corrections at both edges.
        // Its mean is 2*duty-1, for example -0.75 at 12.5 %, and subtracting it centres the wave.
        x = phase < duty ? 1.0 : -1.0;
        x += poly_blep(phase, dt);
        double p2 = phase - duty;
        if (p2 < 0) p2 += 1.0;
        x -= poly_blep(p2, dt);
        x -= 2.0 * duty - 1.0;  // no offset from narrow duties
        break;
      }
      case WAVE_TRIANGLE:
        // Rises from -1 at phase 0 to +1 at phase 0.5, then falls back.
        x = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        break;
      case WAVE_FM:
        // The carrier's phase is bent by a sine running at fm_ratio times the note's frequency;
        // index is the swing in radians.
        x = std::sin(2 * PI * phase + index * std::sin(2 * PI * mod_phase));
        mod_phase += dt * fm_ratio;
        if (mod_phase >= 1.0) mod_phase -= std::floor(mod_phase);
        break;
      default:
        // This branch serves the noise wave. A new random value is drawn at 16 times the note's
        // frequency and held in between, so the pitch sets the brightness: a4 draws 7040 values a
        // second.
        noise_clock += freq * 16.0 * DT;
        if (noise_clock >= 1.0) {
          noise_clock -= std::floor(noise_clock);
          held_noise = noise.white();
        }
        x = held_noise;
        break;
    }
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    // The envelope is evaluated every sample, with the note's gate and legato flag.
    out.add(at, x * amp * envelope(v, t, gate, n.legato != 0), send_amp);
  }
}

// Renders one drum hit of a fixed length per kind. It ignores the note's written length and gate,
// so a hit keeps ringing under the notes that follow it.
void render_drum(const Note& n, const Out& out, Noise& noise) {
  const Voice& v = n.voice;
  const int64_t first = std::llround(n.start_sec * SAMPLE_RATE);
  const double amp = base_level(WAVE_DRUM) * v.volume / 15.0;
  const double send_amp = v.echo_send / 15.0;
  double length = 0.3;
  switch (n.drum) {
    case DRUM_KICK: length = 0.35; break;
    case DRUM_SNARE: length = 0.25; break;
    case DRUM_HAT: length = 0.08; break;
    case DRUM_OPEN_HAT: length = 0.4; break;
    case DRUM_CRASH: length = 1.6; break;
    case DRUM_TOM: length = 0.4; break;
  }
  // For example, a hat lasts 0.08 s, which is 3528 samples.
  const int64_t count = static_cast<int64_t>(length * SAMPLE_RATE);
  double phase = 0, prev = 0;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t at = first + i;
    if (at >= out.size) break;
    const double t = i * DT;
    // A noise value is drawn every sample for every kind, so the channel's noise sequence advances
    // by the hit's length whether or not the value is used.
    const double w = noise.white();
    const double bright = (w - prev) * 0.5;  // a crude high-pass: the hiss of cymbals
    prev = w;
    double x = 0;
    switch (n.drum) {
      case DRUM_KICK: {
        // The kick's pitch falls from 168 Hz toward 48 Hz with a 25 ms time constant, with a noise
        // click that dies within a few milliseconds.
        const double f = 48.0 + 120.0 * std::exp(-t / 0.025);
        phase += f * DT;
        x = std::sin(2 * PI * phase) * std::exp(-t / 0.12) + w * 0.25 * std::exp(-t / 0.004);
        break;
      }
      case DRUM_SNARE: {
        // The snare's tone starts at 259 Hz and settles to 185 Hz under a noise burst.
        const double f = 185.0 * (1.0 + 0.4 * std::exp(-t / 0.01));
        phase += f * DT;
        x = w * 0.55 * std::exp(-t / 0.055) + std::sin(2 * PI * phase) * 0.5 * std::exp(-t / 0.04);
        break;
      }
      case DRUM_HAT: x = bright * 0.7 * std::exp(-t / 0.013); break;
      case DRUM_OPEN_HAT: x = bright * 0.6 * std::exp(-t / 0.09); break;
      case DRUM_CRASH: x = bright * 0.6 * std::exp(-t / 0.45) + w * 0.15 * std::exp(-t / 0.2); break;
      case DRUM_TOM: {
        // Toms follow the channel's detune so fills can run down the kit.
        const double f = 115.0 * std::exp2(n.voice.detune_cents / 1200.0);
        // D-1200 halves the tom to 57.5 Hz, and each hit starts half again above its pitch.
        const double g = f * (1.0 + 0.5 * std::exp(-t / 0.04));
        phase += g * DT;
        x = std::sin(2 * PI * phase) * 0.8 * std::exp(-t / 0.13);
        break;
      }
    }
    // A 2 ms fade at the end keeps the cut silent.
    const double fade = std::fmin(1.0, (count - i) / (0.002 * SAMPLE_RATE));
    // In mono the echo send still works; only the left buffers exist.
    out.add(at, x * amp * fade, send_amp);
  }
}

}  // namespace

// A side at or past channels falls back to side 0, so mono gives its only side for either value.
std::vector<int16_t> Audio::side(int32_t which) const {
  std::vector<int16_t> out(frames());
  const size_t c = static_cast<size_t>(channels), w = static_cast<size_t>(which < channels ? which : 0);
  for (size_t i = 0; i < out.size(); ++i) out[i] = pcm[i * c + w];
  return out;
}

// Mixes every note into float buffers, adds the echo, filters, folds a looping track's tail over
// its start or trims an effect, and then sets the gain, with soft-limited peaks, to reach the
// target loudness before converting to 16-bit.
Audio render_score(const Score& score) {
  const bool stereo = !score.oneshot;
  double seconds = 0;
  for (const auto& ch : score.channels) seconds = std::fmax(seconds, ch.total_sec);
  // The loop length is the longest channel, in samples, and at least 1.
  const int64_t loop_len = std::max<int64_t>(1, std::llround(seconds * SAMPLE_RATE));
  // Room for the tails: the longest release plus the echo dying away.
  double tail = 3.0;
  if (score.echo_ms > 0 && score.echo_feedback > 0) {
    // Counts repeats until the feedback has fallen below 0.0005 (about -66 dB). For example, 30 %
    // gives ln 0.0005 / ln 0.3 + 1 = 7.3 repeats, which adds 1.83 s at 250 ms.
    const double repeats = std::log(0.0005) / std::log(score.echo_feedback / 100.0) + 1;
    tail += repeats * score.echo_ms / 1000.0;
  } else if (score.echo_ms > 0) {
    tail += score.echo_ms / 1000.0;
  }
  const int64_t total = loop_len + static_cast<int64_t>(tail * SAMPLE_RATE);
  const int32_t sides = stereo ? 2 : 1;
  std::vector<float> mix[2], send[2];
  for (int32_t c = 0; c < sides; ++c) {
    mix[c].assign(total, 0.0f);
    send[c].assign(total, 0.0f);
  }
  for (const auto& ch : score.channels) {
    Noise noise;
    // The letter is mixed into the seed so channels do not share one noise pattern.
    noise.state ^= static_cast<uint32_t>(ch.name) * 2654435761u;
    for (const auto& n : ch.notes) {
      // Rests and silent tones are skipped; drum hits are rendered whatever their volume.
      if (!n.drum && (n.pitch < 0 || n.voice.volume == 0)) continue;
      const Out out = out_for(n.voice, mix, send, stereo);
      if (n.drum) render_drum(n, out, noise);
      else render_tone(n, out, noise);
    }
  }
  if (score.echo_ms > 0) {
    // In stereo the repeats cross from side to side.
    const int64_t d = std::max<int64_t>(1, static_cast<int64_t>(score.echo_ms) * SAMPLE_RATE / 1000);
    const float fb = score.echo_feedback / 100.0f;
    // Each repeat needs only the one a delay earlier: rings of one delay.
    std::vector<float> el(d, 0.0f), er(d, 0.0f);
    // k cycles over one delay, e.g. 11025 samples at 250 ms. Nothing earlier than d can echo, so
    // the loop starts at d.
    for (int64_t i = d; i < total; ++i) {
      const int64_t k = i % d;  // holds the repeat of i - d until it is replaced by that of i
      if (stereo) {
        // Each side's repeat feeds the other side, so a sound panned left repeats left, then
        // right, then left, each step scaled by fb. Repeats enter the mix at 0.7.
        const float l = send[0][i - d] + fb * er[k], r = send[1][i - d] + fb * el[k];
        el[k] = l;
        er[k] = r;
        mix[0][i] += 0.7f * l;
        mix[1][i] += 0.7f * r;
      } else {
        el[k] = send[0][i - d] + fb * el[k];
        mix[0][i] += 0.7f * el[k];
      }
    }
  }
  // Swapping with an empty vector releases the send buffers' memory before the next stages.
  for (int32_t c = 0; c < sides; ++c) std::vector<float>().swap(send[c]);
  // Soften the top (about 9 kHz) and take away any offset.
  const double a = std::exp(-2 * PI * 9000.0 / SAMPLE_RATE);
  for (int32_t c = 0; c < sides; ++c) {
    double lp = 0, hp_in = 0, hp = 0;
    float* m = mix[c].data();
    for (int64_t i = 0; i < total; ++i) {
      lp = (1 - a) * m[i] + a * lp;
      // A one-pole DC blocker with its pole at 0.9985, which places its corner near 10 Hz at this
      // rate.
      hp = lp - hp_in + 0.9985 * hp;
      hp_in = lp;
      m[i] = static_cast<float>(hp);
    }
  }
  int64_t out_len = total;
  if (!score.oneshot) {
    // Everything is linear, so wrapping what sounds past the end over the start
    // gives exactly what a listener hears on the second time round.
    for (int32_t c = 0; c < sides; ++c)
      for (int64_t i = loop_len; i < total; ++i) mix[c][i % loop_len] += mix[c][i];
    // From here a track is exactly one loop long, with everything past the end already folded over
    // its start.
    out_len = loop_len;
  }
  // The peak is taken only over the part that will be output, after the fold.
  double peak = 0;
  for (int32_t c = 0; c < sides; ++c)
    for (int64_t i = 0; i < out_len; ++i) peak = std::fmax(peak, std::fabs(mix[c][i]));
  if (score.oneshot && peak > 0) {
    // An effect ends where it falls below hearing.
    const double floor = peak * 0.0005;
    // Only side 0 is scanned; an effect is mono, so that is its whole signal. The cut falls 10 ms
    // after the last sample above the floor.
    int64_t last = 0;
    for (int64_t i = 0; i < out_len; ++i)
      if (std::fabs(mix[0][i]) > floor) last = i;
    out_len = std::min(out_len, last + SAMPLE_RATE / 100);
  }
  Audio audio;
  audio.channels = sides;
  // Silence skips loudness matching, which would have no level to scale.
  if (peak <= 0) {
    audio.pcm.assign(static_cast<size_t>(out_len * sides), 0);
    return audio;
  }
  // Interleave at full scale = 1, then find the gain that gives the loudness asked
  // for. Peaks past the ceiling are rounded off, which takes a little loudness
  // away, so the gain is measured again a few times.
  std::vector<float> raw(static_cast<size_t>(out_len * sides));
  for (int64_t i = 0; i < out_len; ++i)
    for (int32_t c = 0; c < sides; ++c) raw[i * sides + c] = mix[c][i];
  for (int32_t c = 0; c < sides; ++c) std::vector<float>().swap(mix[c]);
  // A score's #loudness wins; otherwise effects use EFFECT_LUFS and tracks MUSIC_LUFS.
  const int32_t target = score.loudness ? score.loudness : (score.oneshot ? EFFECT_LUFS : MUSIC_LUFS);
  const double ceiling = score.peak_percent / 100.0;
  // Samples up to 70 % of the ceiling pass unchanged; above that a tanh curve approaches the
  // ceiling without reaching it. With ceiling 0.89 (knee 0.623), a sample at 1.0 comes out at
  // about 0.86.
  const double knee = ceiling * 0.7;
  auto measure = [&](const std::vector<float>& x) {
    return loudness_of(x.data(), static_cast<size_t>(out_len), sides, score.oneshot != 0);
  };
  // For example, measured -24 LUFS against a -18 target gives +6 dB, a gain of about 2.
  double gain = std::pow(10.0, (target - measure(raw)) / 20.0);
  std::vector<float> shaped(raw.size());
  // At most four passes. The loop stops as soon as nothing crosses the knee or the shaped loudness
  // is within 0.05 LU of the target; otherwise the gain is nudged by the miss.
  for (int32_t pass = 0; pass < 4; ++pass) {
    bool limited = false;
    for (size_t i = 0; i < raw.size(); ++i) {
      double y = raw[i] * gain;
      const double m = std::fabs(y);
      if (m > knee) {
        limited = true;
        y = std::copysign(knee + (ceiling - knee) * std::tanh((m - knee) / (ceiling - knee)), y);
      }
      shaped[i] = static_cast<float>(y);
    }
    if (!limited) break;
    const double miss = target - measure(shaped);
    if (std::fabs(miss) < 0.05) break;
    gain *= std::pow(10.0, miss / 20.0);
  }
  audio.pcm.resize(shaped.size());
  for (size_t i = 0; i < shaped.size(); ++i) {
    // Samples are scaled to 32767 and clamped to ±32767, so the range is symmetric.
    const long v = std::lround(shaped[i] * 32767.0);
    audio.pcm[i] = static_cast<int16_t>(v > 32767 ? 32767 : (v < -32767 ? -32767 : v));
  }
  if (score.oneshot) {
    // An effect's last 5 ms (220 samples) fade linearly to zero, so its final sample is 0.
    const int64_t fade = std::min<int64_t>(out_len, SAMPLE_RATE / 200);
    for (int64_t i = 0; i < fade; ++i) {
      int16_t& s = audio.pcm[out_len - 1 - i];
      s = static_cast<int16_t>(s * i / fade);
    }
  }
  return audio;
}

// Writes the 44-byte RIFF header: a 16-byte PCM fmt chunk (format 1), then the data chunk, with
// the RIFF size equal to 36 plus the data bytes. Stereo gives a byte rate of 176400. Returns false
// if the file cannot be opened or closing it fails.
bool write_wav(const char* path, const Audio& audio) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const std::vector<int16_t>& samples = audio.pcm;
  // Two bytes per sample, counting every channel's samples.
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t rate = SAMPLE_RATE;
  const uint16_t ch = static_cast<uint16_t>(audio.channels);
  const uint32_t byte_rate = rate * ch * 2;
  const uint16_t align = static_cast<uint16_t>(ch * 2), bits = 16, pcm = 1;
  const uint32_t riff = 36 + data_bytes, fmt_len = 16;
  auto put = [&](const void* p, size_t n) { std::fwrite(p, 1, n, f); };
  put("RIFF", 4);
  put(&riff, 4);
  put("WAVEfmt ", 8);
  put(&fmt_len, 4);
  put(&pcm, 2);
  put(&ch, 2);
  put(&rate, 4);
  put(&byte_rate, 4);
  put(&align, 2);
  put(&bits, 2);
  put("data", 4);
  put(&data_bytes, 4);
  put(samples.data(), data_bytes);  // the host is little-endian, as WAV is
  return std::fclose(f) == 0;
}

}  // namespace synth
