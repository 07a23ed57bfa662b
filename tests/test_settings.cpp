// The player's settings file and the command-line options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "fixtures.h"
#include "platform/kit.h"
#include "platform/kit_settings.h"

namespace {

// Returns the file's bytes as a string, so a test can compare what is on disk byte for byte with
// what it wrote.
std::string text_of(const std::string& path) {
  const std::vector<uint8_t> b = read_file(path);
  return std::string(b.begin(), b.end());
}

// Writes a settings file in the player's own wording, bypassing the formatter.
void put_text(const std::string& path, const std::string& text) {
  write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Moves each kind of field off its default (scale, window mode, a volume of zero, a key bound
// twice, a key cleared, a pad chord, a pad button cleared), then formats, parses into fresh
// defaults and expects the same settings back.
TEST(Settings, EveryValueSurvivesAWriteAndARead) {
  KitSettings s;
  kit_settings_defaults(&s);
  s.scale = 3;
  s.fullscreen = 1;
  s.music_volume = 40;
  s.effect_volume = 0;
  s.pause_unfocused = 0;
  s.keys[0][0] = kit_key_from_name("Return");
  s.keys[0][1] = kit_key_from_name("Space");
  s.keys[4][0] = 0;  // Space unbound
  s.keys[6][0] = kit_key_from_name("w");
  s.pads[5][0][0] = KIT_PAD_LEFTSHOULDER + 1;
  s.pads[5][0][1] = KIT_PAD_RIGHTSHOULDER + 1;
  s.pads[2][1][0] = 0;
  char text[8192];
  ASSERT_GT(kit_settings_format(s, text, sizeof text), 0);
  KitSettings back;
  kit_settings_defaults(&back);
  int32_t first = -1;
  // A clean text gives a count of 0 skipped lines, and `first` must then read 0 rather than keep
  // its -1.
  EXPECT_EQ(kit_settings_parse(text, &back, &first), 0) << text;
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(kit_settings_equal(s, back)) << text;
  // The defaults too (the chords of Esc, two buttons for C, stick and d-pad).
  KitSettings d, d_back;
  kit_settings_defaults(&d);
  kit_settings_defaults(&d_back);
  // The target's scale is spoiled first, so the parse must overwrite it from the text instead of
  // leaving the default in place.
  d_back.scale = 7;
  ASSERT_GT(kit_settings_format(d, text, sizeof text), 0);
  // A null pointer for the first bad line is accepted.
  kit_settings_parse(text, &d_back, nullptr);
  EXPECT_TRUE(kit_settings_equal(d, d_back)) << text;
  EXPECT_NE(std::string(text).find("button_esc = start+back"), std::string::npos) << text;
  EXPECT_NE(std::string(text).find("button_up = dpup lefty-"), std::string::npos) << text;
}

TEST(Settings, BrokenLinesAreSkippedAndTheRestStillApplies) {
  static const std::string too_long(300, 'x');
  const char* broken[] = {
      "scale = 0",          "scale = 9",           "scale = 2x",          "scale =",
      "music_volume = 101", "effect_volume = -1",  "fullscreen = yes",    "volume 50",
      "colour = red",       "key_z = NoSuchKey",   "key_z = A B C D E",   "button_x = a+nope",
      "button_x = +",       too_long.c_str(),
  };
  for (const char* line : broken) {
    KitSettings s;
    kit_settings_defaults(&s);
    KitSettings before = s;
    const std::string text = std::string("# a comment\n\n") + line + "\r\nmusic_volume = 55\n";
    int32_t first = 0;
    EXPECT_EQ(kit_settings_parse(text.c_str(), &s, &first), 1) << line;
    EXPECT_EQ(first, 3) << line;
    // The only change from the defaults is the good line.
    before.music_volume = 55;
    EXPECT_TRUE(kit_settings_equal(s, before)) << line << ": nothing of the broken line is taken";
  }
}

TEST(Settings, ALoadNamesTheSkippedLinesOnceOnStderr) {
  const std::string dir = make_temp_game_dir();
  const std::string path = dir + "/settings.ini";
  put_text(path, "scale = 3\nscale = eleven\nfullscreen = 1\nwhat is this\n");
  // The warning stream is a temporary file, so its text can be rewound and read back.
  FILE* warn = std::tmpfile();
  KitSettings s;
  EXPECT_EQ(kit_settings_load(path.c_str(), &s, warn), 1);
  EXPECT_EQ(s.scale, 3);
  EXPECT_EQ(s.fullscreen, 1);
  std::rewind(warn);
  char buf[512] = "";
  const size_t n = std::fread(buf, 1, sizeof buf - 1, warn);
  std::fclose(warn);
  const std::string said(buf, n);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("2 lines not understood (first: line 2)"), std::string::npos) << said;
  // No file: the defaults, and nothing said.
  KitSettings none;
  // A missing file returns 0 and writes no warning. `none` was never defaulted, so the load must
  // fill in the defaults itself.
  EXPECT_EQ(kit_settings_load((dir + "/missing.ini").c_str(), &none, stderr), 0);
  KitSettings d;
  kit_settings_defaults(&d);
  EXPECT_TRUE(kit_settings_equal(none, d));
  remove_tree(dir);
}

TEST(Settings, TheFileIsRewrittenOnlyWhenASettingChanges) {
  const std::string dir = make_temp_game_dir();
  // The folders on this path do not exist yet.
  const std::string path = dir + "/config/novareth/settings.ini";
  KitSettings s;
  kit_settings_defaults(&s);
  EXPECT_EQ(kit_settings_save(path.c_str(), s), 1);  // made with its folders
  // The player's own way of writing the same settings is kept as it is.
  const std::string own = "# mine\nscale=2\n";
  put_text(path, own);
  // The file already parses to these settings, so save returns 0 and leaves the text unchanged.
  // Save returns 1 only when it writes.
  EXPECT_EQ(kit_settings_save(path.c_str(), s), 0);
  EXPECT_EQ(text_of(path), own);
  s.scale = 3;
  EXPECT_EQ(kit_settings_save(path.c_str(), s), 1);
  KitSettings back;
  kit_settings_load(path.c_str(), &back, nullptr);
  EXPECT_EQ(back.scale, 3);
  remove_tree(dir);
}

// A window change made in play is written, but what the options set for one
// run (--mute here) is not.
TEST(Settings, AChangeInPlayWritesThatValueOnly) {
  const std::string dir = make_temp_game_dir();
  const std::string path = dir + "/settings.ini";
  KitSettings saved, active;
  kit_settings_defaults(&saved);
  saved.music_volume = 70;
  active = saved;
  // The active settings are muted for this run only, as --mute would do. The saved settings keep
  // 70.
  active.music_volume = active.effect_volume = 0;
  kit_use_settings(active, saved, path.c_str());
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_headless_set_desktop(1920, 1080);
  // The headless desktop is 1920x1080, and one step takes the window scale from 2 to 3. After
  // shutdown the file holds that scale beside the saved volumes, not the muted ones.
  kit_set_window_scale(2);
  ASSERT_EQ(kit_init(), 0);
  kit_step_window_scale();
  kit_shutdown();
  KitSettings back;
  kit_settings_load(path.c_str(), &back, nullptr);
  EXPECT_EQ(back.scale, 3);
  EXPECT_EQ(back.music_volume, 70);
  EXPECT_EQ(back.effect_volume, 100);
  KitSettings d;
  kit_settings_defaults(&d);
  // The global settings go back to the defaults with no path, so later tests neither inherit this
  // state nor write into the removed folder.
  kit_use_settings(d, d, nullptr);
  kit_set_window_scale(2);
  remove_tree(dir);
}

TEST(Options, CommandLineTable) {
  struct Case {
    std::vector<const char*> args;
    // In the options, fullscreen -1 means neither flag was given, and scale 0 means no scale was
    // given. With --fullscreen followed by --window, the later flag wins and gives 0.
    int32_t code;  // -1 starts the game
    int32_t fullscreen, scale, mute;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {{}, -1, -1, 0, 0, "", ""},
      {{"--fullscreen"}, -1, 1, 0, 0, "", ""},
      {{"--fullscreen", "--window"}, -1, 0, 0, 0, "", ""},
      {{"--scale", "3", "--mute"}, -1, -1, 3, 1, "", ""},
      {{"--version"}, 0, -1, 0, 0, "NOVARETH 1.0\n", ""},
      {{"--help"}, 0, -1, 0, 0, "usage: novareth [--fullscreen | --window]", ""},
      {{"--bogus"}, 2, -1, 0, 0, "", "novareth: unknown option '--bogus'\nusage: novareth "},
      {{"--scale"}, 2, -1, 0, 0, "", "usage: novareth"},
      {{"--scale", "9"}, 2, -1, 0, 0, "", "--scale takes a whole number from 1 to 8"},
      {{"--scale", "0"}, 2, -1, 0, 0, "", "usage: novareth"},
      {{"-f"}, 2, -1, 0, 0, "", "unknown option '-f'"},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("novareth")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    GameOptions o{};
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(parse_options(static_cast<int>(argv.size()), argv.data(), &o, out, err), c.code) << what;
    // The parsed options are checked only when the code says the game would start.
    if (c.code < 0) {
      EXPECT_EQ(o.fullscreen, c.fullscreen) << what;
      EXPECT_EQ(o.scale, c.scale) << what;
      EXPECT_EQ(o.mute, c.mute) << what;
    }
    // One buffer serves both streams; each fread count bounds its own string.
    char buf[1024];
    std::rewind(out);
    const std::string said_out(buf, std::fread(buf, 1, sizeof buf, out));
    std::rewind(err);
    const std::string said_err(buf, std::fread(buf, 1, sizeof buf, err));
    std::fclose(out);
    std::fclose(err);
    // `rfind(c.out, 0) == 0` tests that stdout starts with `c.out`. An empty `c.out` matches any
    // output.
    EXPECT_EQ(said_out.rfind(c.out, 0), 0u) << what << ": " << said_out;
    // When an error text is given, it must appear somewhere in stderr; when none is given, stderr
    // must stay empty.
    if (c.err[0]) EXPECT_NE(said_err.find(c.err), std::string::npos) << what << ": " << said_err;
    if (!c.err[0]) EXPECT_EQ(said_err, "") << what;
  }
}

}  // namespace
