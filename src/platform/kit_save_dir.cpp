// Where a player's files live: saved games and screenshots.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <direct.h>
#endif

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

int32_t join(char* out, int32_t out_size, const char* a, const char* b) {
  const int n = std::snprintf(out, static_cast<size_t>(out_size), "%s/%s", a, b);
  return n < 0 || n >= out_size ? -1 : 0;
}

// A folder is writable when its permissions allow writing and a file can be
// made in it (and removed again). The permissions count even for root: an
// installed game's folder is read-only by them.
bool writable(const char* dir) {
  struct stat st;
  if (stat(dir, &st) != 0 || !S_ISDIR(st.st_mode)) return false;
#ifndef _WIN32
  if ((st.st_mode & 0222) == 0) return false;
#endif
  char probe[1100];
  if (join(probe, sizeof probe, dir, ".write-probe.tmp") != 0) return false;
  FILE* f = std::fopen(probe, "wb");
  if (!f) return false;
  std::fclose(f);
  std::remove(probe);
  return true;
}

bool exists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0;
}

// Copies every file of from/ that to/ lacks (the blank slots of a new
// player). Nothing already there is touched.
void copy_missing(const char* from, const char* to) {
  DIR* d = opendir(from);
  if (!d) return;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    char src[1400], dst[1400];
    if (join(src, sizeof src, from, e->d_name) != 0 || join(dst, sizeof dst, to, e->d_name) != 0) continue;
    struct stat st;
    if (stat(src, &st) != 0 || !S_ISREG(st.st_mode) || exists(dst)) continue;
    FILE* in = std::fopen(src, "rb");
    FILE* out = in ? std::fopen(dst, "wb") : nullptr;
    bool ok = in && out;
    char buf[8192];
    size_t n;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) ok = std::fwrite(buf, 1, n, out) == n;
    if (in) std::fclose(in);
    if (out && std::fclose(out) != 0) ok = false;
    if (out && !ok) std::remove(dst);
  }
  closedir(d);
}

}  // namespace

void kit_make_folder(const char* path) {
#ifdef _WIN32
  _mkdir(path);
#else
  mkdir(path, 0755);
#endif
}

int32_t kit_choose_data_dir(const char* game_dir, const char* xdg_data_home, const char* home, char* out,
                            int32_t out_size) {
  if (!out || out_size <= 0) return -1;
  int n;
  if (writable(game_dir)) {
    n = std::snprintf(out, static_cast<size_t>(out_size), "%s", game_dir);
  } else {
#ifdef _WIN32
    (void)xdg_data_home;
    if (!home || !home[0]) {  // %APPDATA%; nowhere better: keep the game's own folder
      n = std::snprintf(out, static_cast<size_t>(out_size), "%s", game_dir);
    } else {
      n = std::snprintf(out, static_cast<size_t>(out_size), "%s\\NOVARETH", home);
    }
#else
    if (xdg_data_home && xdg_data_home[0] == '/')
      n = std::snprintf(out, static_cast<size_t>(out_size), "%s/novareth", xdg_data_home);
    else if (home && home[0])
      n = std::snprintf(out, static_cast<size_t>(out_size), "%s/.local/share/novareth", home);
    else
      n = std::snprintf(out, static_cast<size_t>(out_size), "%s", game_dir);
#endif
  }
  return n < 0 || n >= out_size ? -1 : 0;
}

int32_t kit_data_dir(char* out, int32_t out_size) {
  // Decided once per game folder: the save screens ask for every slot.
  static char cached_base[1024] = "", cached[1024] = "";
  if (cached[0] && std::strcmp(cached_base, kit_base_dir()) == 0) {
    const int n = std::snprintf(out, static_cast<size_t>(out_size), "%s", cached);
    return n < 0 || n >= out_size ? -1 : 0;
  }
#ifdef _WIN32
  const char* home = std::getenv("APPDATA");
#else
  const char* home = std::getenv("HOME");
#endif
#ifdef __EMSCRIPTEN__
  // The page keeps its saves in the Save/ it mounts on the browser's storage.
  (void)home;
  const int n = std::snprintf(out, static_cast<size_t>(out_size), "%s", kit_base_dir());
  if (n < 0 || n >= out_size) return -1;
#else
  if (kit_choose_data_dir(kit_base_dir(), std::getenv("XDG_DATA_HOME"), home, out, out_size) != 0) return -1;
#endif
  if (std::strcmp(out, kit_base_dir()) == 0) {
    std::snprintf(cached_base, sizeof cached_base, "%s", kit_base_dir());
    std::snprintf(cached, sizeof cached, "%s", out);
    return 0;
  }
  // The user's folder, made on first use with every folder on the way.
  char part[1100];
  std::snprintf(part, sizeof part, "%s", out);
  for (char* p = part + 1; *p; ++p) {
    if (*p != '/' && *p != '\\') continue;
    const char keep = *p;
    *p = 0;
    kit_make_folder(part);
    *p = keep;
  }
  kit_make_folder(part);
  std::snprintf(cached_base, sizeof cached_base, "%s", kit_base_dir());
  std::snprintf(cached, sizeof cached, "%s", out);
  return 0;
}

int32_t kit_save_dir(char* out, int32_t out_size) {
  char data[1024];
  if (!out || out_size <= 0 || kit_data_dir(data, sizeof data) != 0) return -1;
  if (join(out, out_size, data, "Save") != 0) return -1;
  // The player's folder is made and given the blank slots once a run (the
  // save screens ask for every slot).
  static char seeded[1024] = "";
  if (std::strcmp(data, kit_base_dir()) != 0 && std::strcmp(seeded, out) != 0) {
    kit_make_folder(out);
    char game_saves[1100];
    if (kit_resolve_path("Save", game_saves, sizeof game_saves) == 0) copy_missing(game_saves, out);
    std::snprintf(seeded, sizeof seeded, "%s", out);
  }
  return 0;
}
