// The save files are not read yet: every slot shows as empty and none can be
// chosen.
#include "title/slots.h"

#include "text/text.h"

int32_t slot_usable(int32_t) { return -1; }

void draw_slot_list() {
  static const char* const names[5] = {"ファイル１", "ファイル２", "ファイル３", "ファイル４", "ファイル５"};
  draw_text(16, 16, "セーブ", 20);
  for (int32_t s = 0; s < 5; ++s) {
    draw_text(16, 56 + 40 * s, names[s], 20);
    draw_text(88, 56 + 40 * s, "ＮＯ　ＦＩＬＥ", 20);
  }
}

int32_t load_slot(int32_t) { return -1; }
