// The end of every frame, the keys and the press rule, the random generator
// and the scene loop.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "core/keys.h"
#include "platform/kit.h"
#include "harness.h"

namespace {

class Frame : public ::testing::Test {
 protected:
  void SetUp() override { start_headless(); }
  void TearDown() override {
    fill_screen = 0;
    in_battle = 0;
    scene_no = 0;
    stop_headless();
  }
};

// One frame with a grey box over the whole screen, presented.
void present_grey_frame() {
  begin_frame();
  kit_draw_box(0, 0, KIT_SCREEN_W, KIT_SCREEN_H, kit_color(128, 128, 128), 1);
  present_frame();
}

TEST_F(Frame, FillCoversOnlyTheFieldOutsideBattle) {
  struct Case {
    int32_t scene, battle, fill;
    uint32_t shown;
  };
  const Case cases[] = {
      {SCENE_FIELD, 0, 1, 0x204060},  // the field is covered
      {SCENE_FIELD, 1, 1, 0x808080},  // a battle started from it is not
      {SCENE_TITLE, 0, 1, 0x808080},
      {SCENE_MENU, 0, 1, 0x808080},
      {SCENE_FIELD, 0, 0, 0x808080},
  };
  fill_color_r = 0x20;
  fill_color_g = 0x40;
  fill_color_b = 0x60;
  for (const Case& c : cases) {
    scene_no = c.scene;
    in_battle = c.battle;
    fill_screen = c.fill;
    present_grey_frame();
    const uint32_t* f = kit_headless_frame();
    EXPECT_EQ(f[0], c.shown) << "scene " << c.scene << " battle " << c.battle << " fill " << c.fill;
    EXPECT_EQ(f[KIT_SCREEN_W * KIT_SCREEN_H - 1], c.shown);
  }
}

TEST_F(Frame, EveryOffScreenPixelBecomesOneTwoByTwoBlock) {
  scene_no = SCENE_TITLE;
  kit_headless_set_doubling(1);
  begin_frame();
  // A pattern where every pixel differs from its neighbours.
  for (int32_t y = 0; y < KIT_SCREEN_H; y += 3)
    for (int32_t x = 0; x < KIT_SCREEN_W; x += 7)
      kit_draw_box(x, y, x + 1, y + 1, kit_color(x & 255, y & 255, (x + y) & 255), 1);
  present_frame();
  for (int32_t y = 0; y < KIT_WINDOW_H; ++y)
    for (int32_t x = 0; x < KIT_WINDOW_W; ++x) {
      const int32_t want = kit_image_pixel(screen_image, x / 2, y / 2);
      ASSERT_EQ(kit_image_pixel(KIT_BACK_BUFFER, x, y), want) << x << "," << y;
    }
  // The next frame starts by drawing into the off-screen image again.
  begin_frame();
  EXPECT_EQ(kit_target(), screen_image);
}

TEST(Keys, PressRuleGivesOneActionPerPress) {
  reset_keys();
  // held flags per frame, and whether a screen reading Z acts that frame
  const int32_t held[] = {0, 1, 1, 1, 0, 1, 0, 0, 1};
  const int32_t acts[] = {0, 1, 0, 0, 0, 1, 0, 0, 1};
  for (size_t i = 0; i < sizeof held / sizeof held[0]; ++i) {
    key_held[KEY_Z] = held[i];
    EXPECT_EQ(key_take(KEY_Z), acts[i]) << "frame " << i;
  }
}

TEST(Keys, LatchIsSharedAcrossScreensAndSetOnlyWhenTaken) {
  reset_keys();
  key_held[KEY_Z] = 1;
  ASSERT_EQ(key_take(KEY_Z), 1);  // the title acts on Z ...
  EXPECT_EQ(key_take(KEY_Z), 0);  // ... and the next screen, Z still down, does not
  // A press that fails (the latch is not taken) is tried again next frame.
  key_held[KEY_X] = 1;
  EXPECT_EQ(key_pressed(KEY_X), 1);
  EXPECT_EQ(key_pressed(KEY_X), 1);
  // A screen that sets the latch on opening stops a still-held key.
  key_held[KEY_C] = 1;
  key_latch[KEY_C] = 1;
  EXPECT_EQ(key_take(KEY_C), 0);
  key_held[KEY_C] = 0;
  EXPECT_EQ(key_take(KEY_C), 0);
  EXPECT_EQ(key_latch[KEY_C], 0);
}

TEST(Keys, ReadKeysSamplesTheTenScanCodes) {
  start_headless();
  const int32_t codes[KEY_COUNT] = {44, 45, 46, 20, 57, 1, 200, 208, 203, 205};
  for (int32_t slot = 0; slot < KEY_COUNT; ++slot) {
    kit_headless_release_all();
    kit_headless_set_key(codes[slot], 1);
    kit_headless_set_key(30, 1);  // A: not one of the game's keys
    read_keys();
    for (int32_t s = 0; s < KEY_COUNT; ++s) EXPECT_EQ(key_held[s], s == slot ? 1 : 0);
  }
  // A key pressed and released between two samples is never seen.
  kit_headless_release_all();
  kit_headless_set_key(44, 1);
  kit_headless_set_key(44, 0);
  read_keys();
  EXPECT_EQ(key_held[KEY_Z], 0);
  stop_headless();
}

TEST(Random, SameSeedSameSequenceWithinRange) {
  seed_random(12345);
  int32_t first[64];
  for (int32_t& v : first) {
    v = random_next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
  seed_random(12345);
  for (int32_t v : first) EXPECT_EQ(random_next(), v);
  // The fixed formula: a run recorded once replays the same way forever.
  seed_random(1);
  EXPECT_EQ(random_next(), 41);
  EXPECT_EQ(random_next(), 18467);
  EXPECT_EQ(random_next(), 6334);
}

TEST(SceneLoop, ClosingTheWindowEndsWithCodeZero) {
  int64_t frames = 0;
  const int32_t code = run_game_driven([&](int64_t n) {
    frames = n;
    return n < 5;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(kit_is_initialised(), 0);  // the kit was shut down
}

TEST(SceneLoop, EscOnTheTitleDoesNothing) {
  const int32_t code = run_game_driven([&](int64_t n) {
    hold_keys({1});
    if (n == 30) {
      EXPECT_EQ(scene_no, SCENE_TITLE);
    }
    EXPECT_EQ(return_to_title, 0);
    return n < 30;
  });
  EXPECT_EQ(code, 0);
}

TEST(SceneLoop, ZHeldThroughNewGameStartsTheGameOnce) {
  int32_t title_to_field = 0, back_to_title = 0, last_scene = 0;
  run_game_driven([&](int64_t n) {
    if (last_scene == SCENE_TITLE && scene_no == SCENE_FIELD) ++title_to_field;
    if (last_scene == SCENE_FIELD && scene_no == SCENE_TITLE) ++back_to_title;
    last_scene = scene_no;
    hold_keys({44});  // Z down the whole time
    return n < 240;
  });
  EXPECT_EQ(title_to_field, 1);
  EXPECT_EQ(back_to_title, 0);
  EXPECT_EQ(last_scene, SCENE_FIELD);
}

}  // namespace

// ---- every loop and the stop rules ------------------------------------------------
// Each case brings the game into one of its loops; then, in three separate
// runs, the window is closed, Esc is held for the whole hold time, and Esc is
// held one frame too briefly.
#include "events/events.h"
#include "field_driver.h"
#include "map_points.h"

namespace {

using namespace field_test;

struct LoopCase {
  const char* name;
  void (*setup)();                   // once, when the first house is handed over
  int32_t (*enter_key)(int64_t n);   // key held at frame n to get into the loop (0: none)
  bool (*inside)(int64_t n);         // true once frame n was drawn by the loop
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

int32_t g_field_frame_seen = -1;

const LoopCase LOOP_CASES[] = {
    {"field", [] {}, [](int64_t) { return 0; }, [](int64_t n) { return n >= 2; }},
    {"debug menu",
     [] {
       debug_enabled = 1;
       g_field_frame_seen = -1;
     },
     [](int64_t n) { return n == 1 ? 20 : 0; },  // T
     [](int64_t n) {
       // The field's frame counter stands still while the menu runs.
       if (n == 2) g_field_frame_seen = field_frame;
       return n >= 3 && field_frame == g_field_frame_seen;
     }},
    {"warp transition", [] { place_party(3, M3_STAIRS_DOWN.x, M3_STAIRS_DOWN.y + 1); },
     [](int64_t) { return K_UP; }, [](int64_t) { return current_event != 0 && map_state.step_remaining == 0; }},
};

enum StopKind { CLOSE_WINDOW, ESC_HELD, ESC_TOO_SHORT };

struct StopResult {
  int64_t stop_frame = -1;     // frame the stop began (close or first Esc frame)
  int64_t frames_after = 0;    // frames presented after the window was closed
  int64_t title_frame = -1;    // first frame the title was shown after the stop
  int32_t code = -1;
};

StopResult run_case(const LoopCase& c, StopKind kind) {
  StopResult r;
  int64_t inside_since = -1;
  r.code = play(c.setup, [&](int64_t n) {
    if (r.stop_frame >= 0) {
      if (kind == CLOSE_WINDOW) {
        ++r.frames_after;
        return false;
      }
      if (scene_no == SCENE_TITLE && r.title_frame < 0) r.title_frame = n;
      const int64_t held = n - r.stop_frame;
      if (kind == ESC_HELD || held < ESC_HOLD_FRAMES - 1) hold_keys({K_ESC});
      return n < r.stop_frame + 120;
    }
    if (inside_since < 0 && c.inside(n)) inside_since = n;
    if (inside_since >= 0 && n >= inside_since + 1) {
      r.stop_frame = n;
      if (kind == CLOSE_WINDOW) return false;
      hold_keys({K_ESC});
      return true;
    }
    const int32_t key = c.enter_key(n);
    if (key != 0) hold_keys({key});
    return n < 600;
  });
  debug_enabled = 0;
  return r;
}

class EveryLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(EveryLoop, ClosedWindowEndsTheGameWithoutAnotherFrame) {
  const StopResult r = run_case(GetParam(), CLOSE_WINDOW);
  ASSERT_GE(r.stop_frame, 0) << "never got into the loop";
  EXPECT_EQ(r.frames_after, 0);
  EXPECT_EQ(r.code, 0);
}

TEST_P(EveryLoop, EscHeldForTheHoldTimeReturnsToTheTitle) {
  const StopResult r = run_case(GetParam(), ESC_HELD);
  ASSERT_GE(r.stop_frame, 0) << "never got into the loop";
  // Esc read on frames stop..stop+29; the title's first picture comes next.
  EXPECT_EQ(r.title_frame, r.stop_frame + ESC_HOLD_FRAMES);
}

TEST_P(EveryLoop, EscHeldOneFrameTooShortDoesNotReturn) {
  const StopResult r = run_case(GetParam(), ESC_TOO_SHORT);
  ASSERT_GE(r.stop_frame, 0) << "never got into the loop";
  EXPECT_EQ(r.title_frame, -1);
  EXPECT_EQ(scene_no, SCENE_FIELD);
}

INSTANTIATE_TEST_SUITE_P(Loops, EveryLoop, ::testing::ValuesIn(LOOP_CASES),
                         [](const ::testing::TestParamInfo<LoopCase>& i) {
                           std::string s = i.param.name;
                           for (char& ch : s)
                             if (ch == ' ') ch = '_';
                           return s;
                         });

TEST(SceneLoop, ClosedWindowOnTheTitleEndsAtOnce) {
  int64_t closed_at = -1, after = 0;
  const int32_t code = run_game_driven([&](int64_t n) {
    if (closed_at >= 0) ++after;
    if (n == 10) closed_at = n;
    return n < 10;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(after, 0);
}

}  // namespace
