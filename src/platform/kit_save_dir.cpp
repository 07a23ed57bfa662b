// Where saved games live.
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <direct.h>
#endif

#include "platform/kit.h"

namespace {

int32_t join(char* out, int32_t out_size, const char* a, const char* b) {
  const int n = std::snprintf(out, static_cast<size_t>(out_size), "%s/%s", a, b);
  return n < 0 || n >= out_size ? -1 : 0;
}

#ifdef _WIN32
// A folder is writable when a file can be made in it (and removed again).
bool writable(const char* dir) {
  char probe[1100];
  if (join(probe, sizeof probe, dir, "write.tmp") != 0) return false;
  FILE* f = std::fopen(probe, "wb");
  if (!f) return false;
  std::fclose(f);
  std::remove(probe);
  return true;
}
#endif

}  // namespace

int32_t kit_save_dir(char* out, int32_t out_size) {
  if (!out || out_size <= 0) return -1;
  if (kit_resolve_path("Save", out, out_size) != 0) return -1;
#ifdef _WIN32
  if (writable(out)) return 0;
  const char* appdata = std::getenv("APPDATA");
  if (!appdata || !appdata[0]) return 0;  // nowhere better: keep the game's own folder
  char game[1024];
  if (join(game, sizeof game, appdata, "NOVARETH") != 0) return 0;
  _mkdir(game);
  char save[1100];
  if (join(save, sizeof save, game, "Save") != 0) return 0;
  _mkdir(save);
  if (join(out, out_size, game, "Save") != 0) return -1;
#endif
  return 0;
}
