// Dump fields of the menu: the screen shown, the menu order and the roster.
#include <cstdio>
#include <cstring>

#include "core/dump.h"
#include "db/roster.h"
#include "menu/menu.h"
#include "menu/menu_common.h"

namespace {

// Appends formatted text while it fits.
struct Text {
  // add drops a whole piece that would not fit together with its terminator, so the text always
  // ends at a piece boundary and stays terminated.
  char buf[DumpSink::VALUE_SIZE];
  size_t len = 0;
  Text() { buf[0] = 0; }
  void add(const char* s) {
    const size_t n = std::strlen(s);
    if (len + n + 1 > sizeof buf) return;
    std::memcpy(buf + len, s, n + 1);
    len += n;
  }
  void num(int32_t v, const char* after = "") {
    char t[24];
    std::snprintf(t, sizeof t, "%d%s", static_cast<int>(v), after);
    add(t);
  }
};

}  // namespace

void dump_menu(DumpSink& sink) {
  static const char* const screens[] = {"-",         "menu",      "items",       "skills", "equipment",
                                        "status",    "formation", "enhancement", "save"};
  const MenuView& v = menu_view;
  Text menu;
  // A screen value outside MS_MENU..MS_SAVE prints "-" alone.
  if (v.screen <= MS_NONE || v.screen > MS_SAVE) {
    menu.add("-");
  } else {
    menu.add(screens[v.screen]);
    menu.add(":");
    menu.num(v.mode, ":");
    menu.num(v.row, ":");
    menu.num(v.col);
  }
  sink.add("menu", menu.buf);

  Text order;
  // This writes nineteen values separated by commas, for example "3,1,0,…".
  for (int32_t p = 1; p <= 19; ++p) order.num(roster_order[p], p < 19 ? "," : "");
  sink.add("order", order.buf);

  static Text entries;
  // The text is reset on every call; only joined entries are written, separated by ";".
  entries = Text{};
  for (int32_t e = 1; e < ROSTER_SIZE; ++e) {
    RosterEntry& r = roster[e];
    if (r.joined != 1) continue;
    if (entries.len) entries.add(";");
    entries.num(e, ":");
    entries.num(r.level, ":");
    entries.num(r.exp, ":");
    entries.num(r.exp_to_next, ":");
    entries.num(r.hp, ":");
    entries.num(r.mp, ":");
    entries.num(r.status_points, ":");
    entries.num(r.skill_points, ":");
    for (int32_t k = 1; k <= 6; ++k) entries.num(r.equip[k], k < 6 ? "/" : ":");
    // These are the spent points per stat from alloc_stat, STR to LUK, separated by "/".
    for (int32_t st = 0; st < 6; ++st) entries.num(alloc_stat(r, st), st < 5 ? "/" : "");
  }
  sink.add("roster", entries.buf);
}
