// The slot list and the check the continue screen makes before loading.
#include "title/slots.h"

#include "core/resources.h"
#include "db/roster.h"
#include "text/text.h"
#include "title/save_io.h"
#include "title/save_layout.h"

namespace {

// What the list shows of a slot: its header, when the file is complete.
struct SlotHeader {
  int32_t flag = 0;
  int32_t leader = 0;
  int32_t level = 0;
  int32_t sprites[6] = {};
};

// Reads the header of a slot; false when the file is missing or shorter
// than a slot file.
bool read_header(int32_t slot, SlotHeader& h) {
  char path[1024];
  if (slot_file_path(slot, path, sizeof path) != 0) return false;
  FILE* f = open_slot_for_reading(path);
  if (!f) return false;
  uint8_t head[SAVE_SPRITES + 24];
  const bool whole = std::fread(head, 1, sizeof head, f) == sizeof head &&
                     std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) >= SAVE_FILE_SIZE;
  std::fclose(f);
  if (!whole) return false;
  h.flag = get_le32(head, SAVE_FLAG);
  h.leader = get_le32(head, SAVE_LEADER);
  h.level = get_le32(head, SAVE_LEADER_LEVEL);
  for (int32_t i = 0; i < 6; ++i) h.sprites[i] = get_le32(head, SAVE_SPRITES + 4 * i);
  return true;
}

}  // namespace

int32_t slot_usable(int32_t slot) {
  SlotHeader h;
  return read_header(slot, h) && h.flag == SAVED_MARK ? 0 : -1;
}

void draw_slot_list() {
  static const char* const names[SAVE_SLOTS] = {"ファイル１", "ファイル２", "ファイル３", "ファイル４",
                                                "ファイル５"};
  draw_text(16, 16, "セーブ", 20);
  for (int32_t slot = 1; slot <= SAVE_SLOTS; ++slot) {
    const int32_t y = 56 + 40 * (slot - 1);
    draw_text(16, y, names[slot - 1], 20);
    SlotHeader h;
    if (!read_header(slot, h) || h.flag != SAVED_MARK) {
      draw_text(88, y, "ＮＯ　ＦＩＬＥ", 20);
      continue;
    }
    // A damaged header shows what it can: no name for a leader outside the
    // roster, no picture for a cell outside the sheets.
    if (h.leader >= 1 && h.leader < ROSTER_SIZE) draw_text(88, y, roster[h.leader].name, 20);
    draw_text(144, y, "ＬＶ", 20);
    if (h.level >= 0 && h.level <= 99) draw_number(h.level, 160, y, 2);
    for (int32_t i = 0; i < 6; ++i)
      if (h.sprites[i] > 0 && h.sprites[i] < CELL_COUNT) draw_cell(1, h.sprites[i], 200 + 16 * i, y);
  }
}
