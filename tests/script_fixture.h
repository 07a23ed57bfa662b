// A field with the story's scripts, run headless, for tests of map sections:
// the game state of a new game on the field, and keys chosen frame by frame
// (by default Z on every other frame, so each message gets a fresh press).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "core/frame.h"
#include "core/keys.h"
#include "events/events.h"
#include "field/field.h"
#include "field/map.h"
#include "harness.h"
#include "title/title.h"

inline constexpr int32_t SC_Z = 44;

// Keys for the frames a script shows: g_keys(n) is called after the n-th
// frame since the fixture began and holds the keys of the next one.
inline std::function<void(int64_t)> g_keys;
inline int64_t g_frames = 0;
inline void keys_hook(void*) {
  ++g_frames;
  if (g_keys) g_keys(g_frames);
}
inline void tap_z(int64_t n) { hold_keys(n % 2 ? std::initializer_list<int32_t>{SC_Z} : std::initializer_list<int32_t>{}); }

class FieldScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    reset_map_state();
    reset_game_state();
    reset_keys();
    scene_no = SCENE_FIELD;
    return_to_title = 0;
    fill_screen = 0;
    close_message();
    g_frames = 0;
    g_keys = tap_z;
    kit_set_frame_hook(keys_hook, nullptr);
  }
  void TearDown() override {
    g_keys = nullptr;
    return_to_title = 0;
    keep_music = 0;
    close_message();
    scene_no = 0;
    stop_headless();
  }
};
