// The replay harness: the script is read whole before start-up; its lines
// run from the frame hook, which the headless backend calls after every
// presented frame, just before the game reads the keys of the next one.
#include "app/replay.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "app/dump.h"
#include "app/replay_play.h"
#include "battle/autoplay.h"
#include "events/replay_commands.h"
#include "platform/kit.h"

// Runs of spaces and tabs separate words and never yield an empty word: "  hold\tZ,X  4 " gives
// hold, Z,X and 4, and a blank line gives none.
std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) w.push_back(line.substr(i, j - i));
    i = j;
  }
  return w;
}

namespace {

enum Op { OP_WAIT, OP_HOLD, OP_SHOT, OP_DUMP, OP_EXPECT, OP_WARP, OP_FLAG, OP_SHIP, OP_AIRSHIP, OP_JOIN, OP_RAISE, OP_GIVE, OP_MONEY, OP_PLAY, OP_FIGHT };

// One parsed script line. frames is the frame count of wait and hold but the play kind of an
// OP_PLAY line. args holds the integers of warp, flag, ship, airship and the story lines. text is
// the shot's file or the expected field's name, and value is the expected text.
struct Command {
  Op op;
  int32_t line;
  int32_t frames;
  std::vector<int32_t> keys;
  int32_t args[6];
  std::string text, value;
};

// Holds the run's state, filled by replay_load_text and consumed by on_frame. next indexes the
// command to start. current is the command still spanning frames and points into commands, which
// only loading changes. frames_left counts the frames it still owns.
struct Replay {
  std::vector<Command> commands;
  size_t next = 0;
  int32_t frames_left = 0;
  const Command* current = nullptr;
  FILE* out = stdout;
  int32_t has_seed = 0;
  // The parsed int32 is cast, so "seed -1" gives 4294967295; when there are several seed lines,
  // the last one wins.
  uint32_t seed = 0;
};

Replay g_replay;

struct KeyName {
  const char* name;
  int32_t code;
};
constexpr KeyName KEY_NAMES[] = {{"Z", 44},      {"X", 45},     {"C", 46},     {"T", 20},
                                 {"SPACE", 57},  {"ESC", 1},    {"UP", 200},   {"DOWN", 208},
                                 {"LEFT", 203},  {"RIGHT", 205}};

// Only a whole word of digits with an optional sign is accepted: "12x" and "" fail, as does any
// value beyond ±2147483647.
bool parse_int(const std::string& s, int32_t& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  long x = std::strtol(s.c_str(), &end, 10);
  if (*end != 0 || x < -2147483647L || x > 2147483647L) return false;
  v = static_cast<int32_t>(x);
  return true;
}

// Every comma-separated name must be known, so "Z,,X" or a trailing comma fails on the empty name.
// "Z,UP" gives both codes, held down together.
bool parse_keys(const std::string& list, std::vector<int32_t>& keys) {
  size_t i = 0;
  while (i <= list.size()) {
    size_t j = list.find(',', i);
    if (j == std::string::npos) j = list.size();
    const int32_t code = replay_key_code(list.substr(i, j - i).c_str());
    if (code < 0) return false;
    keys.push_back(code);
    i = j + 1;
  }
  return !keys.empty();
}

// The lines of story scenarios: state set-up for tests (join, give, money)
// and the play lines (walk, talk, grind, spend) that go through the game's
// own keys.
bool parse_story_line(const std::vector<std::string>& w, Command& c, const char*& why) {
  const std::string& op = w[0];
  size_t n = 0;
  // n is the count of integer arguments, and the word count must be exactly n + 1, so "grind 10 12
  // 14 12 20" has five after the name. A raise with only entry and level leaves the other four
  // arguments at zero.
  if (op == "join" || op == "raise" || op == "give" || op == "walk") n = 2;
  else if (op == "money" || op == "flee") n = 1;
  else if (op == "talk" || op == "spend") n = 0;
  else if (op == "grind") n = 5;
  else {
    why = "unknown command";
    return false;
  }
  // raise E L may name the four pieces of gear too.
  if (op == "raise" && w.size() == 7) n = 6;
  if (w.size() != n + 1) return false;
  for (size_t i = 0; i < n; ++i)
    if (!parse_int(w[i + 1], c.args[i])) return false;
  if (op == "join") c.op = OP_JOIN;
  else if (op == "raise") c.op = OP_RAISE;
  else if (op == "give") c.op = OP_GIVE;
  else if (op == "money") c.op = OP_MONEY;
  else {
    c.op = OP_PLAY;
    // A play line keeps its kind in frames, which on_frame later hands to play_begin together with
    // args.
    c.frames = op == "walk" ? PLAY_WALK : op == "talk" ? PLAY_TALK : op == "grind" ? PLAY_GRIND : op == "flee" ? PLAY_FLEE : PLAY_SPEND;
  }
  return true;
}

int32_t run_story_line(const Command& c) {
  int32_t r = 0;
  if (c.op == OP_JOIN) r = replay_join(c.args[0], c.args[1]);
  else if (c.op == OP_RAISE) r = replay_raise(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5]);
  else if (c.op == OP_GIVE) r = replay_give(c.args[0], c.args[1]);
  else if (c.op == OP_MONEY) r = replay_money(c.args[0]);
  if (r != 0) {
    std::fprintf(stderr, "line %d: arguments out of range\n", c.line);
    return 1;
  }
  return 0;
}

// Parses one line; returns false with a reason for a line that makes no sense.
bool parse_line(const std::string& raw, int32_t line_no, const char*& why) {
  // Everything from the first # on is a comment, and a line that is blank after that is accepted
  // without adding a command.
  std::string line = raw.substr(0, raw.find('#'));
  std::vector<std::string> w = split_words(line);
  if (w.empty()) return true;
  Command c{};
  c.line = line_no;
  const std::string& op = w[0];
  why = "wrong arguments";
  // seed is applied at start-up by replay_run rather than run as a command, so its place in the
  // script does not matter.
  if (op == "seed") {
    int32_t v;
    if (w.size() != 2 || !parse_int(w[1], v)) return false;
    g_replay.has_seed = 1;
    g_replay.seed = static_cast<uint32_t>(v);
    return true;
  }
  if (op == "wait") {
    if (w.size() != 2 || !parse_int(w[1], c.frames) || c.frames < 0) return false;
    c.op = OP_WAIT;
  } else if (op == "hold" || op == "press") {
    const size_t want = op == "hold" ? 3 : 2;
    if (w.size() != want || !parse_keys(w[1], c.keys)) {
      why = "unknown key or wrong arguments";
      return false;
    }
    c.op = OP_HOLD;
    c.frames = 1;
    if (op == "hold" && (!parse_int(w[2], c.frames) || c.frames < 0)) return false;
    g_replay.commands.push_back(c);
    // press is stored as two commands with the same line number: the keys down for one frame, then
    // one frame with every key up, so the keys are released before the next line.
    if (op == "press") g_replay.commands.push_back(Command{OP_WAIT, line_no, 1, {}, {}, {}, {}});
    return true;
  } else if (op == "shot") {
    if (w.size() != 2) return false;
    c.op = OP_SHOT;
    c.text = w[1];
  } else if (op == "dump") {
    if (w.size() != 1) return false;
    c.op = OP_DUMP;
  } else if (op == "expect") {
    if (w.size() != 3) return false;
    c.op = OP_EXPECT;
    c.text = w[1];
    c.value = w[2];
  } else if (op == "fight") {
    if (w.size() != 1) return false;
    c.op = OP_FIGHT;
  } else if (op == "warp" || op == "flag" || op == "ship" || op == "airship") {
    const size_t n = op == "flag" ? 2 : 3;
    if (w.size() != n + 1) return false;
    for (size_t i = 0; i < n; ++i)
      if (!parse_int(w[i + 1], c.args[i])) return false;
    c.op = op == "warp" ? OP_WARP : op == "flag" ? OP_FLAG : op == "ship" ? OP_SHIP : OP_AIRSHIP;
  } else if (!parse_story_line(w, c, why)) {
    return false;
  }
  g_replay.commands.push_back(c);
  return true;
}

// std::_Exit ends the process straight from inside the frame hook without unwinding run_game or
// flushing stdio, so the three streams are flushed by hand first.
void finish(int32_t code) {
  std::fflush(g_replay.out);
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}

void set_keys(const Command* c) {
  kit_headless_release_all();
  if (c)
    for (int32_t k : c->keys) kit_headless_set_key(k, 1);
}

// Runs one line that takes no frame; returns 0 or the exit code to stop with.
int32_t run_instant(const Command& c) {
  switch (c.op) {
    case OP_SHOT:
      // Writes the last frame the headless backend presented, at the fixed screen size; if the
      // file cannot be created or encoded, the run stops with 1.
      if (write_png(c.text.c_str(), kit_headless_frame(), KIT_SCREEN_W, KIT_SCREEN_H) != 0) {
        std::fprintf(stderr, "line %d: cannot write %s\n", c.line, c.text.c_str());
        return 1;
      }
      return 0;
    case OP_DUMP: {
      static DumpSink sink;
      dump_collect(sink);
      for (int32_t i = 0; i < sink.count; ++i) std::fprintf(g_replay.out, "%s=%s\n", sink.names[i], sink.values[i]);
      std::fflush(g_replay.out);
      return 0;
    }
    case OP_EXPECT: {
      static DumpSink sink;
      dump_collect(sink);
      // The comparison is on the dumped text exactly, so an expected 0100 fails against a dumped
      // 100; a field the dump lacks fails too.
      const char* v = sink.find(c.text.c_str());
      if (!v || c.value != v) {
        std::fprintf(stderr, "line %d: expected %s=%s, found %s\n", c.line, c.text.c_str(),
                     c.value.c_str(), v ? v : "(no such field)");
        return 1;
      }
      return 0;
    }
    case OP_WARP:
      if (replay_warp(c.args[0], c.args[1], c.args[2]) != 0) {
        std::fprintf(stderr, "line %d: cannot warp there now\n", c.line);
        return 1;
      }
      return 0;
    case OP_FLAG:
      if (replay_flag(c.args[0], c.args[1]) != 0) {
        std::fprintf(stderr, "line %d: no such flag\n", c.line);
        return 1;
      }
      return 0;
    case OP_SHIP:
      if (replay_ship(c.args[0], c.args[1], c.args[2]) != 0) {
        std::fprintf(stderr, "line %d: cannot put the ship there now\n", c.line);
        return 1;
      }
      return 0;
    case OP_AIRSHIP:
      if (replay_airship(c.args[0], c.args[1], c.args[2]) != 0) {
        std::fprintf(stderr, "line %d: cannot put the flying ship there now\n", c.line);
        return 1;
      }
      return 0;
    case OP_JOIN:
    case OP_RAISE:
    case OP_GIVE:
    case OP_MONEY:
      return run_story_line(c);
    default:
      return 0;
  }
}

// One frame of a play line: 0 while it plays, 1 done, or the exit code.
int32_t run_play_frame(const Command& c) {
  // play_frame answers 0 while the line goes on and 1 when it is done. A negative answer carries
  // its reason in why; here it becomes -1, and on_frame turns that into exit code 1.
  const char* why = "";
  const int32_t r = play_frame(&why);
  if (r >= 0) return r;
  std::fprintf(stderr, "line %d: %s\n", c.line, why);
  return -1;
}

// A `fight` line: waits up to FIGHT_WAIT frames (keys up) for a battle to
// begin, then holds the keys of the battle's simple player frame by frame
// until the battle is over. Returns 0 when the line is done.
constexpr int32_t FIGHT_WAIT = 120;

// frames_left carries the phase: above zero it counts the frames still to wait for a battle, and
// -1 means one has begun. Returns 0 once a battle has ended, or after FIGHT_WAIT (120) frames with
// none; meeting no battle is not an error.
int32_t fight_keys(Replay& r) {
  kit_headless_release_all();
  if (in_battle == 0) {
    if (r.frames_left < 0 || r.frames_left == 0) return 0;  // over, or nothing came
    --r.frames_left;
    return 1;
  }
  r.frames_left = -1;  // the battle has begun
  int32_t keys[4];
  const int32_t n = battle_autoplay_keys(keys, 4);
  for (int32_t i = 0; i < n; ++i) kit_headless_set_key(keys[i], 1);
  return 1;
}

// Runs once per presented frame. The loop starts commands that take no frame one after another and
// returns only once the next frame's keys are set, so any number of shot, dump, expect or set-up
// lines run between two frames.
void on_frame(void*) {
  Replay& r = g_replay;
  for (;;) {
    if (r.current && r.current->op == OP_PLAY) {
      const int32_t done = run_play_frame(*r.current);
      if (done == 0) return;
      if (done < 0) finish(1);
      r.current = nullptr;
      continue;
    }
    if (r.current && r.current->op == OP_FIGHT) {
      if (fight_keys(r)) return;
      r.current = nullptr;
      r.frames_left = 0;
    }
    // "hold Z 3" sets Z on three calls in a row; the fourth call drops the command and starts the
    // next one in the same frame.
    if (r.current && r.frames_left > 0) {
      set_keys(r.current);
      --r.frames_left;
      return;
    }
    r.current = nullptr;
    if (r.next >= r.commands.size()) finish(0);
    const Command& c = r.commands[r.next++];
    if (c.op == OP_FIGHT) {
      r.current = &c;
      r.frames_left = FIGHT_WAIT;
      continue;
    }
    if (c.op == OP_WAIT || c.op == OP_HOLD) {
      r.current = &c;
      r.frames_left = c.frames;
      continue;
    }
    if (c.op == OP_PLAY) {
      play_begin(c.frames, c.args);
      r.current = &c;
      continue;
    }
    // Any other command runs here at once, and a non-zero code stops the whole process with that
    // code.
    const int32_t code = run_instant(c);
    if (code != 0) finish(code);
  }
}

}  // namespace

int32_t replay_key_code(const char* name) {
  for (const KeyName& k : KEY_NAMES)
    if (std::strcmp(k.name, name) == 0) return k.code;
  return -1;
}

// Starts from an empty Replay, so a second load replaces the first. Lines are cut at newlines and
// a trailing carriage return is dropped, so CRLF scripts read the same. Parsing stops at the first
// bad line, reporting its number, reason and text on err.
int32_t replay_load_text(const char* text, FILE* err) {
  g_replay = Replay{};
  std::string all(text ? text : "");
  int32_t line_no = 0;
  size_t i = 0;
  while (i <= all.size()) {
    size_t j = all.find('\n', i);
    if (j == std::string::npos) j = all.size();
    std::string line = all.substr(i, j - i);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++line_no;
    const char* why = "";
    if (!parse_line(line, line_no, why)) {
      std::fprintf(err, "line %d: %s: %s\n", line_no, why, line.c_str());
      return -1;
    }
    i = j + 1;
  }
  return 0;
}

int32_t replay_load(const char* path, FILE* err) {
  FILE* f = std::fopen(path, "rb");
  if (!f) {
    std::fprintf(err, "cannot read %s\n", path);
    return -1;
  }
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return replay_load_text(text.c_str(), err);
}

// The backend and the seed are set before run_game starts, and the hook is removed afterwards.
// This return is reached only when the game ends by itself; the script's end and failures leave
// through finish.
int32_t replay_run(FILE* out) {
  g_replay.out = out;
  kit_select_backend(KIT_BACKEND_HEADLESS);
  if (g_replay.has_seed) set_start_seed(g_replay.seed);
  kit_set_frame_hook(on_frame, nullptr);
  const int32_t code = run_game();
  kit_set_frame_hook(nullptr, nullptr);
  std::fflush(out);
  return code;
}

// pixels is row-major with w per row, each 0xRRGGBB with the top byte ignored: 0x00336699 becomes
// the bytes 0x33, 0x66 and 0x99.
int32_t write_png(const char* path, const uint32_t* pixels, int32_t w, int32_t h) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return -1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by longjmp to this setjmp, which then returns non-zero and lands here to
  // clean up and return -1.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return -1;
  }
  std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
      row[3 * x] = static_cast<uint8_t>(p >> 16);
      row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 ? 0 : -1;
}
