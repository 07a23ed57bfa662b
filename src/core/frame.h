// The scene globals and the one frame step that every loop of the game runs
// its frames through: presentation (with the field's fill), pacing, the
// window's messages, the keys and the rules of Esc and of a closed window.
#pragma once
#include <cstdint>

// Scene numbers held in scene_no.
constexpr int32_t SCENE_TITLE = 1;
constexpr int32_t SCENE_FIELD = 2;
constexpr int32_t SCENE_MENU = 3;
constexpr int32_t SCENE_QUIT = 99;

extern int32_t scene_no;
extern int32_t return_to_title;
extern int32_t screen_image;
extern int32_t fill_screen;
extern int32_t fill_color_r, fill_color_g, fill_color_b;
extern int32_t in_battle;

// Frames Esc must be held, without a break, before play returns to the title.
constexpr int32_t ESC_HOLD_FRAMES = 30;

// Start of every frame: select the off-screen image and clear it.
void begin_frame();

// The field's cover (when fill_screen asks for it) and the copy of the
// off-screen image to the window, shown at the next refresh.
void present_frame();

// Options of frame_step.
constexpr int32_t FRAME_NO_FILL = 1;  // show the picture as drawn, without the field's cover

// Ends a frame of any loop: presents the off-screen image, waits for the next
// frame, handles the window's messages, samples the keys and applies the Esc
// rule (held for ESC_HOLD_FRAMES frames outside the title sets
// return_to_title). Returns 1 when the caller's loop must end: the window was
// closed or return_to_title is set. The caller acts on the keys afterwards.
// Once either holds, a later call returns 1 at once without showing a frame.
int32_t frame_step(int32_t options = 0);

// 1 once the window has been closed (the scene switch asks between scenes).
int32_t window_closed();

// Frames Esc has been held without a break (tests, dump).
int32_t esc_held_frames();
// Forgets the keys' state and the Esc count (start-up, tests).
void reset_frame_input();
