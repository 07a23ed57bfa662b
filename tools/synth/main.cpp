// novareth-synth SCORE.mml OUT.wav: renders one score of our MML dialect to a
// 44.1 kHz 16-bit mono WAV file.
#include <cstdio>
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
  const std::vector<int16_t> pcm = synth::render_score(score);
  if (!synth::write_wav(argv[2], pcm, 1)) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
