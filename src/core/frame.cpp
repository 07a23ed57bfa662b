// The scene globals and the frame step.
#include "core/frame.h"

#include "core/keys.h"
#include "platform/kit.h"

int32_t scene_no = 0;
int32_t return_to_title = 0;
int32_t screen_image = 0;
int32_t fill_screen = 0;
int32_t fill_color_r = 0, fill_color_g = 0, fill_color_b = 0;
int32_t in_battle = 0;

namespace {
int32_t g_esc_frames = 0;
}  // namespace

void begin_frame() {
  kit_select_target(screen_image);
  kit_clear();
}

namespace {
void show(int32_t options) {
  if ((options & FRAME_NO_FILL) == 0 && fill_screen == 1 && scene_no == SCENE_FIELD && in_battle == 0)
    kit_draw_box(0, 0, KIT_SCREEN_W, KIT_SCREEN_H, kit_color(fill_color_r, fill_color_g, fill_color_b), 1);
  kit_present_image(screen_image);
}
}  // namespace

void present_frame() { show(0); }

int32_t frame_step(int32_t options) {
  // A loop begun while the game unwinds (after Esc or a closed window) shows
  // nothing: every loop ends at once, and the next picture is the title's.
  if (return_to_title == 1 || kit_pump() != 0) return 1;
  show(options);
  const int32_t closed = kit_pump();
  read_keys();
  if (key_held[KEY_ESC] == 1 && scene_no != SCENE_TITLE) {
    if (g_esc_frames < ESC_HOLD_FRAMES) ++g_esc_frames;
    if (g_esc_frames >= ESC_HOLD_FRAMES) return_to_title = 1;
  } else {
    g_esc_frames = 0;
  }
  return closed != 0 || return_to_title == 1;
}

int32_t window_closed() { return kit_pump() != 0; }

int32_t esc_held_frames() { return g_esc_frames; }

void reset_frame_input() {
  reset_keys();
  g_esc_frames = 0;
}
