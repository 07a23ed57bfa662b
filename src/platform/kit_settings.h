// The player's settings file: window factor, fullscreen, volumes, pause
// when unfocused, and the keyboard and gamepad map of the ten keys. A small
// text file of `name = value` lines, kept in the user's configuration folder
// ($XDG_CONFIG_HOME/novareth/settings.ini; %APPDATA%\NOVARETH on Windows).
#pragma once
#include <cstdint>
#include <cstdio>

// The ten keys in the game's order, by the scan codes kit_key_down takes.
constexpr int32_t KIT_GAME_KEYS = 10;
constexpr int32_t KIT_GAME_KEY_CODES[KIT_GAME_KEYS] = {44, 45, 46, 20, 57, 1, 200, 208, 203, 205};
constexpr int32_t KIT_BINDINGS = 4;  // keys or button chords per game key

// Gamepad inputs, numbered as SDL's game controller buttons (0 south ... 14
// d-pad right), then the left stick's four directions.
enum KitPadInput : int32_t {
  KIT_PAD_SOUTH = 0, KIT_PAD_EAST = 1, KIT_PAD_WEST = 2, KIT_PAD_NORTH = 3,
  KIT_PAD_BACK = 4, KIT_PAD_GUIDE = 5, KIT_PAD_START = 6,
  KIT_PAD_LEFTSTICK = 7, KIT_PAD_RIGHTSTICK = 8, KIT_PAD_LEFTSHOULDER = 9, KIT_PAD_RIGHTSHOULDER = 10,
  KIT_PAD_DPUP = 11, KIT_PAD_DPDOWN = 12, KIT_PAD_DPLEFT = 13, KIT_PAD_DPRIGHT = 14,
  KIT_PAD_STICK_LEFT = 15, KIT_PAD_STICK_RIGHT = 16, KIT_PAD_STICK_UP = 17, KIT_PAD_STICK_DOWN = 18,
  KIT_PAD_INPUTS = 19
};

struct KitSettings {
  int32_t scale;            // window factor, 1..8
  int32_t fullscreen;       // 0 or 1
  int32_t music_volume;     // 0..100
  int32_t effect_volume;    // 0..100
  int32_t pause_unfocused;  // 0 or 1
  // Keyboard keys by USB usage number (SDL's scan code numbering); 0 unused.
  int32_t keys[KIT_GAME_KEYS][KIT_BINDINGS];
  // Gamepad chords: each binding is up to two inputs that must all be held,
  // stored as input + 1 (0 unused).
  int32_t pads[KIT_GAME_KEYS][KIT_BINDINGS][2];
};

// Z X C T Space Esc and the arrows; south → Z, east → X, north or west → C,
// Start+Back → Esc, d-pad and left stick → arrows; factor 2, windowed,
// volumes 100, pause on.
void kit_settings_defaults(KitSettings* s);
// Applies the lines of text on top of *s. Unknown names and broken values
// are skipped; returns how many lines were skipped and the first one's
// number in *first_bad (0 when none).
int32_t kit_settings_parse(const char* text, KitSettings* s, int32_t* first_bad);
// The file's text for s; the length written, or -1 when out is too small.
int32_t kit_settings_format(const KitSettings& s, char* out, int32_t out_size);
bool kit_settings_equal(const KitSettings& a, const KitSettings& b);

// The settings file's path (folders not created). 0, or -1 when unknown.
int32_t kit_settings_path(char* out, int32_t out_size);
// Reads the file into *s (defaults first). A missing file is no error;
// skipped lines are named in one warning line on warn. Returns 1 when the
// file was read, 0 when there is none.
int32_t kit_settings_load(const char* path, KitSettings* s, FILE* warn);
// Writes the file (making its folder), unless it already holds exactly s.
// 1 written, 0 unchanged, -1 failed.
int32_t kit_settings_save(const char* path, const KitSettings& s);

// The settings the kit runs with (applied at kit_init: factor, fullscreen,
// volumes, pause, the key and button map) and the file that a change made
// in play (F4, F5) is written to; nullptr path writes nothing. `saved` is
// what the file holds: a change updates that one value in it, so options
// given for one run (--mute, --scale) are never written.
void kit_use_settings(const KitSettings& active, const KitSettings& saved, const char* path);
const KitSettings& kit_active_settings();
// Name tables, for the file and the README: "Z", "Up", "Escape" ...; "a",
// "dpup", "leftx-" ... nullptr / -1 when unknown.
const char* kit_key_name(int32_t usb_code);
int32_t kit_key_from_name(const char* name);
const char* kit_pad_name(int32_t input);
int32_t kit_pad_from_name(const char* name);
