// Reads a raw capture of the sound device (16-bit stereo at 44.1 kHz, as
// SDL's "disk" audio driver writes it) and reports every stretch of digital
// silence (both sides exactly 0) longer than a limit, from the first sound on.
//
// With the walk driver's frame log and the game's music folder it also says
// why each stretch is silent: the game had the music muted or stopped then
// (as a map change does on purpose), the score itself rests there (the
// track's own file is silent at that play position), or neither: a dropout.
// usage: silence CAPTURE [LIMIT_MS [LOG DATA2_DIR]]   exit 1 on any dropout.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<int16_t> read_all(const char* path, size_t skip) {
  std::vector<int16_t> s;
  FILE* f = std::fopen(path, "rb");
  if (!f) return s;
  std::fseek(f, static_cast<long>(skip), SEEK_SET);
  int16_t buf[8192];
  size_t n;
  while ((n = std::fread(buf, 2, 8192, f)) > 0) s.insert(s.end(), buf, buf + n);
  std::fclose(f);
  return s;
}

struct Mark {
  int64_t mixed;
  int32_t track, pos, volume, playing;
};

// The mono samples of a track (our WAVs: 44-byte header, 16-bit mono).
const std::vector<int16_t>& track_samples(const std::string& dir, int32_t track) {
  static std::map<int32_t, std::vector<int16_t>> cache;
  auto it = cache.find(track);
  if (it != cache.end()) return it->second;
  char name[32];
  std::snprintf(name, sizeof name, "/bgm%02d.wav", track);
  return cache[track] = read_all((dir + name).c_str(), 44);
}

// Whether the track's own file holds a silence of at least `len` frames near
// play position `pos` (within two device buffers either side).
bool score_rests(const std::vector<int16_t>& t, int64_t pos, int64_t len) {
  if (t.empty()) return false;
  const int64_t n = static_cast<int64_t>(t.size());
  int64_t run = 0;
  for (int64_t p = pos - 2048; p < pos + len + 2048; ++p) {
    run = t[((p % n) + n) % n] == 0 ? run + 1 : 0;
    if (run >= len - 44) return true;  // within a millisecond
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: silence CAPTURE [LIMIT_MS [LOG DATA2_DIR]]\n");
    return 2;
  }
  const double limit_ms = argc > 2 ? std::atof(argv[2]) : 5.0;
  std::vector<Mark> marks;
  std::string data2;
  if (argc > 4) {
    FILE* f = std::fopen(argv[3], "r");
    Mark m{};
    long long mixed = 0;
    while (f && std::fscanf(f, "%lld %d %d %d %d", &mixed, &m.track, &m.pos, &m.volume, &m.playing) == 5) {
      m.mixed = mixed;
      marks.push_back(m);
    }
    if (f) std::fclose(f);
    data2 = argv[4];
  }
  const std::vector<int16_t> s = read_all(argv[1], 0);
  const size_t frames = s.size() / 2;
  size_t first = 0;
  while (first < frames && s[2 * first] == 0 && s[2 * first + 1] == 0) ++first;
  size_t last = frames;
  while (last > first && s[2 * (last - 1)] == 0 && s[2 * (last - 1) + 1] == 0) --last;
  size_t run = 0, longest = 0, over = 0, muted = 0, rests = 0, dropouts = 0;
  for (size_t i = first; i <= last; ++i) {
    if (i < last && s[2 * i] == 0 && s[2 * i + 1] == 0) {
      ++run;
      continue;
    }
    if (run > longest) longest = run;
    const double ms = run * 1000.0 / 44100;
    if (ms > limit_ms) {
      ++over;
      const char* why = "";
      if (!marks.empty()) {
        const int64_t a = static_cast<int64_t>(i - run), b = static_cast<int64_t>(i);
        // Muted: some frame during the stretch had the music stopped, at
        // volume 0 or absent.
        bool mute = false;
        size_t k = 0;
        while (k + 1 < marks.size() && marks[k + 1].mixed <= a) ++k;
        const Mark at = marks[k];
        for (size_t j = k; j < marks.size() && marks[j].mixed < b; ++j)
          if (marks[j].track <= 0 || marks[j].volume == 0 || marks[j].playing == 0) mute = true;
        if (mute) {
          why = "music muted or stopped by the game";
          ++muted;
        } else if (score_rests(track_samples(data2, at.track), at.pos + (a - at.mixed), static_cast<int64_t>(run))) {
          why = "a rest in the score";
          ++rests;
        } else {
          why = "DROPOUT";
          ++dropouts;
        }
      }
      std::printf("silence of %6.1f ms at %8.3f s  %s\n", ms, (i - run) / 44100.0, why);
    }
    run = 0;
  }
  std::printf("%.1f s captured, sound from %.3f s to %.3f s; longest digital silence %.2f ms;"
              " %zu stretches over %.1f ms",
              frames / 44100.0, first / 44100.0, last / 44100.0, longest * 1000.0 / 44100, over, limit_ms);
  if (!marks.empty()) std::printf(" (%zu muted by the game, %zu rests in the score, %zu dropouts)", muted, rests, dropouts);
  std::printf("\n");
  return (marks.empty() ? over : dropouts) ? 1 : 0;
}
