// Dump fields of the tables: money and the party.
#include <cstdio>

#include "core/dump.h"
#include "db/db.h"
#include "db/items.h"
#include "db/roster.h"

void dump_db(DumpSink& sink) {
  sink.add_int("money", money);
  char text[96];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", party[1], party[2], party[3], party[4],
                party[5], party[6]);
  sink.add("party", text);
}
