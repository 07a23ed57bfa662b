// The save screen: the five slots; Z saves the game into the one under the
// cursor and the list shows it from the next frame on.
#include "core/frame.h"
#include "core/keys.h"
#include "core/resources.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "text/text.h"
#include "title/slots.h"

void save_screen() {
  refresh_item_table();
  int32_t row = 1;
  for (;;) {
    show_view(MS_SAVE, 0, row, 1);
    begin_frame();
    draw_window(5, 11, 0, 0, 0);
    for (int32_t i = 0; i < 5; ++i) draw_window(5, 40, 0, 0, 40 + 40 * i);
    draw_slot_list();
    draw_cell(1, CELL_CURSOR_MARK, 0, 40 * row + 16);
    if (frame_step()) return;
    if (key_take(KEY_Z)) {
      play_se(SE_CONFIRM);
      save_slot(row);
    }
    if (key_take(KEY_X)) return;
    if (key_take(KEY_DOWN) && ++row > 5) row = 1;
    key_take(KEY_LEFT);
    if (key_take(KEY_UP) && --row < 1) row = 5;
    key_take(KEY_RIGHT);
  }
}
