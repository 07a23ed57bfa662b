// Dump fields of the map state.
#include "app/dump.h"

void dump_field(DumpSink& sink) {
  sink.add_int("map", 0);
  sink.add_int("x", 0);
  sink.add_int("y", 0);
  sink.add_int("facing", 0);
  sink.add("flags", "");
}
