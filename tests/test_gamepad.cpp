// Gamepads through SDL's game controller API, driven by SDL's virtual
// joystick on the display-less "dummy" video driver; and pausing while the
// window is in the background.
#include <SDL.h>
#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "core/frame.h"
#include "core/keys.h"
#include "fixtures.h"
#include "platform/kit.h"
#include "platform/kit_settings.h"

namespace {

double seconds_now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

constexpr int32_t Z = 44, X = 45, C = 46, ESC = 1, UP = 200, DOWN = 208, LEFT = 203, RIGHT = 205;

// A standard controller plugged into the running kit.
struct VirtualPad {
  int index = -1;
  SDL_Joystick* joy = nullptr;
  void plug() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "test pad";
    index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr) << SDL_GetError();
    kit_pump();  // the kit hears of it
  }
  void unplug() {
    SDL_JoystickClose(joy);
    joy = nullptr;
    SDL_JoystickDetachVirtual(index);
    kit_pump();
  }
  void button(int b, int down) {
    SDL_JoystickSetVirtualButton(joy, b, static_cast<Uint8>(down));
    kit_pump();
  }
  void axis(int a, int v) {
    SDL_JoystickSetVirtualAxis(joy, a, static_cast<Sint16>(v));
    kit_pump();
  }
};

class Gamepad : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL hands pad input only to a window with the keyboard focus, which
    // the display-less driver's window never gets.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    KitSettings d;
    kit_settings_defaults(&d);
    kit_use_settings(d, d, nullptr);
    kit_select_backend(KIT_BACKEND_SDL);
    ASSERT_EQ(kit_init(), 0) << kit_error();
  }
  void TearDown() override {
    kit_shutdown();
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
    kit_select_backend(KIT_BACKEND_HEADLESS);
  }
  static std::string down_keys() {
    std::string s;
    for (int32_t code : KIT_GAME_KEY_CODES)
      if (kit_key_down(code)) s += std::to_string(code) + " ";
    return s;
  }
};

TEST_F(Gamepad, ButtonsDpadAndStickDriveTheTenKeys) {
  VirtualPad pad;
  pad.plug();
  struct Case {
    int button;  // -1: an axis
    int axis, value;
    std::string keys;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, 0, 0, "44 "},
      {SDL_CONTROLLER_BUTTON_B, 0, 0, "45 "},
      {SDL_CONTROLLER_BUTTON_X, 0, 0, "46 "},
      {SDL_CONTROLLER_BUTTON_Y, 0, 0, "46 "},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, "200 "},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, "208 "},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, "203 "},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, "205 "},
      {SDL_CONTROLLER_BUTTON_START, 0, 0, ""},  // alone, Start and Back are nothing
      {SDL_CONTROLLER_BUTTON_BACK, 0, 0, ""},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, 0, ""},
      {-1, SDL_CONTROLLER_AXIS_LEFTX, -32768, "203 "},
      {-1, SDL_CONTROLLER_AXIS_LEFTX, 32767, "205 "},
      {-1, SDL_CONTROLLER_AXIS_LEFTY, -32768, "200 "},
      {-1, SDL_CONTROLLER_AXIS_LEFTY, 32767, "208 "},
      {-1, SDL_CONTROLLER_AXIS_LEFTX, 9000, ""},  // a stick barely pushed
      {-1, SDL_CONTROLLER_AXIS_RIGHTX, 32767, ""},
  };
  EXPECT_EQ(down_keys(), "");
  for (const Case& c : cases) {
    if (c.button >= 0)
      pad.button(c.button, 1);
    else
      pad.axis(c.axis, c.value);
    EXPECT_EQ(down_keys(), c.keys) << "button " << c.button << " axis " << c.axis << " " << c.value;
    if (c.button >= 0)
      pad.button(c.button, 0);
    else
      pad.axis(c.axis, 0);
    EXPECT_EQ(down_keys(), "");
  }
  // Start and Back held together are the Esc key.
  pad.button(SDL_CONTROLLER_BUTTON_START, 1);
  pad.button(SDL_CONTROLLER_BUTTON_BACK, 1);
  EXPECT_EQ(down_keys(), "1 ");
  pad.button(SDL_CONTROLLER_BUTTON_START, 0);
  pad.button(SDL_CONTROLLER_BUTTON_BACK, 0);
  pad.unplug();
}

TEST_F(Gamepad, PluggedInAndOutWhileTheGameRuns) {
  VirtualPad pad;
  pad.plug();
  pad.button(SDL_CONTROLLER_BUTTON_A, 1);
  EXPECT_EQ(kit_key_down(Z), 1);
  pad.unplug();  // pulled out with the button down: nothing stays held
  EXPECT_EQ(kit_key_down(Z), 0);
  VirtualPad again;
  again.plug();
  again.button(SDL_CONTROLLER_BUTTON_B, 1);
  EXPECT_EQ(kit_key_down(X), 1);
  again.button(SDL_CONTROLLER_BUTTON_B, 0);
  again.unplug();
}

// The keyboard's press rule holds unchanged: a button held over many frames
// acts once, and Start+Back must be held as long as Esc.
TEST_F(Gamepad, ThePressRuleAndTheEscHoldAreTheKeyboards) {
  VirtualPad pad;
  pad.plug();
  screen_image = kit_make_image(KIT_SCREEN_W, KIT_SCREEN_H);
  reset_frame_input();
  scene_no = SCENE_FIELD;
  return_to_title = 0;
  pad.button(SDL_CONTROLLER_BUTTON_A, 1);
  int32_t acted = 0;
  for (int i = 0; i < 5; ++i) {
    begin_frame();
    frame_step();
    acted += key_take(KEY_Z);
  }
  EXPECT_EQ(acted, 1);
  pad.button(SDL_CONTROLLER_BUTTON_A, 0);
  pad.button(SDL_CONTROLLER_BUTTON_START, 1);
  pad.button(SDL_CONTROLLER_BUTTON_BACK, 1);
  int32_t frames = 0;
  while (frames < 40 && return_to_title == 0) {
    begin_frame();
    frame_step();
    ++frames;
  }
  EXPECT_EQ(frames, ESC_HOLD_FRAMES);
  pad.button(SDL_CONTROLLER_BUTTON_START, 0);
  pad.button(SDL_CONTROLLER_BUTTON_BACK, 0);
  return_to_title = 0;
  scene_no = 0;
  reset_frame_input();
  pad.unplug();
}

// In the background nothing moves: the pump waits for the window to come
// back, no frame is shown and the sound device holds the music where it was.
TEST(PauseUnfocused, NoFramesAndNoMusicWhileTheWindowIsInTheBackground) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string dir = make_temp_game_dir();
  write_file(dir + "/Data2/bgm08.wav", wav_bytes(10 * 44100, 1000));
  kit_select_backend(KIT_BACKEND_SDL);
  kit_set_base_dir(dir.c_str());
  kit_set_pause_unfocused(1);
  ASSERT_EQ(kit_init(), 0) << kit_error();
  const int32_t music = kit_load_sound("Data2/bgm08.wav", 1);
  ASSERT_GT(music, 0);
  kit_play_sound(music, KIT_PLAY_LOOP, 1);
  for (int i = 0; i < 6; ++i) {
    kit_present();
    kit_pump();
  }
  SDL_Event away{};
  away.type = SDL_WINDOWEVENT;
  away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&away);
  std::thread back([] {
    SDL_Delay(400);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
  });
  const int64_t frames = kit_frame_count();
  const int32_t before = kit_sound_position(music);
  const double t0 = seconds_now();
  EXPECT_EQ(kit_pump(), 0);
  const double waited = seconds_now() - t0;
  const int32_t after = kit_sound_position(music);
  back.join();
  EXPECT_GE(waited, 0.3);
  EXPECT_EQ(kit_frame_count(), frames);
  // 0.4 s of music would be 17,640 frames; a paused device moves by at most
  // the buffers it was playing when it stopped.
  EXPECT_LE(after - before, 4096);
  EXPECT_GT(before, 0);
  // Without the setting, the background changes nothing.
  kit_set_pause_unfocused(0);
  SDL_PushEvent(&away);
  const double t1 = seconds_now();
  EXPECT_EQ(kit_pump(), 0);
  EXPECT_LT(seconds_now() - t1, 0.2);
  kit_set_pause_unfocused(1);
  kit_shutdown();
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(NOVARETH_GAME_DIR);
  remove_tree(dir);
}

}  // namespace
