// Reads a raw capture of the sound device (16-bit stereo at 44.1 kHz, as
// SDL's "disk" audio driver writes it) and reports every stretch of digital
// silence (both sides exactly 0) longer than a limit, after the first sound.
// usage: silence FILE [LIMIT_MS]   exit 1 when any stretch is longer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: silence FILE [LIMIT_MS]\n");
    return 2;
  }
  const double limit_ms = argc > 2 ? std::atof(argv[2]) : 5.0;
  FILE* f = std::fopen(argv[1], "rb");
  if (!f) return 2;
  std::vector<int16_t> s;
  int16_t buf[8192];
  size_t n;
  while ((n = std::fread(buf, 2, 8192, f)) > 0) s.insert(s.end(), buf, buf + n);
  std::fclose(f);
  const size_t frames = s.size() / 2;
  size_t first = 0;
  while (first < frames && s[2 * first] == 0 && s[2 * first + 1] == 0) ++first;
  size_t last = frames;
  while (last > first && s[2 * (last - 1)] == 0 && s[2 * (last - 1) + 1] == 0) --last;
  size_t run = 0, longest = 0, over = 0;
  for (size_t i = first; i <= last; ++i) {
    const bool quiet = i < last && s[2 * i] == 0 && s[2 * i + 1] == 0;
    if (quiet) {
      ++run;
      continue;
    }
    if (run > longest) longest = run;
    if (run * 1000.0 / 44100 > limit_ms) {
      ++over;
      std::printf("silence of %.1f ms at %.3f s\n", run * 1000.0 / 44100, (i - run) / 44100.0);
    }
    run = 0;
  }
  std::printf("%.1f s captured, sound from %.3f s to %.3f s; longest digital silence %.2f ms;"
              " %zu stretches over %.1f ms\n",
              frames / 44100.0, first / 44100.0, last / 44100.0, longest * 1000.0 / 44100, over, limit_ms);
  return over ? 1 : 0;
}
