// The message box: four rows over the field, the next message scrolling in
// below the last one until the conversation is closed.
#include <cstring>

#include "core/frame.h"
#include "core/keys.h"
#include "events/events.h"
#include "text/text.h"

char message_rows[MESSAGE_ROWS][MESSAGE_ROW_BYTES + 1];
int32_t message_open = 0;
int32_t message_waiting = 0;

namespace {

constexpr int32_t SHOWN_ROWS = 4;
constexpr int32_t SCROLL_FRAMES = 16;
constexpr int32_t SCROLL_EVERY = 5;

// Copies the lines of a text into rows first..first+3: ';' ends a row (and
// is kept in it, where the font draws nothing); a row takes at most its 80
// bytes, the rest of an over-long line is dropped; a fifth line is dropped.
void copy_lines(const char* text, int32_t first) {
  int32_t row = first, col = 0;
  for (const char* p = text; *p && row < first + SHOWN_ROWS; ++p) {
    if (col < MESSAGE_ROW_BYTES) message_rows[row][col++] = *p;
    if (*p == ';') {
      message_rows[row][col < MESSAGE_ROW_BYTES ? col : MESSAGE_ROW_BYTES] = 0;
      ++row;
      col = 0;
    }
  }
  if (row < first + SHOWN_ROWS) message_rows[row][col] = 0;
}

void scroll_up() {
  for (int32_t r = 1; r < MESSAGE_ROWS - 1; ++r) std::memcpy(message_rows[r], message_rows[r + 1], sizeof message_rows[r]);
  std::memset(message_rows[MESSAGE_ROWS - 1], 0, sizeof message_rows[0]);
}

void draw_box_frame() {
  begin_frame();
  draw_field();
  draw_message_box();
}

}  // namespace

void draw_message_box() {
  draw_window(10, 32, 1, 32, 0);
  for (int32_t r = 1; r <= SHOWN_ROWS; ++r) draw_text(40, 16 * r, message_rows[r], MESSAGE_ROW_BYTES);
}

void show_message(const char* text) {
  if (!text) return;
  key_latch[KEY_Z] = 1;
  const int32_t scrolling = message_open;
  if (scrolling == 0) {
    std::memset(message_rows, 0, sizeof message_rows);
    copy_lines(text, 1);
  } else {
    for (int32_t r = SHOWN_ROWS + 1; r < MESSAGE_ROWS; ++r) std::memset(message_rows[r], 0, sizeof message_rows[r]);
    copy_lines(text, SHOWN_ROWS + 1);
  }
  // A message shown after Esc or a closed window changes nothing on screen.
  if (return_to_title == 1 || window_closed()) {
    message_open = 1;
    return;
  }
  if (scrolling == 1) {
    for (int32_t f = 0; f < SCROLL_FRAMES; ++f) {
      if (f % SCROLL_EVERY == 0) scroll_up();
      draw_box_frame();
      if (frame_step()) break;
    }
  }
  message_waiting = 1;
  for (;;) {
    draw_box_frame();
    const int32_t stop = frame_step();
    if (key_take(KEY_Z) || stop) break;
  }
  message_waiting = 0;
  message_open = 1;
}

void close_message() {
  message_open = 0;
  std::memset(message_rows, 0, sizeof message_rows);
}
