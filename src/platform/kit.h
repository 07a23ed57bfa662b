// The platform layer: images and software drawing, sounds and a small mixer,
// the keyboard by scan code, the window and presentation.
//
// Everything here is plain functions over fixed tables of handles. A handle is
// a positive int32; -1 means a load failed and 0 means "no picture"; drawing
// or playing a handle that is not valid does nothing.
//
// Two backends stand behind the same functions: a real SDL2 window with audio,
// and a headless one (no window, keys set by the caller each frame, the last
// presented picture readable, optional logs of draw calls and sounds) used by
// the tests and the replay tool. Choose with kit_select_backend before
// kit_init.
#pragma once
#include <cstdint>

// ---- screen geometry -------------------------------------------------------
constexpr int32_t KIT_SCREEN_W = 320;  // the game draws at this size
constexpr int32_t KIT_SCREEN_H = 240;
constexpr int32_t KIT_WINDOW_W = 640;  // and is shown doubled in the window
constexpr int32_t KIT_WINDOW_H = 480;

// ---- settings before kit_init ---------------------------------------------
enum KitBackend : int32_t { KIT_BACKEND_SDL = 0, KIT_BACKEND_HEADLESS = 1 };
void kit_select_backend(int32_t backend);
int32_t kit_backend();
void kit_set_caption(const char* caption);  // plain ASCII
void kit_set_windowed(int32_t windowed);
void kit_set_log(int32_t on);
void kit_set_archive_use(int32_t on);
void kit_set_archive_ext(const char* ext);
void kit_set_archive_key(const char* key);
const char* kit_caption();

// Opens the window, the audio device and the key state. 0 on success, -1 on
// failure with the reason available from kit_error().
int32_t kit_init();
const char* kit_error();
void kit_shutdown();
int32_t kit_is_initialised();

// Call after writing a save file. The browser build copies the Save folder to
// the page's lasting storage; everywhere else it does nothing.
void kit_saves_written();
// Puts the file from in the place of the file to, replacing it in one step
// where the system allows. 0 on success, -1 on failure (to is then intact).
int32_t kit_replace_file(const char* from, const char* to);

// Resource paths such as "Data1/ZEPHRA_string.bmp" are relative to the folder
// the program lives in (found at start-up); kit_set_base_dir overrides it.
void kit_set_base_dir(const char* dir);
const char* kit_base_dir();
// Joins the base folder and a relative path into out (NUL-terminated).
// Returns 0, or -1 when out is too small.
int32_t kit_resolve_path(const char* rel, char* out, int32_t out_size);
// The folder for saved games: Save/ in the data folder (kit_data_dir). When
// that is the user's folder, it is created and given a copy of every file of
// the game's own Save/ it lacks (the blank slots). Returns 0, or -1 when out
// is too small.
int32_t kit_save_dir(char* out, int32_t out_size);

// ---- comforts of a desktop port (outside the game's ten keys) ----------------
// F4 and Alt+Enter toggle fullscreen, F5 steps the window through whole
// factors, F12 writes a screenshot: all handled inside kit_pump, never by the
// game. The picture is always shown at a whole factor, centred on black,
// nearest neighbour.
struct KitRect {
  int32_t x, y, w, h;
};
// The largest whole factor at which 320×240 fits into w×h (at least 1).
int32_t kit_fit_factor(int32_t w, int32_t h);
// The picture at a whole factor, centred in an output of out_w×out_h.
KitRect kit_place_picture(int32_t out_w, int32_t out_h, int32_t factor);
// Window factor (1.. the largest that fits the desktop; 2 by default) and
// fullscreen; either may be set before kit_init and changes the window at
// once after it.
void kit_set_window_scale(int32_t factor);
int32_t kit_window_scale();
void kit_set_fullscreen(int32_t on);
int32_t kit_fullscreen();
void kit_step_window_scale();  // F5: the next factor, after the largest 1×
void kit_toggle_fullscreen();  // F4, Alt+Enter
// The size of what is shown (the window, or the whole desktop when
// fullscreen) and where the picture lies in it.
void kit_output_size(int32_t* w, int32_t* h);
KitRect kit_output_rect();
// The whole output as last shown (window or fullscreen), 0xAARRGGBB, when it
// fits max pixels; its size in *w, *h. 0 on success (SDL backend only).
int32_t kit_output_pixels(uint32_t* out, int32_t max, int32_t* w, int32_t* h);
// The largest window factor the desktop allows.
int32_t kit_max_window_scale();
// Headless: the desktop the window would be placed on (1920×1080 unless set).
void kit_headless_set_desktop(int32_t w, int32_t h);

// Pause when the window is in the background (on by default): kit_pump
// then waits for the window to come back; no frame advances and the sound
// device holds.
void kit_set_pause_unfocused(int32_t on);
// Master volumes 0..100 of music (streamed sounds) and of effects.
void kit_set_master_volume(int32_t music, int32_t effects);

// The folder a player's files go into: the game's own folder when it can be
// written (a build folder, an unpacked copy), else the user's data folder
// ($XDG_DATA_HOME/novareth, ~/.local/share/novareth without it; on Windows
// %APPDATA%\NOVARETH), created when missing. 0, or -1 when out is too small.
int32_t kit_data_dir(char* out, int32_t out_size);
// The rule itself, for any game folder: dir is writable when a file may be
// made in it and its permissions allow writing (an installed game's folder is
// read-only, even to root). xdg and home are the environment's values (may be
// nullptr). Writes the chosen folder into out; 0, or -1 when it does not fit.
int32_t kit_choose_data_dir(const char* game_dir, const char* xdg_data_home, const char* home, char* out,
                            int32_t out_size);

// F12: the last shown 320×240 picture as NAME.png and a 2× copy
// NAME-2x.png in Screenshots/ of the data folder, named by the local date and
// time (novareth-YYYYMMDD-HHMMSS). 0 on success; the path of the 1× file is
// kept in kit_last_screenshot().
int32_t kit_take_screenshot();
const char* kit_last_screenshot();
// RGB PNG of w×h 0xRRGGBB pixels (the platform's own small writer). 0 on success.
int32_t kit_write_png(const char* path, const uint32_t* pixels, int32_t w, int32_t h);

// ---- images ----------------------------------------------------------------
constexpr int32_t KIT_BACK_BUFFER = 0;  // draw-target value for the window's back buffer
constexpr int32_t KIT_MAX_IMAGES = 8192;
constexpr int32_t KIT_MAX_IMAGE_SIDE = 4096;  // widest and tallest picture accepted

void kit_set_draw_mode(int32_t mode);                     // 0: nearest-neighbour
void kit_set_transparent_color(int32_t r, int32_t g, int32_t b);
int32_t kit_make_image(int32_t w, int32_t h);             // drawable, cleared to black
int32_t kit_load_image(const char* rel_path);             // BMP 24/8-bit; -1 on failure
int32_t kit_load_image_memory(const uint8_t* data, int32_t size);
int32_t kit_sub_image(int32_t x, int32_t y, int32_t w, int32_t h, int32_t src);
int32_t kit_image_width(int32_t handle);                  // 0 for an invalid handle
int32_t kit_image_height(int32_t handle);
// Reads one pixel as 0xRRGGBB (-1 outside the image or for a bad handle).
int32_t kit_image_pixel(int32_t handle, int32_t x, int32_t y);

void kit_select_target(int32_t handle);  // KIT_BACK_BUFFER or a drawable image
int32_t kit_target();
void kit_clear();                        // the whole target becomes black
uint32_t kit_color(int32_t r, int32_t g, int32_t b);
// Filled box; right and bottom edges are exclusive.
void kit_draw_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, int32_t filled);
void kit_draw(int32_t x, int32_t y, int32_t handle, int32_t transparent);
void kit_draw_stretched(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t handle,
                        int32_t transparent);

// Shows the back buffer; waits for the display (or a 60 Hz timer) so that the
// game runs at 60 frames a second. In the headless backend it returns at once
// after running the frame hook.
void kit_present();
// 0 normally; nonzero once the window has been closed, and on every call after.
int32_t kit_pump();
// Shows a KIT_SCREEN_W × KIT_SCREEN_H image doubled in the window (nearest
// neighbour), then presents as kit_present does. The SDL backend hands the
// picture to the renderer, which scales it; the headless backend keeps it as
// the shown picture and doubles it into the back buffer only when asked
// (kit_headless_set_doubling). The draw target is left on the back buffer.
void kit_present_image(int32_t image);
// The window's 640×480 pixels (0xAARRGGBB) as last shown: read back from the
// renderer (SDL), or the back buffer (headless, with doubling on). 0 on
// success.
int32_t kit_window_pixels(uint32_t* out);
// The renderer drawing the window ("software", "opengl", ...; "headless").
// NOVARETH_LOG_RENDERER=1 prints the choice and its reason at start-up.
const char* kit_renderer();

// ---- keyboard ----------------------------------------------------------------
// Keys are named by the classic PC scan codes (Z 44, X 45, C 46, T 20,
// Space 57, Esc 1, Up 200, Down 208, Left 203, Right 205).
int32_t kit_key_down(int32_t scan_code);

// ---- sound -------------------------------------------------------------------
constexpr int32_t KIT_MAX_SOUNDS = 64;
constexpr int32_t KIT_PLAY_ONCE = 0;
constexpr int32_t KIT_PLAY_LOOP = 1;
constexpr int32_t KIT_AUDIO_RATE = 44100;

int32_t kit_load_sound(const char* rel_path, int32_t buffers);  // WAV or MP3; -1 on failure
void kit_play_sound(int32_t handle, int32_t play_type, int32_t from_top);
void kit_stop_sound(int32_t handle);
void kit_delete_sound(int32_t handle);
int32_t kit_sound_playing(int32_t handle);  // 1 playing, 0 not
void kit_set_volume(int32_t handle, int32_t volume);  // 0..255
int32_t kit_get_volume(int32_t handle);
// Play position of the handle's first voice in sample frames (tests, replay).
int32_t kit_sound_position(int32_t handle);
int32_t kit_sound_length(int32_t handle);
// Number of sound handles currently loaded (tests).
int32_t kit_sound_count();
// Mixes n stereo frames of everything playing into out (interleaved L R;
// nullptr only moves time on). The SDL backend's device callback calls it on
// the audio thread, the headless backend once a frame (735 frames); tests
// may call it to hear what is playing. Safe to call from another thread than
// the other sound functions.
void kit_mix(int16_t* out, int32_t frames);
// Sample frames mixed since start-up (measurements: with a device, the
// position in what the device has been given).
int64_t kit_sound_mixed_frames();

// ---- headless backend -----------------------------------------------------------
// Called at the end of every kit_present, before the keys are read for the next
// frame; the replay tool and the tests drive the game from here.
using KitFrameHook = void (*)(void* user);
void kit_set_frame_hook(KitFrameHook hook, void* user);
// Keys the next kit_key_down calls report: one flag per scan code 0..255.
void kit_headless_set_key(int32_t scan_code, int32_t down);
void kit_headless_release_all();
void kit_headless_close_window();  // makes kit_pump report a closed window
// On: every kit_present_image also doubles the picture into the 640×480 back
// buffer (tests of the window copy). Off after kit_init.
void kit_headless_set_doubling(int32_t on);
// On: the SDL backend too reads its keys from kit_headless_set_key instead of
// the keyboard, so a measurement can drive the real window frame by frame.
void kit_set_scripted_keys(int32_t on);
// The last presented picture, 320×240 pixels of 0xRRGGBB.
const uint32_t* kit_headless_frame();
int64_t kit_frame_count();  // presents since kit_init

// Optional logs of draw calls and sound plays, for tests.
enum KitDrawOp : int32_t { KIT_OP_DRAW = 1, KIT_OP_STRETCH = 2, KIT_OP_BOX = 3, KIT_OP_CLEAR = 4 };
struct KitDrawRecord {
  int32_t op;
  int32_t handle;  // image drawn (0 for boxes and clears)
  int32_t target;  // draw target at the time
  int32_t x1, y1, x2, y2;
  int32_t transparent;
  uint32_t color;
};
struct KitSoundRecord {
  int32_t handle;
  int32_t play_type;
  int32_t from_top;
  int64_t frame;
};
void kit_log_enable(int32_t on);  // also clears both logs
int32_t kit_draw_log_count();
const KitDrawRecord* kit_draw_log();
int32_t kit_sound_log_count();
const KitSoundRecord* kit_sound_log();
void kit_log_clear();
