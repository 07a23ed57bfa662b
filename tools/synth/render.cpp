// Rendering scores: oscillators, envelopes, drums, the echo and the loop fold.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mml.h"

namespace synth {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DT = 1.0 / SAMPLE_RATE;

// Band-limited step correction for the square wave's edges.
double poly_blep(double t, double dt) {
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
  const double a = (legato ? std::fmin(v.attack_ms, 5) : v.attack_ms) / 1000.0;
  const double d = legato ? 0.0 : v.decay_ms / 1000.0;
  const double s = v.sustain / 15.0;
  auto held = [&](double x) {
    if (x < a) return (legato ? s : 1.0) * x / a;
    if (!legato && x < a + d) return 1.0 - (1.0 - s) * (x - a) / d;
    return s;
  };
  if (t < gate) return held(t);
  const double r = std::fmax(v.release_ms, 3) / 1000.0;
  const double x = t - gate;
  return x >= r ? 0.0 : held(gate) * (1.0 - x / r);
}

double base_level(int32_t wave) {
  switch (wave) {
    case WAVE_SQUARE: return 0.45;
    case WAVE_TRIANGLE: return 0.8;
    case WAVE_NOISE: return 0.45;
    default: return 0.9;
  }
}

void render_tone(const Note& n, std::vector<float>& mix, std::vector<float>& send, Noise& noise) {
  const Voice& v = n.voice;
  const double gate = n.length_sec * n.gate_eighths / 8.0;
  const double end = gate + std::fmax(v.release_ms, 3) / 1000.0;
  const int64_t first = std::llround(n.start_sec * SAMPLE_RATE);
  const int64_t count = static_cast<int64_t>(end * SAMPLE_RATE) + 1;
  const double amp = base_level(v.wave) * v.volume / 15.0;
  const double send_amp = v.echo_send / 15.0;
  const double base = pitch_hz(n.pitch + v.detune_cents / 100.0);
  const double duties[4] = {0.125, 0.25, 0.5, 0.75};
  const double duty = duties[v.duty & 3];
  double phase = 0, freq = base, held_noise = 0, noise_clock = 0;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t at = first + i;
    if (at >= static_cast<int64_t>(mix.size())) break;
    const double t = i * DT;
    if ((i & 15) == 0) {
      double semis = v.slide * t;
      if (v.vib_cents && t * 1000.0 > v.vib_delay_ms) {
        const double ramp = std::fmin(1.0, (t * 1000.0 - v.vib_delay_ms) / 120.0);
        semis += ramp * v.vib_cents / 100.0 * std::sin(2 * PI * v.vib_tenth_hz / 10.0 * t);
      }
      freq = base * std::exp2(semis / 12.0);
      if (freq > 16000) freq = 16000;
    }
    const double dt = freq * DT;
    double x;
    switch (v.wave) {
      case WAVE_SQUARE: {
        x = phase < duty ? 1.0 : -1.0;
        x += poly_blep(phase, dt);
        double p2 = phase - duty;
        if (p2 < 0) p2 += 1.0;
        x -= poly_blep(p2, dt);
        x -= 2.0 * duty - 1.0;  // no offset from narrow duties
        break;
      }
      case WAVE_TRIANGLE:
        x = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        break;
      default:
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
    const double y = x * amp * envelope(v, t, gate, n.legato != 0);
    mix[at] += static_cast<float>(y);
    if (send_amp > 0) send[at] += static_cast<float>(y * send_amp);
  }
}

void render_drum(const Note& n, std::vector<float>& mix, std::vector<float>& send, Noise& noise) {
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
  const int64_t count = static_cast<int64_t>(length * SAMPLE_RATE);
  double phase = 0, prev = 0;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t at = first + i;
    if (at >= static_cast<int64_t>(mix.size())) break;
    const double t = i * DT;
    const double w = noise.white();
    const double bright = (w - prev) * 0.5;  // a crude high-pass: the hiss of cymbals
    prev = w;
    double x = 0;
    switch (n.drum) {
      case DRUM_KICK: {
        const double f = 48.0 + 120.0 * std::exp(-t / 0.025);
        phase += f * DT;
        x = std::sin(2 * PI * phase) * std::exp(-t / 0.12) + w * 0.25 * std::exp(-t / 0.004);
        break;
      }
      case DRUM_SNARE: {
        const double f = 185.0 * (1.0 + 0.4 * std::exp(-t / 0.01));
        phase += f * DT;
        x = w * 0.55 * std::exp(-t / 0.055) + std::sin(2 * PI * phase) * 0.5 * std::exp(-t / 0.04);
        break;
      }
      case DRUM_HAT: x = bright * 0.7 * std::exp(-t / 0.013); break;
      case DRUM_OPEN_HAT: x = bright * 0.6 * std::exp(-t / 0.09); break;
      case DRUM_CRASH: x = bright * 0.6 * std::exp(-t / 0.45) + w * 0.15 * std::exp(-t / 0.2); break;
      case DRUM_TOM: {
        const double f = 115.0 * (1.0 + 0.5 * std::exp(-t / 0.04));
        phase += f * DT;
        x = std::sin(2 * PI * phase) * 0.8 * std::exp(-t / 0.13);
        break;
      }
    }
    // A 2 ms fade at the end keeps the cut silent.
    const double fade = std::fmin(1.0, (count - i) / (0.002 * SAMPLE_RATE));
    const double y = x * amp * fade;
    mix[at] += static_cast<float>(y);
    if (send_amp > 0) send[at] += static_cast<float>(y * send_amp);
  }
}

}  // namespace

std::vector<int16_t> render_score(const Score& score) {
  double seconds = 0;
  for (const auto& ch : score.channels) seconds = std::fmax(seconds, ch.total_sec);
  const int64_t loop_len = std::max<int64_t>(1, std::llround(seconds * SAMPLE_RATE));
  // Room for the tails: the longest release plus the echo dying away.
  double tail = 3.0;
  if (score.echo_ms > 0 && score.echo_feedback > 0) {
    const double repeats = std::log(0.0005) / std::log(score.echo_feedback / 100.0) + 1;
    tail += repeats * score.echo_ms / 1000.0;
  } else if (score.echo_ms > 0) {
    tail += score.echo_ms / 1000.0;
  }
  const int64_t total = loop_len + static_cast<int64_t>(tail * SAMPLE_RATE);
  std::vector<float> mix(total, 0.0f), send(total, 0.0f);
  for (const auto& ch : score.channels) {
    Noise noise;
    noise.state ^= static_cast<uint32_t>(ch.name) * 2654435761u;
    for (const auto& n : ch.notes) {
      if (n.drum) render_drum(n, mix, send, noise);
      else if (n.pitch >= 0 && n.voice.volume > 0) render_tone(n, mix, send, noise);
    }
  }
  if (score.echo_ms > 0) {
    const int64_t d = static_cast<int64_t>(score.echo_ms) * SAMPLE_RATE / 1000;
    const float fb = score.echo_feedback / 100.0f;
    std::vector<float> echo(total, 0.0f);
    for (int64_t i = d; i < total; ++i) echo[i] = send[i - d] + fb * echo[i - d];
    for (int64_t i = 0; i < total; ++i) mix[i] += 0.7f * echo[i];
  }
  // Soften the top (about 9 kHz) and take away any offset.
  const double a = std::exp(-2 * PI * 9000.0 / SAMPLE_RATE);
  double lp = 0, hp_in = 0, hp = 0;
  for (int64_t i = 0; i < total; ++i) {
    lp = (1 - a) * mix[i] + a * lp;
    hp = lp - hp_in + 0.9985 * hp;
    hp_in = lp;
    mix[i] = static_cast<float>(hp);
  }
  int64_t out_len = total;
  if (!score.oneshot) {
    // Everything is linear, so wrapping what sounds past the end over the start
    // gives exactly what a listener hears on the second time round.
    for (int64_t i = loop_len; i < total; ++i) mix[i % loop_len] += mix[i];
    out_len = loop_len;
  }
  double peak = 0;
  for (int64_t i = 0; i < out_len; ++i) peak = std::fmax(peak, std::fabs(mix[i]));
  if (score.oneshot) {
    // An effect ends where it falls below hearing.
    const double floor = peak * 0.0005;
    int64_t last = 0;
    for (int64_t i = 0; i < out_len; ++i)
      if (std::fabs(mix[i]) > floor) last = i;
    out_len = std::min(out_len, last + SAMPLE_RATE / 100);
  }
  const double scale = peak > 0 ? score.peak_percent / 100.0 * 32767.0 / peak : 0.0;
  std::vector<int16_t> out(out_len);
  for (int64_t i = 0; i < out_len; ++i) {
    long v = std::lround(mix[i] * scale);
    out[i] = static_cast<int16_t>(v > 32767 ? 32767 : (v < -32767 ? -32767 : v));
  }
  if (score.oneshot) {
    const int64_t fade = std::min<int64_t>(out_len, SAMPLE_RATE / 200);
    for (int64_t i = 0; i < fade; ++i) {
      int16_t& s = out[out_len - 1 - i];
      s = static_cast<int16_t>(s * i / fade);
    }
  }
  return out;
}

bool write_wav(const char* path, const std::vector<int16_t>& samples, int32_t channels) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t rate = SAMPLE_RATE;
  const uint16_t ch = static_cast<uint16_t>(channels);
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
