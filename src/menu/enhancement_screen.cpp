// Status enhancement ("きょうか"): spend status points, one per Z, on STR, AGI,
// VIT, INT, DEX or LUK.
#include "core/frame.h"
#include "core/resources.h"
#include "db/roster.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "stats/stats.h"
#include "text/text.h"

namespace {
// Once a stat's spent count reaches this, Z adds nothing to that stat.
constexpr int32_t MAX_SPENT = 99;
}

// Nothing is drawn for an entry outside 1..ROSTER_SIZE-1. Each stat row shows the points spent,
// then after "＋" the rest of stat_total; a total of 25 with 7 spent shows 7 ＋ 18.
void draw_enhancement_panel(int32_t e) {
  if (e < 1 || e >= ROSTER_SIZE) return;
  RosterEntry& r = roster[e];
  draw_cell(1, r.portrait, 48, 48);
  draw_text(104, 48, r.name, 12);
  draw_text(104, 72, "ステータスポイント", 20);
  draw_number(r.status_points, 136, 88, 3);
  static const char* const stat_labels[6] = {"ＳＴＲ", "ＡＧＩ", "ＶＩＴ", "ＩＮＴ", "ＤＥＸ", "ＬＵＫ"};
  for (int32_t row = 1; row <= 6; ++row) {
    const int32_t y = 96 + 16 * row, st = row - 1;
    const int32_t spent = alloc_stat(r, st);
    draw_text(48, y, stat_labels[st], 20);
    draw_number(spent, 88, y, 2);
    draw_text(112, y, "＋", 20);
    draw_number(stat_total(e, st) - spent, 120, y, 2);
  }
  static const char* const labels[10] = {"ＨＰ", "ＭＰ", "ＡＴＫ", "ＭＡＴＫ", "ＤＥＦ",
                                         "ＭＤＥＦ", "ＨＩＴ", "ＦＬＥＥ", "ＡＳＰＤ", "ＣＲＩ"};
  for (int32_t i = 0; i < 10; ++i) {
    const int32_t y = 48 + 16 * i;
    draw_text(208, y, labels[i], 20);
    // Row 0 is max HP, row 1 max MP, and rows 2..9 are combat values 0..7.
    const int32_t v = i == 0 ? max_hp(e) : i == 1 ? max_mp(e) : combat_value(e, i - 2);
    draw_number(v, 248, y, 3);
  }
}

void status_enhancement_screen() {
  int32_t members[21];
  build_member_list(members);
  refresh_item_table();
  int32_t index = 1, row = 1;
  bool exit = false;
  while (!exit) {
    show_view(MS_ENHANCEMENT, 0, row, index);
    begin_frame();
    draw_window(4, 18, 0, 88, 0);
    draw_window(22, 20, 0, 32, 32);
    draw_window(22, 12, 0, 192, 32);
    draw_text(120, 16, "ステータスきょうか", 20);
    draw_enhancement_panel(members[index]);
    // With row 1 the cursor sits at y 112, the same y as the first stat line (96 + 16).
    draw_cell(1, CELL_CURSOR_MARK, 32, 16 * (row + 6));
    // The screen returns at once when the frame must stop, and X closes it only after the rest of
    // that frame's keys have been taken.
    if (frame_step()) return;
    if (key_take(KEY_Z)) {
      const int32_t e = members[index];
      if (e >= 1 && e < ROSTER_SIZE) {
        RosterEntry& r = roster[e];
        int32_t& spent = alloc_stat(r, row - 1);
        // alloc_stat hands back the stored count, so one Z moves one point into it; with no points
        // left or the cap reached nothing changes and no sound plays.
        if (r.status_points > 0 && spent < MAX_SPENT) {
          ++spent;
          --r.status_points;
          play_se(SE_CONFIRM);
        }
      }
    }
    if (key_take(KEY_X)) exit = true;
    // Rows wrap within 1..6, and left and right step through the member list by way of
    // next_member.
    if (key_take(KEY_DOWN) && ++row > 6) row = 1;
    if (key_take(KEY_LEFT)) index = next_member(members, index, -1);
    if (key_take(KEY_UP) && --row < 1) row = 6;
    if (key_take(KEY_RIGHT)) index = next_member(members, index, +1);
  }
}
