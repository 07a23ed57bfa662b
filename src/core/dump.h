// State printed by the replay tool's `dump` line and checked by `expect`:
// name=value pairs collected from every subsystem.
#pragma once
#include <cstdint>

struct DumpSink {
  static constexpr int32_t MAX_FIELDS = 96;
  static constexpr int32_t NAME_SIZE = 32;
  static constexpr int32_t VALUE_SIZE = 2048;
  int32_t count = 0;
  char names[MAX_FIELDS][NAME_SIZE];
  char values[MAX_FIELDS][VALUE_SIZE];
  void add(const char* name, const char* value);
  void add_int(const char* name, int64_t value);
  // Value of a field, or nullptr when there is no such field.
  const char* find(const char* name) const;
};

// Each subsystem that holds state declares a function that adds its fields
// (for example dump_field in field/field.h); the shell collects them in a
// fixed order.
using DumpFields = void (*)(DumpSink& sink);
