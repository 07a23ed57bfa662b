// The loudness meter: K-weighting (a high shelf for the head's effect on high
// sounds, a high-pass for the ear's deafness to the lowest), mean square over
// 400 ms blocks, gated, in LUFS.
#include <cmath>
#include <vector>

#include "mml.h"

namespace synth {

namespace {

constexpr double PI = 3.14159265358979323846;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K filter, made for our sample rate from their corner
// frequencies, gain and Q by the bilinear transform.
Biquad shelf_stage() {
  const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(PI * f0 / SAMPLE_RATE);
  const double vh = std::pow(10.0, gain_db / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highpass_stage() {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(PI * f0 / SAMPLE_RATE);
  const double a0 = 1.0 + k / q + k * k;
  return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double lufs(double mean_square) { return mean_square > 0 ? -0.691 + 10.0 * std::log10(mean_square) : -100.0; }

// sample(i, c) gives channel c of frame i with full scale at 1.
template <typename Sample>
double measure(Sample sample, size_t frames, int32_t channels, bool momentary_max) {
  // K-weighted energy per 100 ms step, both speakers summed (mono is heard on both).
  const size_t step = SAMPLE_RATE / 10;
  const size_t steps = (frames + step - 1) / step;
  std::vector<double> energy(steps, 0.0);
  for (int32_t c = 0; c < channels; ++c) {
    Biquad a = shelf_stage(), b = highpass_stage();
    for (size_t i = 0; i < frames; ++i) {
      const double y = b.step(a.step(sample(i, c)));
      energy[i / step] += y * y * (channels == 1 ? 2.0 : 1.0);
    }
  }
  // Blocks of four steps (400 ms), moving one step at a time; a sound shorter
  // than one block counts as one block with silence after it.
  std::vector<double> blocks;
  const size_t block_frames = 4 * step;
  if (steps < 4) {
    double e = 0;
    for (double x : energy) e += x;
    blocks.push_back(e / block_frames);
  } else {
    for (size_t s = 0; s + 4 <= steps; ++s)
      blocks.push_back((energy[s] + energy[s + 1] + energy[s + 2] + energy[s + 3]) / block_frames);
  }
  if (momentary_max) {
    double top = 0;
    for (double m : blocks) top = std::fmax(top, m);
    return lufs(top);
  }
  auto gated_mean = [&](double gate) {
    double sum = 0;
    size_t n = 0;
    for (double m : blocks)
      if (lufs(m) > gate) {
        sum += m;
        ++n;
      }
    return n ? sum / n : 0.0;
  };
  const double ungated = gated_mean(-70.0);
  if (ungated <= 0) return -100.0;
  return lufs(gated_mean(lufs(ungated) - 10.0));
}

}  // namespace

double loudness_of(const float* samples, size_t frames, int32_t channels, bool momentary_max) {
  return measure([&](size_t i, int32_t c) { return double(samples[i * channels + c]); }, frames, channels,
                 momentary_max);
}

double integrated_loudness(const int16_t* pcm, size_t frames, int32_t channels) {
  return measure([&](size_t i, int32_t c) { return pcm[i * channels + c] / 32768.0; }, frames, channels, false);
}

double max_momentary_loudness(const int16_t* pcm, size_t frames, int32_t channels) {
  return measure([&](size_t i, int32_t c) { return pcm[i * channels + c] / 32768.0; }, frames, channels, true);
}

double integrated_loudness(const Audio& audio) {
  return integrated_loudness(audio.pcm.data(), audio.frames(), audio.channels);
}

double max_momentary_loudness(const Audio& audio) {
  return max_momentary_loudness(audio.pcm.data(), audio.frames(), audio.channels);
}

}  // namespace synth
