// The status screen: one member's full page, Left and Right paging through
// everyone in roster_order, the reserve included.
#include "core/frame.h"
#include "core/keys.h"
#include "db/roster.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "text/text.h"

namespace {

// The list is searched among positions 1..19, wrapping.
int32_t step_position(const int32_t (&list)[21], int32_t index, int32_t step) {
  int32_t i = index;
  for (int32_t n = 0; n < 19; ++n) {
    i += step;
    if (i > 19) i = 1;
    if (i < 1) i = 19;
    if (list[i] != 0) return i;
  }
  return index;
}

}  // namespace

void status_screen() {
  int32_t members[21];
  build_member_list(members);
  refresh_item_table();
  int32_t index = 1;
  for (;;) {
    show_view(MS_STATUS, 0, index, 0);
    begin_frame();
    draw_window(30, 40, 0, 0, 0);
    draw_status_page(members[index]);
    if (frame_step()) return;
    key_take(KEY_Z);
    if (key_take(KEY_X)) return;
    key_take(KEY_DOWN);
    key_take(KEY_UP);
    if (key_take(KEY_LEFT)) index = step_position(members, index, -1);
    if (key_take(KEY_RIGHT)) index = step_position(members, index, +1);
  }
}
