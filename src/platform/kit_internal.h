// Shared between the parts of the platform layer; nothing outside src/platform/.
#pragma once
#include <cstdint>

struct KitImage {
  int32_t used;
  int32_t root;    // handle whose buffer holds the pixels (itself for a sheet)
  int32_t x0, y0;  // position inside the root buffer
  int32_t w, h;
  int32_t keyed;   // 1 when the colour key applies to this picture
  uint32_t key;    // 0xRRGGBB of the key at load time
  int32_t opaque;  // 1 no pixel has the key colour, 0 some has, -1 not yet looked
};

KitImage* kit_image_slot(int32_t handle);  // nullptr for an invalid handle
uint32_t* kit_image_row(const KitImage* img, int32_t y);  // first pixel of row y
int32_t kit_root_stride(int32_t root);

// Backend hooks, implemented by kit_sdl.cpp.
int32_t kit_sdl_init(const char* caption, char* error, int32_t error_size);
void kit_sdl_shutdown();
// Shows a picture of w×h (the game's 320×240, or the 640×480 back buffer)
// scaled to the window, then paces to 60 frames a second.
void kit_sdl_present(const uint32_t* pixels, int32_t pitch_pixels, int32_t w, int32_t h);
// The window as the renderer draws the last picture, 640×480 0xAARRGGBB.
int32_t kit_sdl_read_window(uint32_t* out);
const char* kit_sdl_renderer_name();
int32_t kit_sdl_pump();
int32_t kit_sdl_key_down(int32_t scan_code);
int32_t kit_sdl_audio_open();
// The desktop a window may take (usable) and the whole display (fullscreen).
void kit_sdl_desktop(int32_t* usable_w, int32_t* usable_h, int32_t* whole_w, int32_t* whole_h);
// Shows the window at a factor, or fullscreen on the desktop.
void kit_sdl_apply_window(int32_t scale, int32_t fullscreen);
// The size of what is shown now, in pixels; 0, or -1 without a window.
int32_t kit_sdl_output_size(int32_t* w, int32_t* h);
int32_t kit_sdl_read_output(uint32_t* out, int32_t max, int32_t* w, int32_t* h);

// Window state, kit_window.cpp: kit_init calls this once the window exists.
void kit_window_started();
int32_t kit_pause_unfocused();
// Settings, kit_settings.cpp: a change of window made in play, written to the
// settings file when the game has one.
void kit_settings_note_window(int32_t scale, int32_t fullscreen);
// Makes a folder (one level); nothing when it exists.
void kit_make_folder(const char* path);
void kit_sdl_audio_frame();  // without a device: one frame of sound time

// Sound side, implemented by kit_sound.cpp.
void kit_sound_advance_frame();  // headless and silent: one frame of time
void kit_sound_reset();
void kit_log_sound(int32_t handle, int32_t play_type, int32_t from_top);

// Archive settings, for the archive reader.
int32_t kit_archive_use();
const char* kit_archive_ext();
const char* kit_archive_key_string();

#ifdef __EMSCRIPTEN__
// The browser build (kit_web.cpp): the path a sound is really loaded from (a
// music track is rendered from its score on first use).
const char* kit_web_sound_path(const char* rel);
#endif
