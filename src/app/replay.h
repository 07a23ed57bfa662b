// The replay harness: runs the real game on the headless backend, driven by
// a text script of key presses, screenshots and state dumps.
//
//   seed N            seed the random generator with N at start-up
//   wait N            N frames with no key down
//   hold KEYS N       KEYS (comma-separated: Z X C T SPACE ESC UP DOWN LEFT RIGHT)
//                     down for N frames, then released
//   press KEYS        hold KEYS 1, then wait 1
//   shot FILE.png     write the last presented 320×240 picture
//   dump              print the state as name=value lines
//   expect NAME VALUE stop with exit code 1 unless dump field NAME is VALUE
//   warp MAP X Y      (field) put the party on a map and tile
//   flag N V          set story flag N to V
//   join ENTRY LEVEL  (tests) roster entry joins at LEVEL, healed
//   give ITEM COUNT   (tests) put COUNT of ITEM into the bag
//   money N           (tests) set the money
//   walk X Y          walk the shortest way to (X, Y) on the current map by
//                     the arrow keys, through messages and battles on the way
//   talk              Z at what stands in front, then Z through the event
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Reads a script; 0 on success, or -1 with a message on err.
int32_t replay_load(const char* path, FILE* err);
int32_t replay_load_text(const char* text, FILE* err);
// Runs the game under the loaded script. Returns the process exit code: the
// game's own when it ends, 0 after the script's last line, 1 when an
// `expect` fails or a screenshot cannot be written.
int32_t replay_run(FILE* out);

// Writes 320×240 pixels of 0xRRGGBB as a PNG; 0 on success.
int32_t write_png(const char* path, const uint32_t* pixels, int32_t w, int32_t h);

// Scan code of a key name of the script language, or -1.
int32_t replay_key_code(const char* name);

// The words of a line, split at spaces and tabs (scripts and the fight tool's tables).
std::vector<std::string> split_words(const std::string& line);
