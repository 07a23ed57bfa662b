// Dump fields of the battle: its state, the enemies, the log, and the hp, mp
// and levels of the party slots.
#include <cstdio>
#include <cstring>

#include "battle/actions.h"
#include "battle/battle.h"
#include "core/dump.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "text/utf8.h"

void dump_battle(DumpSink& sink) {
  sink.add_int("battle_state", battle_state);
  char buf[512];
  int32_t n = 0;
  for (int32_t k = 1; k <= 9; ++k) {
    const bool here = enemy_present[k] == 1;
    n += std::snprintf(buf + n, sizeof buf - n, "%s%d:%d", k > 1 ? "," : "", here ? enemy_monster[k] : 0,
                       here ? enemy_hp[k] : 0);
  }
  sink.add("enemies", buf);
  static const char* const NAMES[3] = {"hp", "mp", "levels"};
  for (int32_t which = 0; which < 3; ++which) {
    n = 0;
    for (int32_t s = 1; s <= 6; ++s) {
      const RosterEntry& r = roster[member_in(s)];
      const int32_t v = which == 0 ? r.hp : which == 1 ? r.mp : r.level;
      n += std::snprintf(buf + n, sizeof buf - n, "%s%d", s > 1 ? "," : "", member_in(s) ? v : 0);
    }
    sink.add(NAMES[which], buf);
  }
  char log[1024];
  size_t used = 0;
  log[0] = 0;
  for (int32_t l = 1; l <= LOG_LINES; ++l) {
    if (l > 1 && used + 3 < sizeof log) {
      std::strcat(log, " | ");
      used += 3;
    }
    char line[256];
    // Game text is double-byte only: the first single byte (the blank filler
    // or a line-break mark) ends what the line shows.
    char sjis[LOG_LINE_SIZE];
    std::memcpy(sjis, battle_log[l], LOG_LINE_SIZE);
    for (int32_t i = 0; i < LOG_LINE_SIZE;) {
      const uint8_t c = static_cast<uint8_t>(sjis[i]);
      if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
        i += 2;
        continue;
      }
      sjis[i < LOG_LINE_SIZE ? i : LOG_LINE_SIZE - 1] = 0;
      break;
    }
    const int32_t len = sjis_to_utf8(sjis, LOG_LINE_SIZE, line, sizeof line);
    if (used + len + 1 < sizeof log) {
      std::strcat(log, line);
      used += len;
    }
  }
  sink.add("log", log);
}
