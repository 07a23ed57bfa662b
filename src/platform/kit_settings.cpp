// The settings file: defaults, reading line by line, writing only on change.
#include "platform/kit_settings.h"

#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#endif

#include <cstdlib>
#include <cstring>

namespace {

// Pairs a USB usage number with the name a player writes in the settings file; kit_key_name and
// kit_key_from_name search this table only after letters, digits and F1 to F12, which are worked
// out from their codes.
struct KeyName {
  int32_t code;  // USB usage number
  const char* name;
};
// Letters and digits are worked out; these are the rest a player may name.
constexpr KeyName KEY_NAMES[] = {
    {40, "Return"}, {41, "Escape"}, {42, "Backspace"}, {43, "Tab"}, {44, "Space"},
    {45, "-"}, {46, "="}, {47, "["}, {48, "]"}, {49, "\\"}, {51, ";"}, {52, "'"}, {53, "`"},
    {54, ","}, {55, "."}, {56, "/"}, {73, "Insert"}, {74, "Home"}, {75, "PageUp"}, {76, "Delete"},
    {77, "End"}, {78, "PageDown"}, {79, "Right"}, {80, "Left"}, {81, "Down"}, {82, "Up"},
    {88, "KeypadEnter"}, {89, "Keypad1"}, {90, "Keypad2"}, {91, "Keypad3"}, {92, "Keypad4"},
    {93, "Keypad5"}, {94, "Keypad6"}, {95, "Keypad7"}, {96, "Keypad8"}, {97, "Keypad9"},
    {98, "Keypad0"}, {224, "LeftCtrl"}, {225, "LeftShift"}, {226, "LeftAlt"}, {228, "RightCtrl"},
    {229, "RightShift"}, {230, "RightAlt"},
};

// Indexed by pad input number, which the settings store plus one so that 0 means no input; leftx-,
// leftx+, lefty- and lefty+ name the left stick's directions, which pad_held reads from the
// stick's axes rather than from buttons.
constexpr const char* PAD_NAMES[KIT_PAD_INPUTS] = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder",
    "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "leftx-", "leftx+", "lefty-", "lefty+"};

// Indexed by game key slot; the settings names are "key_" or "button_" plus these, and the default
// bindings in kit_settings_defaults follow the same order.
constexpr const char* GAME_KEY_NAMES[KIT_GAME_KEYS] = {"z", "x", "c", "t", "space",
                                                       "esc", "up", "down", "left", "right"};

// What play reads; it can differ from g_saved, which is what the file holds and what
// kit_settings_note_window writes back.
KitSettings g_active;
KitSettings g_saved;
// Set by kit_use_settings, or by the first kit_active_settings, which fills both copies with
// defaults.
bool g_have_settings = false;
// Empty means changes made in play are never written to disk.
char g_path[1024] = "";

// ASCII case-insensitive equality: "Space" matches "space", but "Spac" does not match "Space",
// because both strings must end at the same place.
bool same_text(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return *a == *b;
}

// A whole number in lo..hi, nothing else on the value.
bool parse_number(const char* v, int32_t lo, int32_t hi, int32_t* out) {
  if (!*v) return false;
  int64_t n = 0;
  for (const char* p = v; *p; ++p) {
    // Stopping once n passes a million keeps the next multiply far from overflow; no sign is
    // accepted, and leading zeros are: "0012" reads as 12.
    if (*p < '0' || *p > '9' || n > 1000000) return false;
    n = n * 10 + (*p - '0');
  }
  // On any failure *out is left untouched, so a bad line keeps the earlier value.
  if (n < lo || n > hi) return false;
  *out = static_cast<int32_t>(n);
  return true;
}

// Splits value into words at spaces; at most `most` words of up to 39 bytes.
int32_t split_words(const char* v, char words[][40], int32_t most) {
  int32_t n = 0;
  while (*v) {
    while (*v == ' ' || *v == '\t') ++v;
    if (!*v) break;
    // One word too many rejects the whole value rather than dropping the extra word; words must
    // have at least `most` rows.
    if (n == most) return -1;
    int32_t len = 0;
    while (*v && *v != ' ' && *v != '\t') {
      // A word of 40 or more bytes would not fit with its terminator, so it fails the value too.
      if (len == 39) return -1;
      words[n][len++] = *v++;
    }
    words[n++][len] = 0;
  }
  return n;
}

bool parse_keys(const char* v, int32_t out[KIT_BINDINGS]) {
  char words[KIT_BINDINGS][40];
  const int32_t n = split_words(v, words, KIT_BINDINGS);
  if (n < 0) return false;
  // Slots with no word stay 0 (no key), so an empty value clears every binding of that game key;
  // out changes only when every name is known.
  int32_t got[KIT_BINDINGS] = {};
  for (int32_t i = 0; i < n; ++i)
    if ((got[i] = kit_key_from_name(words[i])) < 0) return false;
  std::memcpy(out, got, sizeof got);
  return true;
}

bool parse_pads(const char* v, int32_t out[KIT_BINDINGS][2]) {
  char words[KIT_BINDINGS][40];
  const int32_t n = split_words(v, words, KIT_BINDINGS);
  if (n < 0) return false;
  int32_t got[KIT_BINDINGS][2] = {};
  for (int32_t i = 0; i < n; ++i) {
    // The search starts after the first byte, so a leading '+' is never taken as the separator.
    char* plus = std::strchr(words[i] + 1, '+');  // "leftx+" ends in one too
    // A '+' at the very end belongs to the name: "leftx+" is one input, while "a+leftx+" splits
    // into "a" and "leftx+".
    if (plus && plus[1] == 0) plus = nullptr;
    if (plus) *plus = 0;
    const int32_t a = kit_pad_from_name(words[i]);
    const int32_t b = plus ? kit_pad_from_name(plus + 1) : -1;
    if (a < 0 || (plus && b < 0)) return false;
    // Stored plus one; the second entry stays 0 when there is no chord.
    got[i][0] = a + 1;
    got[i][1] = plus ? b + 1 : 0;
  }
  std::memcpy(out, got, sizeof got);
  return true;
}

// One `name = value` line; false when it is not understood.
bool apply_line(char* line, KitSettings* s) {
  // Cuts the line in place at the first '=', then trims spaces and tabs from both ends of the name
  // and the value.
  char* eq = std::strchr(line, '=');
  if (!eq) return false;
  *eq = 0;
  char* name = line;
  char* value = eq + 1;
  while (*name == ' ' || *name == '\t') ++name;
  for (char* e = name + std::strlen(name); e > name && (e[-1] == ' ' || e[-1] == '\t'); --e) e[-1] = 0;
  while (*value == ' ' || *value == '\t') ++value;
  for (char* e = value + std::strlen(value); e > value && (e[-1] == ' ' || e[-1] == '\t'); --e) e[-1] = 0;
  if (same_text(name, "scale")) return parse_number(value, 1, 8, &s->scale);
  if (same_text(name, "fullscreen")) return parse_number(value, 0, 1, &s->fullscreen);
  if (same_text(name, "music_volume")) return parse_number(value, 0, 100, &s->music_volume);
  if (same_text(name, "effect_volume")) return parse_number(value, 0, 100, &s->effect_volume);
  if (same_text(name, "pause_when_unfocused")) return parse_number(value, 0, 1, &s->pause_unfocused);
  // Builds names such as "key_z" and "button_space" for every slot and compares them
  // case-insensitively.
  for (int32_t k = 0; k < KIT_GAME_KEYS; ++k) {
    char key[24], button[24];
    std::snprintf(key, sizeof key, "key_%s", GAME_KEY_NAMES[k]);
    std::snprintf(button, sizeof button, "button_%s", GAME_KEY_NAMES[k]);
    if (same_text(name, key)) return parse_keys(value, s->keys[k]);
    if (same_text(name, button)) return parse_pads(value, s->pads[k]);
  }
  return false;
}

// Once a call fails, -1 is passed through each later call, so callers need to check only the final
// result; there must be room for the terminator as well.
int32_t append(char* out, int32_t size, int32_t at, const char* text) {
  if (at < 0) return -1;
  const int32_t n = static_cast<int32_t>(std::strlen(text));
  if (at + n >= size) return -1;
  std::memcpy(out + at, text, static_cast<size_t>(n) + 1);
  return at + n;
}

// Makes every folder on the way to the file at path.
void make_folders_for(const char* path) {
  char dir[1024];
  std::snprintf(dir, sizeof dir, "%s", path);
  // Starts after the first byte, so an absolute path's leading '/' is never cut to an empty folder
  // name; every separator ends a folder to make.
  for (char* p = dir + 1; *p; ++p) {
    if (*p != '/' && *p != '\\') continue;
    const char keep = *p;
    *p = 0;
#ifdef _WIN32
    _mkdir(dir);
#else
    mkdir(dir, 0755);
#endif
    *p = keep;
  }
}

// The whole file, up to 64 KB; false when it cannot be read.
bool read_text(const char* path, char* out, int32_t size) {
  // Reads at most size-1 bytes and terminates them; a longer file is cut short and still counts as
  // read.
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  const size_t n = std::fread(out, 1, static_cast<size_t>(size - 1), f);
  std::fclose(f);
  out[n] = 0;
  return true;
}

}  // namespace

void kit_settings_defaults(KitSettings* s) {
  *s = KitSettings{};
  s->scale = 2;
  s->fullscreen = 0;
  s->music_volume = 100;
  s->effect_volume = 100;
  s->pause_unfocused = 1;
  // Z X C T Space Escape Up Down Left Right
  constexpr int32_t KEYS[KIT_GAME_KEYS] = {29, 27, 6, 23, 44, 41, 82, 81, 80, 79};
  // USB usage numbers: letters run from 4, so Z is 4+25=29; 44 is Space, 41 Escape and 82 to 79
  // the arrows.
  for (int32_t k = 0; k < KIT_GAME_KEYS; ++k) s->keys[k][0] = KEYS[k];
  // The first index is the game key slot in GAME_KEY_NAMES order: slot 2 gets two bindings (north,
  // west), and slot 5 (esc) gets a chord of start and back.
  s->pads[0][0][0] = KIT_PAD_SOUTH + 1;
  s->pads[1][0][0] = KIT_PAD_EAST + 1;
  s->pads[2][0][0] = KIT_PAD_NORTH + 1;
  s->pads[2][1][0] = KIT_PAD_WEST + 1;
  s->pads[5][0][0] = KIT_PAD_START + 1;
  s->pads[5][0][1] = KIT_PAD_BACK + 1;
  constexpr int32_t DPAD[4] = {KIT_PAD_DPUP, KIT_PAD_DPDOWN, KIT_PAD_DPLEFT, KIT_PAD_DPRIGHT};
  constexpr int32_t STICK[4] = {KIT_PAD_STICK_UP, KIT_PAD_STICK_DOWN, KIT_PAD_STICK_LEFT, KIT_PAD_STICK_RIGHT};
  // Slots 6 to 9 are up, down, left and right; each gets its D-pad button and its stick direction.
  for (int32_t d = 0; d < 4; ++d) {
    s->pads[6 + d][0][0] = DPAD[d] + 1;
    s->pads[6 + d][1][0] = STICK[d] + 1;
  }
}

// Applies every line it understands on top of *s, counts the rest, and reports the first bad
// line's number counting from 1.
int32_t kit_settings_parse(const char* text, KitSettings* s, int32_t* first_bad) {
  int32_t bad = 0, line_no = 0;
  if (first_bad) *first_bad = 0;
  while (text && *text) {
    const char* end = std::strchr(text, '\n');
    const size_t len = end ? static_cast<size_t>(end - text) : std::strlen(text);
    ++line_no;
    char line[256];
    // A line of 256 bytes or more is counted as bad without being read.
    bool ok = len < sizeof line;
    if (ok) {
      std::memcpy(line, text, len);
      line[len] = 0;
      // Drops the carriage return of a CRLF line ending.
      if (len > 0 && line[len - 1] == '\r') line[len - 1] = 0;
      const char* p = line;
      while (*p == ' ' || *p == '\t') ++p;
      // Blank lines, comments and a section heading are not settings.
      if (*p && *p != '#' && *p != ';' && *p != '[') ok = apply_line(line, s);
    }
    // bad++ == 0 holds only for the first failure, so only its line number is kept.
    if (!ok && bad++ == 0 && first_bad) *first_bad = line_no;
    text += len;
    if (*text == '\n') ++text;
  }
  return bad;
}

// Returns the text's length, or -1 when out is too small for all of it.
int32_t kit_settings_format(const KitSettings& s, char* out, int32_t size) {
  char line[256];
  int32_t at = append(out, size, 0,
                      "# NOVARETH settings. Written by the game when a setting changes in play;\n"
                      "# keys by name (Z, Space, Escape, Up, Return, LeftShift ...), up to four each;\n"
                      "# gamepad buttons a b x y back start leftshoulder dpup ... leftx- leftx+ lefty- lefty+,\n"
                      "# first+second for two held together.\n");
  std::snprintf(line, sizeof line,
                "scale = %d\nfullscreen = %d\nmusic_volume = %d\neffect_volume = %d\npause_when_unfocused = %d\n",
                s.scale, s.fullscreen, s.music_volume, s.effect_volume, s.pause_unfocused);
  at = append(out, size, at, line);
  for (int32_t k = 0; k < KIT_GAME_KEYS; ++k) {
    int32_t n = std::snprintf(line, sizeof line, "key_%s =", GAME_KEY_NAMES[k]);
    for (int32_t b = 0; b < KIT_BINDINGS; ++b) {
      // A binding whose code has no name is left out of the line.
      const char* name = s.keys[k][b] ? kit_key_name(s.keys[k][b]) : nullptr;
      if (name) n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %s", name);
    }
    std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "\n");
    at = append(out, size, at, line);
  }
  for (int32_t k = 0; k < KIT_GAME_KEYS; ++k) {
    int32_t n = std::snprintf(line, sizeof line, "button_%s =", GAME_KEY_NAMES[k]);
    for (int32_t b = 0; b < KIT_BINDINGS; ++b) {
      const char* first = s.pads[k][b][0] ? kit_pad_name(s.pads[k][b][0] - 1) : nullptr;
      const char* second = s.pads[k][b][1] ? kit_pad_name(s.pads[k][b][1] - 1) : nullptr;
      if (!first) continue;
      n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %s%s%s", first, second ? "+" : "",
                         second ? second : "");
    }
    std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "\n");
    at = append(out, size, at, line);
  }
  return at;
}

// A byte comparison, so every field, including each binding slot, must match.
bool kit_settings_equal(const KitSettings& a, const KitSettings& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

int32_t kit_settings_path(char* out, int32_t out_size) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  int n;
#ifdef _WIN32
  const char* appdata = std::getenv("APPDATA");
  if (!appdata || !appdata[0]) return -1;
  n = std::snprintf(out, static_cast<size_t>(out_size), "%s\\NOVARETH\\settings.ini", appdata);
  (void)xdg;
  (void)home;
#else
  // XDG_CONFIG_HOME counts only when it is an absolute path; otherwise HOME/.config is used.
  if (xdg && xdg[0] == '/')
    n = std::snprintf(out, static_cast<size_t>(out_size), "%s/novareth/settings.ini", xdg);
  else if (home && home[0])
    n = std::snprintf(out, static_cast<size_t>(out_size), "%s/.config/novareth/settings.ini", home);
  else
    return -1;
#endif
  // A path cut short by out_size is a failure.
  return n > 0 && n < out_size ? 0 : -1;
}

// Returns 0 when there is no path or file (s then holds defaults) and 1 when the file was read,
// even if some of its lines were ignored.
int32_t kit_settings_load(const char* path, KitSettings* s, FILE* warn) {
  kit_settings_defaults(s);
  static char text[65536];
  if (!path || !read_text(path, text, sizeof text)) return 0;
  int32_t first = 0;
  const int32_t bad = kit_settings_parse(text, s, &first);
  if (bad > 0 && warn)
    std::fprintf(warn, "novareth: %s: %d line%s not understood (first: line %d); %s\n", path, bad,
                 bad == 1 ? "" : "s", first, bad == 1 ? "it is ignored" : "they are ignored");
  return 1;
}

// Returns 0 when the file already reads as s, 1 when it was written and -1 on failure.
int32_t kit_settings_save(const char* path, const KitSettings& s) {
  static char text[8192], old[8192];
  const int32_t n = kit_settings_format(s, text, sizeof text);
  if (!path || n < 0) return -1;
  // A file that would read back as these settings is left as it is.
  KitSettings on_disk;
  kit_settings_defaults(&on_disk);
  // The file is parsed instead of compared as text, so hand edits and comments survive while the
  // settings they give still match.
  if (read_text(path, old, sizeof old)) {
    kit_settings_parse(old, &on_disk, nullptr);
    if (kit_settings_equal(on_disk, s)) return 0;
  }
  make_folders_for(path);
  // Writing to "path.new" and renaming it over the file means a failed write leaves the old file
  // as it was.
  char temp[1100];
  std::snprintf(temp, sizeof temp, "%s.new", path);
  FILE* f = std::fopen(temp, "wb");
  if (!f) return -1;
  const bool ok = std::fwrite(text, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n);
  if (std::fclose(f) != 0 || !ok) {
    std::remove(temp);
    return -1;
  }
  return std::rename(temp, path) == 0 ? 1 : -1;
}

void kit_use_settings(const KitSettings& active, const KitSettings& saved, const char* path) {
  g_active = active;
  g_saved = saved;
  g_have_settings = true;
  std::snprintf(g_path, sizeof g_path, "%s", path ? path : "");
}

const KitSettings& kit_active_settings() {
  if (!g_have_settings) {
    kit_settings_defaults(&g_active);
    g_saved = g_active;
    g_have_settings = true;
  }
  return g_active;
}

// A change made in play: into the active settings and the file's.
void kit_settings_note_window(int32_t scale, int32_t fullscreen) {
  // Makes sure g_saved is filled before only the window fields are copied, so the file gets these
  // two changes and none of the other ways active differs from saved.
  kit_active_settings();
  g_active.scale = g_saved.scale = scale;
  g_active.fullscreen = g_saved.fullscreen = fullscreen;
  if (g_path[0]) kit_settings_save(g_path, g_saved);
}

const char* kit_key_name(int32_t code) {
  // The letter and F-key names live in static buffers, overwritten by the next call of the same
  // kind.
  static char one[2];
  if (code >= 4 && code <= 29) {
    one[0] = static_cast<char>('A' + code - 4);
    one[1] = 0;
    return one;
  }
  if (code >= 30 && code <= 39) {
    // Usage 30 to 38 are the digits 1 to 9 and 39 is 0.
    one[0] = static_cast<char>(code == 39 ? '0' : '1' + code - 30);
    one[1] = 0;
    return one;
  }
  if (code >= 58 && code <= 69) {
    static char f[4];
    // Usage 58 to 69 are F1 to F12.
    std::snprintf(f, sizeof f, "F%d", code - 57);
    return f;
  }
  for (const KeyName& k : KEY_NAMES)
    if (k.code == code) return k.name;
  return nullptr;
}

int32_t kit_key_from_name(const char* name) {
  if (!name || !name[0]) return -1;
  if (!name[1]) {
    const char c = name[0];
    if (c >= 'A' && c <= 'Z') return 4 + c - 'A';
    if (c >= 'a' && c <= 'z') return 4 + c - 'a';
    if (c >= '1' && c <= '9') return 30 + c - '1';
    if (c == '0') return 39;
  }
  // "F" alone was taken above as the letter; "F13" or "F0" fails here and then finds no match in
  // the table.
  if ((name[0] == 'F' || name[0] == 'f') && name[1] >= '1' && name[1] <= '9') {
    int32_t n = 0;
    if (parse_number(name + 1, 1, 12, &n)) return 57 + n;
  }
  for (const KeyName& k : KEY_NAMES)
    if (same_text(k.name, name)) return k.code;
  return -1;
}

const char* kit_pad_name(int32_t input) {
  return input >= 0 && input < KIT_PAD_INPUTS ? PAD_NAMES[input] : nullptr;
}

// Case-insensitive; a null name finds nothing and gives -1.
int32_t kit_pad_from_name(const char* name) {
  for (int32_t i = 0; i < KIT_PAD_INPUTS; ++i)
    if (name && same_text(PAD_NAMES[i], name)) return i;
  return -1;
}
