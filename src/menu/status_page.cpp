// The full status page of one member, drawn by the status screen.
#include "db/roster.h"
#include "menu/menu.h"
#include "stats/stats.h"
#include "text/text.h"

namespace {
// Example: roster entry 3 uses cell 2903.
constexpr int32_t CELL_FULL_FIGURE = 2900;  // + roster entry
}

void draw_status_page(int32_t e) {
  // Entries outside 1..ROSTER_SIZE - 1, such as the 0 of an empty position, draw nothing.
  if (e < 1 || e >= ROSTER_SIZE) return;
  RosterEntry& r = roster[e];
  draw_cell(1, CELL_FULL_FIGURE + e, 16, 16);
  draw_text(152, 16, r.name, 12);
  draw_text(152, 32, "ＬＶ", 20);
  draw_number(r.level, 176, 32, 3);
  draw_text(232, 32, r.race_label, 12);
  draw_text(152, 56, "ＨＰ", 20);
  draw_number(r.hp, 176, 56, 3);
  draw_text(200, 56, "／", 20);
  draw_number(max_hp(e), 208, 56, 3);
  draw_text(152, 64, "ＳＰ", 20);
  draw_number(r.mp, 176, 64, 3);
  draw_text(200, 64, "／", 20);
  draw_number(max_mp(e), 208, 64, 3);
  static const char* const combat_labels[8] = {"ＡＴＫ", "ＭＡＴＫ", "ＤＥＦ", "ＭＤＥＦ",
                                               "ＨＩＴ", "ＦＬＥＥ", "ＡＳＰＤ", "ＣＲＩ"};
  for (int32_t v = 0; v < 8; ++v) {
    draw_text(152, 80 + 16 * v, combat_labels[v], 20);
    // combat_value is read by index 0..7 in label order, one row every 16 pixels from y 80.
    draw_number(combat_value(e, v), 192, 80 + 16 * v, 3);
  }
  static const char* const stat_labels[6] = {"ＳＴＲ", "ＡＧＩ", "ＶＩＴ", "ＩＮＴ", "ＤＥＸ", "ＬＵＫ"};
  for (int32_t st = 0; st < 6; ++st) {
    const int32_t y = 80 + 16 * st;
    const int32_t spent = alloc_stat(r, st);
    draw_text(232, y, stat_labels[st], 20);
    draw_number(spent, 264, y, 2);
    draw_text(288, y, "＋", 20);
    // Each stat shows the points spent and, after ＋, the rest of its total: a total of 25 with 10
    // spent reads 10 ＋ 15.
    draw_number(stat_total(e, st) - spent, 296, y, 2);
  }
  draw_text(152, 208, "ＥＸＰ", 20);
  draw_text(152, 216, "ＮＥＸＴ", 20);
  draw_number(r.exp, 232, 208, 9);
  draw_number(r.exp_to_next, 232, 216, 9);
}
