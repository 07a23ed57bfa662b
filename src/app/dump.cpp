#include "app/dump.h"

#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/resources.h"

void DumpSink::add(const char* name, const char* value) {
  if (count >= MAX_FIELDS) return;
  std::snprintf(names[count], NAME_SIZE, "%s", name);
  std::snprintf(values[count], VALUE_SIZE, "%s", value ? value : "");
  ++count;
}

void DumpSink::add_int(const char* name, int64_t value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
  add(name, buf);
}

const char* DumpSink::find(const char* name) const {
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(names[i], name) == 0) return values[i];
  return nullptr;
}

void dump_app(DumpSink& sink) {
  sink.add_int("scene", scene_no);
  sink.add_int("fill", fill_screen);
  sink.add_int("battle", in_battle);
  sink.add_int("music", bgm_track);
}

void dump_collect(DumpSink& sink) {
  sink.count = 0;
  dump_app(sink);
  dump_db(sink);
  dump_field(sink);
}
