// Frame pacing of the real window backend: 600 frames presented through
// the game's own present path, and the spread of the intervals between them.
// Run it where vsync is absent (Xvfb, or SDL_VIDEODRIVER=dummy).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/kit.h"

int main() {
  kit_select_backend(KIT_BACKEND_SDL);
  kit_set_caption("pacing");
  if (kit_init() != 0) {
    std::fprintf(stderr, "pacing: %s\n", kit_error());
    return 1;
  }
  const int32_t picture = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  constexpr int N = 600;
  std::vector<double> at(N + 1);
  for (int i = 0; i <= N; ++i) {
    kit_select_target(picture);
    kit_draw_box(0, 0, KIT_SCREEN_W, KIT_SCREEN_H, kit_color(i & 255, 0, 0), 1);
    kit_present_image(picture);
    kit_pump();
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    at[i] = t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
  }
  std::vector<double> gap(N);
  for (int i = 0; i < N; ++i) gap[i] = at[i + 1] - at[i];
  const double total = at[N] - at[0];
  std::sort(gap.begin(), gap.end());
  int outside = 0;
  for (double g : gap) outside += g < 16.667 - 1.0 || g > 16.667 + 1.0;
  std::printf("renderer %s: %d intervals, ms min %.3f  p1 %.3f  median %.3f  p99 %.3f  max %.3f;"
              " outside 16.67+-1: %d; mean rate %.3f fps\n",
              kit_renderer(), N, gap[0], gap[N / 100], gap[N / 2], gap[N - 1 - N / 100], gap[N - 1], outside,
              N * 1000.0 / total);
  kit_shutdown();
  return 0;
}
