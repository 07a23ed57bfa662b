// The end of every frame, the keys and the press rule, the random generator
// and the scene loop.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/keys.h"
#include "app/kit.h"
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

TEST(SceneLoop, EscHeldInTheFieldReturnsToTheTitleAtOnce) {
  int64_t esc_frame = -1, title_frame = -1;
  run_game_driven([&](int64_t n) {
    kit_headless_release_all();
    if (n == 2) hold_keys({44});  // NEW GAME
    if (esc_frame < 0 && n > 200 && scene_no == SCENE_FIELD) {
      esc_frame = n;
      hold_keys({1});
    }
    if (esc_frame > 0 && title_frame < 0 && scene_no == SCENE_TITLE) {
      title_frame = n;
      EXPECT_EQ(return_to_title, 0);  // the title starts afresh
    }
    return title_frame < 0 && n < 400;
  });
  ASSERT_GT(esc_frame, 0);
  // The frame that read Esc ends the field; the next frame shown is the title's.
  EXPECT_EQ(title_frame, esc_frame + 1);
}

}  // namespace
