// novareth-synth SCORE.mml OUT.wav: renders one score of our MML dialect to a
// 44.1 kHz 16-bit WAV file (music in stereo, effects in mono) and prints its
// length, loudness and peak.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "mml.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: novareth-synth SCORE.mml OUT.wav\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  synth::Score score;
  std::string error;
  if (!synth::parse_score(text.str(), score, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const synth::Audio audio = synth::render_score(score);
  int32_t peak = 0;
  for (int16_t v : audio.pcm) peak = std::max(peak, std::abs(int32_t(v)));
  const double loud = score.oneshot ? synth::max_momentary_loudness(audio) : synth::integrated_loudness(audio);
  std::printf("%s: %.1f s, %.1f LUFS%s, peak %.1f dBFS\n", argv[1], audio.frames() / double(synth::SAMPLE_RATE),
              loud, score.oneshot ? " (loudest 400 ms)" : "", 20.0 * std::log10(std::max(peak, 1) / 32767.0));
  if (!synth::write_wav(argv[2], audio)) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
