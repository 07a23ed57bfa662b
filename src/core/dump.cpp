// The list of name=value pairs that the replay tool prints and checks.
#include "core/dump.h"

#include <cstdio>
#include <cstring>

// Fields past MAX_FIELDS are dropped, and snprintf cuts names and values to fit their buffers; a
// null value is stored as empty.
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

// A linear search, so with duplicate names the first one added wins.
const char* DumpSink::find(const char* name) const {
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(names[i], name) == 0) return values[i];
  return nullptr;
}
