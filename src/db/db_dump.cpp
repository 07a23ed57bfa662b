// Dump fields of the tables: money and the party.
#include "app/dump.h"

void dump_db(DumpSink& sink) {
  sink.add_int("money", 0);
  sink.add("party", "0,0,0,0,0,0");
}
